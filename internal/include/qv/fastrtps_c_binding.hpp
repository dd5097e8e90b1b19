// The FastRTPS C binding of the CDR core (qv/cdr_core.hpp): how the C
// records store each kind (rosidl_runtime_c's strings and float
// sequences), how a nested type of another library is reached (its handle's
// callbacks and its exported size functions), and the builder of a type's
// exported functions, callbacks record and handle.
//
// A refusal writes one fixed text to standard error and returns false;
// Fast-CDR's exceptions pass through unchanged.
#ifndef QV__FASTRTPS_C_BINDING_HPP_
#define QV__FASTRTPS_C_BINDING_HPP_

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "qv/c_sequences.hpp"
#include "qv/cdr_core.hpp"
#include "qv/descriptions.h"
#include "qv/handles.hpp"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/primitives_sequence_functions.h"
#include "rosidl_runtime_c/string_functions.h"
#include "rosidl_typesupport_fastrtps_c/identifier.h"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support.h"
#include "rosidl_typesupport_fastrtps_cpp/service_type_support.h"

namespace qv
{
namespace fastrtps_c
{

using cdr::Cdr;

// A refusal: one text on standard error, in a single write, and false.
[[gnu::cold]] inline bool refuse(const char * text)
{
  std::fputs(text, stderr);
  return false;
}

// A refusal that names the member.
[[gnu::cold]] inline bool refuse(const char * before, const char * field, const char * after)
{
  return refuse((std::string(before) + field + after).c_str());
}

struct Storage
{
  // A string without a buffer is refused like one without its NUL, rather
  // than read through a null pointer.
  static const char * text_to_write(const rosidl_runtime_c__String & string)
  {
    if (string.capacity == 0 || string.capacity <= string.size) {
      refuse("string capacity not greater than size\n");
      return nullptr;
    }
    if (string.data == nullptr || string.data[string.size] != '\0') {
      refuse("string not null-terminated\n");
      return nullptr;
    }
    return string.data;
  }
  static size_t text_length(const rosidl_runtime_c__String & string) {return string.size;}
  // The text is stored NUL-terminated, so a NUL inside it ends it.
  static bool store_text(rosidl_runtime_c__String & string, cdr::Text received, const char * field)
  {
    if (string.data == nullptr) {
      rosidl_runtime_c__String__init(&string);
    }
    if (!rosidl_runtime_c__String__assignn(
        &string, received.data, strnlen(received.data, received.length)))
    {
      return refuse("failed to assign string into field '", field, "'\n");
    }
    return true;
  }

  // The sequences of rosidl_runtime_c: data, size, capacity.
  template<class Sequence>
  static auto elements(Sequence & sequence) {return sequence.data;}
  template<class Sequence>
  static size_t count(const Sequence & sequence) {return sequence.size;}

  // The count, then the elements; a write that fails inside the elements
  // leaves the count in the stream.
  static bool write_floats(Cdr & cdr, const rosidl_runtime_c__float__Sequence & sequence)
  {
    cdr.serialize(static_cast<uint32_t>(sequence.size));
    if (sequence.size > 0) {
      cdr.serializeArray(sequence.data, sequence.size);
    }
    return true;
  }

  // The array is re-created on every read, also for an unchanged count (a
  // count of 0 leaves no storage at all), once the stream has been found to
  // hold the elements that the count announces.
  static bool read_floats(
    Cdr & cdr, rosidl_runtime_c__float__Sequence & sequence, const char * field)
  {
    const uint32_t count = cdr::read_checked_count(cdr, sizeof(float));
    if (sequence.data != nullptr) {
      rosidl_runtime_c__float__Sequence__fini(&sequence);
    }
    if (!rosidl_runtime_c__float__Sequence__init(&sequence, count)) {
      return refuse("failed to create array for field '", field, "'");
    }
    if (count > 0) {
      cdr.deserializeArray(sequence.data, count);
    }
    return true;
  }

