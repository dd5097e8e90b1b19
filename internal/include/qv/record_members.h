// The member table of a C record for the generic record code
// (qv/record_ops.h), made from the type's description (qv/descriptions.h):
// what each member kind's operations are is written here once.
//
// QV_DEFINE_DESCRIBED_FUNCTIONS(EXPORT, package, subfolder, Type) defines
// the twelve functions of a described type, in a C file that includes its
// record and has assertions enabled (see QV_DEFINE_SEQUENCE_FUNCTIONS).
#ifndef QV__RECORD_MEMBERS_H_
#define QV__RECORD_MEMBERS_H_

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "qv/descriptions.h"
#include "qv/record_ops.h"

#define QV_DEFINE_DESCRIBED_FUNCTIONS(EXPORT, PACKAGE, SUBFOLDER, TYPE) \
  static const qv_member PACKAGE ## __ ## SUBFOLDER ## __ ## TYPE ## __qv_members[] = { \
    QV_MEMBERS_WITH(PACKAGE, SUBFOLDER, TYPE, QV_RECORD_MEMBER_ROW, \
      QV_C_NAME(PACKAGE, SUBFOLDER, TYPE)) \
  }; \
  QV_DEFINE_MESSAGE_FUNCTIONS(EXPORT, QV_C_NAME(PACKAGE, SUBFOLDER, TYPE), \
    PACKAGE ## __ ## SUBFOLDER ## __ ## TYPE ## __qv_members)

// The row of one member of RECORD: its offset and its kind's operations.
#define QV_RECORD_MEMBER_ROW(RECORD, NAME, KIND, ARGUMENTS) \
  {offsetof(RECORD, NAME), QV_RECORD_MEMBER_OPS_ ## KIND ARGUMENTS},

// The operations of each member kind. UINT8 and FLOAT32 have none yet: no
// described type has such a member.
#define QV_RECORD_MEMBER_OPS_BOOL() &bool__qv_ops
#define QV_RECORD_MEMBER_OPS_INT8() &int8_t__qv_ops
#define QV_RECORD_MEMBER_OPS_INT32() &int32_t__qv_ops
#define QV_RECORD_MEMBER_OPS_UINT32() &uint32_t__qv_ops
#define QV_RECORD_MEMBER_OPS_STRING() &rosidl_runtime_c__String__qv_ops
#define QV_RECORD_MEMBER_OPS_FLOAT32_SEQUENCE() &rosidl_runtime_c__float__Sequence__qv_ops
// A fixed array of N octets: its operations come from QV_DEFINE_OCTETS_OPS(N).
#define QV_RECORD_MEMBER_OPS_UINT8_ARRAY(N) &qv_octets_ ## N ## __qv_ops
// A nested record: its package's operations (QV_DEFINE_VALUE_OPS).
#define QV_RECORD_MEMBER_OPS_MESSAGE(P, S, T) &P ## __ ## S ## __ ## T ## __qv_ops
// A sequence of nested records: the operations of the element type's
// __Sequence record (QV_DEFINE_SEQUENCE_MEMBER_OPS).
#define QV_RECORD_MEMBER_OPS_MESSAGE_SEQUENCE(P, S, T) &P ## __ ## S ## __ ## T ## __Sequence__qv_ops

// P__S__T__Sequence__qv_ops: a sequence of the records P__S__T held as a
// member. It starts empty (nothing allocated, so its init cannot fail);
// fini finalises every element and frees the block; copy and compare go
// through the element type's __Sequence__copy and __Sequence__are_equal.
#define QV_DEFINE_SEQUENCE_MEMBER_OPS(P, S, T) \
  QV_DEFINE_VALUE_OPS_INIT(P ## __ ## S ## __ ## T ## __Sequence, \
    P ## __ ## S ## __ ## T ## __Sequence__init((P ## __ ## S ## __ ## T ## __Sequence *)value, 0))

// qv_octets_N__qv_ops: an array of N octets held by value, with nothing to
// set up or release, compared and copied as bytes.
#define QV_DEFINE_OCTETS_OPS(N) \
  static bool qv_octets_ ## N ## __init(void * value) {(void)value; return true;} \
  static void qv_octets_ ## N ## __fini(void * value) {(void)value;} \
  static bool qv_octets_ ## N ## __are_equal(const void * lhs, const void * rhs) \
  {return memcmp(lhs, rhs, N) == 0;} \
  static bool qv_octets_ ## N ## __copy(const void * source, void * destination) \
  {memcpy(destination, source, N); return true;} \
  static const qv_value_ops qv_octets_ ## N ## __qv_ops = { \
    N, qv_octets_ ## N ## __init, qv_octets_ ## N ## __fini, qv_octets_ ## N ## __are_equal, \
    qv_octets_ ## N ## __copy};

#endif  // QV__RECORD_MEMBERS_H_
