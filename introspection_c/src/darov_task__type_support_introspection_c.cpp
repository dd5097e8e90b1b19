// Introspection tables of the C records. Each table is made from the
// record's member list; what a row says about a member follows from the
// member's C type alone (CField below), so the tables need no per-type code.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "quorvel/action/darov_task.h"
#include "quorvel/action/detail/darov_task__rosidl_typesupport_introspection_c.h"
#include "qv/legacy_lists.h"

#include "builtin_interfaces/msg/detail/time__rosidl_typesupport_introspection_c.h"
#include "rosidl_runtime_c/primitives_sequence_functions.h"
#include "rosidl_typesupport_introspection_c/field_types.h"
#include "rosidl_typesupport_introspection_c/identifier.h"
#include "rosidl_typesupport_introspection_c/message_introspection.h"
#include "rosidl_typesupport_introspection_c/service_introspection.h"
#include "unique_identifier_msgs/msg/detail/uuid__rosidl_typesupport_introspection_c.h"

namespace
{

using Member = rosidl_typesupport_introspection_c__MessageMember;
using Members = rosidl_typesupport_introspection_c__MessageMembers;
using ServiceMembers = rosidl_typesupport_introspection_c__ServiceMembers;

// The introspection handle of a nested record type.
template<typename Record>
const rosidl_message_type_support_t * handle_of();

template<>
const rosidl_message_type_support_t * handle_of<unique_identifier_msgs__msg__UUID>()
{
  return rosidl_typesupport_introspection_c__get_message_type_support_handle__unique_identifier_msgs__msg__UUID();
}

template<>
const rosidl_message_type_support_t * handle_of<builtin_interfaces__msg__Time>()
{
  return rosidl_typesupport_introspection_c__get_message_type_support_handle__builtin_interfaces__msg__Time();
}

// What a row says about a member of C type T: by default a nested record.
template<typename T>
struct CField
{
  static Member row(const char * name, size_t offset)
  {
    return {name, rosidl_typesupport_introspection_c__ROS_TYPE_MESSAGE, 0, handle_of<T>(), false, 0,
      false, static_cast<uint32_t>(offset), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
      nullptr};
  }
};

template<uint8_t TypeId>
struct PlainField
{
  static Member row(const char * name, size_t offset)
  {
    return {name, TypeId, 0, nullptr, false, 0, false, static_cast<uint32_t>(offset), nullptr,
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  }
};

template<>
struct CField<rosidl_runtime_c__String>
  : PlainField<rosidl_typesupport_introspection_c__ROS_TYPE_STRING> {};
template<>
struct CField<int32_t>: PlainField<rosidl_typesupport_introspection_c__ROS_TYPE_INT32> {};
template<>
struct CField<int8_t>: PlainField<rosidl_typesupport_introspection_c__ROS_TYPE_INT8> {};
template<>
struct CField<bool>: PlainField<rosidl_typesupport_introspection_c__ROS_TYPE_BOOLEAN> {};

// An unbounded float sequence, reached element by element.
template<>
struct CField<rosidl_runtime_c__float__Sequence>
{
  using Sequence = rosidl_runtime_c__float__Sequence;

