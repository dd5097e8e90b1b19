/// \file
/// The C++ introspection type support of action_msgs/msg/GoalStatusArray (quorvel's
/// stand-in): init and fini functions, the element accessors of its sequence,
/// and the handle through the accessor template and as a C function.
#ifndef ACTION_MSGS__MSG__DETAIL__GOAL_STATUS_ARRAY__ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_HPP_
#define ACTION_MSGS__MSG__DETAIL__GOAL_STATUS_ARRAY__ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_HPP_

#include <cstddef>

#include "action_msgs/msg/rosidl_typesupport_introspection_cpp__visibility_control.h"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_cpp/message_initialization.hpp"
#include "rosidl_typesupport_introspection_cpp/message_type_support_decl.hpp"
#include "action_msgs/msg/detail/goal_status_array__struct.hpp"

namespace action_msgs
{
namespace msg
{
namespace rosidl_typesupport_introspection_cpp
{

/// Construct an action_msgs::msg::GoalStatusArray in `message_memory`, in the mode `init`.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_action_msgs
void GoalStatusArray_init_function(
  void * message_memory, rosidl_runtime_cpp::MessageInitialization init);

/// Destroy the action_msgs::msg::GoalStatusArray in `message_memory`; the storage stays the caller's.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_action_msgs
void GoalStatusArray_fini_function(void * message_memory);

// Element access to GoalStatusArray::status_list; `untyped_member` is the member itself
// (a std::vector of action_msgs::msg::GoalStatus), `untyped_value` a action_msgs::msg::GoalStatus.

/// The number of elements.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_action_msgs
size_t size_function__GoalStatusArray__status_list(const void * untyped_member);

/// The address of element `index` (which must be below the size), read only.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_action_msgs
const void * get_const_function__GoalStatusArray__status_list(
  const void * untyped_member, size_t index);

/// The address of element `index` (which must be below the size).
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_action_msgs
void * get_function__GoalStatusArray__status_list(void * untyped_member, size_t index);

/// Copy element `index` into `untyped_value`.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_action_msgs
void fetch_function__GoalStatusArray__status_list(
  const void * untyped_member, size_t index, void * untyped_value);

/// Copy `untyped_value` into element `index`.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_action_msgs
void assign_function__GoalStatusArray__status_list(
  void * untyped_member, size_t index, const void * untyped_value);

/// Resize to `size` elements, keeping the first ones; new elements are
/// default-constructed.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_action_msgs
void resize_function__GoalStatusArray__status_list(void * untyped_member, size_t size);

}  // namespace rosidl_typesupport_introspection_cpp
}  // namespace msg
}  // namespace action_msgs

namespace rosidl_typesupport_introspection_cpp
{

/// The C++ introspection handle of action_msgs::msg::GoalStatusArray; never null.
template<>
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_action_msgs
const rosidl_message_type_support_t *
get_message_type_support_handle<action_msgs::msg::GoalStatusArray>();

}  // namespace rosidl_typesupport_introspection_cpp

extern "C"
{

/// The same handle, by C name.
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_action_msgs
const rosidl_message_type_support_t *
rosidl_typesupport_introspection_cpp__get_message_type_support_handle__action_msgs__msg__GoalStatusArray();

}

#endif  // ACTION_MSGS__MSG__DETAIL__GOAL_STATUS_ARRAY__ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_HPP_
