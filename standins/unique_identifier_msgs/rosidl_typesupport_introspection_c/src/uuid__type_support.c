/*
 * Describes UUID's single uuid member in a one-row table and builds its C introspection handle
 * from that table.
 */
#include "standin_introspection_c.h"
#include "unique_identifier_msgs/msg/detail/uuid__rosidl_typesupport_introspection_c.h"
#include "unique_identifier_msgs/msg/uuid.h"

static const rosidl_typesupport_introspection_c__MessageMember uuid_rows[] = {
  STANDIN_FIELD(unique_identifier_msgs__msg__UUID, uuid, ROS_TYPE_UINT8, true, 16),
};

STANDIN_INTROSPECTION_C(unique_identifier_msgs, UUID, uuid_rows)
