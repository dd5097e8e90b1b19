/// \file
/// The rosidl_generator_traits of action_msgs' C++ service CancelGoal, its request and its response (quorvel's
/// stand-in), specialising the primary templates of rosidl_runtime_cpp/traits.hpp.
#ifndef ACTION_MSGS__SRV__DETAIL__CANCEL_GOAL__TRAITS_HPP_
#define ACTION_MSGS__SRV__DETAIL__CANCEL_GOAL__TRAITS_HPP_

#include <cstddef>
#include <ostream>
#include <string>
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

// The YAML text, as every ROS 2 message has it.
namespace action_msgs
{
namespace srv
{

// CancelGoal_Request's YAML text.

// Writes `{goal_info: {...}}`.
inline void to_flow_style_yaml(const CancelGoal_Request & msg, std::ostream & out)
{
  out << "{goal_info: ";
  action_msgs::msg::to_flow_style_yaml(msg.goal_info, out);
  out << "}";
}

// Writes `goal_info:` on a line indented by `indentation` spaces, its
// lines two spaces further in.
inline void to_block_style_yaml(
  const CancelGoal_Request & msg, std::ostream & out, size_t indentation = 0)
{
  out << std::string(indentation, ' ') << "goal_info:\n";
  action_msgs::msg::to_block_style_yaml(msg.goal_info, out, indentation + 2);
}

// The YAML text of `msg`, in block style unless `use_flow_style`.
inline std::string to_yaml(const CancelGoal_Request & msg, bool use_flow_style = false)
{
  return action_msgs::detail::yaml_text(msg, use_flow_style);
}

// Writes the block style YAML text of `msg`.
inline std::ostream & operator<<(std::ostream & out, const CancelGoal_Request & msg)
{
  to_block_style_yaml(msg, out);
  return out;
}

// CancelGoal_Response's YAML text.

// Writes `{return_code: 0, goals_canceling: [{goal_id: ..., stamp: ...}, ...]}`.
inline void to_flow_style_yaml(const CancelGoal_Response & msg, std::ostream & out)
{
  out << "{return_code: ";
  rosidl_generator_traits::value_to_yaml(msg.return_code, out);
  out << ", goals_canceling: ";
  action_msgs::detail::records_to_flow_yaml(msg.goals_canceling, out);
  out << "}";
}

// Writes one line per member, indented by `indentation` spaces (with `[]`
// for no goals), then per goal a `-` line and its lines two spaces
// further in.
inline void to_block_style_yaml(
  const CancelGoal_Response & msg, std::ostream & out, size_t indentation = 0)
{
  out << std::string(indentation, ' ') << "return_code: ";
  rosidl_generator_traits::value_to_yaml(msg.return_code, out);
  out << "\n";
  action_msgs::detail::records_to_block_yaml(
    "goals_canceling", msg.goals_canceling, out, indentation);
}

// The YAML text of `msg`, in block style unless `use_flow_style`.
inline std::string to_yaml(const CancelGoal_Response & msg, bool use_flow_style = false)
{
  return action_msgs::detail::yaml_text(msg, use_flow_style);
}

// Writes the block style YAML text of `msg`.
inline std::ostream & operator<<(std::ostream & out, const CancelGoal_Response & msg)
{
  to_block_style_yaml(msg, out);
  return out;
}

}  // namespace srv
}  // namespace action_msgs

namespace rosidl_generator_traits
{

[[deprecated("use action_msgs::srv::to_block_style_yaml() instead")]]
inline void to_yaml(
  const action_msgs::srv::CancelGoal_Request & msg, std::ostream & out, size_t indentation = 0)
{
  action_msgs::srv::to_block_style_yaml(msg, out, indentation);
}

[[deprecated("use action_msgs::srv::to_yaml() instead")]]
inline std::string to_yaml(const action_msgs::srv::CancelGoal_Request & msg)
{
  return action_msgs::srv::to_yaml(msg);
}

[[deprecated("use action_msgs::srv::to_block_style_yaml() instead")]]
inline void to_yaml(
  const action_msgs::srv::CancelGoal_Response & msg, std::ostream & out, size_t indentation = 0)
{
  action_msgs::srv::to_block_style_yaml(msg, out, indentation);
}

[[deprecated("use action_msgs::srv::to_yaml() instead")]]
inline std::string to_yaml(const action_msgs::srv::CancelGoal_Response & msg)
{
  return action_msgs::srv::to_yaml(msg);
}

}  // namespace rosidl_generator_traits

#endif  // ACTION_MSGS__SRV__DETAIL__CANCEL_GOAL__TRAITS_HPP_
