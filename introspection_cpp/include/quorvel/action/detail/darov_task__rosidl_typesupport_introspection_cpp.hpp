/// \file
/// The C++ introspection type support of quorvel/action/DarovTask: run-time
/// descriptions of the C++ records, their init and fini functions, the
/// accessors of the float sequence, and the handles (through the accessor
/// templates and as C functions).
#ifndef QUORVEL__ACTION__DETAIL__DAROV_TASK__ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_HPP_
#define QUORVEL__ACTION__DETAIL__DAROV_TASK__ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_HPP_

#include <cstddef>

#include "quorvel/action/darov_task.hpp"
#include "quorvel/msg/rosidl_typesupport_introspection_cpp__visibility_control.h"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/service_type_support_struct.h"
#include "rosidl_runtime_cpp/message_initialization.hpp"
#include "rosidl_typesupport_introspection_cpp/message_type_support_decl.hpp"
#include "rosidl_typesupport_introspection_cpp/service_type_support_decl.hpp"

namespace quorvel
{
namespace action
{
namespace rosidl_typesupport_introspection_cpp
{

// <Type>_init_function constructs a record of Type in the storage given, in
// the mode given; <Type>_fini_function destroys it (the storage stays the
// caller's).

/// Construct a quorvel::action::DarovTask_Goal in `message_memory`, in the mode `init`.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
void DarovTask_Goal_init_function(
  void * message_memory, rosidl_runtime_cpp::MessageInitialization init);

/// Destroy the quorvel::action::DarovTask_Goal in `message_memory`; the storage stays the caller's.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
void DarovTask_Goal_fini_function(void * message_memory);

/// Construct a quorvel::action::DarovTask_Result in `message_memory`, in the mode `init`.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
void DarovTask_Result_init_function(
  void * message_memory, rosidl_runtime_cpp::MessageInitialization init);

/// Destroy the quorvel::action::DarovTask_Result in `message_memory`; the storage stays the caller's.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
void DarovTask_Result_fini_function(void * message_memory);

/// Construct a quorvel::action::DarovTask_Feedback in `message_memory`, in the mode `init`.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
void DarovTask_Feedback_init_function(
  void * message_memory, rosidl_runtime_cpp::MessageInitialization init);

/// Destroy the quorvel::action::DarovTask_Feedback in `message_memory`; the storage stays the caller's.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
void DarovTask_Feedback_fini_function(void * message_memory);

/// Construct a quorvel::action::DarovTask_SendGoal_Request in `message_memory`, in the mode `init`.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
void DarovTask_SendGoal_Request_init_function(
  void * message_memory, rosidl_runtime_cpp::MessageInitialization init);

/// Destroy the quorvel::action::DarovTask_SendGoal_Request in `message_memory`; the storage stays the caller's.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
void DarovTask_SendGoal_Request_fini_function(void * message_memory);

/// Construct a quorvel::action::DarovTask_SendGoal_Response in `message_memory`, in the mode `init`.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
void DarovTask_SendGoal_Response_init_function(
  void * message_memory, rosidl_runtime_cpp::MessageInitialization init);

/// Destroy the quorvel::action::DarovTask_SendGoal_Response in `message_memory`; the storage stays the caller's.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
void DarovTask_SendGoal_Response_fini_function(void * message_memory);

/// Construct a quorvel::action::DarovTask_GetResult_Request in `message_memory`, in the mode `init`.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
void DarovTask_GetResult_Request_init_function(
  void * message_memory, rosidl_runtime_cpp::MessageInitialization init);

/// Destroy the quorvel::action::DarovTask_GetResult_Request in `message_memory`; the storage stays the caller's.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
void DarovTask_GetResult_Request_fini_function(void * message_memory);

/// Construct a quorvel::action::DarovTask_GetResult_Response in `message_memory`, in the mode `init`.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
void DarovTask_GetResult_Response_init_function(
  void * message_memory, rosidl_runtime_cpp::MessageInitialization init);

/// Destroy the quorvel::action::DarovTask_GetResult_Response in `message_memory`; the storage stays the caller's.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
void DarovTask_GetResult_Response_fini_function(void * message_memory);

/// Construct a quorvel::action::DarovTask_FeedbackMessage in `message_memory`, in the mode `init`.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
void DarovTask_FeedbackMessage_init_function(
  void * message_memory, rosidl_runtime_cpp::MessageInitialization init);

/// Destroy the quorvel::action::DarovTask_FeedbackMessage in `message_memory`; the storage stays the caller's.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
void DarovTask_FeedbackMessage_fini_function(void * message_memory);

// Element access to DarovTask_Goal::arm2world_transform; `untyped_member`
// is the member itself (a std::vector<float>), `untyped_value` a float.

/// The number of elements.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
size_t size_function__DarovTask_Goal__arm2world_transform(const void * untyped_member);

/// The address of element `index` (which must be below the size), read only.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
const void * get_const_function__DarovTask_Goal__arm2world_transform(
  const void * untyped_member, size_t index);

/// The address of element `index` (which must be below the size).
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
void * get_function__DarovTask_Goal__arm2world_transform(void * untyped_member, size_t index);

/// Copy element `index` into `untyped_value`.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
void fetch_function__DarovTask_Goal__arm2world_transform(
  const void * untyped_member, size_t index, void * untyped_value);

/// Copy `untyped_value` into element `index`.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
void assign_function__DarovTask_Goal__arm2world_transform(
  void * untyped_member, size_t index, const void * untyped_value);

/// Resize to `size` elements; new elements are zero.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
void resize_function__DarovTask_Goal__arm2world_transform(void * untyped_member, size_t size);

}  // namespace rosidl_typesupport_introspection_cpp
}  // namespace action
}  // namespace quorvel

