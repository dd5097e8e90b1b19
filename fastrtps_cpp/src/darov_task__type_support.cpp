// The FastRTPS C++ type support of the action quorvel/action/DarovTask:
// per message type its four exported functions, its callbacks record and
// the two accessors of its handle; per service the two accessors of its
// handle. Everything is made from the descriptions of qv/descriptions.h by
// the CDR core (qv/cdr_core.hpp) and its C++ binding.
#include <array>
#include <cstddef>
#include <cstdint>
// The standard streams stay initialised for as long as this library is
// loaded, so code that runs while it unloads may still use them.
#include <iostream>
#include <string>
#include <type_traits>
#include <vector>

#include "builtin_interfaces/msg/detail/time__rosidl_typesupport_fastrtps_cpp.hpp"
#include "quorvel/action/detail/darov_task__rosidl_typesupport_fastrtps_cpp.hpp"
#include "quorvel/action/detail/darov_task__struct.hpp"
#include "qv/cpp_record_checks.hpp"
#include "qv/descriptions.h"
#include "qv/fastrtps_cpp_binding.hpp"
#include "qv/handles.hpp"
#include "rosidl_typesupport_fastrtps_cpp/identifier.hpp"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support.h"
#include "rosidl_typesupport_fastrtps_cpp/service_type_support.h"
#include "unique_identifier_msgs/msg/detail/uuid__rosidl_typesupport_fastrtps_cpp.hpp"

// The nested types of other packages, through their libraries.
QV_STANDIN_MESSAGES(QV_FASTRTPS_CPP_FOREIGN)

// The package's own types: their walks, inlined where one nests another.
QV_QUORVEL_MESSAGES(QV_FASTRTPS_CPP_MEMBERS)

// The written-out C++ records hold exactly the described members, in
// order, of the described types.
namespace
{
QV_QUORVEL_MESSAGES(QV_CHECK_CPP_RECORD)
}  // namespace

QV_QUORVEL_MESSAGES(QV_FASTRTPS_CPP_FUNCTIONS)

// Both accessors of each message's and each service's handle.
QV_QUORVEL_MESSAGES(QV_FASTRTPS_CPP_MESSAGE_ACCESSORS)
QV_QUORVEL_SERVICES(QV_FASTRTPS_CPP_SERVICE_ACCESSORS)
