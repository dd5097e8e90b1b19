/// \file
/// The C++ dispatch type support of quorvel/action/DarovTask: one handle per
/// message type and per service, whose concrete C++ type support
/// (rosidl_typesupport_fastrtps_cpp or rosidl_typesupport_introspection_cpp)
/// rosidl_typesupport_cpp chooses by identifier at run time, loading that
/// type support's library on first use. Each handle has two accessors: the
/// specialisation of rosidl_typesupport_cpp's template and a C function
/// (the name run-time loaders look up). The action's C++ type support
/// gathers five such handles, two of them action_msgs'.
#ifndef QUORVEL__ACTION__DETAIL__DAROV_TASK__TYPE_SUPPORT_HPP_
#define QUORVEL__ACTION__DETAIL__DAROV_TASK__TYPE_SUPPORT_HPP_

#include "quorvel/action/detail/darov_task__struct.hpp"
#include "quorvel/msg/rosidl_typesupport_cpp__visibility_control.h"
#include "rosidl_runtime_c/action_type_support_struct.h"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/service_type_support_struct.h"
#include "rosidl_typesupport_cpp/action_type_support.hpp"
#include "rosidl_typesupport_cpp/message_type_support.hpp"
#include "rosidl_typesupport_cpp/service_type_support.hpp"

namespace rosidl_typesupport_cpp
{

/// The C++ dispatch handle of quorvel::action::DarovTask_Goal, with the identifier
/// rosidl_typesupport_cpp; never null.
template<>
ROSIDL_TYPESUPPORT_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
get_message_type_support_handle<quorvel::action::DarovTask_Goal>();

/// The C++ dispatch handle of quorvel::action::DarovTask_Result, with the identifier
/// rosidl_typesupport_cpp; never null.
template<>
ROSIDL_TYPESUPPORT_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
get_message_type_support_handle<quorvel::action::DarovTask_Result>();

/// The C++ dispatch handle of quorvel::action::DarovTask_Feedback, with the identifier
/// rosidl_typesupport_cpp; never null.
template<>
ROSIDL_TYPESUPPORT_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
get_message_type_support_handle<quorvel::action::DarovTask_Feedback>();

/// The C++ dispatch handle of quorvel::action::DarovTask_SendGoal_Request, with the identifier
/// rosidl_typesupport_cpp; never null.
template<>
ROSIDL_TYPESUPPORT_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
get_message_type_support_handle<quorvel::action::DarovTask_SendGoal_Request>();

/// The C++ dispatch handle of quorvel::action::DarovTask_SendGoal_Response, with the identifier
/// rosidl_typesupport_cpp; never null.
template<>
ROSIDL_TYPESUPPORT_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
get_message_type_support_handle<quorvel::action::DarovTask_SendGoal_Response>();

/// The C++ dispatch handle of quorvel::action::DarovTask_GetResult_Request, with the identifier
/// rosidl_typesupport_cpp; never null.
template<>
ROSIDL_TYPESUPPORT_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
get_message_type_support_handle<quorvel::action::DarovTask_GetResult_Request>();

/// The C++ dispatch handle of quorvel::action::DarovTask_GetResult_Response, with the identifier
/// rosidl_typesupport_cpp; never null.
template<>
ROSIDL_TYPESUPPORT_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
get_message_type_support_handle<quorvel::action::DarovTask_GetResult_Response>();

/// The C++ dispatch handle of quorvel::action::DarovTask_FeedbackMessage, with the identifier
/// rosidl_typesupport_cpp; never null.
template<>
ROSIDL_TYPESUPPORT_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
get_message_type_support_handle<quorvel::action::DarovTask_FeedbackMessage>();

/// The C++ dispatch handle of the service quorvel::action::DarovTask_SendGoal, with the
/// identifier rosidl_typesupport_cpp; never null.
template<>
ROSIDL_TYPESUPPORT_CPP_PUBLIC_quorvel
const rosidl_service_type_support_t *
get_service_type_support_handle<quorvel::action::DarovTask_SendGoal>();

/// The C++ dispatch handle of the service quorvel::action::DarovTask_GetResult, with the
/// identifier rosidl_typesupport_cpp; never null.
template<>
ROSIDL_TYPESUPPORT_CPP_PUBLIC_quorvel
const rosidl_service_type_support_t *
get_service_type_support_handle<quorvel::action::DarovTask_GetResult>();

/// The C++ type support of the action quorvel::action::DarovTask: its goal,
/// result and cancel services and its feedback and status messages, all as
/// C++ dispatch handles (the cancel service and the status message are
/// action_msgs'); never null.
template<>
ROSIDL_TYPESUPPORT_CPP_PUBLIC_quorvel
const rosidl_action_type_support_t *
get_action_type_support_handle<quorvel::action::DarovTask>();

}  // namespace rosidl_typesupport_cpp

