// The C type of a member of a C record, from its description in
// qv/descriptions.h: QV_C_MEMBER_TYPE(KIND, ARGUMENTS). uint8[N] arrays have
// no plain "type name" form and are left out: a record that needs one names
// its member type itself.
//
// Private: never installed. Usable from C and C++.
#ifndef QV__C_MEMBERS_H_
#define QV__C_MEMBERS_H_

#include "qv/descriptions.h"

#define QV_C_MEMBER_TYPE(KIND, ARGUMENTS) QV_C_MEMBER_TYPE__ ## KIND ARGUMENTS

#define QV_C_MEMBER_TYPE__BOOL() bool
#define QV_C_MEMBER_TYPE__INT8() int8_t
#define QV_C_MEMBER_TYPE__UINT8() uint8_t
#define QV_C_MEMBER_TYPE__INT32() int32_t
#define QV_C_MEMBER_TYPE__UINT32() uint32_t
#define QV_C_MEMBER_TYPE__FLOAT32() float
#define QV_C_MEMBER_TYPE__STRING() rosidl_runtime_c__String
#define QV_C_MEMBER_TYPE__FLOAT32_SEQUENCE() rosidl_runtime_c__float__Sequence
#define QV_C_MEMBER_TYPE__MESSAGE(PACKAGE, SUBFOLDER, TYPE) QV_C_NAME(PACKAGE, SUBFOLDER, TYPE)
#define QV_C_MEMBER_TYPE__MESSAGE_SEQUENCE(PACKAGE, SUBFOLDER, TYPE) \
  PACKAGE ## __ ## SUBFOLDER ## __ ## TYPE ## __Sequence

#endif  // QV__C_MEMBERS_H_
