/// \file
/// What libquorvel__rosidl_typesupport_fastrtps_cpp exports for the action
/// quorvel/action/DarovTask: per message type, its CDR encoder and decoder,
/// its serialized size from an offset and its maximum size, and the two
/// accessors of its type-support handle (the specialisation of
/// rosidl_typesupport_fastrtps_cpp's template and a C function); per
/// service, the two accessors of its handle.
///
/// The encoders and decoders return true or throw: Fast-CDR's exceptions
/// and the standard library's pass through them unchanged.
#ifndef QUORVEL__ACTION__DETAIL__DAROV_TASK__ROSIDL_TYPESUPPORT_FASTRTPS_CPP_HPP_
#define QUORVEL__ACTION__DETAIL__DAROV_TASK__ROSIDL_TYPESUPPORT_FASTRTPS_CPP_HPP_

#include <cstddef>

#include "fastcdr/Cdr.h"
#include "quorvel/action/detail/darov_task__struct.hpp"
#include "quorvel/msg/rosidl_typesupport_fastrtps_cpp__visibility_control.h"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/service_type_support_struct.h"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support_decl.hpp"
#include "rosidl_typesupport_fastrtps_cpp/service_type_support_decl.hpp"

namespace quorvel
{
namespace action
{
namespace typesupport_fastrtps_cpp
{

// DarovTask_Goal

/// Encode a DarovTask_Goal in CDR into `cdr`.
/**
 * \return true; failures throw
 */
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
bool cdr_serialize(const DarovTask_Goal & ros_message, eprosima::fastcdr::Cdr & cdr);

/// Decode a DarovTask_Goal from `cdr` into `ros_message`.
/**
 * \return true; malformed or short input throws
 */
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
bool cdr_deserialize(eprosima::fastcdr::Cdr & cdr, DarovTask_Goal & ros_message);

/// Octets that a DarovTask_Goal takes in CDR from `current_alignment` on, padding included.
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
size_t get_serialized_size(const DarovTask_Goal & ros_message, size_t current_alignment);

/// The largest CDR encoding of a DarovTask_Goal from `current_alignment` on.
/**
 * Unbounded strings and sequences count as empty.
 * \param[out] full_bounded set to whether the encoding has a fixed maximum
 * \param[out] is_plain set to whether the encoding is the record's in-memory image
 */
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
size_t max_serialized_size_DarovTask_Goal(
  bool & full_bounded, bool & is_plain, size_t current_alignment);

// DarovTask_Result

/// Encode a DarovTask_Result in CDR into `cdr`.
/**
 * \return true; failures throw
 */
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
bool cdr_serialize(const DarovTask_Result & ros_message, eprosima::fastcdr::Cdr & cdr);

/// Decode a DarovTask_Result from `cdr` into `ros_message`.
/**
 * \return true; malformed or short input throws
 */
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
bool cdr_deserialize(eprosima::fastcdr::Cdr & cdr, DarovTask_Result & ros_message);

/// Octets that a DarovTask_Result takes in CDR from `current_alignment` on, padding included.
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
size_t get_serialized_size(const DarovTask_Result & ros_message, size_t current_alignment);

/// The largest CDR encoding of a DarovTask_Result from `current_alignment` on.
/**
 * Unbounded strings and sequences count as empty.
 * \param[out] full_bounded set to whether the encoding has a fixed maximum
 * \param[out] is_plain set to whether the encoding is the record's in-memory image
 */
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
size_t max_serialized_size_DarovTask_Result(
  bool & full_bounded, bool & is_plain, size_t current_alignment);

// DarovTask_Feedback

/// Encode a DarovTask_Feedback in CDR into `cdr`.
/**
 * \return true; failures throw
 */
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
bool cdr_serialize(const DarovTask_Feedback & ros_message, eprosima::fastcdr::Cdr & cdr);

/// Decode a DarovTask_Feedback from `cdr` into `ros_message`.
/**
 * \return true; malformed or short input throws
 */
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
bool cdr_deserialize(eprosima::fastcdr::Cdr & cdr, DarovTask_Feedback & ros_message);

/// Octets that a DarovTask_Feedback takes in CDR from `current_alignment` on, padding included.
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
size_t get_serialized_size(const DarovTask_Feedback & ros_message, size_t current_alignment);

/// The largest CDR encoding of a DarovTask_Feedback from `current_alignment` on.
/**
 * Unbounded strings and sequences count as empty.
 * \param[out] full_bounded set to whether the encoding has a fixed maximum
 * \param[out] is_plain set to whether the encoding is the record's in-memory image
 */
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
size_t max_serialized_size_DarovTask_Feedback(
  bool & full_bounded, bool & is_plain, size_t current_alignment);

// DarovTask_SendGoal_Request

/// Encode a DarovTask_SendGoal_Request in CDR into `cdr`.
/**
 * \return true; failures throw
 */
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
bool cdr_serialize(const DarovTask_SendGoal_Request & ros_message, eprosima::fastcdr::Cdr & cdr);

/// Decode a DarovTask_SendGoal_Request from `cdr` into `ros_message`.
/**
 * \return true; malformed or short input throws
 */
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
bool cdr_deserialize(eprosima::fastcdr::Cdr & cdr, DarovTask_SendGoal_Request & ros_message);

/// Octets that a DarovTask_SendGoal_Request takes in CDR from `current_alignment` on, padding included.
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
size_t get_serialized_size(const DarovTask_SendGoal_Request & ros_message, size_t current_alignment);

/// The largest CDR encoding of a DarovTask_SendGoal_Request from `current_alignment` on.
/**
 * Unbounded strings and sequences count as empty.
 * \param[out] full_bounded set to whether the encoding has a fixed maximum
 * \param[out] is_plain set to whether the encoding is the record's in-memory image
 */
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
size_t max_serialized_size_DarovTask_SendGoal_Request(
  bool & full_bounded, bool & is_plain, size_t current_alignment);

// DarovTask_SendGoal_Response

/// Encode a DarovTask_SendGoal_Response in CDR into `cdr`.
/**
 * \return true; failures throw
 */
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
bool cdr_serialize(const DarovTask_SendGoal_Response & ros_message, eprosima::fastcdr::Cdr & cdr);

/// Decode a DarovTask_SendGoal_Response from `cdr` into `ros_message`.
/**
 * \return true; malformed or short input throws
 */
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
bool cdr_deserialize(eprosima::fastcdr::Cdr & cdr, DarovTask_SendGoal_Response & ros_message);

/// Octets that a DarovTask_SendGoal_Response takes in CDR from `current_alignment` on, padding included.
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
size_t get_serialized_size(const DarovTask_SendGoal_Response & ros_message, size_t current_alignment);

/// The largest CDR encoding of a DarovTask_SendGoal_Response from `current_alignment` on.
/**
 * Unbounded strings and sequences count as empty.
 * \param[out] full_bounded set to whether the encoding has a fixed maximum
 * \param[out] is_plain set to whether the encoding is the record's in-memory image
 */
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
size_t max_serialized_size_DarovTask_SendGoal_Response(
  bool & full_bounded, bool & is_plain, size_t current_alignment);

// DarovTask_GetResult_Request

/// Encode a DarovTask_GetResult_Request in CDR into `cdr`.
/**
 * \return true; failures throw
 */
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
bool cdr_serialize(const DarovTask_GetResult_Request & ros_message, eprosima::fastcdr::Cdr & cdr);

/// Decode a DarovTask_GetResult_Request from `cdr` into `ros_message`.
/**
 * \return true; malformed or short input throws
 */
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
bool cdr_deserialize(eprosima::fastcdr::Cdr & cdr, DarovTask_GetResult_Request & ros_message);

/// Octets that a DarovTask_GetResult_Request takes in CDR from `current_alignment` on, padding included.
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
size_t get_serialized_size(const DarovTask_GetResult_Request & ros_message, size_t current_alignment);

/// The largest CDR encoding of a DarovTask_GetResult_Request from `current_alignment` on.
/**
 * Unbounded strings and sequences count as empty.
 * \param[out] full_bounded set to whether the encoding has a fixed maximum
 * \param[out] is_plain set to whether the encoding is the record's in-memory image
 */
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
size_t max_serialized_size_DarovTask_GetResult_Request(
  bool & full_bounded, bool & is_plain, size_t current_alignment);

// DarovTask_GetResult_Response

/// Encode a DarovTask_GetResult_Response in CDR into `cdr`.
/**
 * \return true; failures throw
 */
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
bool cdr_serialize(const DarovTask_GetResult_Response & ros_message, eprosima::fastcdr::Cdr & cdr);

/// Decode a DarovTask_GetResult_Response from `cdr` into `ros_message`.
/**
 * \return true; malformed or short input throws
 */
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
bool cdr_deserialize(eprosima::fastcdr::Cdr & cdr, DarovTask_GetResult_Response & ros_message);

/// Octets that a DarovTask_GetResult_Response takes in CDR from `current_alignment` on, padding included.
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
size_t get_serialized_size(const DarovTask_GetResult_Response & ros_message, size_t current_alignment);

/// The largest CDR encoding of a DarovTask_GetResult_Response from `current_alignment` on.
/**
 * Unbounded strings and sequences count as empty.
 * \param[out] full_bounded set to whether the encoding has a fixed maximum
 * \param[out] is_plain set to whether the encoding is the record's in-memory image
 */
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
size_t max_serialized_size_DarovTask_GetResult_Response(
  bool & full_bounded, bool & is_plain, size_t current_alignment);

// DarovTask_FeedbackMessage

/// Encode a DarovTask_FeedbackMessage in CDR into `cdr`.
/**
 * \return true; failures throw
 */
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
bool cdr_serialize(const DarovTask_FeedbackMessage & ros_message, eprosima::fastcdr::Cdr & cdr);

/// Decode a DarovTask_FeedbackMessage from `cdr` into `ros_message`.
/**
 * \return true; malformed or short input throws
 */
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
bool cdr_deserialize(eprosima::fastcdr::Cdr & cdr, DarovTask_FeedbackMessage & ros_message);

/// Octets that a DarovTask_FeedbackMessage takes in CDR from `current_alignment` on, padding included.
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
size_t get_serialized_size(const DarovTask_FeedbackMessage & ros_message, size_t current_alignment);

/// The largest CDR encoding of a DarovTask_FeedbackMessage from `current_alignment` on.
/**
 * Unbounded strings and sequences count as empty.
 * \param[out] full_bounded set to whether the encoding has a fixed maximum
 * \param[out] is_plain set to whether the encoding is the record's in-memory image
 */
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
size_t max_serialized_size_DarovTask_FeedbackMessage(
  bool & full_bounded, bool & is_plain, size_t current_alignment);

}  // namespace typesupport_fastrtps_cpp
}  // namespace action
}  // namespace quorvel

