/// \file
/// The rosidl_generator_traits of the action quorvel/action/DarovTask's
/// C++ messages and services (with the standard allocator), specialising
/// the primary templates of rosidl_runtime_cpp/traits.hpp:
/// - is_message: true for the eight message types;
/// - is_service, is_service_request, is_service_response: true for the two
///   services and for their requests and responses;
/// - is_action_goal, is_action_result, is_action_feedback: true for the
///   action's goal, result and feedback;
/// - data_type<T>(): the C++ name, e.g. "quorvel::action::DarovTask_Goal";
/// - name<T>(): the interface name, e.g. "quorvel/action/DarovTask_Goal";
/// - has_fixed_size, has_bounded_size: true only where no member is, or
///   nests, a text or a sequence; a nested type of another package counts
///   as that type's own trait says. A service is fixed (bounded) when both
///   its request and its response are.
///
/// And the YAML text of each message type T, in namespace quorvel::action:
/// - to_flow_style_yaml(msg, out): one line, `{member: value, ...}`, nested
///   records as nested mappings, sequences as `[a, b]`;
/// - to_block_style_yaml(msg, out, indentation): one `member: value` line per
///   member, every line indented by `indentation` spaces; a nested record
///   follows its `member:` line two spaces further in, a sequence's items
///   as `- item` lines; an empty sequence is `[]`;
/// - to_yaml(msg, use_flow_style = false): the text as a string;
/// - operator<<(out, msg): the block style text.
/// rosidl_generator_traits::to_yaml(msg, out, indentation) and
/// rosidl_generator_traits::to_yaml(msg) are deprecated forwarding forms.
///
/// The text is YAML that reads back as the record's values: texts are
/// always double-quoted, with escapes for quotes, backslashes, control
/// characters, and characters a YAML reader would fold or refuse; a byte
/// that is not part of valid UTF-8 is written as \xNN (the character of
/// that number). Floats are written with the fewest digits that read back
/// as the same float, always as YAML floats (`1.0`, `1.0e+20`), NaN and
/// infinities as `.nan`, `.inf`, `-.inf`. Numbers are written in decimal
/// whatever the stream's format flags say; the flags are restored after.
#ifndef QUORVEL__ACTION__DETAIL__DAROV_TASK__TRAITS_HPP_
#define QUORVEL__ACTION__DETAIL__DAROV_TASK__TRAITS_HPP_

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <ios>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

// The nested types' traits come first: the size traits below read them.
#include "builtin_interfaces/msg/detail/time__traits.hpp"
#include "quorvel/action/detail/darov_task__struct.hpp"
#include "rosidl_runtime_cpp/traits.hpp"
#include "unique_identifier_msgs/msg/detail/uuid__traits.hpp"

namespace quorvel
{
namespace action
{

namespace detail
{

/// Writes numbers in decimal, without sign or padding, while it lives (a
/// caller's std::hex would otherwise change the values); restores the
/// stream's format flags when it ends.
class YamlNumberFormat
{
public:
  explicit YamlNumberFormat(std::ostream & out)
  : out_(out), flags_(out.flags())
  {
    out.flags(std::ios_base::dec);
    out.width(0);
  }
  ~YamlNumberFormat() {out_.flags(flags_);}
  YamlNumberFormat(const YamlNumberFormat &) = delete;
  YamlNumberFormat & operator=(const YamlNumberFormat &) = delete;

private:
  std::ostream & out_;
  std::ios_base::fmtflags flags_;
};

/// Writes the escape `\` + `letter` + `digits` hexadecimal digits of `code`.
inline void write_yaml_escape(std::ostream & out, char letter, uint32_t code, int digits)
{
  static const char hex[] = "0123456789abcdef";
  out.put('\\');
  out.put(letter);
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
    out.put(hex[(code >> shift) & 0xf]);
  }
}

/// Whether the byte `c` stands for itself in a double-quoted YAML scalar.
inline bool yaml_plain_ascii(unsigned char c)
{
  return c >= 0x20 && c < 0x7f && c != '"' && c != '\\';
}

/// Writes one ASCII character as it stands in a double-quoted YAML scalar.
inline void write_yaml_ascii(std::ostream & out, unsigned char c)
{
  switch (c) {
    case '"': out.write("\\\"", 2); return;
    case '\\': out.write("\\\\", 2); return;
    case '\0': out.write("\\0", 2); return;
    case '\t': out.write("\\t", 2); return;
    case '\n': out.write("\\n", 2); return;
    case '\r': out.write("\\r", 2); return;
    default: break;
  }
  if (yaml_plain_ascii(c)) {
    out.put(static_cast<char>(c));
  } else {
    write_yaml_escape(out, 'x', c, 2);  // a reader refuses raw control characters
  }
}

/// The length of the valid UTF-8 sequence of two to four bytes that starts
/// at `text[at]`, its code point in `code`; 0 when there is none there
/// (a stray continuation byte, an overlong form, a surrogate, a code point
/// above U+10FFFF, a cut sequence).
inline size_t utf8_sequence_at(const std::string & text, size_t at, uint32_t & code)
{
  const auto byte = [&text](size_t i) {return static_cast<unsigned char>(text[i]);};
  const unsigned char lead = byte(at);
  size_t length = 0;
  unsigned char low = 0x80, high = 0xbf;  // the range of the second byte
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
    code = lead & 0x1f;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    code = lead & 0x0f;
    low = lead == 0xe0 ? 0xa0 : 0x80;
    high = lead == 0xed ? 0x9f : 0xbf;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    code = lead & 0x07;
    low = lead == 0xf0 ? 0x90 : 0x80;
    high = lead == 0xf4 ? 0x8f : 0xbf;
  } else {
    return 0;
  }
  if (text.size() - at < length) {
    return 0;
  }
  for (size_t i = 1; i < length; ++i) {
    const unsigned char next = byte(at + i);
    if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xbf)) {
      return 0;
    }
    code = (code << 6) | (next & 0x3f);
  }
  return length;
}

