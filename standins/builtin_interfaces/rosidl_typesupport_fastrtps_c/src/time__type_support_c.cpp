#include "builtin_interfaces/msg/detail/time__rosidl_typesupport_fastrtps_c.h"
#include "builtin_interfaces/msg/detail/time__struct.h"
#include "standin_fastrtps_c.hpp"

// int32 sec, then uint32 nanosec, each aligned to 4.
QUORVEL_STANDIN_FASTRTPS_C_MESSAGE(builtin_interfaces, Time,
  &builtin_interfaces__msg__Time::sec, &builtin_interfaces__msg__Time::nanosec)
