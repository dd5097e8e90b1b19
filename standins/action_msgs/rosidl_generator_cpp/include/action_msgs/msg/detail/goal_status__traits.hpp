/// \file
/// The rosidl_generator_traits of action_msgs' C++ message GoalStatus (quorvel's
/// stand-in), specialising the primary templates of rosidl_runtime_cpp/traits.hpp.
#ifndef ACTION_MSGS__MSG__DETAIL__GOAL_STATUS__TRAITS_HPP_
#define ACTION_MSGS__MSG__DETAIL__GOAL_STATUS__TRAITS_HPP_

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

#endif  // ACTION_MSGS__MSG__DETAIL__GOAL_STATUS__TRAITS_HPP_