/// Whether a YAML reader would refuse, fold or drop the non-ASCII
/// character `code` if it stood raw in a double-quoted scalar.
inline bool yaml_needs_escape(uint32_t code)
{
  return code <= 0x9f ||                     // C1 controls, NEL
         code == 0x2028 || code == 0x2029 ||  // line and paragraph separators
         code == 0xfeff ||                   // byte order mark
         code == 0xfffe || code == 0xffff;   // non-characters
}

/// Writes `text` as a double-quoted YAML scalar that reads back as the
/// same characters.
inline void text_to_yaml(const std::string & text, std::ostream & out)
{
  out.put('"');
  size_t at = 0;
  while (at < text.size()) {
    // Plain characters go out as one run.
    size_t plain_end = at;
    while (plain_end < text.size() &&
      yaml_plain_ascii(static_cast<unsigned char>(text[plain_end])))
    {
      ++plain_end;
    }
    out.write(&text[at], static_cast<std::streamsize>(plain_end - at));
    at = plain_end;
    if (at == text.size()) {
      break;
    }
    const auto c = static_cast<unsigned char>(text[at]);
    if (c < 0x80) {
      write_yaml_ascii(out, c);
      at += 1;
      continue;
    }
    uint32_t code = 0;
    const size_t length = utf8_sequence_at(text, at, code);
    if (length == 0) {
      write_yaml_escape(out, 'x', c, 2);  // not UTF-8: the character numbered as the byte
      at += 1;
    } else {
      if (!yaml_needs_escape(code)) {
        out.write(&text[at], static_cast<std::streamsize>(length));
      } else if (code <= 0xff) {
        write_yaml_escape(out, 'x', code, 2);
      } else {
        write_yaml_escape(out, 'u', code, 4);
      }
      at += length;
    }
  }
  out.put('"');
}

/// Writes `value` as a YAML float that reads back as the same float: the
/// fewest digits that do, always with a point (YAML reads `1` and `1e+20`
/// as an integer and a text), NaN and the infinities in YAML's spelling.
inline void float32_to_yaml(float value, std::ostream & out)
{
  if (std::isnan(value)) {
    out.write(".nan", 4);
    return;
  }
  if (std::isinf(value)) {
    out << (value < 0 ? "-.inf" : ".inf");
    return;
  }
  char digits[32];
  const char * begin = digits;
  const char * end = std::to_chars(digits, digits + sizeof(digits), value).ptr;
  const char * exponent = std::find(begin, end, 'e');
  out.write(digits, exponent - digits);
  if (std::find(begin, exponent, '.') == exponent) {
    out.write(".0", 2);
  }
  out.write(exponent, end - exponent);
}

/// Writes the float sequence `values` as `[a, b]`.
inline void float32_sequence_to_flow_yaml(const std::vector<float> & values, std::ostream & out)
{
  out.put('[');
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) {
      out.write(", ", 2);
    }
    float32_to_yaml(values[i], out);
  }
  out.put(']');
}

/// Writes the rest of the block style text of the float sequence member
/// whose `name:` has been written: ` []` for an empty one, else one
/// `- value` line per item, indented by `indent`.
inline void float32_sequence_to_block_yaml(
  const std::vector<float> & values, std::ostream & out, const std::string & indent)
{
  if (values.empty()) {
    out << " []\n";
    return;
  }
  out << "\n";
  for (float value : values) {
    out << indent << "- ";
    float32_to_yaml(value, out);
    out << "\n";
  }
}

/// The YAML text of `msg`, in the style asked for, as each type's to_yaml
/// gives it.
template<class Message>
std::string yaml_text(const Message & msg, bool use_flow_style)
{
  std::ostringstream out;
  if (use_flow_style) {
    to_flow_style_yaml(msg, out);
  } else {
    to_block_style_yaml(msg, out);
  }
  return out.str();
}

}  // namespace detail

