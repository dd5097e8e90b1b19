// The FastRTPS C type support of unique_identifier_msgs/msg/UUID, made from
// its description by the CDR core: 16 octets, no count and no alignment.
#include "unique_identifier_msgs/msg/detail/uuid__rosidl_typesupport_fastrtps_c.h"

#include "qv/descriptions.h"
#include "qv/fastrtps_c_binding.hpp"
#include "unique_identifier_msgs/msg/detail/uuid__struct.h"

QV_FASTRTPS_C_MEMBERS(unique_identifier_msgs, msg, UUID)
QV_FASTRTPS_C_FUNCTIONS(unique_identifier_msgs, msg, UUID)