namespace rosidl_typesupport_fastrtps_cpp
{

/// The FastRTPS C++ type-support handle of quorvel::action::DarovTask_Goal; never null.
template<>
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
get_message_type_support_handle<quorvel::action::DarovTask_Goal>();

/// The FastRTPS C++ type-support handle of quorvel::action::DarovTask_Result; never null.
template<>
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
get_message_type_support_handle<quorvel::action::DarovTask_Result>();

/// The FastRTPS C++ type-support handle of quorvel::action::DarovTask_Feedback; never null.
template<>
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
get_message_type_support_handle<quorvel::action::DarovTask_Feedback>();

/// The FastRTPS C++ type-support handle of quorvel::action::DarovTask_SendGoal_Request; never null.
template<>
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
get_message_type_support_handle<quorvel::action::DarovTask_SendGoal_Request>();

/// The FastRTPS C++ type-support handle of quorvel::action::DarovTask_SendGoal_Response; never null.
template<>
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
get_message_type_support_handle<quorvel::action::DarovTask_SendGoal_Response>();

/// The FastRTPS C++ type-support handle of quorvel::action::DarovTask_GetResult_Request; never null.
template<>
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
get_message_type_support_handle<quorvel::action::DarovTask_GetResult_Request>();

/// The FastRTPS C++ type-support handle of quorvel::action::DarovTask_GetResult_Response; never null.
template<>
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
get_message_type_support_handle<quorvel::action::DarovTask_GetResult_Response>();

/// The FastRTPS C++ type-support handle of quorvel::action::DarovTask_FeedbackMessage; never null.
template<>
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
get_message_type_support_handle<quorvel::action::DarovTask_FeedbackMessage>();

/// The FastRTPS C++ type-support handle of the service quorvel::action::DarovTask_SendGoal; never null.
template<>
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
const rosidl_service_type_support_t *
get_service_type_support_handle<quorvel::action::DarovTask_SendGoal>();

/// The FastRTPS C++ type-support handle of the service quorvel::action::DarovTask_GetResult; never null.
template<>
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
const rosidl_service_type_support_t *
get_service_type_support_handle<quorvel::action::DarovTask_GetResult>();

}  // namespace rosidl_typesupport_fastrtps_cpp

