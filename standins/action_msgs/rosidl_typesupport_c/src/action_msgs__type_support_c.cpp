// Dispatch handles of the two action_msgs types an action needs, each
// built on its first call (qv/handles.hpp). The stand-in ships no concrete
// type support for them, so their maps are empty: the handles answer only
// for their own identifier.
#include "action_msgs/msg/detail/goal_status_array__type_support.h"
#include "action_msgs/srv/detail/cancel_goal__type_support.h"
#include "qv/handles.hpp"
#include "rosidl_typesupport_c/identifier.h"
#include "rosidl_typesupport_c/message_type_support_dispatch.h"
#include "rosidl_typesupport_c/service_type_support_dispatch.h"
#include "rosidl_typesupport_c/type_support_map.h"

namespace
{

const type_support_map_t empty_map = {0, "action_msgs", nullptr, nullptr, nullptr};

}  // namespace

extern "C" const rosidl_service_type_support_t *
rosidl_typesupport_c__get_service_type_support_handle__action_msgs__srv__CancelGoal(void)
{
  static const rosidl_service_type_support_t handle = qv::service_handle(
    rosidl_typesupport_c__typesupport_identifier, &empty_map,
    &rosidl_typesupport_c__get_service_typesupport_handle_function);
  return &handle;
}

extern "C" const rosidl_message_type_support_t *
rosidl_typesupport_c__get_message_type_support_handle__action_msgs__msg__GoalStatusArray(void)
{
  static const rosidl_message_type_support_t handle = qv::message_handle(
    rosidl_typesupport_c__typesupport_identifier, &empty_map,
    &rosidl_typesupport_c__get_message_typesupport_handle_function);
  return &handle;
}
