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
#ifndef QUORVEL__ACTION__DETAIL__DAROV_TASK__TRAITS_HPP_
#define QUORVEL__ACTION__DETAIL__DAROV_TASK__TRAITS_HPP_

#include <type_traits>

#include "builtin_interfaces/msg/detail/time__struct.hpp"
#include "quorvel/action/detail/darov_task__struct.hpp"
#include "rosidl_runtime_cpp/traits.hpp"
#include "unique_identifier_msgs/msg/detail/uuid__struct.hpp"

// The nested types' own traits must be specialised before the size traits
// below read them: reading the primary template first would fix them at
// false and make their later specialisation ill-formed. Their packages ship
// them beside the records where they have them; the indented includes are
// the optional ones.
#if __has_include("builtin_interfaces/msg/detail/time__traits.hpp")
# include "builtin_interfaces/msg/detail/time__traits.hpp"
#endif
#if __has_include("unique_identifier_msgs/msg/detail/uuid__traits.hpp")
# include "unique_identifier_msgs/msg/detail/uuid__traits.hpp"
#endif

namespace rosidl_generator_traits
{

// quorvel::action::DarovTask_Goal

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

/// DarovTask_SendGoal_Response is fixed when its nested records are.
template<>
struct has_fixed_size<quorvel::action::DarovTask_SendGoal_Response>
  : std::integral_constant<bool,
    has_fixed_size<builtin_interfaces::msg::Time>::value> {};

/// DarovTask_SendGoal_Response is bounded when its nested records are.
template<>
struct has_bounded_size<quorvel::action::DarovTask_SendGoal_Response>
  : std::integral_constant<bool,
    has_bounded_size<builtin_interfaces::msg::Time>::value> {};

// quorvel::action::DarovTask_GetResult_Request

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

/// DarovTask_GetResult_Request is fixed when its nested records are.
template<>
struct has_fixed_size<quorvel::action::DarovTask_GetResult_Request>
  : std::integral_constant<bool,
    has_fixed_size<unique_identifier_msgs::msg::UUID>::value> {};

/// DarovTask_GetResult_Request is bounded when its nested records are.
template<>
struct has_bounded_size<quorvel::action::DarovTask_GetResult_Request>
  : std::integral_constant<bool,
    has_bounded_size<unique_identifier_msgs::msg::UUID>::value> {};

// quorvel::action::DarovTask_GetResult_Response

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
