/// \file
/// The FastRTPS C++ type support of action_msgs/srv/CancelGoal (quorvel's
/// stand-in, named as ROS 2 Humble's): per request and response the
/// functions and handle accessors of a message, and the service's handle.
#ifndef ACTION_MSGS__SRV__DETAIL__CANCEL_GOAL__ROSIDL_TYPESUPPORT_FASTRTPS_CPP_HPP_
#define ACTION_MSGS__SRV__DETAIL__CANCEL_GOAL__ROSIDL_TYPESUPPORT_FASTRTPS_CPP_HPP_

#include <cstddef>

#include "action_msgs/msg/rosidl_typesupport_fastrtps_cpp__visibility_control.h"
#include "fastcdr/Cdr.h"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support_decl.hpp"
#include "rosidl_runtime_c/service_type_support_struct.h"
#include "rosidl_typesupport_fastrtps_cpp/service_type_support_decl.hpp"
#include "action_msgs/srv/detail/cancel_goal__struct.hpp"

namespace action_msgs
{
namespace srv
{
namespace typesupport_fastrtps_cpp
{

/// Encode a CancelGoal_Request in CDR into `cdr`.
/**
 * \return true; failures throw
 */
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_action_msgs
bool cdr_serialize(const CancelGoal_Request & ros_message, eprosima::fastcdr::Cdr & cdr);

/// Decode a CancelGoal_Request from `cdr` into `ros_message`.
/**
 * \return true; malformed or short input throws
 */
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_action_msgs
bool cdr_deserialize(eprosima::fastcdr::Cdr & cdr, CancelGoal_Request & ros_message);

/// Octets that a CancelGoal_Request takes in CDR from `current_alignment` on, padding included.
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_action_msgs
size_t get_serialized_size(const CancelGoal_Request & ros_message, size_t current_alignment);

/// The largest CDR encoding of a CancelGoal_Request from `current_alignment` on (a
/// sequence counts as empty); the flags say whether it is bounded and plain.
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_action_msgs
size_t max_serialized_size_CancelGoal_Request(bool & full_bounded, bool & is_plain, size_t current_alignment);

/// Encode a CancelGoal_Response in CDR into `cdr`.
/**
 * \return true; failures throw
 */
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_action_msgs
bool cdr_serialize(const CancelGoal_Response & ros_message, eprosima::fastcdr::Cdr & cdr);

/// Decode a CancelGoal_Response from `cdr` into `ros_message`.
/**
 * \return true; malformed or short input throws
 */
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_action_msgs
bool cdr_deserialize(eprosima::fastcdr::Cdr & cdr, CancelGoal_Response & ros_message);

/// Octets that a CancelGoal_Response takes in CDR from `current_alignment` on, padding included.
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_action_msgs
size_t get_serialized_size(const CancelGoal_Response & ros_message, size_t current_alignment);

/// The largest CDR encoding of a CancelGoal_Response from `current_alignment` on (a
/// sequence counts as empty); the flags say whether it is bounded and plain.
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_action_msgs
size_t max_serialized_size_CancelGoal_Response(bool & full_bounded, bool & is_plain, size_t current_alignment);

}  // namespace typesupport_fastrtps_cpp
}  // namespace srv
}  // namespace action_msgs

namespace rosidl_typesupport_fastrtps_cpp
{

/// The FastRTPS C++ type-support handle of action_msgs::srv::CancelGoal_Request; never null.
template<>
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_action_msgs
const rosidl_message_type_support_t *
get_message_type_support_handle<action_msgs::srv::CancelGoal_Request>();

/// The FastRTPS C++ type-support handle of action_msgs::srv::CancelGoal_Response; never null.
template<>
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_action_msgs
const rosidl_message_type_support_t *
get_message_type_support_handle<action_msgs::srv::CancelGoal_Response>();

/// The FastRTPS C++ type-support handle of the service action_msgs::srv::CancelGoal; never null.
template<>
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_action_msgs
const rosidl_service_type_support_t *
get_service_type_support_handle<action_msgs::srv::CancelGoal>();

}  // namespace rosidl_typesupport_fastrtps_cpp

extern "C"
{

/// The same handle, by C name.
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_action_msgs
const rosidl_message_type_support_t *
rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__action_msgs__srv__CancelGoal_Request();

/// The same handle, by C name.
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_action_msgs
const rosidl_message_type_support_t *
rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__action_msgs__srv__CancelGoal_Response();

/// The service's handle, by C name.
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_action_msgs
const rosidl_service_type_support_t *
rosidl_typesupport_fastrtps_cpp__get_service_type_support_handle__action_msgs__srv__CancelGoal();

}

#endif  // ACTION_MSGS__SRV__DETAIL__CANCEL_GOAL__ROSIDL_TYPESUPPORT_FASTRTPS_CPP_HPP_
