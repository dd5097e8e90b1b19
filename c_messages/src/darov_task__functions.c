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
#include "qv/c_members.h"
#include "qv/descriptions.h"
#include "qv/record_members.h"
#include "qv/record_ops.h"
#include "unique_identifier_msgs/msg/uuid.h"

// Members of another package's type go through that package's functions.
QV_DEFINE_VALUE_OPS(unique_identifier_msgs__msg__UUID)
QV_DEFINE_VALUE_OPS(builtin_interfaces__msg__Time)

// Each record matches its description: every member has the C type of its
// kind and the offset that it has in a record laid out from the
// description (so the members come in description order, at strictly
// increasing offsets), and the record holds nothing more.
#define QV_LAYOUT_MEMBER(RECORD, NAME, KIND, ARGUMENTS) QV_C_MEMBER_TYPE(KIND, ARGUMENTS) NAME;
#define QV_CHECK_MEMBER(RECORD, NAME, KIND, ARGUMENTS) \
  _Static_assert( \
    _Generic(((RECORD *)NULL)->NAME, QV_C_MEMBER_TYPE(KIND, ARGUMENTS): 1, default: 0), \
    #RECORD "." #NAME " has the C type of a " #KIND " member"); \
  _Static_assert(offsetof(RECORD, NAME) == offsetof(struct RECORD ## __qv_layout, NAME), \
    #RECORD "." #NAME " is in its place in description order");
#define QV_CHECK_RECORD(PACKAGE, SUBFOLDER, TYPE) \
  struct PACKAGE ## __ ## SUBFOLDER ## __ ## TYPE ## __qv_layout \
  { \
    QV_MEMBERS_WITH(PACKAGE, SUBFOLDER, TYPE, QV_LAYOUT_MEMBER, ~) \
  }; \
  QV_MEMBERS_WITH(PACKAGE, SUBFOLDER, TYPE, QV_CHECK_MEMBER, QV_C_NAME(PACKAGE, SUBFOLDER, TYPE)) \
  _Static_assert( \
    sizeof(QV_C_NAME(PACKAGE, SUBFOLDER, TYPE)) == \
    sizeof(struct PACKAGE ## __ ## SUBFOLDER ## __ ## TYPE ## __qv_layout), \
    #TYPE " has no member beyond its description");
QV_QUORVEL_MESSAGES(QV_CHECK_RECORD)

// The member table of each record and its twelve functions.
#define QV_DEFINE_FUNCTIONS(PACKAGE, SUBFOLDER, TYPE) \
  QV_DEFINE_DESCRIBED_FUNCTIONS(ROSIDL_GENERATOR_C_PUBLIC_quorvel, PACKAGE, SUBFOLDER, TYPE)
QV_QUORVEL_MESSAGES(QV_DEFINE_FUNCTIONS)