namespace rosidl_typesupport_introspection_cpp
{

/// The C++ introspection handle of quorvel::action::DarovTask_Goal; never null.
template<>
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
get_message_type_support_handle<quorvel::action::DarovTask_Goal>();

/// The C++ introspection handle of quorvel::action::DarovTask_Result; never null.
template<>
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
get_message_type_support_handle<quorvel::action::DarovTask_Result>();

/// The C++ introspection handle of quorvel::action::DarovTask_Feedback; never null.
template<>
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
get_message_type_support_handle<quorvel::action::DarovTask_Feedback>();

/// The C++ introspection handle of quorvel::action::DarovTask_SendGoal_Request; never null.
template<>
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
get_message_type_support_handle<quorvel::action::DarovTask_SendGoal_Request>();

/// The C++ introspection handle of quorvel::action::DarovTask_SendGoal_Response; never null.
template<>
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
get_message_type_support_handle<quorvel::action::DarovTask_SendGoal_Response>();

/// The C++ introspection handle of quorvel::action::DarovTask_GetResult_Request; never null.
template<>
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
get_message_type_support_handle<quorvel::action::DarovTask_GetResult_Request>();

/// The C++ introspection handle of quorvel::action::DarovTask_GetResult_Response; never null.
template<>
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
get_message_type_support_handle<quorvel::action::DarovTask_GetResult_Response>();

/// The C++ introspection handle of quorvel::action::DarovTask_FeedbackMessage; never null.
template<>
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
get_message_type_support_handle<quorvel::action::DarovTask_FeedbackMessage>();

/// The C++ introspection handle of the service quorvel::action::DarovTask_SendGoal; never null.
template<>
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
const rosidl_service_type_support_t *
get_service_type_support_handle<quorvel::action::DarovTask_SendGoal>();

/// The C++ introspection handle of the service quorvel::action::DarovTask_GetResult; never null.
template<>
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
const rosidl_service_type_support_t *
get_service_type_support_handle<quorvel::action::DarovTask_GetResult>();

}  // namespace rosidl_typesupport_introspection_cpp

extern "C"
{

/// The C++ introspection handle of quorvel::action::DarovTask_Goal, by C name; never null.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_introspection_cpp__get_message_type_support_handle__quorvel__action__DarovTask_Goal();

/// The C++ introspection handle of quorvel::action::DarovTask_Result, by C name; never null.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_introspection_cpp__get_message_type_support_handle__quorvel__action__DarovTask_Result();

/// The C++ introspection handle of quorvel::action::DarovTask_Feedback, by C name; never null.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_introspection_cpp__get_message_type_support_handle__quorvel__action__DarovTask_Feedback();

/// The C++ introspection handle of quorvel::action::DarovTask_SendGoal_Request, by C name; never null.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_introspection_cpp__get_message_type_support_handle__quorvel__action__DarovTask_SendGoal_Request();

/// The C++ introspection handle of quorvel::action::DarovTask_SendGoal_Response, by C name; never null.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_introspection_cpp__get_message_type_support_handle__quorvel__action__DarovTask_SendGoal_Response();

/// The C++ introspection handle of quorvel::action::DarovTask_GetResult_Request, by C name; never null.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_introspection_cpp__get_message_type_support_handle__quorvel__action__DarovTask_GetResult_Request();

/// The C++ introspection handle of quorvel::action::DarovTask_GetResult_Response, by C name; never null.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_introspection_cpp__get_message_type_support_handle__quorvel__action__DarovTask_GetResult_Response();

/// The C++ introspection handle of quorvel::action::DarovTask_FeedbackMessage, by C name; never null.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_introspection_cpp__get_message_type_support_handle__quorvel__action__DarovTask_FeedbackMessage();

/// The C++ introspection handle of the service quorvel::action::DarovTask_SendGoal, by C name; never null.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
const rosidl_service_type_support_t *
rosidl_typesupport_introspection_cpp__get_service_type_support_handle__quorvel__action__DarovTask_SendGoal();

/// The C++ introspection handle of the service quorvel::action::DarovTask_GetResult, by C name; never null.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_quorvel
const rosidl_service_type_support_t *
rosidl_typesupport_introspection_cpp__get_service_type_support_handle__quorvel__action__DarovTask_GetResult();

}  // extern "C"

#endif  // QUORVEL__ACTION__DETAIL__DAROV_TASK__ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_HPP_
