// The 96 exported functions of the C message library: twelve per type, in
// the package's type order, each a thin wrapper over the generic record
// and sequence code, driven by the type's member list.

// The invariant checks of __Sequence__fini stay active in every build.
#undef NDEBUG
#include <assert.h>

#include "quorvel/action/darov_task.h"

#include "builtin_interfaces/msg/time.h"
#include "qv/record_ops.h"
#include "unique_identifier_msgs/msg/uuid.h"

// Members of another package's type go through that package's functions.
QV_DEFINE_VALUE_OPS(unique_identifier_msgs__msg__UUID)
QV_DEFINE_VALUE_OPS(builtin_interfaces__msg__Time)

#define QUORVEL__C_DEFINE_FUNCTIONS(RECORD) \
  static const qv_member RECORD ## __qv_members[] = { \
    RECORD ## __FIELDS(QV_MEMBER_ROW, RECORD) \
  }; \
  QV_DEFINE_MESSAGE_FUNCTIONS(ROSIDL_GENERATOR_C_PUBLIC, RECORD, RECORD ## __qv_members)

QUORVEL__ACTION__DAROV_TASK__RECORDS(QUORVEL__C_DEFINE_FUNCTIONS)
