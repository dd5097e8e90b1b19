// The FastRTPS C++ functions of builtin_interfaces/msg/Time, made from its
// description by the CDR core: sec (int32) then nanosec (uint32), each
// aligned to 4.
#include "builtin_interfaces/msg/detail/time__rosidl_typesupport_fastrtps_cpp.hpp"

#include "qv/descriptions.h"
#include "qv/fastrtps_cpp_binding.hpp"

QV_FASTRTPS_CPP_MEMBERS(builtin_interfaces, msg, Time)
QV_FASTRTPS_CPP_FUNCTIONS(builtin_interfaces, msg, Time)