// DarovTask_Goal

/// Writes `{uuid: "...", toilet_status: "...", arm2world_transform: [...]}`.
inline void to_flow_style_yaml(const DarovTask_Goal & msg, std::ostream & out)
{
  detail::YamlNumberFormat format(out);
  out << "{uuid: ";
  detail::text_to_yaml(msg.uuid, out);
  out << ", toilet_status: ";
  detail::text_to_yaml(msg.toilet_status, out);
  out << ", arm2world_transform: ";
  detail::float32_sequence_to_flow_yaml(msg.arm2world_transform, out);
  out << "}";
}

/// Writes one line per member, each indented by `indentation` spaces.
inline void to_block_style_yaml(
  const DarovTask_Goal & msg, std::ostream & out, size_t indentation = 0)
{
  detail::YamlNumberFormat format(out);
  const std::string indent(indentation, ' ');
  out << indent << "uuid: ";
  detail::text_to_yaml(msg.uuid, out);
  out << "\n" << indent << "toilet_status: ";
  detail::text_to_yaml(msg.toilet_status, out);
  out << "\n" << indent << "arm2world_transform:";
  detail::float32_sequence_to_block_yaml(msg.arm2world_transform, out, indent);
}

/// The YAML text of `msg`, in block style unless `use_flow_style`.
inline std::string to_yaml(const DarovTask_Goal & msg, bool use_flow_style = false)
{
  return detail::yaml_text(msg, use_flow_style);
}

/// Writes the block style YAML text of `msg`.
inline std::ostream & operator<<(std::ostream & out, const DarovTask_Goal & msg)
{
  to_block_style_yaml(msg, out);
  return out;
}

// DarovTask_Result

/// Writes `{status: 0, errmsg: "..."}`.
inline void to_flow_style_yaml(const DarovTask_Result & msg, std::ostream & out)
{
  detail::YamlNumberFormat format(out);
  out << "{status: ";
  rosidl_generator_traits::value_to_yaml(msg.status, out);
  out << ", errmsg: ";
  detail::text_to_yaml(msg.errmsg, out);
  out << "}";
}

/// Writes one line per member, each indented by `indentation` spaces.
inline void to_block_style_yaml(
  const DarovTask_Result & msg, std::ostream & out, size_t indentation = 0)
{
  detail::YamlNumberFormat format(out);
  const std::string indent(indentation, ' ');
  out << indent << "status: ";
  rosidl_generator_traits::value_to_yaml(msg.status, out);
  out << "\n" << indent << "errmsg: ";
  detail::text_to_yaml(msg.errmsg, out);
  out << "\n";
}

/// The YAML text of `msg`, in block style unless `use_flow_style`.
inline std::string to_yaml(const DarovTask_Result & msg, bool use_flow_style = false)
{
  return detail::yaml_text(msg, use_flow_style);
}

/// Writes the block style YAML text of `msg`.
inline std::ostream & operator<<(std::ostream & out, const DarovTask_Result & msg)
{
  to_block_style_yaml(msg, out);
  return out;
}

// DarovTask_Feedback

/// Writes `{run_stage: 0}`.
inline void to_flow_style_yaml(const DarovTask_Feedback & msg, std::ostream & out)
{
  detail::YamlNumberFormat format(out);
  out << "{run_stage: ";
  rosidl_generator_traits::value_to_yaml(msg.run_stage, out);
  out << "}";
}

/// Writes the member's line, indented by `indentation` spaces.
inline void to_block_style_yaml(
  const DarovTask_Feedback & msg, std::ostream & out, size_t indentation = 0)
{
  detail::YamlNumberFormat format(out);
  out << std::string(indentation, ' ') << "run_stage: ";
  rosidl_generator_traits::value_to_yaml(msg.run_stage, out);
  out << "\n";
}

/// The YAML text of `msg`, in block style unless `use_flow_style`.
inline std::string to_yaml(const DarovTask_Feedback & msg, bool use_flow_style = false)
{
  return detail::yaml_text(msg, use_flow_style);
}

/// Writes the block style YAML text of `msg`.
inline std::ostream & operator<<(std::ostream & out, const DarovTask_Feedback & msg)
{
  to_block_style_yaml(msg, out);
  return out;
}

// DarovTask_SendGoal_Request

/// Writes `{goal_id: {uuid: [...]}, goal: {...}}`.
inline void to_flow_style_yaml(const DarovTask_SendGoal_Request & msg, std::ostream & out)
{
  detail::YamlNumberFormat format(out);
  out << "{goal_id: ";
  unique_identifier_msgs::msg::to_flow_style_yaml(msg.goal_id, out);
  out << ", goal: ";
  to_flow_style_yaml(msg.goal, out);
  out << "}";
}

