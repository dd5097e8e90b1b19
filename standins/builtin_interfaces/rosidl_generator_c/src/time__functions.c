// The twelve functions of builtin_interfaces/msg/Time, on the generic
// record code, over the member table made from the type's description.

// The invariant checks of __Sequence__fini stay active in every build.
#undef NDEBUG
#include <assert.h>

#include "builtin_interfaces/msg/time.h"
#include "qv/record_members.h"

#define QV_RECORD builtin_interfaces__msg__Time
static const qv_member time_members[] = {
  QV_MEMBERS(builtin_interfaces, msg, Time, QV_RECORD_MEMBER)
};

QV_DEFINE_MESSAGE_FUNCTIONS(ROSIDL_GENERATOR_C_PUBLIC, builtin_interfaces__msg__Time, time_members)
