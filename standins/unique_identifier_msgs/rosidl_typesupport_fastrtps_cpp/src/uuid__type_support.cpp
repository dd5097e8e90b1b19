// The FastRTPS C++ functions of unique_identifier_msgs/msg/UUID, made from
// its description by the CDR core: 16 octets, no count and no alignment.
#include "unique_identifier_msgs/msg/detail/uuid__rosidl_typesupport_fastrtps_cpp.hpp"

#include "qv/descriptions.h"
#include "qv/fastrtps_cpp_binding.hpp"

QV_FASTRTPS_CPP_MEMBERS(unique_identifier_msgs, msg, UUID)
QV_FASTRTPS_CPP_FUNCTIONS(unique_identifier_msgs, msg, UUID)
