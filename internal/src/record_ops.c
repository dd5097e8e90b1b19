/*
 * Implements the generic record and sequence operations declared in record_ops.h. Each record
 * function walks a qv_record_type table and applies each member's qv_value_ops at that member's
 * offset. Each block function applies an element's qv_value_ops across a heap array. All heap
 * memory comes from the rcutils default allocator, fetched fresh in each function, so allocation
 * and release must be paired through these functions. A block keeps every element up to capacity
 * initialised, not just up to size, which lets copy reuse room and lets release finalise
 * everything.
 */
#include "qv/record_ops.h"

#include <stdint.h>
#include <string.h>

#include "rcutils/allocator.h"
#include "rosidl_runtime_c/primitives_sequence_functions.h"
#include "rosidl_runtime_c/string_functions.h"

// Member pointers are byte offsets from the record's start, taken with offsetof in the member
// tables.
static void * member_of(void * record, const qv_member * member)
{
  return (char *)record + member->offset;
}

static const void * const_member_of(const void * record, const qv_member * member)
{
  return (const char *)record + member->offset;
}

// Elements sit back to back, element->size bytes apart: with a size of 12, index 3 starts at byte
// 36.
static void * element_at(const qv_value_ops * element, void * data, size_t index)
{
  return (char *)data + index * element->size;
}

// Finalises members [0, count) in table order; a count below member_count serves the cleanup after
// a partial init.
static void fini_members(const qv_record_type * type, void * record, size_t count)
{
  for (size_t i = 0; i < count; ++i) {
    type->members[i].ops->fini(member_of(record, &type->members[i]));
  }
}

bool qv_record_init(const qv_record_type * type, void * record)
{
  if (!record) {
    return false;
  }
  for (size_t i = 0; i < type->member_count; ++i) {
    if (!type->members[i].ops->init(member_of(record, &type->members[i]))) {
      // Release only what was initialised: the members after the failed one
      // may hold whatever the caller's storage held.
      fini_members(type, record, i);
      return false;
    }
  }
  return true;
}

void qv_record_fini(const qv_record_type * type, void * record)
{
  if (record) {
    fini_members(type, record, type->member_count);
  }
}

// Stops at the first unequal member; a null side makes the records unequal, even when both sides
// are null.
bool qv_record_are_equal(const qv_record_type * type, const void * lhs, const void * rhs)
{
  if (!lhs || !rhs) {
    return false;
  }
  for (size_t i = 0; i < type->member_count; ++i) {
    const qv_member * member = &type->members[i];
    if (!member->ops->are_equal(const_member_of(lhs, member), const_member_of(rhs, member))) {
      return false;
    }
  }
  return true;
}

// Copies member by member into an already initialised destination and returns false at the first
// member whose copy fails; the members copied before it keep their new values.
bool qv_record_copy(const qv_record_type * type, const void * source, void * destination)
{
  if (!source || !destination) {
    return false;
  }
  for (size_t i = 0; i < type->member_count; ++i) {
    const qv_member * member = &type->members[i];
    if (!member->ops->copy(const_member_of(source, member), member_of(destination, member))) {
      return false;
    }
  }
  return true;
}

void * qv_record_create(const qv_value_ops * ops)
{
  rcutils_allocator_t allocator = rcutils_get_default_allocator();
  void * record = allocator.allocate(ops->size, allocator.state);
  if (!record) {
    return NULL;
  }
  // Zeroing first means that if init fails part-way, the members it never reached hold zeros
  // rather than whatever the allocator left.
  memset(record, 0, ops->size);
  if (!ops->init(record)) {
    allocator.deallocate(record, allocator.state);
    return NULL;
  }
  return record;
}

void qv_record_destroy(const qv_value_ops * ops, void * record)
{
  rcutils_allocator_t allocator = rcutils_get_default_allocator();
  if (record) {
    ops->fini(record);
  }
  allocator.deallocate(record, allocator.state);
}

// Initialises the elements [first, last) in ascending order; on a failure
// finalises the ones it initialised, in descending order.
static bool init_elements(const qv_value_ops * element, void * data, size_t first, size_t last)
{
  for (size_t i = first; i < last; ++i) {
    if (!element->init(element_at(element, data, i))) {
      // i-- > first steps back from the failed index: with first 2 and a failure at 4, it
      // finalises 3 and then 2.
      while (i-- > first) {
        element->fini(element_at(element, data, i));
      }
      return false;
    }
  }
  return true;
}

bool qv_block_init(const qv_value_ops * element, qv_block * block, size_t size)
{
  rcutils_allocator_t allocator = rcutils_get_default_allocator();
  void * data = NULL;
  // A zero size allocates nothing and leaves data null with size and capacity 0, which is the
  // state the sequence fini accepts without a block.
  if (size > 0) {
    // Zeroed storage gives each element defined bytes before its init runs.
    data = allocator.zero_allocate(size, element->size, allocator.state);
    if (!data) {
      return false;
    }
    if (!init_elements(element, data, 0, size)) {
      allocator.deallocate(data, allocator.state);
      return false;
    }
  }
  block->data = data;
  block->size = size;
  block->capacity = size;
  return true;
}

