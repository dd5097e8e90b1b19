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

#ifdef __cplusplus
extern "C"
{
#endif

// DarovTask_Goal

/// Initialise caller-provided storage as a quorvel__action__DarovTask_Goal.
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

/// Release what a quorvel__action__DarovTask_Goal owns; the storage stays the caller's.
/**
 * \param[inout] msg an initialised record, or null (nothing happens)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_Goal__fini(quorvel__action__DarovTask_Goal * msg);

/// Allocate a zero-filled, initialised quorvel__action__DarovTask_Goal on the heap.
/**
 * \return the new record, to be released with quorvel__action__DarovTask_Goal__destroy(),
 *   or null if an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
quorvel__action__DarovTask_Goal *
quorvel__action__DarovTask_Goal__create(void);

/// Finalise and free a record obtained from quorvel__action__DarovTask_Goal__create().
/**
 * \param[in] msg the record, or null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_Goal__destroy(quorvel__action__DarovTask_Goal * msg);

/// Whether two quorvel__action__DarovTask_Goal records are equal, member by member.
/**
 * \param[in] lhs an initialised record
 * \param[in] rhs an initialised record
 * \return true if every member is equal; false if not or if either pointer is null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_Goal__are_equal(const quorvel__action__DarovTask_Goal * lhs, const quorvel__action__DarovTask_Goal * rhs);

/// Deep-copy a quorvel__action__DarovTask_Goal into an initialised record.
/**
 * \param[in] input the record to copy from
 * \param[out] output an initialised record whose members are replaced
 * \return true on success; false if either pointer is null (nothing is
 *   changed) or an allocation failed (output is partly updated)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_Goal__copy(const quorvel__action__DarovTask_Goal * input, quorvel__action__DarovTask_Goal * output);

/// Initialise caller-provided storage as a quorvel__action__DarovTask_Goal__Sequence of `size` initialised records.
/**
 * \param[out] array the storage to initialise
 * \param[in] size the number of elements (0: no block)
 * \return true on success; false if array is null or an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_Goal__Sequence__init(quorvel__action__DarovTask_Goal__Sequence * array, size_t size);

/// Finalise every element of a quorvel__action__DarovTask_Goal__Sequence and free its block.
/**
 * \param[inout] array an initialised sequence, or null (nothing happens)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_Goal__Sequence__fini(quorvel__action__DarovTask_Goal__Sequence * array);

/// Allocate and initialise a quorvel__action__DarovTask_Goal__Sequence of `size` records on the heap.
/**
 * \param[in] size the number of elements
 * \return the new sequence, to be released with quorvel__action__DarovTask_Goal__Sequence__destroy(),
 *   or null if an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
quorvel__action__DarovTask_Goal__Sequence *
quorvel__action__DarovTask_Goal__Sequence__create(size_t size);

/// Finalise and free a sequence obtained from quorvel__action__DarovTask_Goal__Sequence__create().
/**
 * \param[in] array the sequence, or null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_Goal__Sequence__destroy(quorvel__action__DarovTask_Goal__Sequence * array);

/// Whether two quorvel__action__DarovTask_Goal__Sequence have the same size and equal elements.
/**
 * \param[in] lhs an initialised sequence
 * \param[in] rhs an initialised sequence
 * \return true if equal; false if not or if either pointer is null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_Goal__Sequence__are_equal(const quorvel__action__DarovTask_Goal__Sequence * lhs, const quorvel__action__DarovTask_Goal__Sequence * rhs);

/// Deep-copy a quorvel__action__DarovTask_Goal__Sequence into an initialised sequence, growing its block if needed.
/**
 * \param[in] input the sequence to copy from
 * \param[out] output an initialised sequence whose content is replaced
 * \return true on success; false if either pointer is null or an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_Goal__Sequence__copy(const quorvel__action__DarovTask_Goal__Sequence * input, quorvel__action__DarovTask_Goal__Sequence * output);

// DarovTask_Result

/// Initialise caller-provided storage as a quorvel__action__DarovTask_Result.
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

/// Release what a quorvel__action__DarovTask_Result owns; the storage stays the caller's.
/**
 * \param[inout] msg an initialised record, or null (nothing happens)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_Result__fini(quorvel__action__DarovTask_Result * msg);

/// Allocate a zero-filled, initialised quorvel__action__DarovTask_Result on the heap.
/**
 * \return the new record, to be released with quorvel__action__DarovTask_Result__destroy(),
 *   or null if an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
quorvel__action__DarovTask_Result *
quorvel__action__DarovTask_Result__create(void);

/// Finalise and free a record obtained from quorvel__action__DarovTask_Result__create().
/**
 * \param[in] msg the record, or null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_Result__destroy(quorvel__action__DarovTask_Result * msg);

/// Whether two quorvel__action__DarovTask_Result records are equal, member by member.
/**
 * \param[in] lhs an initialised record
 * \param[in] rhs an initialised record
 * \return true if every member is equal; false if not or if either pointer is null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_Result__are_equal(const quorvel__action__DarovTask_Result * lhs, const quorvel__action__DarovTask_Result * rhs);

/// Deep-copy a quorvel__action__DarovTask_Result into an initialised record.
/**
 * \param[in] input the record to copy from
 * \param[out] output an initialised record whose members are replaced
 * \return true on success; false if either pointer is null (nothing is
 *   changed) or an allocation failed (output is partly updated)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_Result__copy(const quorvel__action__DarovTask_Result * input, quorvel__action__DarovTask_Result * output);

/// Initialise caller-provided storage as a quorvel__action__DarovTask_Result__Sequence of `size` initialised records.
/**
 * \param[out] array the storage to initialise
 * \param[in] size the number of elements (0: no block)
 * \return true on success; false if array is null or an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_Result__Sequence__init(quorvel__action__DarovTask_Result__Sequence * array, size_t size);

/// Finalise every element of a quorvel__action__DarovTask_Result__Sequence and free its block.
/**
 * \param[inout] array an initialised sequence, or null (nothing happens)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_Result__Sequence__fini(quorvel__action__DarovTask_Result__Sequence * array);

/// Allocate and initialise a quorvel__action__DarovTask_Result__Sequence of `size` records on the heap.
/**
 * \param[in] size the number of elements
 * \return the new sequence, to be released with quorvel__action__DarovTask_Result__Sequence__destroy(),
 *   or null if an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
quorvel__action__DarovTask_Result__Sequence *
quorvel__action__DarovTask_Result__Sequence__create(size_t size);

/// Finalise and free a sequence obtained from quorvel__action__DarovTask_Result__Sequence__create().
/**
 * \param[in] array the sequence, or null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_Result__Sequence__destroy(quorvel__action__DarovTask_Result__Sequence * array);

/// Whether two quorvel__action__DarovTask_Result__Sequence have the same size and equal elements.
/**
 * \param[in] lhs an initialised sequence
 * \param[in] rhs an initialised sequence
 * \return true if equal; false if not or if either pointer is null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_Result__Sequence__are_equal(const quorvel__action__DarovTask_Result__Sequence * lhs, const quorvel__action__DarovTask_Result__Sequence * rhs);

/// Deep-copy a quorvel__action__DarovTask_Result__Sequence into an initialised sequence, growing its block if needed.
/**
 * \param[in] input the sequence to copy from
 * \param[out] output an initialised sequence whose content is replaced
 * \return true on success; false if either pointer is null or an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_Result__Sequence__copy(const quorvel__action__DarovTask_Result__Sequence * input, quorvel__action__DarovTask_Result__Sequence * output);

// DarovTask_Feedback

/// Initialise caller-provided storage as a quorvel__action__DarovTask_Feedback.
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

/// Release what a quorvel__action__DarovTask_Feedback owns; the storage stays the caller's.
/**
 * \param[inout] msg an initialised record, or null (nothing happens)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_Feedback__fini(quorvel__action__DarovTask_Feedback * msg);

/// Allocate a zero-filled, initialised quorvel__action__DarovTask_Feedback on the heap.
/**
 * \return the new record, to be released with quorvel__action__DarovTask_Feedback__destroy(),
 *   or null if an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
quorvel__action__DarovTask_Feedback *
quorvel__action__DarovTask_Feedback__create(void);

/// Finalise and free a record obtained from quorvel__action__DarovTask_Feedback__create().
/**
 * \param[in] msg the record, or null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_Feedback__destroy(quorvel__action__DarovTask_Feedback * msg);

/// Whether two quorvel__action__DarovTask_Feedback records are equal, member by member.
/**
 * \param[in] lhs an initialised record
 * \param[in] rhs an initialised record
 * \return true if every member is equal; false if not or if either pointer is null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_Feedback__are_equal(const quorvel__action__DarovTask_Feedback * lhs, const quorvel__action__DarovTask_Feedback * rhs);

/// Deep-copy a quorvel__action__DarovTask_Feedback into an initialised record.
/**
 * \param[in] input the record to copy from
 * \param[out] output an initialised record whose members are replaced
 * \return true on success; false if either pointer is null (nothing is
 *   changed) or an allocation failed (output is partly updated)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_Feedback__copy(const quorvel__action__DarovTask_Feedback * input, quorvel__action__DarovTask_Feedback * output);

/// Initialise caller-provided storage as a quorvel__action__DarovTask_Feedback__Sequence of `size` initialised records.
/**
 * \param[out] array the storage to initialise
 * \param[in] size the number of elements (0: no block)
 * \return true on success; false if array is null or an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_Feedback__Sequence__init(quorvel__action__DarovTask_Feedback__Sequence * array, size_t size);

/// Finalise every element of a quorvel__action__DarovTask_Feedback__Sequence and free its block.
/**
 * \param[inout] array an initialised sequence, or null (nothing happens)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_Feedback__Sequence__fini(quorvel__action__DarovTask_Feedback__Sequence * array);

/// Allocate and initialise a quorvel__action__DarovTask_Feedback__Sequence of `size` records on the heap.
/**
 * \param[in] size the number of elements
 * \return the new sequence, to be released with quorvel__action__DarovTask_Feedback__Sequence__destroy(),
 *   or null if an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
quorvel__action__DarovTask_Feedback__Sequence *
quorvel__action__DarovTask_Feedback__Sequence__create(size_t size);

/// Finalise and free a sequence obtained from quorvel__action__DarovTask_Feedback__Sequence__create().
/**
 * \param[in] array the sequence, or null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_Feedback__Sequence__destroy(quorvel__action__DarovTask_Feedback__Sequence * array);

/// Whether two quorvel__action__DarovTask_Feedback__Sequence have the same size and equal elements.
/**
 * \param[in] lhs an initialised sequence
 * \param[in] rhs an initialised sequence
 * \return true if equal; false if not or if either pointer is null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_Feedback__Sequence__are_equal(const quorvel__action__DarovTask_Feedback__Sequence * lhs, const quorvel__action__DarovTask_Feedback__Sequence * rhs);

/// Deep-copy a quorvel__action__DarovTask_Feedback__Sequence into an initialised sequence, growing its block if needed.
/**
 * \param[in] input the sequence to copy from
 * \param[out] output an initialised sequence whose content is replaced
 * \return true on success; false if either pointer is null or an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_Feedback__Sequence__copy(const quorvel__action__DarovTask_Feedback__Sequence * input, quorvel__action__DarovTask_Feedback__Sequence * output);

// DarovTask_SendGoal_Request

/// Initialise caller-provided storage as a quorvel__action__DarovTask_SendGoal_Request.
/**
 * Texts and sequences start empty; numbers and flags are left as they are.
 * Must not be called on a record that is already initialised.
 * \param[out] msg the storage to initialise
 * \return true on success; false if msg is null or an allocation failed, in
 *   which case the record holds no resources
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_SendGoal_Request__init(quorvel__action__DarovTask_SendGoal_Request * msg);

/// Release what a quorvel__action__DarovTask_SendGoal_Request owns; the storage stays the caller's.
/**
 * \param[inout] msg an initialised record, or null (nothing happens)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_SendGoal_Request__fini(quorvel__action__DarovTask_SendGoal_Request * msg);

/// Allocate a zero-filled, initialised quorvel__action__DarovTask_SendGoal_Request on the heap.
/**
 * \return the new record, to be released with quorvel__action__DarovTask_SendGoal_Request__destroy(),
 *   or null if an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
quorvel__action__DarovTask_SendGoal_Request *
quorvel__action__DarovTask_SendGoal_Request__create(void);

/// Finalise and free a record obtained from quorvel__action__DarovTask_SendGoal_Request__create().
/**
 * \param[in] msg the record, or null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_SendGoal_Request__destroy(quorvel__action__DarovTask_SendGoal_Request * msg);

/// Whether two quorvel__action__DarovTask_SendGoal_Request records are equal, member by member.
/**
 * \param[in] lhs an initialised record
 * \param[in] rhs an initialised record
 * \return true if every member is equal; false if not or if either pointer is null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_SendGoal_Request__are_equal(const quorvel__action__DarovTask_SendGoal_Request * lhs, const quorvel__action__DarovTask_SendGoal_Request * rhs);

/// Deep-copy a quorvel__action__DarovTask_SendGoal_Request into an initialised record.
/**
 * \param[in] input the record to copy from
 * \param[out] output an initialised record whose members are replaced
 * \return true on success; false if either pointer is null (nothing is
 *   changed) or an allocation failed (output is partly updated)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_SendGoal_Request__copy(const quorvel__action__DarovTask_SendGoal_Request * input, quorvel__action__DarovTask_SendGoal_Request * output);

/// Initialise caller-provided storage as a quorvel__action__DarovTask_SendGoal_Request__Sequence of `size` initialised records.
/**
 * \param[out] array the storage to initialise
 * \param[in] size the number of elements (0: no block)
 * \return true on success; false if array is null or an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_SendGoal_Request__Sequence__init(quorvel__action__DarovTask_SendGoal_Request__Sequence * array, size_t size);

/// Finalise every element of a quorvel__action__DarovTask_SendGoal_Request__Sequence and free its block.
/**
 * \param[inout] array an initialised sequence, or null (nothing happens)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_SendGoal_Request__Sequence__fini(quorvel__action__DarovTask_SendGoal_Request__Sequence * array);

/// Allocate and initialise a quorvel__action__DarovTask_SendGoal_Request__Sequence of `size` records on the heap.
/**
 * \param[in] size the number of elements
 * \return the new sequence, to be released with quorvel__action__DarovTask_SendGoal_Request__Sequence__destroy(),
 *   or null if an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
quorvel__action__DarovTask_SendGoal_Request__Sequence *
quorvel__action__DarovTask_SendGoal_Request__Sequence__create(size_t size);

/// Finalise and free a sequence obtained from quorvel__action__DarovTask_SendGoal_Request__Sequence__create().
/**
 * \param[in] array the sequence, or null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_SendGoal_Request__Sequence__destroy(quorvel__action__DarovTask_SendGoal_Request__Sequence * array);

/// Whether two quorvel__action__DarovTask_SendGoal_Request__Sequence have the same size and equal elements.
/**
 * \param[in] lhs an initialised sequence
 * \param[in] rhs an initialised sequence
 * \return true if equal; false if not or if either pointer is null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_SendGoal_Request__Sequence__are_equal(const quorvel__action__DarovTask_SendGoal_Request__Sequence * lhs, const quorvel__action__DarovTask_SendGoal_Request__Sequence * rhs);

/// Deep-copy a quorvel__action__DarovTask_SendGoal_Request__Sequence into an initialised sequence, growing its block if needed.
/**
 * \param[in] input the sequence to copy from
 * \param[out] output an initialised sequence whose content is replaced
 * \return true on success; false if either pointer is null or an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_SendGoal_Request__Sequence__copy(const quorvel__action__DarovTask_SendGoal_Request__Sequence * input, quorvel__action__DarovTask_SendGoal_Request__Sequence * output);

// DarovTask_SendGoal_Response

/// Initialise caller-provided storage as a quorvel__action__DarovTask_SendGoal_Response.
/**
 * Texts and sequences start empty; numbers and flags are left as they are.
 * Must not be called on a record that is already initialised.
 * \param[out] msg the storage to initialise
 * \return true on success; false if msg is null or an allocation failed, in
 *   which case the record holds no resources
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_SendGoal_Response__init(quorvel__action__DarovTask_SendGoal_Response * msg);

/// Release what a quorvel__action__DarovTask_SendGoal_Response owns; the storage stays the caller's.
/**
 * \param[inout] msg an initialised record, or null (nothing happens)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_SendGoal_Response__fini(quorvel__action__DarovTask_SendGoal_Response * msg);

/// Allocate a zero-filled, initialised quorvel__action__DarovTask_SendGoal_Response on the heap.
/**
 * \return the new record, to be released with quorvel__action__DarovTask_SendGoal_Response__destroy(),
 *   or null if an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
quorvel__action__DarovTask_SendGoal_Response *
quorvel__action__DarovTask_SendGoal_Response__create(void);

/// Finalise and free a record obtained from quorvel__action__DarovTask_SendGoal_Response__create().
/**
 * \param[in] msg the record, or null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_SendGoal_Response__destroy(quorvel__action__DarovTask_SendGoal_Response * msg);

/// Whether two quorvel__action__DarovTask_SendGoal_Response records are equal, member by member.
/**
 * \param[in] lhs an initialised record
 * \param[in] rhs an initialised record
 * \return true if every member is equal; false if not or if either pointer is null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_SendGoal_Response__are_equal(const quorvel__action__DarovTask_SendGoal_Response * lhs, const quorvel__action__DarovTask_SendGoal_Response * rhs);

/// Deep-copy a quorvel__action__DarovTask_SendGoal_Response into an initialised record.
/**
 * \param[in] input the record to copy from
 * \param[out] output an initialised record whose members are replaced
 * \return true on success; false if either pointer is null (nothing is
 *   changed) or an allocation failed (output is partly updated)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_SendGoal_Response__copy(const quorvel__action__DarovTask_SendGoal_Response * input, quorvel__action__DarovTask_SendGoal_Response * output);

/// Initialise caller-provided storage as a quorvel__action__DarovTask_SendGoal_Response__Sequence of `size` initialised records.
/**
 * \param[out] array the storage to initialise
 * \param[in] size the number of elements (0: no block)
 * \return true on success; false if array is null or an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_SendGoal_Response__Sequence__init(quorvel__action__DarovTask_SendGoal_Response__Sequence * array, size_t size);

/// Finalise every element of a quorvel__action__DarovTask_SendGoal_Response__Sequence and free its block.
/**
 * \param[inout] array an initialised sequence, or null (nothing happens)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_SendGoal_Response__Sequence__fini(quorvel__action__DarovTask_SendGoal_Response__Sequence * array);

/// Allocate and initialise a quorvel__action__DarovTask_SendGoal_Response__Sequence of `size` records on the heap.
/**
 * \param[in] size the number of elements
 * \return the new sequence, to be released with quorvel__action__DarovTask_SendGoal_Response__Sequence__destroy(),
 *   or null if an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
quorvel__action__DarovTask_SendGoal_Response__Sequence *
quorvel__action__DarovTask_SendGoal_Response__Sequence__create(size_t size);

/// Finalise and free a sequence obtained from quorvel__action__DarovTask_SendGoal_Response__Sequence__create().
/**
 * \param[in] array the sequence, or null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_SendGoal_Response__Sequence__destroy(quorvel__action__DarovTask_SendGoal_Response__Sequence * array);

/// Whether two quorvel__action__DarovTask_SendGoal_Response__Sequence have the same size and equal elements.
/**
 * \param[in] lhs an initialised sequence
 * \param[in] rhs an initialised sequence
 * \return true if equal; false if not or if either pointer is null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_SendGoal_Response__Sequence__are_equal(const quorvel__action__DarovTask_SendGoal_Response__Sequence * lhs, const quorvel__action__DarovTask_SendGoal_Response__Sequence * rhs);

/// Deep-copy a quorvel__action__DarovTask_SendGoal_Response__Sequence into an initialised sequence, growing its block if needed.
/**
 * \param[in] input the sequence to copy from
 * \param[out] output an initialised sequence whose content is replaced
 * \return true on success; false if either pointer is null or an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_SendGoal_Response__Sequence__copy(const quorvel__action__DarovTask_SendGoal_Response__Sequence * input, quorvel__action__DarovTask_SendGoal_Response__Sequence * output);

// DarovTask_GetResult_Request

/// Initialise caller-provided storage as a quorvel__action__DarovTask_GetResult_Request.
/**
 * Texts and sequences start empty; numbers and flags are left as they are.
 * Must not be called on a record that is already initialised.
 * \param[out] msg the storage to initialise
 * \return true on success; false if msg is null or an allocation failed, in
 *   which case the record holds no resources
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_GetResult_Request__init(quorvel__action__DarovTask_GetResult_Request * msg);

/// Release what a quorvel__action__DarovTask_GetResult_Request owns; the storage stays the caller's.
/**
 * \param[inout] msg an initialised record, or null (nothing happens)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_GetResult_Request__fini(quorvel__action__DarovTask_GetResult_Request * msg);

/// Allocate a zero-filled, initialised quorvel__action__DarovTask_GetResult_Request on the heap.
/**
 * \return the new record, to be released with quorvel__action__DarovTask_GetResult_Request__destroy(),
 *   or null if an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
quorvel__action__DarovTask_GetResult_Request *
quorvel__action__DarovTask_GetResult_Request__create(void);

/// Finalise and free a record obtained from quorvel__action__DarovTask_GetResult_Request__create().
/**
 * \param[in] msg the record, or null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_GetResult_Request__destroy(quorvel__action__DarovTask_GetResult_Request * msg);

/// Whether two quorvel__action__DarovTask_GetResult_Request records are equal, member by member.
/**
 * \param[in] lhs an initialised record
 * \param[in] rhs an initialised record
 * \return true if every member is equal; false if not or if either pointer is null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_GetResult_Request__are_equal(const quorvel__action__DarovTask_GetResult_Request * lhs, const quorvel__action__DarovTask_GetResult_Request * rhs);

/// Deep-copy a quorvel__action__DarovTask_GetResult_Request into an initialised record.
/**
 * \param[in] input the record to copy from
 * \param[out] output an initialised record whose members are replaced
 * \return true on success; false if either pointer is null (nothing is
 *   changed) or an allocation failed (output is partly updated)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_GetResult_Request__copy(const quorvel__action__DarovTask_GetResult_Request * input, quorvel__action__DarovTask_GetResult_Request * output);

/// Initialise caller-provided storage as a quorvel__action__DarovTask_GetResult_Request__Sequence of `size` initialised records.
/**
 * \param[out] array the storage to initialise
 * \param[in] size the number of elements (0: no block)
 * \return true on success; false if array is null or an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_GetResult_Request__Sequence__init(quorvel__action__DarovTask_GetResult_Request__Sequence * array, size_t size);

/// Finalise every element of a quorvel__action__DarovTask_GetResult_Request__Sequence and free its block.
/**
 * \param[inout] array an initialised sequence, or null (nothing happens)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_GetResult_Request__Sequence__fini(quorvel__action__DarovTask_GetResult_Request__Sequence * array);

/// Allocate and initialise a quorvel__action__DarovTask_GetResult_Request__Sequence of `size` records on the heap.
/**
 * \param[in] size the number of elements
 * \return the new sequence, to be released with quorvel__action__DarovTask_GetResult_Request__Sequence__destroy(),
 *   or null if an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
quorvel__action__DarovTask_GetResult_Request__Sequence *
quorvel__action__DarovTask_GetResult_Request__Sequence__create(size_t size);

/// Finalise and free a sequence obtained from quorvel__action__DarovTask_GetResult_Request__Sequence__create().
/**
 * \param[in] array the sequence, or null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_GetResult_Request__Sequence__destroy(quorvel__action__DarovTask_GetResult_Request__Sequence * array);

/// Whether two quorvel__action__DarovTask_GetResult_Request__Sequence have the same size and equal elements.
/**
 * \param[in] lhs an initialised sequence
 * \param[in] rhs an initialised sequence
 * \return true if equal; false if not or if either pointer is null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_GetResult_Request__Sequence__are_equal(const quorvel__action__DarovTask_GetResult_Request__Sequence * lhs, const quorvel__action__DarovTask_GetResult_Request__Sequence * rhs);

/// Deep-copy a quorvel__action__DarovTask_GetResult_Request__Sequence into an initialised sequence, growing its block if needed.
/**
 * \param[in] input the sequence to copy from
 * \param[out] output an initialised sequence whose content is replaced
 * \return true on success; false if either pointer is null or an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_GetResult_Request__Sequence__copy(const quorvel__action__DarovTask_GetResult_Request__Sequence * input, quorvel__action__DarovTask_GetResult_Request__Sequence * output);

// DarovTask_GetResult_Response

/// Initialise caller-provided storage as a quorvel__action__DarovTask_GetResult_Response.
/**
 * Texts and sequences start empty; numbers and flags are left as they are.
 * Must not be called on a record that is already initialised.
 * \param[out] msg the storage to initialise
 * \return true on success; false if msg is null or an allocation failed, in
 *   which case the record holds no resources
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_GetResult_Response__init(quorvel__action__DarovTask_GetResult_Response * msg);

/// Release what a quorvel__action__DarovTask_GetResult_Response owns; the storage stays the caller's.
/**
 * \param[inout] msg an initialised record, or null (nothing happens)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_GetResult_Response__fini(quorvel__action__DarovTask_GetResult_Response * msg);

/// Allocate a zero-filled, initialised quorvel__action__DarovTask_GetResult_Response on the heap.
/**
 * \return the new record, to be released with quorvel__action__DarovTask_GetResult_Response__destroy(),
 *   or null if an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
quorvel__action__DarovTask_GetResult_Response *
quorvel__action__DarovTask_GetResult_Response__create(void);

/// Finalise and free a record obtained from quorvel__action__DarovTask_GetResult_Response__create().
/**
 * \param[in] msg the record, or null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_GetResult_Response__destroy(quorvel__action__DarovTask_GetResult_Response * msg);

/// Whether two quorvel__action__DarovTask_GetResult_Response records are equal, member by member.
/**
 * \param[in] lhs an initialised record
 * \param[in] rhs an initialised record
 * \return true if every member is equal; false if not or if either pointer is null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_GetResult_Response__are_equal(const quorvel__action__DarovTask_GetResult_Response * lhs, const quorvel__action__DarovTask_GetResult_Response * rhs);

/// Deep-copy a quorvel__action__DarovTask_GetResult_Response into an initialised record.
/**
 * \param[in] input the record to copy from
 * \param[out] output an initialised record whose members are replaced
 * \return true on success; false if either pointer is null (nothing is
 *   changed) or an allocation failed (output is partly updated)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_GetResult_Response__copy(const quorvel__action__DarovTask_GetResult_Response * input, quorvel__action__DarovTask_GetResult_Response * output);

/// Initialise caller-provided storage as a quorvel__action__DarovTask_GetResult_Response__Sequence of `size` initialised records.
/**
 * \param[out] array the storage to initialise
 * \param[in] size the number of elements (0: no block)
 * \return true on success; false if array is null or an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_GetResult_Response__Sequence__init(quorvel__action__DarovTask_GetResult_Response__Sequence * array, size_t size);

/// Finalise every element of a quorvel__action__DarovTask_GetResult_Response__Sequence and free its block.
/**
 * \param[inout] array an initialised sequence, or null (nothing happens)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_GetResult_Response__Sequence__fini(quorvel__action__DarovTask_GetResult_Response__Sequence * array);

/// Allocate and initialise a quorvel__action__DarovTask_GetResult_Response__Sequence of `size` records on the heap.
/**
 * \param[in] size the number of elements
 * \return the new sequence, to be released with quorvel__action__DarovTask_GetResult_Response__Sequence__destroy(),
 *   or null if an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
quorvel__action__DarovTask_GetResult_Response__Sequence *
quorvel__action__DarovTask_GetResult_Response__Sequence__create(size_t size);

/// Finalise and free a sequence obtained from quorvel__action__DarovTask_GetResult_Response__Sequence__create().
/**
 * \param[in] array the sequence, or null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_GetResult_Response__Sequence__destroy(quorvel__action__DarovTask_GetResult_Response__Sequence * array);

/// Whether two quorvel__action__DarovTask_GetResult_Response__Sequence have the same size and equal elements.
/**
 * \param[in] lhs an initialised sequence
 * \param[in] rhs an initialised sequence
 * \return true if equal; false if not or if either pointer is null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_GetResult_Response__Sequence__are_equal(const quorvel__action__DarovTask_GetResult_Response__Sequence * lhs, const quorvel__action__DarovTask_GetResult_Response__Sequence * rhs);

/// Deep-copy a quorvel__action__DarovTask_GetResult_Response__Sequence into an initialised sequence, growing its block if needed.
/**
 * \param[in] input the sequence to copy from
 * \param[out] output an initialised sequence whose content is replaced
 * \return true on success; false if either pointer is null or an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_GetResult_Response__Sequence__copy(const quorvel__action__DarovTask_GetResult_Response__Sequence * input, quorvel__action__DarovTask_GetResult_Response__Sequence * output);

// DarovTask_FeedbackMessage

/// Initialise caller-provided storage as a quorvel__action__DarovTask_FeedbackMessage.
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

/// Release what a quorvel__action__DarovTask_FeedbackMessage owns; the storage stays the caller's.
/**
 * \param[inout] msg an initialised record, or null (nothing happens)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_FeedbackMessage__fini(quorvel__action__DarovTask_FeedbackMessage * msg);

/// Allocate a zero-filled, initialised quorvel__action__DarovTask_FeedbackMessage on the heap.
/**
 * \return the new record, to be released with quorvel__action__DarovTask_FeedbackMessage__destroy(),
 *   or null if an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
quorvel__action__DarovTask_FeedbackMessage *
quorvel__action__DarovTask_FeedbackMessage__create(void);

/// Finalise and free a record obtained from quorvel__action__DarovTask_FeedbackMessage__create().
/**
 * \param[in] msg the record, or null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_FeedbackMessage__destroy(quorvel__action__DarovTask_FeedbackMessage * msg);

/// Whether two quorvel__action__DarovTask_FeedbackMessage records are equal, member by member.
/**
 * \param[in] lhs an initialised record
 * \param[in] rhs an initialised record
 * \return true if every member is equal; false if not or if either pointer is null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_FeedbackMessage__are_equal(const quorvel__action__DarovTask_FeedbackMessage * lhs, const quorvel__action__DarovTask_FeedbackMessage * rhs);

/// Deep-copy a quorvel__action__DarovTask_FeedbackMessage into an initialised record.
/**
 * \param[in] input the record to copy from
 * \param[out] output an initialised record whose members are replaced
 * \return true on success; false if either pointer is null (nothing is
 *   changed) or an allocation failed (output is partly updated)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_FeedbackMessage__copy(const quorvel__action__DarovTask_FeedbackMessage * input, quorvel__action__DarovTask_FeedbackMessage * output);

/// Initialise caller-provided storage as a quorvel__action__DarovTask_FeedbackMessage__Sequence of `size` initialised records.
/**
 * \param[out] array the storage to initialise
 * \param[in] size the number of elements (0: no block)
 * \return true on success; false if array is null or an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_FeedbackMessage__Sequence__init(quorvel__action__DarovTask_FeedbackMessage__Sequence * array, size_t size);

/// Finalise every element of a quorvel__action__DarovTask_FeedbackMessage__Sequence and free its block.
/**
 * \param[inout] array an initialised sequence, or null (nothing happens)
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_FeedbackMessage__Sequence__fini(quorvel__action__DarovTask_FeedbackMessage__Sequence * array);

/// Allocate and initialise a quorvel__action__DarovTask_FeedbackMessage__Sequence of `size` records on the heap.
/**
 * \param[in] size the number of elements
 * \return the new sequence, to be released with quorvel__action__DarovTask_FeedbackMessage__Sequence__destroy(),
 *   or null if an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
quorvel__action__DarovTask_FeedbackMessage__Sequence *
quorvel__action__DarovTask_FeedbackMessage__Sequence__create(size_t size);

/// Finalise and free a sequence obtained from quorvel__action__DarovTask_FeedbackMessage__Sequence__create().
/**
 * \param[in] array the sequence, or null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
void
quorvel__action__DarovTask_FeedbackMessage__Sequence__destroy(quorvel__action__DarovTask_FeedbackMessage__Sequence * array);

/// Whether two quorvel__action__DarovTask_FeedbackMessage__Sequence have the same size and equal elements.
/**
 * \param[in] lhs an initialised sequence
 * \param[in] rhs an initialised sequence
 * \return true if equal; false if not or if either pointer is null
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_FeedbackMessage__Sequence__are_equal(const quorvel__action__DarovTask_FeedbackMessage__Sequence * lhs, const quorvel__action__DarovTask_FeedbackMessage__Sequence * rhs);

/// Deep-copy a quorvel__action__DarovTask_FeedbackMessage__Sequence into an initialised sequence, growing its block if needed.
/**
 * \param[in] input the sequence to copy from
 * \param[out] output an initialised sequence whose content is replaced
 * \return true on success; false if either pointer is null or an allocation failed
 */
ROSIDL_GENERATOR_C_PUBLIC_quorvel
bool
quorvel__action__DarovTask_FeedbackMessage__Sequence__copy(const quorvel__action__DarovTask_FeedbackMessage__Sequence * input, quorvel__action__DarovTask_FeedbackMessage__Sequence * output);

#ifdef __cplusplus
}
#endif

#endif  // QUORVEL__ACTION__DETAIL__DAROV_TASK__FUNCTIONS_H_
