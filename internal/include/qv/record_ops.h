// Generic operations on C message records and their sequences.
//
// A message type of the C binding is described once, as a table of its
// members (offset and the operations of the member's type). The code that
// initialises, finalises, compares and copies records, and the code that
// manages sequences of records, is written here once for every type; the
// exported per-type functions are thin wrappers made by the macros below.
//
// Everything here is internal: it is linked statically with hidden
// visibility into each C message library that uses it.
#ifndef QV_RECORD_OPS_H_
#define QV_RECORD_OPS_H_

#include <stdbool.h>
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

// The operations of one C type, applied to a value in place.
typedef struct qv_value_ops
{
  size_t size;
  bool (*init)(void * value);
  void (*fini)(void * value);
  bool (*are_equal)(const void * lhs, const void * rhs);
  bool (*copy)(const void * source, void * destination);
} qv_value_ops;

typedef struct qv_member
{
  size_t offset;
  const qv_value_ops * ops;
} qv_member;

// A record type: its members in declaration order.
typedef struct qv_record_type
{
  size_t member_count;
  const qv_member * members;
} qv_record_type;

bool qv_record_init(const qv_record_type * type, void * record);
void qv_record_fini(const qv_record_type * type, void * record);
bool qv_record_are_equal(const qv_record_type * type, const void * lhs, const void * rhs);
bool qv_record_copy(const qv_record_type * type, const void * source, void * destination);
void * qv_record_create(const qv_value_ops * ops);
void qv_record_destroy(const qv_value_ops * ops, void * record);

// The three members every sequence record has, whatever its element type.
typedef struct qv_block
{
  void * data;
  size_t size;
  size_t capacity;
} qv_block;

bool qv_block_init(const qv_value_ops * element, qv_block * block, size_t size);
// Finalises all `capacity` elements and frees the block; `data` must not be null.
void qv_block_release(const qv_value_ops * element, qv_block * block);
bool qv_block_are_equal(const qv_value_ops * element, const qv_block * lhs, const qv_block * rhs);
bool qv_block_copy(const qv_value_ops * element, const qv_block * source, qv_block * destination);
void * qv_sequence_allocate(size_t record_size);
void qv_sequence_deallocate(void * sequence);

// Operations of the member types that are not records of a package.
extern const qv_value_ops rosidl_runtime_c__String__qv_ops;
extern const qv_value_ops rosidl_runtime_c__float__Sequence__qv_ops;
extern const qv_value_ops int32_t__qv_ops;
extern const qv_value_ops uint32_t__qv_ops;
extern const qv_value_ops int8_t__qv_ops;
extern const qv_value_ops bool__qv_ops;

