// The FastRTPS C type support of builtin_interfaces/msg/Time, made from its
// description by the CDR core: int32 sec, then uint32 nanosec, each aligned
// to 4.
#include "builtin_interfaces/msg/detail/time__rosidl_typesupport_fastrtps_c.h"

#include "builtin_interfaces/msg/detail/time__struct.h"
#include "qv/descriptions.h"
#include "qv/fastrtps_c_binding.hpp"

QV_FASTRTPS_C_MEMBERS(builtin_interfaces, msg, Time)
QV_FASTRTPS_C_FUNCTIONS(builtin_interfaces, msg, Time)
