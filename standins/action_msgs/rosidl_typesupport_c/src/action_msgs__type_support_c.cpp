// Dispatch handles of the two action_msgs types an action needs, each
// built on its first call (qv/handles.hpp). Their maps list action_msgs'
// concrete C type supports, which rosidl_typesupport_c loads by file name
// when a C middleware asks for them.
#include <iterator>

#include "action_msgs/msg/detail/goal_status_array__type_support.h"
#include "action_msgs/srv/detail/cancel_goal__type_support.h"
#include "qv/handles.hpp"
#include "rosidl_typesupport_c/identifier.h"
#include "rosidl_typesupport_c/message_type_support_dispatch.h"
#include "rosidl_typesupport_c/service_type_support_dispatch.h"
#include "rosidl_typesupport_c/type_support_map.h"

namespace
{

// The concrete C type supports of action_msgs, in the order of both maps.
const char * const concrete_identifiers[] = {
  "rosidl_typesupport_fastrtps_c",
  "rosidl_typesupport_introspection_c",
};

}  // namespace

extern "C" const rosidl_service_type_support_t *
rosidl_typesupport_c__get_service_type_support_handle__action_msgs__srv__CancelGoal(void)
{
  static const char * const symbols[] = {
    "rosidl_typesupport_fastrtps_c__get_service_type_support_handle__action_msgs__srv__CancelGoal",
    "rosidl_typesupport_introspection_c__get_service_type_support_handle__action_msgs__srv__CancelGoal",
  };
  // rosidl_typesupport_c keeps here the libraries it loads for this map.
  static void * loaded_libraries[std::size(symbols)] = {};
  static const type_support_map_t map = {
    std::size(symbols), "action_msgs", concrete_identifiers, symbols, loaded_libraries};
  static const rosidl_service_type_support_t handle = qv::service_handle(
    rosidl_typesupport_c__typesupport_identifier, &map,
    &rosidl_typesupport_c__get_service_typesupport_handle_function);
  return &handle;
}

extern "C" const rosidl_message_type_support_t *
rosidl_typesupport_c__get_message_type_support_handle__action_msgs__msg__GoalStatusArray(void)
{
  static const char * const symbols[] = {
    "rosidl_typesupport_fastrtps_c__get_message_type_support_handle__action_msgs__msg__GoalStatusArray",
    "rosidl_typesupport_introspection_c__get_message_type_support_handle__action_msgs__msg__GoalStatusArray",
  };
  static void * loaded_libraries[std::size(symbols)] = {};
  static const type_support_map_t map = {
    std::size(symbols), "action_msgs", concrete_identifiers, symbols, loaded_libraries};
  static const rosidl_message_type_support_t handle = qv::message_handle(
    rosidl_typesupport_c__typesupport_identifier, &map,
    &rosidl_typesupport_c__get_message_typesupport_handle_function);
  return &handle;
}
