// FastRTPS C type support of quorvel/action/DarovTask: encodes the C
// records in CDR through Fast-CDR, decodes them back, computes their sizes,
// and hands out the handles that the Fast DDS middleware looks up.
//
// Everything is made from the descriptions of qv/descriptions.h by the CDR
// core (qv/cdr_core.hpp) and its C binding.

#include "quorvel/action/detail/darov_task__rosidl_typesupport_fastrtps_c.h"

#include <cstddef>

#include "builtin_interfaces/msg/detail/time__rosidl_typesupport_fastrtps_c.h"
#include "quorvel/action/detail/darov_task__struct.h"
#include "qv/descriptions.h"
#include "qv/fastrtps_c_binding.hpp"
#include "qv/handles.hpp"
#include "rosidl_typesupport_fastrtps_c/identifier.h"
#include "rosidl_typesupport_fastrtps_cpp/service_type_support.h"
#include "unique_identifier_msgs/msg/detail/uuid__rosidl_typesupport_fastrtps_c.h"

// The nested types of other packages, through their libraries.
QV_STANDIN_MESSAGES(QV_FASTRTPS_C_FOREIGN)

// The package's own types: their walks, inlined where one nests another.
QV_QUORVEL_MESSAGES(QV_FASTRTPS_C_MEMBERS)

QV_QUORVEL_MESSAGES(QV_FASTRTPS_C_FUNCTIONS)

QV_QUORVEL_SERVICES(QV_FASTRTPS_C_SERVICE_FUNCTION)
