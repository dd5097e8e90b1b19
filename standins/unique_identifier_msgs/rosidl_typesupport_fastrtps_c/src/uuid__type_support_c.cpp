#include "standin_fastrtps_c.hpp"
#include "unique_identifier_msgs/msg/detail/uuid__rosidl_typesupport_fastrtps_c.h"
#include "unique_identifier_msgs/msg/detail/uuid__struct.h"

// 16 octets, no count and no alignment.
QUORVEL_STANDIN_FASTRTPS_C_MESSAGE(unique_identifier_msgs, UUID,
  &unique_identifier_msgs__msg__UUID::uuid)