// TYPE##__qv_ops: the operations of a type whose functions are named
// TYPE##__init, TYPE##__fini, TYPE##__are_equal and TYPE##__copy.
#define QV_DEFINE_VALUE_OPS(TYPE) \
  QV_DEFINE_VALUE_OPS_INIT(TYPE, TYPE ## __init((TYPE *)value))

// The same, with its own expression to initialise `value`.
#define QV_DEFINE_VALUE_OPS_INIT(TYPE, INIT_EXPRESSION) \
  static bool TYPE ## __qv_init(void * value) {return INIT_EXPRESSION;} \
  static void TYPE ## __qv_fini(void * value) {TYPE ## __fini((TYPE *)value);} \
  static bool TYPE ## __qv_are_equal(const void * lhs, const void * rhs) \
  {return TYPE ## __are_equal((const TYPE *)lhs, (const TYPE *)rhs);} \
  static bool TYPE ## __qv_copy(const void * source, void * destination) \
  {return TYPE ## __copy((const TYPE *)source, (TYPE *)destination);} \
  const qv_value_ops TYPE ## __qv_ops = { \
    sizeof(TYPE), TYPE ## __qv_init, TYPE ## __qv_fini, TYPE ## __qv_are_equal, TYPE ## __qv_copy};

// One row of a member table, for the member NAME of type TYPE in RECORD.
#define QV_MEMBER_ROW(RECORD, TYPE, NAME) {offsetof(RECORD, NAME), &TYPE ## __qv_ops},

// The six single-record functions of RECORD, over the member table TABLE.
#define QV_DEFINE_RECORD_FUNCTIONS(EXPORT, RECORD, TABLE) \
  static const qv_record_type RECORD ## __qv_type = { \
    sizeof(TABLE) / sizeof(TABLE[0]), TABLE}; \
  EXPORT bool RECORD ## __init(RECORD * msg) \
  {return qv_record_init(&RECORD ## __qv_type, msg);} \
  EXPORT void RECORD ## __fini(RECORD * msg) \
  {qv_record_fini(&RECORD ## __qv_type, msg);} \
  EXPORT bool RECORD ## __are_equal(const RECORD * lhs, const RECORD * rhs) \
  {return qv_record_are_equal(&RECORD ## __qv_type, lhs, rhs);} \
  EXPORT bool RECORD ## __copy(const RECORD * input, RECORD * output) \
  {return qv_record_copy(&RECORD ## __qv_type, input, output);} \
  QV_DEFINE_VALUE_OPS(RECORD) \
  EXPORT RECORD * RECORD ## __create(void) \
  {return (RECORD *)qv_record_create(&RECORD ## __qv_ops);} \
  EXPORT void RECORD ## __destroy(RECORD * msg) \
  {qv_record_destroy(&RECORD ## __qv_ops, msg);}

#define QV_BLOCK_OF(SEQUENCE) {(SEQUENCE)->data, (SEQUENCE)->size, (SEQUENCE)->capacity}
#define QV_STORE_BLOCK(SEQUENCE, ELEMENT, BLOCK) \
  ((SEQUENCE)->data = (ELEMENT *)(BLOCK).data, (SEQUENCE)->size = (BLOCK).size, \
  (SEQUENCE)->capacity = (BLOCK).capacity)

// The six sequence functions of ELEMENT##__Sequence. The invariant checks
// of __Sequence__fini stay in the expanded function itself, so that a
// failed check names that function. The file that expands this macro must
// have assertions enabled.
#define QV_DEFINE_SEQUENCE_FUNCTIONS(EXPORT, ELEMENT) \
  EXPORT bool ELEMENT ## __Sequence__init(ELEMENT ## __Sequence * array, size_t size) \
  { \
    if (!array) {return false;} \
    qv_block block = {NULL, 0, 0}; \
    if (!qv_block_init(&ELEMENT ## __qv_ops, &block, size)) {return false;} \
    QV_STORE_BLOCK(array, ELEMENT, block); \
    return true; \
  } \
  EXPORT void ELEMENT ## __Sequence__fini(ELEMENT ## __Sequence * array) \
  { \
    if (!array) {return;} \
    if (array->data) { \
      assert(array->capacity > 0); \
      qv_block block = QV_BLOCK_OF(array); \
      qv_block_release(&ELEMENT ## __qv_ops, &block); \
      QV_STORE_BLOCK(array, ELEMENT, block); \
    } else { \
      assert(0 == array->size); \
      assert(0 == array->capacity); \
    } \
  } \
  EXPORT ELEMENT ## __Sequence * ELEMENT ## __Sequence__create(size_t size) \
  { \
    ELEMENT ## __Sequence * array = \
      (ELEMENT ## __Sequence *)qv_sequence_allocate(sizeof(ELEMENT ## __Sequence)); \
    if (array && !ELEMENT ## __Sequence__init(array, size)) { \
      qv_sequence_deallocate(array); \
      return NULL; \
    } \
    return array; \
  } \
  EXPORT void ELEMENT ## __Sequence__destroy(ELEMENT ## __Sequence * array) \
  { \
    if (array) {ELEMENT ## __Sequence__fini(array);} \
    qv_sequence_deallocate(array); \
  } \
  EXPORT bool ELEMENT ## __Sequence__are_equal( \
    const ELEMENT ## __Sequence * lhs, const ELEMENT ## __Sequence * rhs) \
  { \
    if (!lhs || !rhs) {return false;} \
    const qv_block left = QV_BLOCK_OF(lhs); \
    const qv_block right = QV_BLOCK_OF(rhs); \
    return qv_block_are_equal(&ELEMENT ## __qv_ops, &left, &right); \
  } \
  EXPORT bool ELEMENT ## __Sequence__copy( \
    const ELEMENT ## __Sequence * input, ELEMENT ## __Sequence * output) \
  { \
    if (!input || !output) {return false;} \
    const qv_block source = QV_BLOCK_OF(input); \
    qv_block destination = QV_BLOCK_OF(output); \
    const bool copied = qv_block_copy(&ELEMENT ## __qv_ops, &source, &destination); \
    QV_STORE_BLOCK(output, ELEMENT, destination); \
    return copied; \
  }

// All twelve functions of a C message type.
#define QV_DEFINE_MESSAGE_FUNCTIONS(EXPORT, RECORD, TABLE) \
  QV_DEFINE_RECORD_FUNCTIONS(EXPORT, RECORD, TABLE) \
  QV_DEFINE_SEQUENCE_FUNCTIONS(EXPORT, RECORD)

#ifdef __cplusplus
}
#endif

#endif  // QV_RECORD_OPS_H_