  static size_t size(const void * member)
  {
    return static_cast<const Sequence *>(member)->size;
  }
  static const void * get_const(const void * member, size_t index)
  {
    return &static_cast<const Sequence *>(member)->data[index];
  }
  static void * get(void * member, size_t index)
  {
    return &static_cast<Sequence *>(member)->data[index];
  }
  static void fetch(const void * member, size_t index, void * value)
  {
    std::memcpy(value, get_const(member, index), sizeof(float));
  }
  static void assign(void * member, size_t index, const void * value)
  {
    std::memcpy(get(member, index), value, sizeof(float));
  }
  // Keeps the first min(old, new) elements; added ones are 0. On failure
  // the sequence is left as it was.
  static bool resize(void * member, size_t new_size)
  {
    auto * sequence = static_cast<Sequence *>(member);
    if (new_size > SIZE_MAX / sizeof(float)) {
      return false;
    }
    Sequence resized;
    if (!rosidl_runtime_c__float__Sequence__init(&resized, new_size)) {
      return false;
    }
    const size_t kept = sequence->size < new_size ? sequence->size : new_size;
    if (kept > 0) {
      std::memcpy(resized.data, sequence->data, kept * sizeof(float));
    }
    // rosidl_runtime_c hands out the elements as the allocator left them:
    // the added ones are zeroed here, not by chance.
    if (new_size > kept) {
      std::memset(resized.data + kept, 0, (new_size - kept) * sizeof(float));
    }
    rosidl_runtime_c__float__Sequence__fini(sequence);
    *sequence = resized;
    return true;
  }
  static Member row(const char * name, size_t offset)
  {
    return {name, rosidl_typesupport_introspection_c__ROS_TYPE_FLOAT, 0, nullptr, true, 0, false,
      static_cast<uint32_t>(offset), nullptr, size, get_const, get, fetch, assign, resize};
  }
};

template<typename Record, bool (*Init)(Record *)>
void init_record(void * storage, enum rosidl_runtime_c__message_initialization mode)
{
  // ALL and ZERO give the numbers defined values; SKIP and DEFAULTS_ONLY
  // leave them as the storage held them (no field has a default).
  if (mode == ROSIDL_RUNTIME_C_MSG_INIT_ALL || mode == ROSIDL_RUNTIME_C_MSG_INIT_ZERO) {
    std::memset(storage, 0, sizeof(Record));
  }
  Init(static_cast<Record *>(storage));
}

template<typename Record, void (*Fini)(Record *)>
void fini_record(void * storage)
{
  Fini(static_cast<Record *>(storage));
}

const char * const message_namespace = "quorvel__action";

#define QUORVEL__ROW(RECORD, TYPE, NAME) CField<TYPE>::row(#NAME, offsetof(RECORD, NAME)),

// The rows (filled when the library loads, since nested rows point at
// handles of other libraries), the table and the handle of one type.
#define QUORVEL__DEFINE_MESSAGE(NAME) \
  Member NAME ## _rows[] = { \
    quorvel__action__ ## NAME ## __FIELDS(QUORVEL__ROW, quorvel__action__ ## NAME) \
  }; \
  const Members NAME ## _members = { \
    message_namespace, #NAME, sizeof(NAME ## _rows) / sizeof(Member), \
    sizeof(quorvel__action__ ## NAME), NAME ## _rows, \
    init_record<quorvel__action__ ## NAME, quorvel__action__ ## NAME ## __init>, \
    fini_record<quorvel__action__ ## NAME, quorvel__action__ ## NAME ## __fini>}; \
  rosidl_message_type_support_t NAME ## _handle = { \
    nullptr, &NAME ## _members, get_message_typesupport_handle_function}; \
  } \
  extern "C" const rosidl_message_type_support_t * \
  QUORVEL__HANDLE_FUNCTION(rosidl_typesupport_introspection_c, message, NAME)(void) \
  { \
    return &NAME ## _handle; \
  } \
  namespace { \
  template<> \
  [[maybe_unused]] const rosidl_message_type_support_t * handle_of<quorvel__action__ ## NAME>() \
  { \
    return QUORVEL__HANDLE_FUNCTION(rosidl_typesupport_introspection_c, message, NAME)(); \
  }

#define QUORVEL__DEFINE_SERVICE(NAME, REQUEST, RESPONSE) \
  const ServiceMembers NAME ## _members = { \
    message_namespace, #NAME, &REQUEST ## _members, &RESPONSE ## _members}; \
  rosidl_service_type_support_t NAME ## _handle = { \
    nullptr, &NAME ## _members, get_service_typesupport_handle_function}; \
  } \
  extern "C" const rosidl_service_type_support_t * \
  QUORVEL__HANDLE_FUNCTION(rosidl_typesupport_introspection_c, service, NAME)(void) \
  { \
    return &NAME ## _handle; \
  } \
  namespace {

QUORVEL__ACTION__DAROV_TASK__MESSAGE_NAMES(QUORVEL__DEFINE_MESSAGE)
QUORVEL__ACTION__DAROV_TASK__SERVICE_NAMES(QUORVEL__DEFINE_SERVICE)

// The identifier lives in rosidl_typesupport_introspection_c and is known
// only once that library is loaded.
#define QUORVEL__FILL_SERVICE_IDENTIFIER(NAME, REQUEST, RESPONSE) QUORVEL__FILL_IDENTIFIER(NAME)
#define QUORVEL__FILL_IDENTIFIER(NAME) \
  NAME ## _handle.typesupport_identifier = rosidl_typesupport_introspection_c__identifier;
const bool identifiers_filled = [] {
    QUORVEL__ACTION__DAROV_TASK__MESSAGE_NAMES(QUORVEL__FILL_IDENTIFIER)
    QUORVEL__ACTION__DAROV_TASK__SERVICE_NAMES(QUORVEL__FILL_SERVICE_IDENTIFIER)
    return true;
  }();

}  // namespace
