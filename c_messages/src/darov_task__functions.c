// The 96 exported functions of the C message library: twelve per type, in
// the package's type order, each a thin wrapper over the generic record
// and sequence code, driven by a member table made from the type's
// description. The written-out public records are checked against the same
// descriptions here, at compile time.

// The invariant checks of __Sequence__fini stay active in every build.
#undef NDEBUG
#include <assert.h>
#include <stddef.h>

#include "quorvel/action/darov_task.h"

#include "builtin_interfaces/msg/time.h"
#include "qv/c_record_checks.h"
#include "qv/descriptions.h"
#include "qv/record_members.h"
#include "qv/record_ops.h"
#include "unique_identifier_msgs/msg/uuid.h"

// Members of another package's type go through that package's functions.
QV_DEFINE_VALUE_OPS(unique_identifier_msgs__msg__UUID)
QV_DEFINE_VALUE_OPS(builtin_interfaces__msg__Time)

// Each record matches its description (qv/c_record_checks.h).
QV_QUORVEL_MESSAGES(QV_CHECK_C_RECORD)

// The member table of each record and its twelve functions.
#define QV_DEFINE_FUNCTIONS(PACKAGE, SUBFOLDER, TYPE) \
  QV_DEFINE_DESCRIBED_FUNCTIONS(ROSIDL_GENERATOR_C_PUBLIC_quorvel, PACKAGE, SUBFOLDER, TYPE)
QV_QUORVEL_MESSAGES(QV_DEFINE_FUNCTIONS)
