// The twelve functions of unique_identifier_msgs/msg/UUID, on the generic
// record code, over the member table made from the type's description.

// The invariant checks of __Sequence__fini stay active in every build.
#undef NDEBUG
#include <assert.h>

#include "qv/record_members.h"
#include "unique_identifier_msgs/msg/uuid.h"

QV_DEFINE_OCTETS_OPS(16)

QV_DEFINE_DESCRIBED_FUNCTIONS(ROSIDL_GENERATOR_C_PUBLIC, unique_identifier_msgs, msg, UUID)
