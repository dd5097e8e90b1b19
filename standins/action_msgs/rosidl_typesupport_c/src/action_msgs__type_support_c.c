// Dispatch handles of the two action_msgs types an action needs. The
// stand-in ships no concrete type support for them, so their maps are
// empty: the handles answer only for their own identifier.
#include "action_msgs/msg/detail/goal_status_array__type_support.h"
#include "action_msgs/srv/detail/cancel_goal__type_support.h"
#include "rosidl_typesupport_c/identifier.h"
#include "rosidl_typesupport_c/message_type_support_dispatch.h"
#include "rosidl_typesupport_c/service_type_support_dispatch.h"
#include "rosidl_typesupport_c/type_support_map.h"

static const type_support_map_t cancel_goal_map = {0, "action_msgs", NULL, NULL, NULL};
static const type_support_map_t goal_status_array_map = {0, "action_msgs", NULL, NULL, NULL};

static rosidl_service_type_support_t cancel_goal_handle = {
  NULL, &cancel_goal_map, rosidl_typesupport_c__get_service_typesupport_handle_function};
static rosidl_message_type_support_t goal_status_array_handle = {
  NULL, &goal_status_array_map, rosidl_typesupport_c__get_message_typesupport_handle_function};

__attribute__((constructor)) static void fill_identifiers(void)
{
  cancel_goal_handle.typesupport_identifier = rosidl_typesupport_c__typesupport_identifier;
  goal_status_array_handle.typesupport_identifier = rosidl_typesupport_c__typesupport_identifier;
}

const rosidl_service_type_support_t *
rosidl_typesupport_c__get_service_type_support_handle__action_msgs__srv__CancelGoal(void)
{
  return &cancel_goal_handle;
}

const rosidl_message_type_support_t *
rosidl_typesupport_c__get_message_type_support_handle__action_msgs__msg__GoalStatusArray(void)
{
  return &goal_status_array_handle;
}
