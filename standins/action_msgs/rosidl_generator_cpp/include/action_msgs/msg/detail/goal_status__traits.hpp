/// \file
/// The rosidl_generator_traits of action_msgs' C++ message GoalStatus (quorvel's
/// stand-in), specialising the primary templates of rosidl_runtime_cpp/traits.hpp.
#ifndef ACTION_MSGS__MSG__DETAIL__GOAL_STATUS__TRAITS_HPP_
#define ACTION_MSGS__MSG__DETAIL__GOAL_STATUS__TRAITS_HPP_

#include <cstddef>
#include <ostream>
#include <string>
#include <type_traits>

#include "action_msgs/msg/detail/goal_info__traits.hpp"
#include "action_msgs/msg/detail/goal_status__struct.hpp"
#include "rosidl_runtime_cpp/traits.hpp"

namespace rosidl_generator_traits
{

// action_msgs::msg::GoalStatus

/// GoalStatus is a message.
template<>
struct is_message<action_msgs::msg::GoalStatus>
  : std::true_type {};

/// The C++ name of GoalStatus.
template<>
inline const char * data_type<action_msgs::msg::GoalStatus>()
{
  return "action_msgs::msg::GoalStatus";
}

/// The interface name of GoalStatus.
template<>
inline const char * name<action_msgs::msg::GoalStatus>()
{
  return "action_msgs/msg/GoalStatus";
}

/// GoalStatus is fixed when its GoalInfo is.
template<>
struct has_fixed_size<action_msgs::msg::GoalStatus>
  : std::integral_constant<bool,
    has_fixed_size<action_msgs::msg::GoalInfo>::value> {};

/// GoalStatus is bounded when its GoalInfo is.
template<>
struct has_bounded_size<action_msgs::msg::GoalStatus>
  : std::integral_constant<bool,
    has_bounded_size<action_msgs::msg::GoalInfo>::value> {};

}  // namespace rosidl_generator_traits

// The YAML text, as every ROS 2 message has it.
namespace action_msgs
{
namespace msg
{

// GoalStatus's YAML text.

// Writes `{goal_info: {...}, status: 0}`.
inline void to_flow_style_yaml(const GoalStatus & msg, std::ostream & out)
{
  out << "{goal_info: ";
  to_flow_style_yaml(msg.goal_info, out);
  out << ", status: ";
  rosidl_generator_traits::value_to_yaml(msg.status, out);
  out << "}";
}

// Writes one line per member, indented by `indentation` spaces, the
// goal_info's lines two spaces further in.
inline void to_block_style_yaml(const GoalStatus & msg, std::ostream & out, size_t indentation = 0)
{
  const std::string indent(indentation, ' ');
  out << indent << "goal_info:\n";
  to_block_style_yaml(msg.goal_info, out, indentation + 2);
  out << indent << "status: ";
  rosidl_generator_traits::value_to_yaml(msg.status, out);
  out << "\n";
}

// The YAML text of `msg`, in block style unless `use_flow_style`.
inline std::string to_yaml(const GoalStatus & msg, bool use_flow_style = false)
{
  return action_msgs::detail::yaml_text(msg, use_flow_style);
}

// Writes the block style YAML text of `msg`.
inline std::ostream & operator<<(std::ostream & out, const GoalStatus & msg)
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
  const action_msgs::msg::GoalStatus & msg, std::ostream & out, size_t indentation = 0)
{
  action_msgs::msg::to_block_style_yaml(msg, out, indentation);
}

[[deprecated("use action_msgs::msg::to_yaml() instead")]]
inline std::string to_yaml(const action_msgs::msg::GoalStatus & msg)
{
  return action_msgs::msg::to_yaml(msg);
}

}  // namespace rosidl_generator_traits

#endif  // ACTION_MSGS__MSG__DETAIL__GOAL_STATUS__TRAITS_HPP_
