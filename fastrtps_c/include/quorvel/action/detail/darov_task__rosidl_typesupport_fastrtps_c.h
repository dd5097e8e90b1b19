/// \file
/// The FastRTPS C type support of the action quorvel/action/DarovTask: for
/// each of its eight message types the handle function and the two size
/// functions (which enclosing types, here and in other packages, call), and
/// the handle functions of its two services. The serialize and deserialize
/// callbacks are reached through the handles only.
///
/// C++ only: the maximum-size functions take references, as in ROS 2.
#ifndef QUORVEL__ACTION__DETAIL__DAROV_TASK__ROSIDL_TYPESUPPORT_FASTRTPS_C_H_
#define QUORVEL__ACTION__DETAIL__DAROV_TASK__ROSIDL_TYPESUPPORT_FASTRTPS_C_H_

#include <stddef.h>

#include "quorvel/msg/rosidl_typesupport_fastrtps_c__visibility_control.h"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/service_type_support_struct.h"

#ifdef __cplusplus
extern "C"
{
#endif

// DarovTask_Goal

/// Octets that a quorvel__action__DarovTask_Goal takes in CDR from `current_alignment` on.
/**
 * \param[in] untyped_ros_message the record, a const quorvel__action__DarovTask_Goal *
 * \param[in] current_alignment the offset at which the encoding starts
 * \return the size of its encoding, padding included
 */
ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_quorvel
size_t get_serialized_size_quorvel__action__DarovTask_Goal(
  const void * untyped_ros_message, size_t current_alignment);

/// The largest CDR encoding of a quorvel__action__DarovTask_Goal from `current_alignment` on.
/**
 * Unbounded strings and sequences count as empty.
 * \param[out] full_bounded set to whether the encoding has a fixed maximum
 * \param[out] is_plain set to whether the encoding is the record's in-memory image
 * \param[in] current_alignment the offset at which the encoding starts
 * \return the maximum size, padding included
 */
ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_quorvel
size_t max_serialized_size_quorvel__action__DarovTask_Goal(
  bool & full_bounded, bool & is_plain, size_t current_alignment);

/// The FastRTPS C type-support handle of quorvel__action__DarovTask_Goal.
/**
 * \return a handle with the identifier rosidl_typesupport_fastrtps_c; never null
 */
ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_fastrtps_c__get_message_type_support_handle__quorvel__action__DarovTask_Goal(void);

// DarovTask_Result

/// Octets that a quorvel__action__DarovTask_Result takes in CDR from `current_alignment` on.
/**
 * \param[in] untyped_ros_message the record, a const quorvel__action__DarovTask_Result *
 * \param[in] current_alignment the offset at which the encoding starts
 * \return the size of its encoding, padding included
 */
ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_quorvel
size_t get_serialized_size_quorvel__action__DarovTask_Result(
  const void * untyped_ros_message, size_t current_alignment);

/// The largest CDR encoding of a quorvel__action__DarovTask_Result from `current_alignment` on.
/**
 * Unbounded strings and sequences count as empty.
 * \param[out] full_bounded set to whether the encoding has a fixed maximum
 * \param[out] is_plain set to whether the encoding is the record's in-memory image
 * \param[in] current_alignment the offset at which the encoding starts
 * \return the maximum size, padding included
 */
ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_quorvel
size_t max_serialized_size_quorvel__action__DarovTask_Result(
  bool & full_bounded, bool & is_plain, size_t current_alignment);

/// The FastRTPS C type-support handle of quorvel__action__DarovTask_Result.
/**
 * \return a handle with the identifier rosidl_typesupport_fastrtps_c; never null
 */
ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_fastrtps_c__get_message_type_support_handle__quorvel__action__DarovTask_Result(void);

// DarovTask_Feedback

/// Octets that a quorvel__action__DarovTask_Feedback takes in CDR from `current_alignment` on.
/**
 * \param[in] untyped_ros_message the record, a const quorvel__action__DarovTask_Feedback *
 * \param[in] current_alignment the offset at which the encoding starts
 * \return the size of its encoding, padding included
 */
ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_quorvel
size_t get_serialized_size_quorvel__action__DarovTask_Feedback(
  const void * untyped_ros_message, size_t current_alignment);

/// The largest CDR encoding of a quorvel__action__DarovTask_Feedback from `current_alignment` on.
/**
 * Unbounded strings and sequences count as empty.
 * \param[out] full_bounded set to whether the encoding has a fixed maximum
 * \param[out] is_plain set to whether the encoding is the record's in-memory image
 * \param[in] current_alignment the offset at which the encoding starts
 * \return the maximum size, padding included
 */
ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_quorvel
size_t max_serialized_size_quorvel__action__DarovTask_Feedback(
  bool & full_bounded, bool & is_plain, size_t current_alignment);

/// The FastRTPS C type-support handle of quorvel__action__DarovTask_Feedback.
/**
 * \return a handle with the identifier rosidl_typesupport_fastrtps_c; never null
 */
ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_fastrtps_c__get_message_type_support_handle__quorvel__action__DarovTask_Feedback(void);

// DarovTask_SendGoal_Request

/// Octets that a quorvel__action__DarovTask_SendGoal_Request takes in CDR from `current_alignment` on.
/**
 * \param[in] untyped_ros_message the record, a const quorvel__action__DarovTask_SendGoal_Request *
 * \param[in] current_alignment the offset at which the encoding starts
 * \return the size of its encoding, padding included
 */
ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_quorvel
size_t get_serialized_size_quorvel__action__DarovTask_SendGoal_Request(
  const void * untyped_ros_message, size_t current_alignment);

/// The largest CDR encoding of a quorvel__action__DarovTask_SendGoal_Request from `current_alignment` on.
/**
 * Unbounded strings and sequences count as empty.
 * \param[out] full_bounded set to whether the encoding has a fixed maximum
 * \param[out] is_plain set to whether the encoding is the record's in-memory image
 * \param[in] current_alignment the offset at which the encoding starts
 * \return the maximum size, padding included
 */
ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_quorvel
size_t max_serialized_size_quorvel__action__DarovTask_SendGoal_Request(
  bool & full_bounded, bool & is_plain, size_t current_alignment);

/// The FastRTPS C type-support handle of quorvel__action__DarovTask_SendGoal_Request.
/**
 * \return a handle with the identifier rosidl_typesupport_fastrtps_c; never null
 */
ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_fastrtps_c__get_message_type_support_handle__quorvel__action__DarovTask_SendGoal_Request(void);

// DarovTask_SendGoal_Response

/// Octets that a quorvel__action__DarovTask_SendGoal_Response takes in CDR from `current_alignment` on.
/**
 * \param[in] untyped_ros_message the record, a const quorvel__action__DarovTask_SendGoal_Response *
 * \param[in] current_alignment the offset at which the encoding starts
 * \return the size of its encoding, padding included
 */
ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_quorvel
size_t get_serialized_size_quorvel__action__DarovTask_SendGoal_Response(
  const void * untyped_ros_message, size_t current_alignment);

/// The largest CDR encoding of a quorvel__action__DarovTask_SendGoal_Response from `current_alignment` on.
/**
 * Unbounded strings and sequences count as empty.
 * \param[out] full_bounded set to whether the encoding has a fixed maximum
 * \param[out] is_plain set to whether the encoding is the record's in-memory image
 * \param[in] current_alignment the offset at which the encoding starts
 * \return the maximum size, padding included
 */
ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_quorvel
size_t max_serialized_size_quorvel__action__DarovTask_SendGoal_Response(
  bool & full_bounded, bool & is_plain, size_t current_alignment);

/// The FastRTPS C type-support handle of quorvel__action__DarovTask_SendGoal_Response.
/**
 * \return a handle with the identifier rosidl_typesupport_fastrtps_c; never null
 */
ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_fastrtps_c__get_message_type_support_handle__quorvel__action__DarovTask_SendGoal_Response(void);

// DarovTask_GetResult_Request

/// Octets that a quorvel__action__DarovTask_GetResult_Request takes in CDR from `current_alignment` on.
/**
 * \param[in] untyped_ros_message the record, a const quorvel__action__DarovTask_GetResult_Request *
 * \param[in] current_alignment the offset at which the encoding starts
 * \return the size of its encoding, padding included
 */
ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_quorvel
size_t get_serialized_size_quorvel__action__DarovTask_GetResult_Request(
  const void * untyped_ros_message, size_t current_alignment);

/// The largest CDR encoding of a quorvel__action__DarovTask_GetResult_Request from `current_alignment` on.
/**
 * Unbounded strings and sequences count as empty.
 * \param[out] full_bounded set to whether the encoding has a fixed maximum
 * \param[out] is_plain set to whether the encoding is the record's in-memory image
 * \param[in] current_alignment the offset at which the encoding starts
 * \return the maximum size, padding included
 */
ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_quorvel
size_t max_serialized_size_quorvel__action__DarovTask_GetResult_Request(
  bool & full_bounded, bool & is_plain, size_t current_alignment);

/// The FastRTPS C type-support handle of quorvel__action__DarovTask_GetResult_Request.
/**
 * \return a handle with the identifier rosidl_typesupport_fastrtps_c; never null
 */
ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_fastrtps_c__get_message_type_support_handle__quorvel__action__DarovTask_GetResult_Request(void);

// DarovTask_GetResult_Response

/// Octets that a quorvel__action__DarovTask_GetResult_Response takes in CDR from `current_alignment` on.
/**
 * \param[in] untyped_ros_message the record, a const quorvel__action__DarovTask_GetResult_Response *
 * \param[in] current_alignment the offset at which the encoding starts
 * \return the size of its encoding, padding included
 */
ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_quorvel
size_t get_serialized_size_quorvel__action__DarovTask_GetResult_Response(
  const void * untyped_ros_message, size_t current_alignment);

/// The largest CDR encoding of a quorvel__action__DarovTask_GetResult_Response from `current_alignment` on.
/**
 * Unbounded strings and sequences count as empty.
 * \param[out] full_bounded set to whether the encoding has a fixed maximum
 * \param[out] is_plain set to whether the encoding is the record's in-memory image
 * \param[in] current_alignment the offset at which the encoding starts
 * \return the maximum size, padding included
 */
ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_quorvel
size_t max_serialized_size_quorvel__action__DarovTask_GetResult_Response(
  bool & full_bounded, bool & is_plain, size_t current_alignment);

/// The FastRTPS C type-support handle of quorvel__action__DarovTask_GetResult_Response.
/**
 * \return a handle with the identifier rosidl_typesupport_fastrtps_c; never null
 */
ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_fastrtps_c__get_message_type_support_handle__quorvel__action__DarovTask_GetResult_Response(void);

// DarovTask_FeedbackMessage

/// Octets that a quorvel__action__DarovTask_FeedbackMessage takes in CDR from `current_alignment` on.
/**
 * \param[in] untyped_ros_message the record, a const quorvel__action__DarovTask_FeedbackMessage *
 * \param[in] current_alignment the offset at which the encoding starts
 * \return the size of its encoding, padding included
 */
ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_quorvel
size_t get_serialized_size_quorvel__action__DarovTask_FeedbackMessage(
  const void * untyped_ros_message, size_t current_alignment);

/// The largest CDR encoding of a quorvel__action__DarovTask_FeedbackMessage from `current_alignment` on.
/**
 * Unbounded strings and sequences count as empty.
 * \param[out] full_bounded set to whether the encoding has a fixed maximum
 * \param[out] is_plain set to whether the encoding is the record's in-memory image
 * \param[in] current_alignment the offset at which the encoding starts
 * \return the maximum size, padding included
 */
ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_quorvel
size_t max_serialized_size_quorvel__action__DarovTask_FeedbackMessage(
  bool & full_bounded, bool & is_plain, size_t current_alignment);

/// The FastRTPS C type-support handle of quorvel__action__DarovTask_FeedbackMessage.
/**
 * \return a handle with the identifier rosidl_typesupport_fastrtps_c; never null
 */
ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_fastrtps_c__get_message_type_support_handle__quorvel__action__DarovTask_FeedbackMessage(void);

/// The FastRTPS C type-support handle of the service quorvel/action/DarovTask_SendGoal.
/**
 * \return a handle with the identifier rosidl_typesupport_fastrtps_c; never null
 */
ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_quorvel
const rosidl_service_type_support_t *
rosidl_typesupport_fastrtps_c__get_service_type_support_handle__quorvel__action__DarovTask_SendGoal(void);

/// The FastRTPS C type-support handle of the service quorvel/action/DarovTask_GetResult.
/**
 * \return a handle with the identifier rosidl_typesupport_fastrtps_c; never null
 */
ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_quorvel
const rosidl_service_type_support_t *
rosidl_typesupport_fastrtps_c__get_service_type_support_handle__quorvel__action__DarovTask_GetResult(void);

#ifdef __cplusplus
}
#endif

#endif  // QUORVEL__ACTION__DETAIL__DAROV_TASK__ROSIDL_TYPESUPPORT_FASTRTPS_C_H_
