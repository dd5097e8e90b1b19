/// \file
/// The FastRTPS C++ type support of action_msgs/msg/GoalStatus (quorvel's stand-in,
/// named as ROS 2 Humble's): encode, decode, size from an offset, maximum
/// size, and the two accessors of the handle. Encoders and decoders return
/// true or throw (Fast-CDR's exceptions pass through).
#ifndef ACTION_MSGS__MSG__DETAIL__GOAL_STATUS__ROSIDL_TYPESUPPORT_FASTRTPS_CPP_HPP_
#define ACTION_MSGS__MSG__DETAIL__GOAL_STATUS__ROSIDL_TYPESUPPORT_FASTRTPS_CPP_HPP_

#include <cstddef>

#include "action_msgs/msg/rosidl_typesupport_fastrtps_cpp__visibility_control.h"
#include "fastcdr/Cdr.h"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support_decl.hpp"
#include "action_msgs/msg/detail/goal_status__struct.hpp"

namespace action_msgs
{
namespace msg
{
namespace typesupport_fastrtps_cpp
{

/// Encode a GoalStatus in CDR into `cdr`.
/**
 * \return true; failures throw
 */
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_action_msgs
bool cdr_serialize(const GoalStatus & ros_message, eprosima::fastcdr::Cdr & cdr);

/// Decode a GoalStatus from `cdr` into `ros_message`.
/**
 * \return true; malformed or short input throws
 */
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_action_msgs
bool cdr_deserialize(eprosima::fastcdr::Cdr & cdr, GoalStatus & ros_message);

/// Octets that a GoalStatus takes in CDR from `current_alignment` on, padding included.
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_action_msgs
size_t get_serialized_size(const GoalStatus & ros_message, size_t current_alignment);

/// The largest CDR encoding of a GoalStatus from `current_alignment` on (a
/// sequence counts as empty); the flags say whether it is bounded and plain.
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_action_msgs
size_t max_serialized_size_GoalStatus(bool & full_bounded, bool & is_plain, size_t current_alignment);

}  // namespace typesupport_fastrtps_cpp
}  // namespace msg
}  // namespace action_msgs

namespace rosidl_typesupport_fastrtps_cpp
{

/// The FastRTPS C++ type-support handle of action_msgs::msg::GoalStatus; never null.
template<>
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_action_msgs
const rosidl_message_type_support_t *
get_message_type_support_handle<action_msgs::msg::GoalStatus>();

}  // namespace rosidl_typesupport_fastrtps_cpp

extern "C"
{

/// The same handle, by C name.
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_action_msgs
const rosidl_message_type_support_t *
rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__action_msgs__msg__GoalStatus();

}

#endif  // ACTION_MSGS__MSG__DETAIL__GOAL_STATUS__ROSIDL_TYPESUPPORT_FASTRTPS_CPP_HPP_