  // A sequence of nested messages is re-created for every read, as the
  // float sequences are, through its element type's __Sequence__fini and
  // __Sequence__init (qv/c_sequences.hpp; the type support names them
  // with QV_C_SEQUENCE_FUNCTIONS), after the count has been checked.
  template<class Sequence>
  static bool resize_messages(Sequence & sequence, uint32_t count, const char * field)
  {
    using Functions = CSequenceFunctions<Sequence>;
    if (sequence.data != nullptr) {
      Functions::fini(&sequence);
    }
    if (!Functions::init(&sequence, count)) {
      return refuse("failed to create array for field '", field, "'");
    }
    return true;
  }

  // A nested type of another library (see QV_FASTRTPS_C_FOREIGN).
  template<class Record>
  struct Foreign;
};

template<class Record>
using Walk = cdr::Walk<Storage, Record>;

// A nested type of another library: its callbacks through its handle
// (looked up on first use, as another library's handle is only known once
// that library is loaded) and its exported size functions.
template<class Record, const rosidl_message_type_support_t * (*handle)(),
  size_t (*size_function)(const void *, size_t), size_t (*max_size_function)(bool &, bool &, size_t)>
struct ForeignType
{
  static const message_type_support_callbacks_t & callbacks()
  {
    static const message_type_support_callbacks_t & found =
      *static_cast<const message_type_support_callbacks_t *>(handle()->data);
    return found;
  }
  static bool write(Cdr & cdr, const Record & record) {return callbacks().cdr_serialize(&record, cdr);}
  static bool read(Cdr & cdr, Record & record) {return callbacks().cdr_deserialize(cdr, &record);}
  static size_t size(const Record & record, size_t offset) {return size_function(&record, offset);}
  static cdr::Bound bound(size_t offset)
  {
    return cdr::bound_from_max_size(max_size_function, offset);
  }
};

inline bool refuse_null_record()
{
  return refuse("ros message handle is null\n");
}

// Writes the members in order; stops at the first refusal. Items written
// before a refusal stay in the stream.
template<class Record>
bool serialize_untyped(const void * untyped_ros_message, Cdr & cdr)
{
  if (untyped_ros_message == nullptr) {
    return refuse_null_record();
  }
  return Walk<Record>::write(cdr, *static_cast<const Record *>(untyped_ros_message));
}

// Reads the members in order into a record that the caller initialised;
// stops at the first refusal, keeping what was read before it.
template<class Record>
bool deserialize_untyped(Cdr & cdr, void * untyped_ros_message)
{
  if (untyped_ros_message == nullptr) {
    return refuse_null_record();
  }
  return Walk<Record>::read(cdr, *static_cast<Record *>(untyped_ros_message));
}

// The handle of a type held by this library: its callbacks record, and the
// identifier of rosidl_typesupport_fastrtps_c (a variable of another
// library, compared by address) taken on first use.
template<class Record>
const rosidl_message_type_support_t * message_handle()
{
  static constexpr message_type_support_callbacks_t callbacks =
    cdr::callbacks_of<Storage, Record, &serialize_untyped<Record>, &deserialize_untyped<Record>>();
  static const rosidl_message_type_support_t handle =
    qv::message_handle(rosidl_typesupport_fastrtps_c__identifier, &callbacks);
  return &handle;
}

}  // namespace fastrtps_c
}  // namespace qv

// The exported functions of a message type in the FastRTPS C type support,
// named after its C record (<package>__<subfolder>__<Type>).
#define QV_FASTRTPS_C_SIZE_FUNCTION(PACKAGE, SUBFOLDER, TYPE) \
  get_serialized_size_ ## PACKAGE ## __ ## SUBFOLDER ## __ ## TYPE
#define QV_FASTRTPS_C_MAX_SIZE_FUNCTION(PACKAGE, SUBFOLDER, TYPE) \
  max_serialized_size_ ## PACKAGE ## __ ## SUBFOLDER ## __ ## TYPE
#define QV_FASTRTPS_C_HANDLE_FUNCTION(PACKAGE, SUBFOLDER, TYPE) \
  QV_HANDLE_FUNCTION(rosidl_typesupport_fastrtps_c, message, PACKAGE, SUBFOLDER, TYPE)

