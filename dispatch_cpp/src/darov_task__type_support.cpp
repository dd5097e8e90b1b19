// C++ dispatch handles of the package's message types and services, each
// built on its first call (qv/dispatch_cpp.hpp). This library loads nothing
// itself: rosidl_typesupport_cpp resolves a handle for a concrete
// identifier by loading lib<package>__<identifier>.so and calling the
// function the map lists.
#include "quorvel/action/detail/darov_task__type_support.hpp"

#include "qv/descriptions.h"
#include "qv/dispatch_cpp.hpp"

QV_QUORVEL_MESSAGES(QV_CPP_DISPATCH_MESSAGE)
QV_QUORVEL_SERVICES(QV_CPP_DISPATCH_SERVICE)