/// Writes each member's name on a line indented by `indentation` spaces,
/// its record's lines two spaces further in.
inline void to_block_style_yaml(
  const DarovTask_SendGoal_Request & msg, std::ostream & out, size_t indentation = 0)
{
  detail::YamlNumberFormat format(out);
  const std::string indent(indentation, ' ');
  out << indent << "goal_id:\n";
  unique_identifier_msgs::msg::to_block_style_yaml(msg.goal_id, out, indentation + 2);
  out << indent << "goal:\n";
  to_block_style_yaml(msg.goal, out, indentation + 2);
}

/// The YAML text of `msg`, in block style unless `use_flow_style`.
inline std::string to_yaml(const DarovTask_SendGoal_Request & msg, bool use_flow_style = false)
{
  return detail::yaml_text(msg, use_flow_style);
}

/// Writes the block style YAML text of `msg`.
inline std::ostream & operator<<(std::ostream & out, const DarovTask_SendGoal_Request & msg)
{
  to_block_style_yaml(msg, out);
  return out;
}

// DarovTask_SendGoal_Response

/// Writes `{accepted: true, stamp: {sec: 0, nanosec: 0}}`.
inline void to_flow_style_yaml(const DarovTask_SendGoal_Response & msg, std::ostream & out)
{
  detail::YamlNumberFormat format(out);
  out << "{accepted: ";
  rosidl_generator_traits::value_to_yaml(msg.accepted, out);
  out << ", stamp: ";
  builtin_interfaces::msg::to_flow_style_yaml(msg.stamp, out);
  out << "}";
}

/// Writes one line per member, indented by `indentation` spaces, the
/// stamp's lines two spaces further in.
inline void to_block_style_yaml(
  const DarovTask_SendGoal_Response & msg, std::ostream & out, size_t indentation = 0)
{
  detail::YamlNumberFormat format(out);
  const std::string indent(indentation, ' ');
  out << indent << "accepted: ";
  rosidl_generator_traits::value_to_yaml(msg.accepted, out);
  out << "\n" << indent << "stamp:\n";
  builtin_interfaces::msg::to_block_style_yaml(msg.stamp, out, indentation + 2);
}

/// The YAML text of `msg`, in block style unless `use_flow_style`.
inline std::string to_yaml(const DarovTask_SendGoal_Response & msg, bool use_flow_style = false)
{
  return detail::yaml_text(msg, use_flow_style);
}

/// Writes the block style YAML text of `msg`.
inline std::ostream & operator<<(std::ostream & out, const DarovTask_SendGoal_Response & msg)
{
  to_block_style_yaml(msg, out);
  return out;
}

// DarovTask_GetResult_Request

/// Writes `{goal_id: {uuid: [...]}}`.
inline void to_flow_style_yaml(const DarovTask_GetResult_Request & msg, std::ostream & out)
{
  detail::YamlNumberFormat format(out);
  out << "{goal_id: ";
  unique_identifier_msgs::msg::to_flow_style_yaml(msg.goal_id, out);
  out << "}";
}

/// Writes `goal_id:` on a line indented by `indentation` spaces, the
/// identifier's lines two spaces further in.
inline void to_block_style_yaml(
  const DarovTask_GetResult_Request & msg, std::ostream & out, size_t indentation = 0)
{
  detail::YamlNumberFormat format(out);
  out << std::string(indentation, ' ') << "goal_id:\n";
  unique_identifier_msgs::msg::to_block_style_yaml(msg.goal_id, out, indentation + 2);
}

/// The YAML text of `msg`, in block style unless `use_flow_style`.
inline std::string to_yaml(const DarovTask_GetResult_Request & msg, bool use_flow_style = false)
{
  return detail::yaml_text(msg, use_flow_style);
}

/// Writes the block style YAML text of `msg`.
inline std::ostream & operator<<(std::ostream & out, const DarovTask_GetResult_Request & msg)
{
  to_block_style_yaml(msg, out);
  return out;
}

// DarovTask_GetResult_Response

/// Writes `{status: 0, result: {...}}`.
inline void to_flow_style_yaml(const DarovTask_GetResult_Response & msg, std::ostream & out)
{
  detail::YamlNumberFormat format(out);
  out << "{status: ";
  rosidl_generator_traits::value_to_yaml(msg.status, out);
  out << ", result: ";
  to_flow_style_yaml(msg.result, out);
  out << "}";
}

/// Writes one line per member, indented by `indentation` spaces, the
/// result's lines two spaces further in.
inline void to_block_style_yaml(
  const DarovTask_GetResult_Response & msg, std::ostream & out, size_t indentation = 0)
{
  detail::YamlNumberFormat format(out);
  const std::string indent(indentation, ' ');
  out << indent << "status: ";
  rosidl_generator_traits::value_to_yaml(msg.status, out);
  out << "\n" << indent << "result:\n";
  to_block_style_yaml(msg.result, out, indentation + 2);
}

/// The YAML text of `msg`, in block style unless `use_flow_style`.
inline std::string to_yaml(const DarovTask_GetResult_Response & msg, bool use_flow_style = false)
{
  return detail::yaml_text(msg, use_flow_style);
}

