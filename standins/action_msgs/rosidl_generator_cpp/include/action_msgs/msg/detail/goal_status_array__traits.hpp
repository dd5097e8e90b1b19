/// \file
/// The rosidl_generator_traits of action_msgs' C++ message GoalStatusArray (quorvel's
/// stand-in), specialising the primary templates of rosidl_runtime_cpp/traits.hpp.
#ifndef ACTION_MSGS__MSG__DETAIL__GOAL_STATUS_ARRAY__TRAITS_HPP_
#define ACTION_MSGS__MSG__DETAIL__GOAL_STATUS_ARRAY__TRAITS_HPP_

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

#endif  // ACTION_MSGS__MSG__DETAIL__GOAL_STATUS_ARRAY__TRAITS_HPP_
