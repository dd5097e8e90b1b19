/// \file
/// The rosidl_generator_traits of action_msgs' C++ message GoalInfo (quorvel's
/// stand-in), specialising the primary templates of rosidl_runtime_cpp/traits.hpp.
#ifndef ACTION_MSGS__MSG__DETAIL__GOAL_INFO__TRAITS_HPP_
#define ACTION_MSGS__MSG__DETAIL__GOAL_INFO__TRAITS_HPP_

#include <type_traits>

#include "action_msgs/msg/detail/goal_info__struct.hpp"
#include "builtin_interfaces/msg/detail/time__struct.hpp"
#include "rosidl_runtime_cpp/traits.hpp"
#include "unique_identifier_msgs/msg/detail/uuid__struct.hpp"

// The nested types' own traits must be specialised before the size traits
// below read them: reading the primary template first would fix them at
// false and make their later specialisation ill-formed. Their packages ship
// them beside the records where they have them.
#if __has_include("builtin_interfaces/msg/detail/time__traits.hpp")
# include "builtin_interfaces/msg/detail/time__traits.hpp"
#endif
#if __has_include("unique_identifier_msgs/msg/detail/uuid__traits.hpp")
# include "unique_identifier_msgs/msg/detail/uuid__traits.hpp"
#endif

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

#endif  // ACTION_MSGS__MSG__DETAIL__GOAL_INFO__TRAITS_HPP_