void qv_block_release(const qv_value_ops * element, qv_block * block)
{
  rcutils_allocator_t allocator = rcutils_get_default_allocator();
  // Walks to capacity, not size: elements past size were initialised too, by grow_block, and must
  // be finalised.
  for (size_t i = 0; i < block->capacity; ++i) {
    element->fini(element_at(element, block->data, i));
  }
  allocator.deallocate(block->data, allocator.state);
  block->data = NULL;
  block->size = 0;
  block->capacity = 0;
}

bool qv_block_are_equal(const qv_value_ops * element, const qv_block * lhs, const qv_block * rhs)
{
  // Capacity plays no part: sequences of equal size with equal elements compare equal whatever
  // room each holds.
  if (lhs->size != rhs->size) {
    return false;
  }
  for (size_t i = 0; i < lhs->size; ++i) {
    if (!element->are_equal(
        element_at(element, lhs->data, i), element_at(element, rhs->data, i)))
    {
      return false;
    }
  }
  return true;
}

// Grows the destination's block to exactly `capacity` initialised elements.
static bool grow_block(const qv_value_ops * element, qv_block * block, size_t capacity)
{
  // Refuses a byte count that would wrap: with 24-byte elements, any capacity above SIZE_MAX / 24
  // fails before anything is allocated.
  if (capacity > SIZE_MAX / element->size) {
    return false;
  }
  rcutils_allocator_t allocator = rcutils_get_default_allocator();
  void * data = allocator.reallocate(block->data, capacity * element->size, allocator.state);
  if (!data) {
    return false;
  }
  // The old block may have moved: keep the new one even if filling it fails.
  block->data = data;
  // The added elements arrive with whatever reallocate left in them; zero
  // them so that an element whose init fails part-way finds defined members.
  memset(element_at(element, data, block->capacity), 0,
    (capacity - block->capacity) * element->size);
  if (!init_elements(element, data, block->capacity, capacity)) {
    if (block->capacity == 0) {
      // No old elements to keep, and a block with no capacity would break
      // the sequence's invariant (fini would abort on it, destroy leak it).
      allocator.deallocate(data, allocator.state);
      block->data = NULL;
    }
    return false;
  }
  // Capacity is raised only after every added element is initialised, so release never finalises
  // an element that was not set up.
  block->capacity = capacity;
  return true;
}

bool qv_block_copy(const qv_value_ops * element, const qv_block * source, qv_block * destination)
{
  // Growth happens only when the destination has too little room, and then to exactly
  // source->size. With a capacity of 2 and a source of 5, elements 2 to 4 are initialised and then
  // all 5 are copied. A smaller source keeps the extra elements initialised beyond the new size.
  if (destination->capacity < source->size &&
    !grow_block(element, destination, source->size))
  {
    return false;
  }
  destination->size = source->size;
  for (size_t i = 0; i < source->size; ++i) {
    if (!element->copy(
        element_at(element, source->data, i), element_at(element, destination->data, i)))
    {
      return false;
    }
  }
  return true;
}

// Allocates only the sequence struct itself, whose elements come from qv_block_init; the bytes are
// not initialised, so __Sequence__create runs init before returning the struct.
void * qv_sequence_allocate(size_t record_size)
{
  rcutils_allocator_t allocator = rcutils_get_default_allocator();
  return allocator.allocate(record_size, allocator.state);
}

void qv_sequence_deallocate(void * sequence)
{
  rcutils_allocator_t allocator = rcutils_get_default_allocator();
  allocator.deallocate(sequence, allocator.state);
}

// Plain numbers and flags: nothing to initialise or release; compared at
// their own width and copied by assignment.
#define QV_DEFINE_SCALAR_OPS(TYPE) \
  static bool TYPE ## __qv_init(void * value) {(void)value; return true;} \
  static void TYPE ## __qv_fini(void * value) {(void)value;} \
  static bool TYPE ## __qv_are_equal(const void * lhs, const void * rhs) \
  {return *(const TYPE *)lhs == *(const TYPE *)rhs;} \
  static bool TYPE ## __qv_copy(const void * source, void * destination) \
  {*(TYPE *)destination = *(const TYPE *)source; return true;} \
  const qv_value_ops TYPE ## __qv_ops = { \
    sizeof(TYPE), TYPE ## __qv_init, TYPE ## __qv_fini, TYPE ## __qv_are_equal, TYPE ## __qv_copy};

// Each ops object declared extern in record_ops.h is defined here with external linkage, for use
// by member tables in other files.
QV_DEFINE_SCALAR_OPS(int32_t)
QV_DEFINE_SCALAR_OPS(uint32_t)
QV_DEFINE_SCALAR_OPS(int8_t)
QV_DEFINE_SCALAR_OPS(bool)

QV_DEFINE_VALUE_OPS(rosidl_runtime_c__String)
// Float sequences start empty.
QV_DEFINE_VALUE_OPS_INIT(rosidl_runtime_c__float__Sequence,
  rosidl_runtime_c__float__Sequence__init((rosidl_runtime_c__float__Sequence *)value, 0))