extern "C"
{

/// The C++ dispatch handle of quorvel::action::DarovTask_Goal, by C name; never null.
ROSIDL_TYPESUPPORT_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_cpp__get_message_type_support_handle__quorvel__action__DarovTask_Goal();

/// The C++ dispatch handle of quorvel::action::DarovTask_Result, by C name; never null.
ROSIDL_TYPESUPPORT_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_cpp__get_message_type_support_handle__quorvel__action__DarovTask_Result();

/// The C++ dispatch handle of quorvel::action::DarovTask_Feedback, by C name; never null.
ROSIDL_TYPESUPPORT_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_cpp__get_message_type_support_handle__quorvel__action__DarovTask_Feedback();

/// The C++ dispatch handle of quorvel::action::DarovTask_SendGoal_Request, by C name; never null.
ROSIDL_TYPESUPPORT_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_cpp__get_message_type_support_handle__quorvel__action__DarovTask_SendGoal_Request();

/// The C++ dispatch handle of quorvel::action::DarovTask_SendGoal_Response, by C name; never null.
ROSIDL_TYPESUPPORT_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_cpp__get_message_type_support_handle__quorvel__action__DarovTask_SendGoal_Response();

/// The C++ dispatch handle of quorvel::action::DarovTask_GetResult_Request, by C name; never null.
ROSIDL_TYPESUPPORT_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_cpp__get_message_type_support_handle__quorvel__action__DarovTask_GetResult_Request();

/// The C++ dispatch handle of quorvel::action::DarovTask_GetResult_Response, by C name; never null.
ROSIDL_TYPESUPPORT_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_cpp__get_message_type_support_handle__quorvel__action__DarovTask_GetResult_Response();

/// The C++ dispatch handle of quorvel::action::DarovTask_FeedbackMessage, by C name; never null.
ROSIDL_TYPESUPPORT_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_cpp__get_message_type_support_handle__quorvel__action__DarovTask_FeedbackMessage();

/// The C++ dispatch handle of the service quorvel::action::DarovTask_SendGoal, by C name; never null.
ROSIDL_TYPESUPPORT_CPP_PUBLIC_quorvel
const rosidl_service_type_support_t *
rosidl_typesupport_cpp__get_service_type_support_handle__quorvel__action__DarovTask_SendGoal();

/// The C++ dispatch handle of the service quorvel::action::DarovTask_GetResult, by C name; never null.
ROSIDL_TYPESUPPORT_CPP_PUBLIC_quorvel
const rosidl_service_type_support_t *
rosidl_typesupport_cpp__get_service_type_support_handle__quorvel__action__DarovTask_GetResult();

/// The C++ type support of the action quorvel::action::DarovTask, by C name; never null.
ROSIDL_TYPESUPPORT_CPP_PUBLIC_quorvel
const rosidl_action_type_support_t *
rosidl_typesupport_cpp__get_action_type_support_handle__quorvel__action__DarovTask();

}  // extern "C"

#endif  // QUORVEL__ACTION__DETAIL__DAROV_TASK__TYPE_SUPPORT_HPP_