// How the binding reaches (PACKAGE, SUBFOLDER, TYPE) of another library.
// Expand at global scope.
#define QV_FASTRTPS_C_FOREIGN(PACKAGE, SUBFOLDER, TYPE) \
  template<> \
  struct qv::fastrtps_c::Storage::Foreign<QV_C_NAME(PACKAGE, SUBFOLDER, TYPE)> \
    : ::qv::fastrtps_c::ForeignType<QV_C_NAME(PACKAGE, SUBFOLDER, TYPE), \
      &QV_FASTRTPS_C_HANDLE_FUNCTION(PACKAGE, SUBFOLDER, TYPE), \
      &QV_FASTRTPS_C_SIZE_FUNCTION(PACKAGE, SUBFOLDER, TYPE), \
      &QV_FASTRTPS_C_MAX_SIZE_FUNCTION(PACKAGE, SUBFOLDER, TYPE)> {};

// The walk of (PACKAGE, SUBFOLDER, TYPE), held by this library. Expand at
// global scope.
#define QV_FASTRTPS_C_MEMBERS(PACKAGE, SUBFOLDER, TYPE) \
  template<> \
  struct qv::cdr::Members<QV_C_NAME(PACKAGE, SUBFOLDER, TYPE)> \
  QV_CDR_MEMBERS_BODY(QV_C_NAME(PACKAGE, SUBFOLDER, TYPE), PACKAGE, SUBFOLDER, TYPE)

// The three exported functions of (PACKAGE, SUBFOLDER, TYPE), declared by
// its public header: size from an offset, maximum size, handle. Expand at
// global scope.
#define QV_FASTRTPS_C_FUNCTIONS(PACKAGE, SUBFOLDER, TYPE) \
  extern "C" size_t QV_FASTRTPS_C_SIZE_FUNCTION(PACKAGE, SUBFOLDER, TYPE)( \
    const void * untyped_ros_message, size_t current_alignment) \
  { \
    return ::qv::fastrtps_c::Walk<QV_C_NAME(PACKAGE, SUBFOLDER, TYPE)>::size( \
      *static_cast<const QV_C_NAME(PACKAGE, SUBFOLDER, TYPE) *>(untyped_ros_message), \
      current_alignment); \
  } \
  extern "C" size_t QV_FASTRTPS_C_MAX_SIZE_FUNCTION(PACKAGE, SUBFOLDER, TYPE)( \
    bool & full_bounded, bool & is_plain, size_t current_alignment) \
  { \
    return ::qv::fastrtps_c::Walk<QV_C_NAME(PACKAGE, SUBFOLDER, TYPE)>::max_size( \
      full_bounded, is_plain, current_alignment); \
  } \
  extern "C" const rosidl_message_type_support_t * \
  QV_FASTRTPS_C_HANDLE_FUNCTION(PACKAGE, SUBFOLDER, TYPE)(void) \
  { \
    return ::qv::fastrtps_c::message_handle<QV_C_NAME(PACKAGE, SUBFOLDER, TYPE)>(); \
  }

// The handle function of the service (PACKAGE, SUBFOLDER, SERVICE): its
// record names the handles of its request and response. Expand at global
// scope.
#define QV_FASTRTPS_C_SERVICE_FUNCTION(PACKAGE, SUBFOLDER, SERVICE) \
  extern "C" const rosidl_service_type_support_t * \
  QV_HANDLE_FUNCTION(rosidl_typesupport_fastrtps_c, service, PACKAGE, SUBFOLDER, SERVICE)(void) \
  { \
    static const service_type_support_callbacks_t callbacks = { \
      #PACKAGE "::" #SUBFOLDER, #SERVICE, \
      QV_FASTRTPS_C_HANDLE_FUNCTION(PACKAGE, SUBFOLDER, SERVICE ## _Request)(), \
      QV_FASTRTPS_C_HANDLE_FUNCTION(PACKAGE, SUBFOLDER, SERVICE ## _Response)()}; \
    static const rosidl_service_type_support_t handle = \
      qv::service_handle(rosidl_typesupport_fastrtps_c__identifier, &callbacks); \
    return &handle; \
  }

#endif  // QV__FASTRTPS_C_BINDING_HPP_