/// Writes the block style YAML text of `msg`.
inline std::ostream & operator<<(std::ostream & out, const DarovTask_GetResult_Response & msg)
{
  to_block_style_yaml(msg, out);
  return out;
}

// DarovTask_FeedbackMessage

/// Writes `{goal_id: {uuid: [...]}, feedback: {run_stage: 0}}`.
inline void to_flow_style_yaml(const DarovTask_FeedbackMessage & msg, std::ostream & out)
{
  detail::YamlNumberFormat format(out);
  out << "{goal_id: ";
  unique_identifier_msgs::msg::to_flow_style_yaml(msg.goal_id, out);
  out << ", feedback: ";
  to_flow_style_yaml(msg.feedback, out);
  out << "}";
}

/// Writes each member's name on a line indented by `indentation` spaces,
/// its record's lines two spaces further in.
inline void to_block_style_yaml(
  const DarovTask_FeedbackMessage & msg, std::ostream & out, size_t indentation = 0)
{
  detail::YamlNumberFormat format(out);
  const std::string indent(indentation, ' ');
  out << indent << "goal_id:\n";
  unique_identifier_msgs::msg::to_block_style_yaml(msg.goal_id, out, indentation + 2);
  out << indent << "feedback:\n";
  to_block_style_yaml(msg.feedback, out, indentation + 2);
}

/// The YAML text of `msg`, in block style unless `use_flow_style`.
inline std::string to_yaml(const DarovTask_FeedbackMessage & msg, bool use_flow_style = false)
{
  return detail::yaml_text(msg, use_flow_style);
}

/// Writes the block style YAML text of `msg`.
inline std::ostream & operator<<(std::ostream & out, const DarovTask_FeedbackMessage & msg)
{
  to_block_style_yaml(msg, out);
  return out;
}

}  // namespace action
}  // namespace quorvel

