// The twelve functions of builtin_interfaces/msg/Time, on the generic
// record code, over the member table made from the type's description.

// The invariant checks of __Sequence__fini stay active in every build.
#undef NDEBUG
#include <assert.h>

#include "builtin_interfaces/msg/time.h"
#include "qv/record_members.h"

QV_DEFINE_DESCRIBED_FUNCTIONS(ROSIDL_GENERATOR_C_PUBLIC, builtin_interfaces, msg, Time)
