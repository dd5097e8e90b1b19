// Time on the wire: sec (int32) then nanosec (uint32), each aligned to 4.
#include "builtin_interfaces/msg/detail/time__rosidl_typesupport_fastrtps_cpp.hpp"
#include "standin_fastrtps_cpp.hpp"

STANDIN_FASTRTPS_CPP_FUNCTIONS(builtin_interfaces, Time, &Time::sec, &Time::nanosec)
