/*
 * Describes sec as an int32 and nanosec as a uint32, each placed by offsetof, then builds Time's C
 * introspection handle and accessor from that table.
 */
#include "builtin_interfaces/msg/detail/time__rosidl_typesupport_introspection_c.h"
#include "builtin_interfaces/msg/time.h"
#include "standin_introspection_c.h"

static const rosidl_typesupport_introspection_c__MessageMember time_rows[] = {
  STANDIN_FIELD(builtin_interfaces__msg__Time, sec, ROS_TYPE_INT32, false, 0),
  STANDIN_FIELD(builtin_interfaces__msg__Time, nanosec, ROS_TYPE_UINT32, false, 0),
};

STANDIN_INTROSPECTION_C(builtin_interfaces, Time, time_rows)
