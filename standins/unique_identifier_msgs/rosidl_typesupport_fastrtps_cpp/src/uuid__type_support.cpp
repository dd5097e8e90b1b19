// UUID on the wire: its 16 octets, with no alignment and no length.
#include "standin_fastrtps_cpp.hpp"
#include "unique_identifier_msgs/msg/detail/uuid__rosidl_typesupport_fastrtps_cpp.hpp"

STANDIN_FASTRTPS_CPP_FUNCTIONS(unique_identifier_msgs, UUID, &UUID::uuid)
