/// \file
/// The functions of the C records of quorvel/action/DarovTask: for each of
/// the eight types, six on one record and six on a sequence of them.
///
/// Null pointers make a function return false (or NULL); __fini and
/// __destroy accept them and do nothing. Memory comes from rcutils' default
/// allocator. A failed copy leaves the destination initialised but only
/// partly updated.
#ifndef QUORVEL__ACTION__DETAIL__DAROV_TASK__FUNCTIONS_H_
#define QUORVEL__ACTION__DETAIL__DAROV_TASK__FUNCTIONS_H_

#include <stdbool.h>
#include <stddef.h>

#include "quorvel/action/detail/darov_task__struct.h"
#include "quorvel/msg/rosidl_generator_c__visibility_control.h"
#include "rosidl_runtime_c/visibility_control.h"

#ifdef __cplusplus
extern "C"
{
#endif

// DarovTask_Goal

/// Initialise caller-provided storage as a DarovTask_Goal record.
/**
 * Texts and sequences start empty; numbers and flags are left as they are.
 * Must not be called on a record that is already initialised.
 * \param[out] msg the storage to initialise
 * \return true on success; false if msg is null or an allocation failed, in
 *   which case the record holds no resources
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_Goal__init(quorvel__action__DarovTask_Goal * msg);

/// Release what a DarovTask_Goal record owns; the storage stays the caller's.
/**
 * \param[inout] msg an initialised record, or null (nothing happens)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_Goal__fini(quorvel__action__DarovTask_Goal * msg);

/// Allocate a zero-filled, initialised DarovTask_Goal record on the heap.
/**
 * \return the new record, to be released with its __destroy(), or null if
 *   an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
quorvel__action__DarovTask_Goal *
quorvel__action__DarovTask_Goal__create(void);

/// Finalise and free a record obtained from its __create().
/**
 * \param[in] msg the record, or null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_Goal__destroy(quorvel__action__DarovTask_Goal * msg);

/// Whether two DarovTask_Goal records are equal, member by member.
/**
 * \param[in] lhs an initialised record
 * \param[in] rhs an initialised record
 * \return true if every member is equal; false if not or if either pointer is null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_Goal__are_equal(
  const quorvel__action__DarovTask_Goal * lhs,
  const quorvel__action__DarovTask_Goal * rhs);

/// Deep-copy a DarovTask_Goal record into an initialised one.
/**
 * \param[in] input the record to copy from
 * \param[out] output an initialised record whose members are replaced
 * \return true on success; false if either pointer is null (nothing is
 *   changed) or an allocation failed (output is partly updated)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_Goal__copy(
  const quorvel__action__DarovTask_Goal * input,
  quorvel__action__DarovTask_Goal * output);

/// Initialise caller-provided storage as a sequence of `size` DarovTask_Goal records.
/**
 * The storage must hold no block; a size of 0 allocates nothing.
 * \param[out] array the storage to initialise
 * \param[in] size the number of elements (0: no block)
 * \return true on success; false if array is null or an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_Goal__Sequence__init(
  quorvel__action__DarovTask_Goal__Sequence * array,
  size_t size);

/// Finalise a DarovTask_Goal sequence: its elements, spares included, and its block.
/**
 * Afterwards the sequence is empty (no block) and may be finalised or
 * initialised again. A record whose `data`, `size` and `capacity`
 * contradict each other stops the process with a failed assertion.
 * \param[inout] array an initialised sequence, or null (nothing happens)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_Goal__Sequence__fini(quorvel__action__DarovTask_Goal__Sequence * array);

/// Allocate and initialise a sequence of `size` DarovTask_Goal records on the heap.
/**
 * \param[in] size the number of elements
 * \return the new sequence, to be released with its __Sequence__destroy(), or
 *   null if an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
quorvel__action__DarovTask_Goal__Sequence *
quorvel__action__DarovTask_Goal__Sequence__create(size_t size);

/// Finalise and free a sequence obtained from its __Sequence__create().
/**
 * \param[in] array the sequence, or null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_Goal__Sequence__destroy(
  quorvel__action__DarovTask_Goal__Sequence * array);

/// Whether two DarovTask_Goal sequences have equal sizes and elements (spares aside).
/**
 * \param[in] lhs an initialised sequence
 * \param[in] rhs an initialised sequence
 * \return true if equal; false if not or if either pointer is null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_Goal__Sequence__are_equal(
  const quorvel__action__DarovTask_Goal__Sequence * lhs,
  const quorvel__action__DarovTask_Goal__Sequence * rhs);

/// Deep-copy a DarovTask_Goal sequence into an initialised one.
/**
 * The destination's block grows to exactly the source's size when it is
 * smaller, and never shrinks: elements beyond the new size stay as spares.
 * \param[in] input the sequence to copy from
 * \param[out] output an initialised sequence whose content is replaced
 * \return true on success; false if either pointer is null or an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_Goal__Sequence__copy(
  const quorvel__action__DarovTask_Goal__Sequence * input,
  quorvel__action__DarovTask_Goal__Sequence * output);

// DarovTask_Result

/// Initialise caller-provided storage as a DarovTask_Result record.
/**
 * Texts and sequences start empty; numbers and flags are left as they are.
 * Must not be called on a record that is already initialised.
 * \param[out] msg the storage to initialise
 * \return true on success; false if msg is null or an allocation failed, in
 *   which case the record holds no resources
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_Result__init(quorvel__action__DarovTask_Result * msg);

/// Release what a DarovTask_Result record owns; the storage stays the caller's.
/**
 * \param[inout] msg an initialised record, or null (nothing happens)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_Result__fini(quorvel__action__DarovTask_Result * msg);

/// Allocate a zero-filled, initialised DarovTask_Result record on the heap.
/**
 * \return the new record, to be released with its __destroy(), or null if
 *   an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
quorvel__action__DarovTask_Result *
quorvel__action__DarovTask_Result__create(void);

/// Finalise and free a record obtained from its __create().
/**
 * \param[in] msg the record, or null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_Result__destroy(quorvel__action__DarovTask_Result * msg);

/// Whether two DarovTask_Result records are equal, member by member.
/**
 * \param[in] lhs an initialised record
 * \param[in] rhs an initialised record
 * \return true if every member is equal; false if not or if either pointer is null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_Result__are_equal(
  const quorvel__action__DarovTask_Result * lhs,
  const quorvel__action__DarovTask_Result * rhs);

/// Deep-copy a DarovTask_Result record into an initialised one.
/**
 * \param[in] input the record to copy from
 * \param[out] output an initialised record whose members are replaced
 * \return true on success; false if either pointer is null (nothing is
 *   changed) or an allocation failed (output is partly updated)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_Result__copy(
  const quorvel__action__DarovTask_Result * input,
  quorvel__action__DarovTask_Result * output);

/// Initialise caller-provided storage as a sequence of `size` DarovTask_Result records.
/**
 * The storage must hold no block; a size of 0 allocates nothing.
 * \param[out] array the storage to initialise
 * \param[in] size the number of elements (0: no block)
 * \return true on success; false if array is null or an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_Result__Sequence__init(
  quorvel__action__DarovTask_Result__Sequence * array,
  size_t size);

/// Finalise a DarovTask_Result sequence: its elements, spares included, and its block.
/**
 * Afterwards the sequence is empty (no block) and may be finalised or
 * initialised again. A record whose `data`, `size` and `capacity`
 * contradict each other stops the process with a failed assertion.
 * \param[inout] array an initialised sequence, or null (nothing happens)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_Result__Sequence__fini(
  quorvel__action__DarovTask_Result__Sequence * array);

/// Allocate and initialise a sequence of `size` DarovTask_Result records on the heap.
/**
 * \param[in] size the number of elements
 * \return the new sequence, to be released with its __Sequence__destroy(), or
 *   null if an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
quorvel__action__DarovTask_Result__Sequence *
quorvel__action__DarovTask_Result__Sequence__create(size_t size);

/// Finalise and free a sequence obtained from its __Sequence__create().
/**
 * \param[in] array the sequence, or null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_Result__Sequence__destroy(
  quorvel__action__DarovTask_Result__Sequence * array);

/// Whether two DarovTask_Result sequences have equal sizes and elements (spares aside).
/**
 * \param[in] lhs an initialised sequence
 * \param[in] rhs an initialised sequence
 * \return true if equal; false if not or if either pointer is null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_Result__Sequence__are_equal(
  const quorvel__action__DarovTask_Result__Sequence * lhs,
  const quorvel__action__DarovTask_Result__Sequence * rhs);

/// Deep-copy a DarovTask_Result sequence into an initialised one.
/**
 * The destination's block grows to exactly the source's size when it is
 * smaller, and never shrinks: elements beyond the new size stay as spares.
 * \param[in] input the sequence to copy from
 * \param[out] output an initialised sequence whose content is replaced
 * \return true on success; false if either pointer is null or an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_Result__Sequence__copy(
  const quorvel__action__DarovTask_Result__Sequence * input,
  quorvel__action__DarovTask_Result__Sequence * output);

// DarovTask_Feedback

/// Initialise caller-provided storage as a DarovTask_Feedback record.
/**
 * Texts and sequences start empty; numbers and flags are left as they are.
 * Must not be called on a record that is already initialised.
 * \param[out] msg the storage to initialise
 * \return true on success; false if msg is null or an allocation failed, in
 *   which case the record holds no resources
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_Feedback__init(quorvel__action__DarovTask_Feedback * msg);

/// Release what a DarovTask_Feedback record owns; the storage stays the caller's.
/**
 * \param[inout] msg an initialised record, or null (nothing happens)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_Feedback__fini(quorvel__action__DarovTask_Feedback * msg);

/// Allocate a zero-filled, initialised DarovTask_Feedback record on the heap.
/**
 * \return the new record, to be released with its __destroy(), or null if
 *   an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
quorvel__action__DarovTask_Feedback *
quorvel__action__DarovTask_Feedback__create(void);

/// Finalise and free a record obtained from its __create().
/**
 * \param[in] msg the record, or null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_Feedback__destroy(quorvel__action__DarovTask_Feedback * msg);

/// Whether two DarovTask_Feedback records are equal, member by member.
/**
 * \param[in] lhs an initialised record
 * \param[in] rhs an initialised record
 * \return true if every member is equal; false if not or if either pointer is null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_Feedback__are_equal(
  const quorvel__action__DarovTask_Feedback * lhs,
  const quorvel__action__DarovTask_Feedback * rhs);

/// Deep-copy a DarovTask_Feedback record into an initialised one.
/**
 * \param[in] input the record to copy from
 * \param[out] output an initialised record whose members are replaced
 * \return true on success; false if either pointer is null (nothing is
 *   changed) or an allocation failed (output is partly updated)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_Feedback__copy(
  const quorvel__action__DarovTask_Feedback * input,
  quorvel__action__DarovTask_Feedback * output);

/// Initialise caller-provided storage as a sequence of `size` DarovTask_Feedback records.
/**
 * The storage must hold no block; a size of 0 allocates nothing.
 * \param[out] array the storage to initialise
 * \param[in] size the number of elements (0: no block)
 * \return true on success; false if array is null or an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_Feedback__Sequence__init(
  quorvel__action__DarovTask_Feedback__Sequence * array,
  size_t size);

/// Finalise a DarovTask_Feedback sequence: its elements, spares included, and its block.
/**
 * Afterwards the sequence is empty (no block) and may be finalised or
 * initialised again. A record whose `data`, `size` and `capacity`
 * contradict each other stops the process with a failed assertion.
 * \param[inout] array an initialised sequence, or null (nothing happens)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_Feedback__Sequence__fini(
  quorvel__action__DarovTask_Feedback__Sequence * array);

/// Allocate and initialise a sequence of `size` DarovTask_Feedback records on the heap.
/**
 * \param[in] size the number of elements
 * \return the new sequence, to be released with its __Sequence__destroy(), or
 *   null if an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
quorvel__action__DarovTask_Feedback__Sequence *
quorvel__action__DarovTask_Feedback__Sequence__create(size_t size);

/// Finalise and free a sequence obtained from its __Sequence__create().
/**
 * \param[in] array the sequence, or null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_Feedback__Sequence__destroy(
  quorvel__action__DarovTask_Feedback__Sequence * array);

/// Whether two DarovTask_Feedback sequences have equal sizes and elements (spares aside).
/**
 * \param[in] lhs an initialised sequence
 * \param[in] rhs an initialised sequence
 * \return true if equal; false if not or if either pointer is null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_Feedback__Sequence__are_equal(
  const quorvel__action__DarovTask_Feedback__Sequence * lhs,
  const quorvel__action__DarovTask_Feedback__Sequence * rhs);

/// Deep-copy a DarovTask_Feedback sequence into an initialised one.
/**
 * The destination's block grows to exactly the source's size when it is
 * smaller, and never shrinks: elements beyond the new size stay as spares.
 * \param[in] input the sequence to copy from
 * \param[out] output an initialised sequence whose content is replaced
 * \return true on success; false if either pointer is null or an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_Feedback__Sequence__copy(
  const quorvel__action__DarovTask_Feedback__Sequence * input,
  quorvel__action__DarovTask_Feedback__Sequence * output);

// DarovTask_SendGoal_Request

/// Initialise caller-provided storage as a DarovTask_SendGoal_Request record.
/**
 * Texts and sequences start empty; numbers and flags are left as they are.
 * Must not be called on a record that is already initialised.
 * \param[out] msg the storage to initialise
 * \return true on success; false if msg is null or an allocation failed, in
 *   which case the record holds no resources
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_SendGoal_Request__init(
  quorvel__action__DarovTask_SendGoal_Request * msg);

/// Release what a DarovTask_SendGoal_Request record owns; the storage stays the caller's.
/**
 * \param[inout] msg an initialised record, or null (nothing happens)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_SendGoal_Request__fini(
  quorvel__action__DarovTask_SendGoal_Request * msg);

/// Allocate a zero-filled, initialised DarovTask_SendGoal_Request record on the heap.
/**
 * \return the new record, to be released with its __destroy(), or null if
 *   an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
quorvel__action__DarovTask_SendGoal_Request *
quorvel__action__DarovTask_SendGoal_Request__create(void);

/// Finalise and free a record obtained from its __create().
/**
 * \param[in] msg the record, or null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_SendGoal_Request__destroy(
  quorvel__action__DarovTask_SendGoal_Request * msg);

/// Whether two DarovTask_SendGoal_Request records are equal, member by member.
/**
 * \param[in] lhs an initialised record
 * \param[in] rhs an initialised record
 * \return true if every member is equal; false if not or if either pointer is null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_SendGoal_Request__are_equal(
  const quorvel__action__DarovTask_SendGoal_Request * lhs,
  const quorvel__action__DarovTask_SendGoal_Request * rhs);

/// Deep-copy a DarovTask_SendGoal_Request record into an initialised one.
/**
 * \param[in] input the record to copy from
 * \param[out] output an initialised record whose members are replaced
 * \return true on success; false if either pointer is null (nothing is
 *   changed) or an allocation failed (output is partly updated)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_SendGoal_Request__copy(
  const quorvel__action__DarovTask_SendGoal_Request * input,
  quorvel__action__DarovTask_SendGoal_Request * output);

/// Initialise caller-provided storage as a sequence of `size` DarovTask_SendGoal_Request records.
/**
 * The storage must hold no block; a size of 0 allocates nothing.
 * \param[out] array the storage to initialise
 * \param[in] size the number of elements (0: no block)
 * \return true on success; false if array is null or an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_SendGoal_Request__Sequence__init(
  quorvel__action__DarovTask_SendGoal_Request__Sequence * array,
  size_t size);

/// Finalise a DarovTask_SendGoal_Request sequence: its elements, spares included, and its block.
/**
 * Afterwards the sequence is empty (no block) and may be finalised or
 * initialised again. A record whose `data`, `size` and `capacity`
 * contradict each other stops the process with a failed assertion.
 * \param[inout] array an initialised sequence, or null (nothing happens)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_SendGoal_Request__Sequence__fini(
  quorvel__action__DarovTask_SendGoal_Request__Sequence * array);

/// Allocate and initialise a sequence of `size` DarovTask_SendGoal_Request records on the heap.
/**
 * \param[in] size the number of elements
 * \return the new sequence, to be released with its __Sequence__destroy(), or
 *   null if an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
quorvel__action__DarovTask_SendGoal_Request__Sequence *
quorvel__action__DarovTask_SendGoal_Request__Sequence__create(size_t size);

/// Finalise and free a sequence obtained from its __Sequence__create().
/**
 * \param[in] array the sequence, or null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_SendGoal_Request__Sequence__destroy(
  quorvel__action__DarovTask_SendGoal_Request__Sequence * array);

/// Whether two DarovTask_SendGoal_Request sequences have equal sizes and elements (spares aside).
/**
 * \param[in] lhs an initialised sequence
 * \param[in] rhs an initialised sequence
 * \return true if equal; false if not or if either pointer is null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_SendGoal_Request__Sequence__are_equal(
  const quorvel__action__DarovTask_SendGoal_Request__Sequence * lhs,
  const quorvel__action__DarovTask_SendGoal_Request__Sequence * rhs);

/// Deep-copy a DarovTask_SendGoal_Request sequence into an initialised one.
/**
 * The destination's block grows to exactly the source's size when it is
 * smaller, and never shrinks: elements beyond the new size stay as spares.
 * \param[in] input the sequence to copy from
 * \param[out] output an initialised sequence whose content is replaced
 * \return true on success; false if either pointer is null or an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_SendGoal_Request__Sequence__copy(
  const quorvel__action__DarovTask_SendGoal_Request__Sequence * input,
  quorvel__action__DarovTask_SendGoal_Request__Sequence * output);

// DarovTask_SendGoal_Response

/// Initialise caller-provided storage as a DarovTask_SendGoal_Response record.
/**
 * Texts and sequences start empty; numbers and flags are left as they are.
 * Must not be called on a record that is already initialised.
 * \param[out] msg the storage to initialise
 * \return true on success; false if msg is null or an allocation failed, in
 *   which case the record holds no resources
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_SendGoal_Response__init(
  quorvel__action__DarovTask_SendGoal_Response * msg);

/// Release what a DarovTask_SendGoal_Response record owns; the storage stays the caller's.
/**
 * \param[inout] msg an initialised record, or null (nothing happens)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_SendGoal_Response__fini(
  quorvel__action__DarovTask_SendGoal_Response * msg);

/// Allocate a zero-filled, initialised DarovTask_SendGoal_Response record on the heap.
/**
 * \return the new record, to be released with its __destroy(), or null if
 *   an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
quorvel__action__DarovTask_SendGoal_Response *
quorvel__action__DarovTask_SendGoal_Response__create(void);

/// Finalise and free a record obtained from its __create().
/**
 * \param[in] msg the record, or null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_SendGoal_Response__destroy(
  quorvel__action__DarovTask_SendGoal_Response * msg);

/// Whether two DarovTask_SendGoal_Response records are equal, member by member.
/**
 * \param[in] lhs an initialised record
 * \param[in] rhs an initialised record
 * \return true if every member is equal; false if not or if either pointer is null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_SendGoal_Response__are_equal(
  const quorvel__action__DarovTask_SendGoal_Response * lhs,
  const quorvel__action__DarovTask_SendGoal_Response * rhs);

/// Deep-copy a DarovTask_SendGoal_Response record into an initialised one.
/**
 * \param[in] input the record to copy from
 * \param[out] output an initialised record whose members are replaced
 * \return true on success; false if either pointer is null (nothing is
 *   changed) or an allocation failed (output is partly updated)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_SendGoal_Response__copy(
  const quorvel__action__DarovTask_SendGoal_Response * input,
  quorvel__action__DarovTask_SendGoal_Response * output);

/// Initialise caller-provided storage as a sequence of `size` DarovTask_SendGoal_Response records.
/**
 * The storage must hold no block; a size of 0 allocates nothing.
 * \param[out] array the storage to initialise
 * \param[in] size the number of elements (0: no block)
 * \return true on success; false if array is null or an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_SendGoal_Response__Sequence__init(
  quorvel__action__DarovTask_SendGoal_Response__Sequence * array,
  size_t size);

/// Finalise a DarovTask_SendGoal_Response sequence: its elements, spares included, and its block.
/**
 * Afterwards the sequence is empty (no block) and may be finalised or
 * initialised again. A record whose `data`, `size` and `capacity`
 * contradict each other stops the process with a failed assertion.
 * \param[inout] array an initialised sequence, or null (nothing happens)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_SendGoal_Response__Sequence__fini(
  quorvel__action__DarovTask_SendGoal_Response__Sequence * array);

/// Allocate and initialise a sequence of `size` DarovTask_SendGoal_Response records on the heap.
/**
 * \param[in] size the number of elements
 * \return the new sequence, to be released with its __Sequence__destroy(), or
 *   null if an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
quorvel__action__DarovTask_SendGoal_Response__Sequence *
quorvel__action__DarovTask_SendGoal_Response__Sequence__create(size_t size);

/// Finalise and free a sequence obtained from its __Sequence__create().
/**
 * \param[in] array the sequence, or null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_SendGoal_Response__Sequence__destroy(
  quorvel__action__DarovTask_SendGoal_Response__Sequence * array);

/// Whether two DarovTask_SendGoal_Response sequences have equal sizes and elements (spares aside).
/**
 * \param[in] lhs an initialised sequence
 * \param[in] rhs an initialised sequence
 * \return true if equal; false if not or if either pointer is null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_SendGoal_Response__Sequence__are_equal(
  const quorvel__action__DarovTask_SendGoal_Response__Sequence * lhs,
  const quorvel__action__DarovTask_SendGoal_Response__Sequence * rhs);

/// Deep-copy a DarovTask_SendGoal_Response sequence into an initialised one.
/**
 * The destination's block grows to exactly the source's size when it is
 * smaller, and never shrinks: elements beyond the new size stay as spares.
 * \param[in] input the sequence to copy from
 * \param[out] output an initialised sequence whose content is replaced
 * \return true on success; false if either pointer is null or an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_SendGoal_Response__Sequence__copy(
  const quorvel__action__DarovTask_SendGoal_Response__Sequence * input,
  quorvel__action__DarovTask_SendGoal_Response__Sequence * output);

// DarovTask_GetResult_Request

/// Initialise caller-provided storage as a DarovTask_GetResult_Request record.
/**
 * Texts and sequences start empty; numbers and flags are left as they are.
 * Must not be called on a record that is already initialised.
 * \param[out] msg the storage to initialise
 * \return true on success; false if msg is null or an allocation failed, in
 *   which case the record holds no resources
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_GetResult_Request__init(
  quorvel__action__DarovTask_GetResult_Request * msg);

/// Release what a DarovTask_GetResult_Request record owns; the storage stays the caller's.
/**
 * \param[inout] msg an initialised record, or null (nothing happens)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_GetResult_Request__fini(
  quorvel__action__DarovTask_GetResult_Request * msg);

/// Allocate a zero-filled, initialised DarovTask_GetResult_Request record on the heap.
/**
 * \return the new record, to be released with its __destroy(), or null if
 *   an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
quorvel__action__DarovTask_GetResult_Request *
quorvel__action__DarovTask_GetResult_Request__create(void);

/// Finalise and free a record obtained from its __create().
/**
 * \param[in] msg the record, or null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_GetResult_Request__destroy(
  quorvel__action__DarovTask_GetResult_Request * msg);

/// Whether two DarovTask_GetResult_Request records are equal, member by member.
/**
 * \param[in] lhs an initialised record
 * \param[in] rhs an initialised record
 * \return true if every member is equal; false if not or if either pointer is null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_GetResult_Request__are_equal(
  const quorvel__action__DarovTask_GetResult_Request * lhs,
  const quorvel__action__DarovTask_GetResult_Request * rhs);

/// Deep-copy a DarovTask_GetResult_Request record into an initialised one.
/**
 * \param[in] input the record to copy from
 * \param[out] output an initialised record whose members are replaced
 * \return true on success; false if either pointer is null (nothing is
 *   changed) or an allocation failed (output is partly updated)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_GetResult_Request__copy(
  const quorvel__action__DarovTask_GetResult_Request * input,
  quorvel__action__DarovTask_GetResult_Request * output);

/// Initialise caller-provided storage as a sequence of `size` DarovTask_GetResult_Request records.
/**
 * The storage must hold no block; a size of 0 allocates nothing.
 * \param[out] array the storage to initialise
 * \param[in] size the number of elements (0: no block)
 * \return true on success; false if array is null or an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_GetResult_Request__Sequence__init(
  quorvel__action__DarovTask_GetResult_Request__Sequence * array,
  size_t size);

/// Finalise a DarovTask_GetResult_Request sequence: its elements, spares included, and its block.
/**
 * Afterwards the sequence is empty (no block) and may be finalised or
 * initialised again. A record whose `data`, `size` and `capacity`
 * contradict each other stops the process with a failed assertion.
 * \param[inout] array an initialised sequence, or null (nothing happens)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_GetResult_Request__Sequence__fini(
  quorvel__action__DarovTask_GetResult_Request__Sequence * array);

/// Allocate and initialise a sequence of `size` DarovTask_GetResult_Request records on the heap.
/**
 * \param[in] size the number of elements
 * \return the new sequence, to be released with its __Sequence__destroy(), or
 *   null if an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
quorvel__action__DarovTask_GetResult_Request__Sequence *
quorvel__action__DarovTask_GetResult_Request__Sequence__create(size_t size);

/// Finalise and free a sequence obtained from its __Sequence__create().
/**
 * \param[in] array the sequence, or null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_GetResult_Request__Sequence__destroy(
  quorvel__action__DarovTask_GetResult_Request__Sequence * array);

/// Whether two DarovTask_GetResult_Request sequences have equal sizes and elements (spares aside).
/**
 * \param[in] lhs an initialised sequence
 * \param[in] rhs an initialised sequence
 * \return true if equal; false if not or if either pointer is null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_GetResult_Request__Sequence__are_equal(
  const quorvel__action__DarovTask_GetResult_Request__Sequence * lhs,
  const quorvel__action__DarovTask_GetResult_Request__Sequence * rhs);

/// Deep-copy a DarovTask_GetResult_Request sequence into an initialised one.
/**
 * The destination's block grows to exactly the source's size when it is
 * smaller, and never shrinks: elements beyond the new size stay as spares.
 * \param[in] input the sequence to copy from
 * \param[out] output an initialised sequence whose content is replaced
 * \return true on success; false if either pointer is null or an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_GetResult_Request__Sequence__copy(
  const quorvel__action__DarovTask_GetResult_Request__Sequence * input,
  quorvel__action__DarovTask_GetResult_Request__Sequence * output);

// DarovTask_GetResult_Response

/// Initialise caller-provided storage as a DarovTask_GetResult_Response record.
/**
 * Texts and sequences start empty; numbers and flags are left as they are.
 * Must not be called on a record that is already initialised.
 * \param[out] msg the storage to initialise
 * \return true on success; false if msg is null or an allocation failed, in
 *   which case the record holds no resources
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_GetResult_Response__init(
  quorvel__action__DarovTask_GetResult_Response * msg);

/// Release what a DarovTask_GetResult_Response record owns; the storage stays the caller's.
/**
 * \param[inout] msg an initialised record, or null (nothing happens)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_GetResult_Response__fini(
  quorvel__action__DarovTask_GetResult_Response * msg);

/// Allocate a zero-filled, initialised DarovTask_GetResult_Response record on the heap.
/**
 * \return the new record, to be released with its __destroy(), or null if
 *   an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
quorvel__action__DarovTask_GetResult_Response *
quorvel__action__DarovTask_GetResult_Response__create(void);

/// Finalise and free a record obtained from its __create().
/**
 * \param[in] msg the record, or null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_GetResult_Response__destroy(
  quorvel__action__DarovTask_GetResult_Response * msg);

/// Whether two DarovTask_GetResult_Response records are equal, member by member.
/**
 * \param[in] lhs an initialised record
 * \param[in] rhs an initialised record
 * \return true if every member is equal; false if not or if either pointer is null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_GetResult_Response__are_equal(
  const quorvel__action__DarovTask_GetResult_Response * lhs,
  const quorvel__action__DarovTask_GetResult_Response * rhs);

/// Deep-copy a DarovTask_GetResult_Response record into an initialised one.
/**
 * \param[in] input the record to copy from
 * \param[out] output an initialised record whose members are replaced
 * \return true on success; false if either pointer is null (nothing is
 *   changed) or an allocation failed (output is partly updated)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_GetResult_Response__copy(
  const quorvel__action__DarovTask_GetResult_Response * input,
  quorvel__action__DarovTask_GetResult_Response * output);

/// Initialise caller-provided storage as a sequence of `size` DarovTask_GetResult_Response records.
/**
 * The storage must hold no block; a size of 0 allocates nothing.
 * \param[out] array the storage to initialise
 * \param[in] size the number of elements (0: no block)
 * \return true on success; false if array is null or an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_GetResult_Response__Sequence__init(
  quorvel__action__DarovTask_GetResult_Response__Sequence * array,
  size_t size);

/// Finalise a DarovTask_GetResult_Response sequence: its elements, spares included, and its block.
/**
 * Afterwards the sequence is empty (no block) and may be finalised or
 * initialised again. A record whose `data`, `size` and `capacity`
 * contradict each other stops the process with a failed assertion.
 * \param[inout] array an initialised sequence, or null (nothing happens)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_GetResult_Response__Sequence__fini(
  quorvel__action__DarovTask_GetResult_Response__Sequence * array);

/// Allocate and initialise a sequence of `size` DarovTask_GetResult_Response records on the heap.
/**
 * \param[in] size the number of elements
 * \return the new sequence, to be released with its __Sequence__destroy(), or
 *   null if an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
quorvel__action__DarovTask_GetResult_Response__Sequence *
quorvel__action__DarovTask_GetResult_Response__Sequence__create(size_t size);

/// Finalise and free a sequence obtained from its __Sequence__create().
/**
 * \param[in] array the sequence, or null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_GetResult_Response__Sequence__destroy(
  quorvel__action__DarovTask_GetResult_Response__Sequence * array);

/// Whether two DarovTask_GetResult_Response sequences have equal sizes and elements (spares aside).
/**
 * \param[in] lhs an initialised sequence
 * \param[in] rhs an initialised sequence
 * \return true if equal; false if not or if either pointer is null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_GetResult_Response__Sequence__are_equal(
  const quorvel__action__DarovTask_GetResult_Response__Sequence * lhs,
  const quorvel__action__DarovTask_GetResult_Response__Sequence * rhs);

/// Deep-copy a DarovTask_GetResult_Response sequence into an initialised one.
/**
 * The destination's block grows to exactly the source's size when it is
 * smaller, and never shrinks: elements beyond the new size stay as spares.
 * \param[in] input the sequence to copy from
 * \param[out] output an initialised sequence whose content is replaced
 * \return true on success; false if either pointer is null or an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_GetResult_Response__Sequence__copy(
  const quorvel__action__DarovTask_GetResult_Response__Sequence * input,
  quorvel__action__DarovTask_GetResult_Response__Sequence * output);

// DarovTask_FeedbackMessage

/// Initialise caller-provided storage as a DarovTask_FeedbackMessage record.
/**
 * Texts and sequences start empty; numbers and flags are left as they are.
 * Must not be called on a record that is already initialised.
 * \param[out] msg the storage to initialise
 * \return true on success; false if msg is null or an allocation failed, in
 *   which case the record holds no resources
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_FeedbackMessage__init(quorvel__action__DarovTask_FeedbackMessage * msg);

/// Release what a DarovTask_FeedbackMessage record owns; the storage stays the caller's.
/**
 * \param[inout] msg an initialised record, or null (nothing happens)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_FeedbackMessage__fini(quorvel__action__DarovTask_FeedbackMessage * msg);

/// Allocate a zero-filled, initialised DarovTask_FeedbackMessage record on the heap.
/**
 * \return the new record, to be released with its __destroy(), or null if
 *   an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
quorvel__action__DarovTask_FeedbackMessage *
quorvel__action__DarovTask_FeedbackMessage__create(void);

/// Finalise and free a record obtained from its __create().
/**
 * \param[in] msg the record, or null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_FeedbackMessage__destroy(
  quorvel__action__DarovTask_FeedbackMessage * msg);

/// Whether two DarovTask_FeedbackMessage records are equal, member by member.
/**
 * \param[in] lhs an initialised record
 * \param[in] rhs an initialised record
 * \return true if every member is equal; false if not or if either pointer is null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_FeedbackMessage__are_equal(
  const quorvel__action__DarovTask_FeedbackMessage * lhs,
  const quorvel__action__DarovTask_FeedbackMessage * rhs);

/// Deep-copy a DarovTask_FeedbackMessage record into an initialised one.
/**
 * \param[in] input the record to copy from
 * \param[out] output an initialised record whose members are replaced
 * \return true on success; false if either pointer is null (nothing is
 *   changed) or an allocation failed (output is partly updated)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_FeedbackMessage__copy(
  const quorvel__action__DarovTask_FeedbackMessage * input,
  quorvel__action__DarovTask_FeedbackMessage * output);

/// Initialise caller-provided storage as a sequence of `size` DarovTask_FeedbackMessage records.
/**
 * The storage must hold no block; a size of 0 allocates nothing.
 * \param[out] array the storage to initialise
 * \param[in] size the number of elements (0: no block)
 * \return true on success; false if array is null or an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_FeedbackMessage__Sequence__init(
  quorvel__action__DarovTask_FeedbackMessage__Sequence * array,
  size_t size);

/// Finalise a DarovTask_FeedbackMessage sequence: its elements, spares included, and its block.
/**
 * Afterwards the sequence is empty (no block) and may be finalised or
 * initialised again. A record whose `data`, `size` and `capacity`
 * contradict each other stops the process with a failed assertion.
 * \param[inout] array an initialised sequence, or null (nothing happens)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_FeedbackMessage__Sequence__fini(
  quorvel__action__DarovTask_FeedbackMessage__Sequence * array);

/// Allocate and initialise a sequence of `size` DarovTask_FeedbackMessage records on the heap.
/**
 * \param[in] size the number of elements
 * \return the new sequence, to be released with its __Sequence__destroy(), or
 *   null if an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
quorvel__action__DarovTask_FeedbackMessage__Sequence *
quorvel__action__DarovTask_FeedbackMessage__Sequence__create(size_t size);

/// Finalise and free a sequence obtained from its __Sequence__create().
/**
 * \param[in] array the sequence, or null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_FeedbackMessage__Sequence__destroy(
  quorvel__action__DarovTask_FeedbackMessage__Sequence * array);

/// Whether two DarovTask_FeedbackMessage sequences have equal sizes and elements (spares aside).
/**
 * \param[in] lhs an initialised sequence
 * \param[in] rhs an initialised sequence
 * \return true if equal; false if not or if either pointer is null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_FeedbackMessage__Sequence__are_equal(
  const quorvel__action__DarovTask_FeedbackMessage__Sequence * lhs,
  const quorvel__action__DarovTask_FeedbackMessage__Sequence * rhs);

/// Deep-copy a DarovTask_FeedbackMessage sequence into an initialised one.
/**
 * The destination's block grows to exactly the source's size when it is
 * smaller, and never shrinks: elements beyond the new size stay as spares.
 * \param[in] input the sequence to copy from
 * \param[out] output an initialised sequence whose content is replaced
 * \return true on success; false if either pointer is null or an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_FeedbackMessage__Sequence__copy(
  const quorvel__action__DarovTask_FeedbackMessage__Sequence * input,
  quorvel__action__DarovTask_FeedbackMessage__Sequence * output);

#ifdef __cplusplus
}
#endif

#endif  // QUORVEL__ACTION__DETAIL__DAROV_TASK__FUNCTIONS_H_
