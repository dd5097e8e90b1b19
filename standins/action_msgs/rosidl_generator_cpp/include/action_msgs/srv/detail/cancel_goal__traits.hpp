/// \file
/// The rosidl_generator_traits of action_msgs' C++ service CancelGoal, its request and its response (quorvel's
/// stand-in), specialising the primary templates of rosidl_runtime_cpp/traits.hpp.
#ifndef ACTION_MSGS__SRV__DETAIL__CANCEL_GOAL__TRAITS_HPP_
#define ACTION_MSGS__SRV__DETAIL__CANCEL_GOAL__TRAITS_HPP_

#include <type_traits>

#include "action_msgs/msg/detail/goal_info__traits.hpp"
#include "action_msgs/srv/detail/cancel_goal__struct.hpp"
#include "rosidl_runtime_cpp/traits.hpp"

namespace rosidl_generator_traits
{

// action_msgs::srv::CancelGoal_Request

/// CancelGoal_Request is a message.
template<>
struct is_message<action_msgs::srv::CancelGoal_Request>
  : std::true_type {};

/// The C++ name of CancelGoal_Request.
template<>
inline const char * data_type<action_msgs::srv::CancelGoal_Request>()
{
  return "action_msgs::srv::CancelGoal_Request";
}

/// The interface name of CancelGoal_Request.
template<>
inline const char * name<action_msgs::srv::CancelGoal_Request>()
{
  return "action_msgs/srv/CancelGoal_Request";
}

/// CancelGoal_Request is fixed when its GoalInfo is.
template<>
struct has_fixed_size<action_msgs::srv::CancelGoal_Request>
  : std::integral_constant<bool,
    has_fixed_size<action_msgs::msg::GoalInfo>::value> {};

/// CancelGoal_Request is bounded when its GoalInfo is.
template<>
struct has_bounded_size<action_msgs::srv::CancelGoal_Request>
  : std::integral_constant<bool,
    has_bounded_size<action_msgs::msg::GoalInfo>::value> {};

// action_msgs::srv::CancelGoal_Response

/// CancelGoal_Response is a message.
template<>
struct is_message<action_msgs::srv::CancelGoal_Response>
  : std::true_type {};

/// The C++ name of CancelGoal_Response.
template<>
inline const char * data_type<action_msgs::srv::CancelGoal_Response>()
{
  return "action_msgs::srv::CancelGoal_Response";
}

/// The interface name of CancelGoal_Response.
template<>
inline const char * name<action_msgs::srv::CancelGoal_Response>()
{
  return "action_msgs/srv/CancelGoal_Response";
}

/// CancelGoal_Response is not fixed: it holds a sequence.
template<>
struct has_fixed_size<action_msgs::srv::CancelGoal_Response>
  : std::false_type {};

/// CancelGoal_Response is not bounded: it holds a sequence.
template<>
struct has_bounded_size<action_msgs::srv::CancelGoal_Response>
  : std::false_type {};

// action_msgs::srv::CancelGoal

/// CancelGoal is a service.
template<>
struct is_service<action_msgs::srv::CancelGoal>
  : std::true_type {};

/// CancelGoal_Request is a service's request.
template<>
struct is_service_request<action_msgs::srv::CancelGoal_Request>
  : std::true_type {};

/// CancelGoal_Response is a service's response.
template<>
struct is_service_response<action_msgs::srv::CancelGoal_Response>
  : std::true_type {};

/// The C++ name of CancelGoal.
template<>
inline const char * data_type<action_msgs::srv::CancelGoal>()
{
  return "action_msgs::srv::CancelGoal";
}

/// The interface name of CancelGoal.
template<>
inline const char * name<action_msgs::srv::CancelGoal>()
{
  return "action_msgs/srv/CancelGoal";
}

/// CancelGoal is fixed when its request and its response are.
template<>
struct has_fixed_size<action_msgs::srv::CancelGoal>
  : std::integral_constant<bool,
    has_fixed_size<action_msgs::srv::CancelGoal_Request>::value &&
    has_fixed_size<action_msgs::srv::CancelGoal_Response>::value> {};

/// CancelGoal is bounded when its request and its response are.
template<>
struct has_bounded_size<action_msgs::srv::CancelGoal>
  : std::integral_constant<bool,
    has_bounded_size<action_msgs::srv::CancelGoal_Request>::value &&
    has_bounded_size<action_msgs::srv::CancelGoal_Response>::value> {};

}  // namespace rosidl_generator_traits

#endif  // ACTION_MSGS__SRV__DETAIL__CANCEL_GOAL__TRAITS_HPP_
