// The rosidl_generator_traits of unique_identifier_msgs/msg/UUID (quorvel's
// stand-in) and its YAML text: a fixed-size message of 16 octets, written
// as the sequence of their numbers.
#ifndef UNIQUE_IDENTIFIER_MSGS__MSG__DETAIL__UUID__TRAITS_HPP_
#define UNIQUE_IDENTIFIER_MSGS__MSG__DETAIL__UUID__TRAITS_HPP_

#include <cstddef>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>

#include "rosidl_runtime_cpp/traits.hpp"
#include "unique_identifier_msgs/msg/detail/uuid__struct.hpp"

namespace unique_identifier_msgs
{
namespace msg
{

// Writes `{uuid: [1, 2, ...]}`.
inline void to_flow_style_yaml(const UUID & msg, std::ostream & out)
{
  out << "{uuid: [";
  for (size_t i = 0; i < msg.uuid.size(); ++i) {
    if (i > 0) {
      out << ", ";
    }
    rosidl_generator_traits::value_to_yaml(msg.uuid[i], out);
  }
  out << "]}";
}

// Writes `uuid:` and one `- number` line per octet, every line indented by
// `indentation` spaces.
inline void to_block_style_yaml(const UUID & msg, std::ostream & out, size_t indentation = 0)
{
  const std::string indent(indentation, ' ');
  out << indent << "uuid:\n";
  for (uint8_t octet : msg.uuid) {
    out << indent << "- ";
    rosidl_generator_traits::value_to_yaml(octet, out);
    out << "\n";
  }
}

// The YAML text of `msg`, in block style unless `use_flow_style`.
inline std::string to_yaml(const UUID & msg, bool use_flow_style = false)
{
  std::ostringstream out;
  if (use_flow_style) {
    to_flow_style_yaml(msg, out);
  } else {
    to_block_style_yaml(msg, out);
  }
  return out.str();
}

// Writes the block style YAML text of `msg`.
inline std::ostream & operator<<(std::ostream & out, const UUID & msg)
{
  to_block_style_yaml(msg, out);
  return out;
}

}  // namespace msg
}  // namespace unique_identifier_msgs

namespace rosidl_generator_traits
{

[[deprecated("use unique_identifier_msgs::msg::to_block_style_yaml() instead")]]
inline void to_yaml(
  const unique_identifier_msgs::msg::UUID & msg, std::ostream & out, size_t indentation = 0)
{
  unique_identifier_msgs::msg::to_block_style_yaml(msg, out, indentation);
}

[[deprecated("use unique_identifier_msgs::msg::to_yaml() instead")]]
inline std::string to_yaml(const unique_identifier_msgs::msg::UUID & msg)
{
  return unique_identifier_msgs::msg::to_yaml(msg);
}

template<>
inline const char * data_type<unique_identifier_msgs::msg::UUID>()
{
  return "unique_identifier_msgs::msg::UUID";
}

template<>
inline const char * name<unique_identifier_msgs::msg::UUID>()
{
  return "unique_identifier_msgs/msg/UUID";
}

template<>
struct has_fixed_size<unique_identifier_msgs::msg::UUID>
  : std::true_type {};

template<>
struct has_bounded_size<unique_identifier_msgs::msg::UUID>
  : std::true_type {};

template<>
struct is_message<unique_identifier_msgs::msg::UUID>
  : std::true_type {};

}  // namespace rosidl_generator_traits

#endif  // UNIQUE_IDENTIFIER_MSGS__MSG__DETAIL__UUID__TRAITS_HPP_
