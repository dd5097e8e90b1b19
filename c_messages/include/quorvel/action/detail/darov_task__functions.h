// Functions of the C records of quorvel/action/DarovTask: for each of the
// eight types, six operations on one record and six on a sequence of them.
//
//   bool  T__init(T * msg)                 set up caller storage (strings and
//                                          the transform empty; numbers untouched)
//   void  T__fini(T * msg)                 release what the record owns
//   T *   T__create(void)                  a zero-filled, initialised record on
//                                          the heap, or NULL
//   void  T__destroy(T * msg)              fini and free a created record
//   bool  T__are_equal(const T *, const T *)
//   bool  T__copy(const T * input, T * output)   output must be initialised
//
//   bool  T__Sequence__init(T__Sequence *, size_t size)
//   void  T__Sequence__fini(T__Sequence *)
//   T__Sequence * T__Sequence__create(size_t size)
//   void  T__Sequence__destroy(T__Sequence *)
//   bool  T__Sequence__are_equal(const T__Sequence *, const T__Sequence *)
//   bool  T__Sequence__copy(const T__Sequence * input, T__Sequence * output)
//
// Null pointers give false (or NULL); fini and destroy accept them. Memory
// comes from rcutils' default allocator.
#ifndef QUORVEL__ACTION__DETAIL__DAROV_TASK__FUNCTIONS_H_
#define QUORVEL__ACTION__DETAIL__DAROV_TASK__FUNCTIONS_H_

#include <stdbool.h>
#include <stddef.h>

#include "quorvel/action/detail/darov_task__struct.h"
#include "rosidl_runtime_c/visibility_control.h"

#ifdef __cplusplus
extern "C" {
#endif

#define QUORVEL__C_DECLARE_FUNCTIONS(T) \
  ROSIDL_GENERATOR_C_PUBLIC bool T ## __init(T * msg); \
  ROSIDL_GENERATOR_C_PUBLIC void T ## __fini(T * msg); \
  ROSIDL_GENERATOR_C_PUBLIC T * T ## __create(void); \
  ROSIDL_GENERATOR_C_PUBLIC void T ## __destroy(T * msg); \
  ROSIDL_GENERATOR_C_PUBLIC bool T ## __are_equal(const T * lhs, const T * rhs); \
  ROSIDL_GENERATOR_C_PUBLIC bool T ## __copy(const T * input, T * output); \
  ROSIDL_GENERATOR_C_PUBLIC bool T ## __Sequence__init(T ## __Sequence * array, size_t size); \
  ROSIDL_GENERATOR_C_PUBLIC void T ## __Sequence__fini(T ## __Sequence * array); \
  ROSIDL_GENERATOR_C_PUBLIC T ## __Sequence * T ## __Sequence__create(size_t size); \
  ROSIDL_GENERATOR_C_PUBLIC void T ## __Sequence__destroy(T ## __Sequence * array); \
  ROSIDL_GENERATOR_C_PUBLIC bool T ## __Sequence__are_equal( \
    const T ## __Sequence * lhs, const T ## __Sequence * rhs); \
  ROSIDL_GENERATOR_C_PUBLIC bool T ## __Sequence__copy( \
    const T ## __Sequence * input, T ## __Sequence * output);

QUORVEL__ACTION__DAROV_TASK__RECORDS(QUORVEL__C_DECLARE_FUNCTIONS)

#ifdef __cplusplus
}
#endif

#endif  // QUORVEL__ACTION__DETAIL__DAROV_TASK__FUNCTIONS_H_