namespace rosidl_generator_traits
{

// quorvel::action::DarovTask_Goal

/// Deprecated: use quorvel::action::to_block_style_yaml().
[[deprecated("use quorvel::action::to_block_style_yaml() instead")]]
inline void to_yaml(
  const quorvel::action::DarovTask_Goal & msg, std::ostream & out, size_t indentation = 0)
{
  quorvel::action::to_block_style_yaml(msg, out, indentation);
}

/// Deprecated: use quorvel::action::to_yaml().
[[deprecated("use quorvel::action::to_yaml() instead")]]
inline std::string to_yaml(const quorvel::action::DarovTask_Goal & msg)
{
  return quorvel::action::to_yaml(msg);
}

/// DarovTask_Goal is a message.
template<>
struct is_message<quorvel::action::DarovTask_Goal>
  : std::true_type {};

/// The C++ name of DarovTask_Goal.
template<>
inline const char * data_type<quorvel::action::DarovTask_Goal>()
{
  return "quorvel::action::DarovTask_Goal";
}

/// The interface name of DarovTask_Goal.
template<>
inline const char * name<quorvel::action::DarovTask_Goal>()
{
  return "quorvel/action/DarovTask_Goal";
}

/// DarovTask_Goal is not fixed: it holds a text and a sequence.
template<>
struct has_fixed_size<quorvel::action::DarovTask_Goal>
  : std::false_type {};

/// DarovTask_Goal is not bounded: it holds a text and a sequence.
template<>
struct has_bounded_size<quorvel::action::DarovTask_Goal>
  : std::false_type {};

// quorvel::action::DarovTask_Result

/// Deprecated: use quorvel::action::to_block_style_yaml().
[[deprecated("use quorvel::action::to_block_style_yaml() instead")]]
inline void to_yaml(
  const quorvel::action::DarovTask_Result & msg, std::ostream & out, size_t indentation = 0)
{
  quorvel::action::to_block_style_yaml(msg, out, indentation);
}

/// Deprecated: use quorvel::action::to_yaml().
[[deprecated("use quorvel::action::to_yaml() instead")]]
inline std::string to_yaml(const quorvel::action::DarovTask_Result & msg)
{
  return quorvel::action::to_yaml(msg);
}

/// DarovTask_Result is a message.
template<>
struct is_message<quorvel::action::DarovTask_Result>
  : std::true_type {};

/// The C++ name of DarovTask_Result.
template<>
inline const char * data_type<quorvel::action::DarovTask_Result>()
{
  return "quorvel::action::DarovTask_Result";
}

/// The interface name of DarovTask_Result.
template<>
inline const char * name<quorvel::action::DarovTask_Result>()
{
  return "quorvel/action/DarovTask_Result";
}

/// DarovTask_Result is not fixed: it holds a text.
template<>
struct has_fixed_size<quorvel::action::DarovTask_Result>
  : std::false_type {};

/// DarovTask_Result is not bounded: it holds a text.
template<>
struct has_bounded_size<quorvel::action::DarovTask_Result>
  : std::false_type {};

// quorvel::action::DarovTask_Feedback

/// Deprecated: use quorvel::action::to_block_style_yaml().
[[deprecated("use quorvel::action::to_block_style_yaml() instead")]]
inline void to_yaml(
  const quorvel::action::DarovTask_Feedback & msg, std::ostream & out, size_t indentation = 0)
{
  quorvel::action::to_block_style_yaml(msg, out, indentation);
}

/// Deprecated: use quorvel::action::to_yaml().
[[deprecated("use quorvel::action::to_yaml() instead")]]
inline std::string to_yaml(const quorvel::action::DarovTask_Feedback & msg)
{
  return quorvel::action::to_yaml(msg);
}

/// DarovTask_Feedback is a message.
template<>
struct is_message<quorvel::action::DarovTask_Feedback>
  : std::true_type {};

/// The C++ name of DarovTask_Feedback.
template<>
inline const char * data_type<quorvel::action::DarovTask_Feedback>()
{
  return "quorvel::action::DarovTask_Feedback";
}

/// The interface name of DarovTask_Feedback.
template<>
inline const char * name<quorvel::action::DarovTask_Feedback>()
{
  return "quorvel/action/DarovTask_Feedback";
}

/// DarovTask_Feedback is fixed: it holds only numbers.
template<>
struct has_fixed_size<quorvel::action::DarovTask_Feedback>
  : std::true_type {};

/// DarovTask_Feedback is bounded: it holds only numbers.
template<>
struct has_bounded_size<quorvel::action::DarovTask_Feedback>
  : std::true_type {};

// quorvel::action::DarovTask_SendGoal_Request

/// Deprecated: use quorvel::action::to_block_style_yaml().
[[deprecated("use quorvel::action::to_block_style_yaml() instead")]]
inline void to_yaml(
  const quorvel::action::DarovTask_SendGoal_Request & msg, std::ostream & out,
  size_t indentation = 0)
{
  quorvel::action::to_block_style_yaml(msg, out, indentation);
}

/// Deprecated: use quorvel::action::to_yaml().
[[deprecated("use quorvel::action::to_yaml() instead")]]
inline std::string to_yaml(const quorvel::action::DarovTask_SendGoal_Request & msg)
{
  return quorvel::action::to_yaml(msg);
}

/// DarovTask_SendGoal_Request is a message.
template<>
struct is_message<quorvel::action::DarovTask_SendGoal_Request>
  : std::true_type {};

/// The C++ name of DarovTask_SendGoal_Request.
template<>
inline const char * data_type<quorvel::action::DarovTask_SendGoal_Request>()
{
  return "quorvel::action::DarovTask_SendGoal_Request";
}

/// The interface name of DarovTask_SendGoal_Request.
template<>
inline const char * name<quorvel::action::DarovTask_SendGoal_Request>()
{
  return "quorvel/action/DarovTask_SendGoal_Request";
}

/// DarovTask_SendGoal_Request is not fixed: it holds the goal's text and sequence.
template<>
struct has_fixed_size<quorvel::action::DarovTask_SendGoal_Request>
  : std::false_type {};

/// DarovTask_SendGoal_Request is not bounded: it holds the goal's text and sequence.
template<>
struct has_bounded_size<quorvel::action::DarovTask_SendGoal_Request>
  : std::false_type {};

// quorvel::action::DarovTask_SendGoal_Response

/// Deprecated: use quorvel::action::to_block_style_yaml().
[[deprecated("use quorvel::action::to_block_style_yaml() instead")]]
inline void to_yaml(
  const quorvel::action::DarovTask_SendGoal_Response & msg, std::ostream & out,
  size_t indentation = 0)
{
  quorvel::action::to_block_style_yaml(msg, out, indentation);
}

/// Deprecated: use quorvel::action::to_yaml().
[[deprecated("use quorvel::action::to_yaml() instead")]]
inline std::string to_yaml(const quorvel::action::DarovTask_SendGoal_Response & msg)
{
  return quorvel::action::to_yaml(msg);
}

/// DarovTask_SendGoal_Response is a message.
template<>
struct is_message<quorvel::action::DarovTask_SendGoal_Response>
  : std::true_type {};

/// The C++ name of DarovTask_SendGoal_Response.
template<>
inline const char * data_type<quorvel::action::DarovTask_SendGoal_Response>()
{
  return "quorvel::action::DarovTask_SendGoal_Response";
}

/// The interface name of DarovTask_SendGoal_Response.
template<>
inline const char * name<quorvel::action::DarovTask_SendGoal_Response>()
{
  return "quorvel/action/DarovTask_SendGoal_Response";
}

/// DarovTask_SendGoal_Response is fixed as its stamp is (Time: fixed).
template<>
struct has_fixed_size<quorvel::action::DarovTask_SendGoal_Response>
  : std::integral_constant<bool,
    has_fixed_size<builtin_interfaces::msg::Time>::value> {};

/// DarovTask_SendGoal_Response is bounded as its stamp is (Time: bounded).
template<>
struct has_bounded_size<quorvel::action::DarovTask_SendGoal_Response>
  : std::integral_constant<bool,
    has_bounded_size<builtin_interfaces::msg::Time>::value> {};

// quorvel::action::DarovTask_GetResult_Request

/// Deprecated: use quorvel::action::to_block_style_yaml().
[[deprecated("use quorvel::action::to_block_style_yaml() instead")]]
inline void to_yaml(
  const quorvel::action::DarovTask_GetResult_Request & msg, std::ostream & out,
  size_t indentation = 0)
{
  quorvel::action::to_block_style_yaml(msg, out, indentation);
}

/// Deprecated: use quorvel::action::to_yaml().
[[deprecated("use quorvel::action::to_yaml() instead")]]
inline std::string to_yaml(const quorvel::action::DarovTask_GetResult_Request & msg)
{
  return quorvel::action::to_yaml(msg);
}

/// DarovTask_GetResult_Request is a message.
template<>
struct is_message<quorvel::action::DarovTask_GetResult_Request>
  : std::true_type {};

/// The C++ name of DarovTask_GetResult_Request.
template<>
inline const char * data_type<quorvel::action::DarovTask_GetResult_Request>()
{
  return "quorvel::action::DarovTask_GetResult_Request";
}

/// The interface name of DarovTask_GetResult_Request.
template<>
inline const char * name<quorvel::action::DarovTask_GetResult_Request>()
{
  return "quorvel/action/DarovTask_GetResult_Request";
}

/// DarovTask_GetResult_Request is fixed as its identifier is (UUID: fixed).
template<>
struct has_fixed_size<quorvel::action::DarovTask_GetResult_Request>
  : std::integral_constant<bool,
    has_fixed_size<unique_identifier_msgs::msg::UUID>::value> {};

/// DarovTask_GetResult_Request is bounded as its identifier is (UUID: bounded).
template<>
struct has_bounded_size<quorvel::action::DarovTask_GetResult_Request>
  : std::integral_constant<bool,
    has_bounded_size<unique_identifier_msgs::msg::UUID>::value> {};

// quorvel::action::DarovTask_GetResult_Response

/// Deprecated: use quorvel::action::to_block_style_yaml().
[[deprecated("use quorvel::action::to_block_style_yaml() instead")]]
inline void to_yaml(
  const quorvel::action::DarovTask_GetResult_Response & msg, std::ostream & out,
  size_t indentation = 0)
{
  quorvel::action::to_block_style_yaml(msg, out, indentation);
}

/// Deprecated: use quorvel::action::to_yaml().
[[deprecated("use quorvel::action::to_yaml() instead")]]
inline std::string to_yaml(const quorvel::action::DarovTask_GetResult_Response & msg)
{
  return quorvel::action::to_yaml(msg);
}

/// DarovTask_GetResult_Response is a message.
template<>
struct is_message<quorvel::action::DarovTask_GetResult_Response>
  : std::true_type {};

/// The C++ name of DarovTask_GetResult_Response.
template<>
inline const char * data_type<quorvel::action::DarovTask_GetResult_Response>()
{
  return "quorvel::action::DarovTask_GetResult_Response";
}

/// The interface name of DarovTask_GetResult_Response.
template<>
inline const char * name<quorvel::action::DarovTask_GetResult_Response>()
{
  return "quorvel/action/DarovTask_GetResult_Response";
}

/// DarovTask_GetResult_Response is not fixed: it holds the result's text.
template<>
struct has_fixed_size<quorvel::action::DarovTask_GetResult_Response>
  : std::false_type {};

/// DarovTask_GetResult_Response is not bounded: it holds the result's text.
template<>
struct has_bounded_size<quorvel::action::DarovTask_GetResult_Response>
  : std::false_type {};

// quorvel::action::DarovTask_FeedbackMessage

/// Deprecated: use quorvel::action::to_block_style_yaml().
[[deprecated("use quorvel::action::to_block_style_yaml() instead")]]
inline void to_yaml(
  const quorvel::action::DarovTask_FeedbackMessage & msg, std::ostream & out,
  size_t indentation = 0)
{
  quorvel::action::to_block_style_yaml(msg, out, indentation);
}

/// Deprecated: use quorvel::action::to_yaml().
[[deprecated("use quorvel::action::to_yaml() instead")]]
inline std::string to_yaml(const quorvel::action::DarovTask_FeedbackMessage & msg)
{
  return quorvel::action::to_yaml(msg);
}

/// DarovTask_FeedbackMessage is a message.
template<>
struct is_message<quorvel::action::DarovTask_FeedbackMessage>
  : std::true_type {};

/// The C++ name of DarovTask_FeedbackMessage.
template<>
inline const char * data_type<quorvel::action::DarovTask_FeedbackMessage>()
{
  return "quorvel::action::DarovTask_FeedbackMessage";
}

/// The interface name of DarovTask_FeedbackMessage.
template<>
inline const char * name<quorvel::action::DarovTask_FeedbackMessage>()
{
  return "quorvel/action/DarovTask_FeedbackMessage";
}

/// DarovTask_FeedbackMessage is fixed when its nested records are.
template<>
struct has_fixed_size<quorvel::action::DarovTask_FeedbackMessage>
  : std::integral_constant<bool,
    has_fixed_size<unique_identifier_msgs::msg::UUID>::value &&
    has_fixed_size<quorvel::action::DarovTask_Feedback>::value> {};

/// DarovTask_FeedbackMessage is bounded when its nested records are.
template<>
struct has_bounded_size<quorvel::action::DarovTask_FeedbackMessage>
  : std::integral_constant<bool,
    has_bounded_size<unique_identifier_msgs::msg::UUID>::value &&
    has_bounded_size<quorvel::action::DarovTask_Feedback>::value> {};

/// DarovTask_Goal is the goal of the action DarovTask.
template<>
struct is_action_goal<quorvel::action::DarovTask_Goal>
  : std::true_type {};

/// DarovTask_Result is the result of the action DarovTask.
template<>
struct is_action_result<quorvel::action::DarovTask_Result>
  : std::true_type {};

/// DarovTask_Feedback is the feedback of the action DarovTask.
template<>
struct is_action_feedback<quorvel::action::DarovTask_Feedback>
  : std::true_type {};

// quorvel::action::DarovTask_SendGoal

/// DarovTask_SendGoal is a service.
template<>
struct is_service<quorvel::action::DarovTask_SendGoal>
  : std::true_type {};

/// The request of DarovTask_SendGoal.
template<>
struct is_service_request<quorvel::action::DarovTask_SendGoal_Request>
  : std::true_type {};

/// The response of DarovTask_SendGoal.
template<>
struct is_service_response<quorvel::action::DarovTask_SendGoal_Response>
  : std::true_type {};

/// The C++ name of DarovTask_SendGoal.
template<>
inline const char * data_type<quorvel::action::DarovTask_SendGoal>()
{
  return "quorvel::action::DarovTask_SendGoal";
}

/// The interface name of DarovTask_SendGoal.
template<>
inline const char * name<quorvel::action::DarovTask_SendGoal>()
{
  return "quorvel/action/DarovTask_SendGoal";
}

/// DarovTask_SendGoal is fixed when both its request and its response are.
template<>
struct has_fixed_size<quorvel::action::DarovTask_SendGoal>
  : std::integral_constant<bool,
    has_fixed_size<quorvel::action::DarovTask_SendGoal_Request>::value &&
    has_fixed_size<quorvel::action::DarovTask_SendGoal_Response>::value> {};

/// DarovTask_SendGoal is bounded when both its request and its response are.
template<>
struct has_bounded_size<quorvel::action::DarovTask_SendGoal>
  : std::integral_constant<bool,
    has_bounded_size<quorvel::action::DarovTask_SendGoal_Request>::value &&
    has_bounded_size<quorvel::action::DarovTask_SendGoal_Response>::value> {};

// quorvel::action::DarovTask_GetResult

/// DarovTask_GetResult is a service.
template<>
struct is_service<quorvel::action::DarovTask_GetResult>
  : std::true_type {};

/// The request of DarovTask_GetResult.
template<>
struct is_service_request<quorvel::action::DarovTask_GetResult_Request>
  : std::true_type {};

/// The response of DarovTask_GetResult.
template<>
struct is_service_response<quorvel::action::DarovTask_GetResult_Response>
  : std::true_type {};

/// The C++ name of DarovTask_GetResult.
template<>
inline const char * data_type<quorvel::action::DarovTask_GetResult>()
{
  return "quorvel::action::DarovTask_GetResult";
}

/// The interface name of DarovTask_GetResult.
template<>
inline const char * name<quorvel::action::DarovTask_GetResult>()
{
  return "quorvel/action/DarovTask_GetResult";
}

/// DarovTask_GetResult is fixed when both its request and its response are.
template<>
struct has_fixed_size<quorvel::action::DarovTask_GetResult>
  : std::integral_constant<bool,
    has_fixed_size<quorvel::action::DarovTask_GetResult_Request>::value &&
    has_fixed_size<quorvel::action::DarovTask_GetResult_Response>::value> {};

/// DarovTask_GetResult is bounded when both its request and its response are.
template<>
struct has_bounded_size<quorvel::action::DarovTask_GetResult>
  : std::integral_constant<bool,
    has_bounded_size<quorvel::action::DarovTask_GetResult_Request>::value &&
    has_bounded_size<quorvel::action::DarovTask_GetResult_Response>::value> {};

/// DarovTask is an action.
template<>
struct is_action<quorvel::action::DarovTask>
  : std::true_type {};

}  // namespace rosidl_generator_traits

#endif  // QUORVEL__ACTION__DETAIL__DAROV_TASK__TRAITS_HPP_
