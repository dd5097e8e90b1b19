/// \file
/// The rosidl_generator_traits of action_msgs' C++ message GoalStatusArray (quorvel's
/// stand-in), specialising the primary templates of rosidl_runtime_cpp/traits.hpp.
#ifndef ACTION_MSGS__MSG__DETAIL__GOAL_STATUS_ARRAY__TRAITS_HPP_
#define ACTION_MSGS__MSG__DETAIL__GOAL_STATUS_ARRAY__TRAITS_HPP_

#include <cstddef>
#include <ostream>
#include <string>
#include <type_traits>

#include "action_msgs/msg/detail/goal_status__traits.hpp"
#include "action_msgs/msg/detail/goal_status_array__struct.hpp"
#include "rosidl_runtime_cpp/traits.hpp"

namespace rosidl_generator_traits
{

// action_msgs::msg::GoalStatusArray

/// GoalStatusArray is a message.
template<>
struct is_message<action_msgs::msg::GoalStatusArray>
  : std::true_type {};

/// The C++ name of GoalStatusArray.
template<>
inline const char * data_type<action_msgs::msg::GoalStatusArray>()
{
  return "action_msgs::msg::GoalStatusArray";
}

/// The interface name of GoalStatusArray.
template<>
inline const char * name<action_msgs::msg::GoalStatusArray>()
{
  return "action_msgs/msg/GoalStatusArray";
}

/// GoalStatusArray is not fixed: it holds a sequence.
template<>
struct has_fixed_size<action_msgs::msg::GoalStatusArray>
  : std::false_type {};

/// GoalStatusArray is not bounded: it holds a sequence.
template<>
struct has_bounded_size<action_msgs::msg::GoalStatusArray>
  : std::false_type {};

}  // namespace rosidl_generator_traits

// The YAML text, as every ROS 2 message has it.
namespace action_msgs
{
namespace msg
{

// GoalStatusArray's YAML text.

// Writes `{status_list: [{goal_info: {...}, status: 0}, ...]}`.
inline void to_flow_style_yaml(const GoalStatusArray & msg, std::ostream & out)
{
  out << "{status_list: ";
  action_msgs::detail::records_to_flow_yaml(msg.status_list, out);
  out << "}";
}

// Writes `status_list:` on a line indented by `indentation` spaces (with
// `[]` when empty), then per status a `-` line and its lines two
// spaces further in.
inline void to_block_style_yaml(
  const GoalStatusArray & msg, std::ostream & out, size_t indentation = 0)
{
  action_msgs::detail::records_to_block_yaml("status_list", msg.status_list, out, indentation);
}

// The YAML text of `msg`, in block style unless `use_flow_style`.
inline std::string to_yaml(const GoalStatusArray & msg, bool use_flow_style = false)
{
  return action_msgs::detail::yaml_text(msg, use_flow_style);
}

// Writes the block style YAML text of `msg`.
inline std::ostream & operator<<(std::ostream & out, const GoalStatusArray & msg)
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
  const action_msgs::msg::GoalStatusArray & msg, std::ostream & out, size_t indentation = 0)
{
  action_msgs::msg::to_block_style_yaml(msg, out, indentation);
}

[[deprecated("use action_msgs::msg::to_yaml() instead")]]
inline std::string to_yaml(const action_msgs::msg::GoalStatusArray & msg)
{
  return action_msgs::msg::to_yaml(msg);
}

}  // namespace rosidl_generator_traits

#endif  // ACTION_MSGS__MSG__DETAIL__GOAL_STATUS_ARRAY__TRAITS_HPP_