extern "C"
{

/// The FastRTPS C++ type-support handle of quorvel::action::DarovTask_Goal, by C name; never null.
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__quorvel__action__DarovTask_Goal();

/// The FastRTPS C++ type-support handle of quorvel::action::DarovTask_Result, by C name; never null.
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__quorvel__action__DarovTask_Result();

/// The FastRTPS C++ type-support handle of quorvel::action::DarovTask_Feedback, by C name; never null.
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__quorvel__action__DarovTask_Feedback();

/// The FastRTPS C++ type-support handle of quorvel::action::DarovTask_SendGoal_Request, by C name; never null.
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__quorvel__action__DarovTask_SendGoal_Request();

/// The FastRTPS C++ type-support handle of quorvel::action::DarovTask_SendGoal_Response, by C name; never null.
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__quorvel__action__DarovTask_SendGoal_Response();

/// The FastRTPS C++ type-support handle of quorvel::action::DarovTask_GetResult_Request, by C name; never null.
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__quorvel__action__DarovTask_GetResult_Request();

/// The FastRTPS C++ type-support handle of quorvel::action::DarovTask_GetResult_Response, by C name; never null.
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__quorvel__action__DarovTask_GetResult_Response();

/// The FastRTPS C++ type-support handle of quorvel::action::DarovTask_FeedbackMessage, by C name; never null.
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
const rosidl_message_type_support_t *
rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__quorvel__action__DarovTask_FeedbackMessage();

/// The FastRTPS C++ type-support handle of the service quorvel::action::DarovTask_SendGoal, by C name; never null.
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
const rosidl_service_type_support_t *
rosidl_typesupport_fastrtps_cpp__get_service_type_support_handle__quorvel__action__DarovTask_SendGoal();

/// The FastRTPS C++ type-support handle of the service quorvel::action::DarovTask_GetResult, by C name; never null.
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
const rosidl_service_type_support_t *
rosidl_typesupport_fastrtps_cpp__get_service_type_support_handle__quorvel__action__DarovTask_GetResult();

}  // extern "C"

#endif  // QUORVEL__ACTION__DETAIL__DAROV_TASK__ROSIDL_TYPESUPPORT_FASTRTPS_CPP_HPP_
