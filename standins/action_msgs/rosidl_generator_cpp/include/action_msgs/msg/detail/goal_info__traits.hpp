/// \file
/// The rosidl_generator_traits of action_msgs' C++ message GoalInfo (quorvel's
/// stand-in), specialising the primary templates of rosidl_runtime_cpp/traits.hpp.
#ifndef ACTION_MSGS__MSG__DETAIL__GOAL_INFO__TRAITS_HPP_
#define ACTION_MSGS__MSG__DETAIL__GOAL_INFO__TRAITS_HPP_

#include <cstddef>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>

#include "action_msgs/msg/detail/goal_info__struct.hpp"
#include "builtin_interfaces/msg/detail/time__struct.hpp"
#include "rosidl_runtime_cpp/traits.hpp"
#include "unique_identifier_msgs/msg/detail/uuid__struct.hpp"

// The nested types' own traits come first: the size traits below read
// them, and the YAML text writes them.
#include "builtin_interfaces/msg/detail/time__traits.hpp"
#include "unique_identifier_msgs/msg/detail/uuid__traits.hpp"

namespace rosidl_generator_traits
{

// action_msgs::msg::GoalInfo

/// GoalInfo is a message.
template<>
struct is_message<action_msgs::msg::GoalInfo>
  : std::true_type {};

/// The C++ name of GoalInfo.
template<>
inline const char * data_type<action_msgs::msg::GoalInfo>()
{
  return "action_msgs::msg::GoalInfo";
}

/// The interface name of GoalInfo.
template<>
inline const char * name<action_msgs::msg::GoalInfo>()
{
  return "action_msgs/msg/GoalInfo";
}

/// GoalInfo is fixed when its UUID and its Time are.
template<>
struct has_fixed_size<action_msgs::msg::GoalInfo>
  : std::integral_constant<bool,
    has_fixed_size<unique_identifier_msgs::msg::UUID>::value &&
    has_fixed_size<builtin_interfaces::msg::Time>::value> {};

/// GoalInfo is bounded when its UUID and its Time are.
template<>
struct has_bounded_size<action_msgs::msg::GoalInfo>
  : std::integral_constant<bool,
    has_bounded_size<unique_identifier_msgs::msg::UUID>::value &&
    has_bounded_size<builtin_interfaces::msg::Time>::value> {};

}  // namespace rosidl_generator_traits

// The YAML text, as every ROS 2 message has it.
namespace action_msgs
{

namespace detail
{

// The YAML text of `msg`, in the style asked for, as each type's to_yaml
// gives it; shared by the package's types.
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

// Writes the records `items` as `[{...}, {...}]`.
template<class Records>
void records_to_flow_yaml(const Records & items, std::ostream & out)
{
  out << "[";
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) {
      out << ", ";
    }
    to_flow_style_yaml(items[i], out);
  }
  out << "]";
}

// Writes the member `name` holding the records `items` in block style:
// `name: []` when there are none, else `name:` and per record a `-` line
// and the record's lines two spaces further in; each of these lines
// indented by `indentation` spaces.
template<class Records>
void records_to_block_yaml(
  const char * name, const Records & items, std::ostream & out, size_t indentation)
{
  const std::string indent(indentation, ' ');
  if (items.empty()) {
    out << indent << name << ": []\n";
    return;
  }
  out << indent << name << ":\n";
  for (const auto & item : items) {
    out << indent << "-\n";
    to_block_style_yaml(item, out, indentation + 2);
  }
}

}  // namespace detail

namespace msg
{

// GoalInfo's YAML text.

// Writes `{goal_id: {uuid: [...]}, stamp: {sec: 0, nanosec: 0}}`.
inline void to_flow_style_yaml(const GoalInfo & msg, std::ostream & out)
{
  out << "{goal_id: ";
  unique_identifier_msgs::msg::to_flow_style_yaml(msg.goal_id, out);
  out << ", stamp: ";
  builtin_interfaces::msg::to_flow_style_yaml(msg.stamp, out);
  out << "}";
}

// Writes each member's name on a line indented by `indentation` spaces,
// its record's lines two spaces further in.
inline void to_block_style_yaml(const GoalInfo & msg, std::ostream & out, size_t indentation = 0)
{
  const std::string indent(indentation, ' ');
  out << indent << "goal_id:\n";
  unique_identifier_msgs::msg::to_block_style_yaml(msg.goal_id, out, indentation + 2);
  out << indent << "stamp:\n";
  builtin_interfaces::msg::to_block_style_yaml(msg.stamp, out, indentation + 2);
}

// The YAML text of `msg`, in block style unless `use_flow_style`.
inline std::string to_yaml(const GoalInfo & msg, bool use_flow_style = false)
{
  return action_msgs::detail::yaml_text(msg, use_flow_style);
}

// Writes the block style YAML text of `msg`.
inline std::ostream & operator<<(std::ostream & out, const GoalInfo & msg)
{
  to_block_style_yaml(msg, out);
  return out;
}

}  // namespace msg
}  // namespace action_msgs

namespace rosidl_generator_traits
{

[[deprecated("use action_msgs::msg::to_block_style_yaml() instead")]]
inline void to_yaml(
  const action_msgs::msg::GoalInfo & msg, std::ostream & out, size_t indentation = 0)
{
  action_msgs::msg::to_block_style_yaml(msg, out, indentation);
}

[[deprecated("use action_msgs::msg::to_yaml() instead")]]
inline std::string to_yaml(const action_msgs::msg::GoalInfo & msg)
{
  return action_msgs::msg::to_yaml(msg);
}

}  // namespace rosidl_generator_traits

#endif  // ACTION_MSGS__MSG__DETAIL__GOAL_INFO__TRAITS_HPP_
