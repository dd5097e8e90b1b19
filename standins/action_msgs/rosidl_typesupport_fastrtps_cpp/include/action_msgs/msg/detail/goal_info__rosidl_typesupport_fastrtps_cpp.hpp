/// \file
/// The FastRTPS C++ type support of action_msgs/msg/GoalInfo (quorvel's stand-in,
/// named as ROS 2 Humble's): encode, decode, size from an offset, maximum
/// size, and the two accessors of the handle. Encoders and decoders return
/// true or throw (Fast-CDR's exceptions pass through).
#ifndef ACTION_MSGS__MSG__DETAIL__GOAL_INFO__ROSIDL_TYPESUPPORT_FASTRTPS_CPP_HPP_
#define ACTION_MSGS__MSG__DETAIL__GOAL_INFO__ROSIDL_TYPESUPPORT_FASTRTPS_CPP_HPP_

#include <cstddef>

#include "action_msgs/msg/rosidl_typesupport_fastrtps_cpp__visibility_control.h"
#include "fastcdr/Cdr.h"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support_decl.hpp"
#include "action_msgs/msg/detail/goal_info__struct.hpp"

namespace action_msgs
{
namespace msg
{
namespace typesupport_fastrtps_cpp
{

/// Encode a GoalInfo in CDR into `cdr`.
/**
 * \return true; failures throw
 */
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_action_msgs
bool cdr_serialize(const GoalInfo & ros_message, eprosima::fastcdr::Cdr & cdr);

/// Decode a GoalInfo from `cdr` into `ros_message`.
/**
 * \return true; malformed or short input throws
 */
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_action_msgs
bool cdr_deserialize(eprosima::fastcdr::Cdr & cdr, GoalInfo & ros_message);

/// Octets that a GoalInfo takes in CDR from `current_alignment` on, padding included.
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_action_msgs
size_t get_serialized_size(const GoalInfo & ros_message, size_t current_alignment);

/// The largest CDR encoding of a GoalInfo from `current_alignment` on (a
/// sequence counts as empty); the flags say whether it is bounded and plain.
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_action_msgs
size_t max_serialized_size_GoalInfo(bool & full_bounded, bool & is_plain, size_t current_alignment);

}  // namespace typesupport_fastrtps_cpp
}  // namespace msg
}  // namespace action_msgs

namespace rosidl_typesupport_fastrtps_cpp
{

/// The FastRTPS C++ type-support handle of action_msgs::msg::GoalInfo; never null.
template<>
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_action_msgs
const rosidl_message_type_support_t *
get_message_type_support_handle<action_msgs::msg::GoalInfo>();

}  // namespace rosidl_typesupport_fastrtps_cpp

extern "C"
{

/// The same handle, by C name.
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_action_msgs
const rosidl_message_type_support_t *
rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__action_msgs__msg__GoalInfo();

}

#endif  // ACTION_MSGS__MSG__DETAIL__GOAL_INFO__ROSIDL_TYPESUPPORT_FASTRTPS_CPP_HPP_
