// The C introspection binding: what a row of
// rosidl_typesupport_introspection_c says about each member kind, and the
// accessors of a message type's handle, for the package's own types and the
// stand-ins' alike (see qv/introspection_rows.hpp).
#ifndef QV__INTROSPECTION_C_HPP_
#define QV__INTROSPECTION_C_HPP_

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#include "qv/c_sequences.hpp"
#include "qv/introspection_rows.hpp"
#include "rosidl_runtime_c/message_initialization.h"
#include "rosidl_runtime_c/primitives_sequence_functions.h"
#include "rosidl_typesupport_introspection_c/field_types.h"
#include "rosidl_typesupport_introspection_c/identifier.h"
#include "rosidl_typesupport_introspection_c/message_introspection.h"
#include "rosidl_typesupport_introspection_c/service_introspection.h"

namespace qv
{

// The handle of a nested C record type, from its own package's library;
// specialised for each nested type by QV_INTROSPECTION_C_NESTED.
template<typename Record>
const rosidl_message_type_support_t * introspection_c_handle();

// Where the elements of a rosidl_runtime_c sequence (data, size,
// capacity) are.
template<typename Sequence>
struct CSequenceAccess
{
  static size_t size(const void * field)
  {
    return static_cast<const Sequence *>(field)->size;
  }
  static const void * get_const(const void * field, size_t index)
  {
    return &static_cast<const Sequence *>(field)->data[index];
  }
  static void * get(void * field, size_t index)
  {
    return &static_cast<Sequence *>(field)->data[index];
  }
};

// An unbounded float sequence, reached element by element.
struct FloatSequenceElements: CSequenceAccess<rosidl_runtime_c__float__Sequence>
{
  using Sequence = rosidl_runtime_c__float__Sequence;

  static void fetch(const void * field, size_t index, void * value)
  {
    std::memcpy(value, get_const(field, index), sizeof(float));
  }
  static void assign(void * field, size_t index, const void * value)
  {
    std::memcpy(get(field, index), value, sizeof(float));
  }
  // Keeps the first min(old, new) elements; added ones are 0. On failure
  // the sequence is left as it was.
  static bool resize(void * field, size_t new_size)
  {
    auto * sequence = static_cast<Sequence *>(field);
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
};

// An unbounded sequence of nested messages, reached element by element
// through the element type's C functions (qv/c_sequences.hpp).
template<typename Sequence>
struct MessageSequenceElements: CSequenceAccess<Sequence>
{
  using Element = std::remove_pointer_t<decltype(Sequence::data)>;
  using Functions = CSequenceFunctions<Sequence>;
  using CSequenceAccess<Sequence>::get;
  using CSequenceAccess<Sequence>::get_const;

  // Deep copies, into an initialised record, through the element type's
  // __copy: a bitwise copy would share the element's blocks.
  static void fetch(const void * field, size_t index, void * value)
  {
    Functions::copy_element(
      static_cast<const Element *>(get_const(field, index)), static_cast<Element *>(value));
  }
  static void assign(void * field, size_t index, const void * value)
  {
    Functions::copy_element(
      static_cast<const Element *>(value), static_cast<Element *>(get(field, index)));
  }
  // Keeps the first min(old, new) elements (moved, not copied); added ones
  // are initialised records. On failure the sequence is left as it was.
  static bool resize(void * field, size_t new_size)
  {
    auto * sequence = static_cast<Sequence *>(field);
    Sequence resized{};
    if (!Functions::init(&resized, new_size)) {
      return false;
    }
    const size_t kept = sequence->size < new_size ? sequence->size : new_size;
    // A C record may be moved bitwise: the kept elements change places with
    // fresh ones, which the old sequence's fini then releases with the rest.
    for (size_t i = 0; i < kept; ++i) {
      std::swap(sequence->data[i], resized.data[i]);
    }
    Functions::fini(sequence);
    *sequence = resized;
    return true;
  }
};

struct IntrospectionC
{
  using Member = rosidl_typesupport_introspection_c__MessageMember;
  using Members = rosidl_typesupport_introspection_c__MessageMembers;
  using ServiceMembers = rosidl_typesupport_introspection_c__ServiceMembers;

  static constexpr uint8_t type_id(Kind kind)
  {
    switch (kind) {
      case Kind::BOOL: return rosidl_typesupport_introspection_c__ROS_TYPE_BOOLEAN;
      case Kind::INT8: return rosidl_typesupport_introspection_c__ROS_TYPE_INT8;
      case Kind::UINT8: return rosidl_typesupport_introspection_c__ROS_TYPE_UINT8;
      case Kind::INT32: return rosidl_typesupport_introspection_c__ROS_TYPE_INT32;
      case Kind::UINT32: return rosidl_typesupport_introspection_c__ROS_TYPE_UINT32;
      case Kind::FLOAT32: return rosidl_typesupport_introspection_c__ROS_TYPE_FLOAT;
      case Kind::STRING: return rosidl_typesupport_introspection_c__ROS_TYPE_STRING;
      case Kind::FLOAT32_SEQUENCE: return rosidl_typesupport_introspection_c__ROS_TYPE_FLOAT;
      case Kind::UINT8_ARRAY: return rosidl_typesupport_introspection_c__ROS_TYPE_UINT8;
      case Kind::MESSAGE:
      case Kind::MESSAGE_SEQUENCE: return rosidl_typesupport_introspection_c__ROS_TYPE_MESSAGE;
    }
    return 0;
  }

  static const char * identifier()
  {
    return rosidl_typesupport_introspection_c__identifier;
  }

  template<typename Field>
  static const rosidl_message_type_support_t * nested_handle()
  {
    return introspection_c_handle<Field>();
  }

  // Every float sequence of the C binding is the same runtime type; a
  // message sequence is its element type's __Sequence record.
  template<auto MemberPointer>
  using Elements = std::conditional_t<
    std::is_same_v<MemberTypeOf<MemberPointer>, rosidl_runtime_c__float__Sequence>,
    FloatSequenceElements, MessageSequenceElements<MemberTypeOf<MemberPointer>>>;
  template<typename Sequence>
  using ElementOf = std::remove_pointer_t<decltype(Sequence::data)>;
};

// Initialisation of a C record in the caller's storage through its package's
// init function. ALL and ZERO give the numbers defined values; SKIP and
// DEFAULTS_ONLY leave them as the storage held them (no field has a default).
template<typename Record, bool (* Init)(Record *)>
void init_c_record(void * storage, enum rosidl_runtime_c__message_initialization mode)
{
  if (mode == ROSIDL_RUNTIME_C_MSG_INIT_ALL || mode == ROSIDL_RUNTIME_C_MSG_INIT_ZERO) {
    std::memset(storage, 0, sizeof(Record));
  }
  Init(static_cast<Record *>(storage));
}

template<typename Record, void (* Fini)(Record *)>
void fini_c_record(void * storage)
{
  Fini(static_cast<Record *>(storage));
}

}  // namespace qv

#define QV_INTROSPECTION_C_MESSAGE_FUNCTION(P, S, T) \
  QV_HANDLE_FUNCTION(rosidl_typesupport_introspection_c, message, P, S, T)
#define QV_INTROSPECTION_C_SERVICE_FUNCTION(P, S, T) \
  QV_HANDLE_FUNCTION(rosidl_typesupport_introspection_c, service, P, S, T)

// Rows of members of the C record type of (P, S, T) point at its handle.
// Expand at global scope, where the type's C function is declared.
#define QV_INTROSPECTION_C_NESTED(P, S, T) \
  template<> \
  const rosidl_message_type_support_t * qv::introspection_c_handle<QV_C_NAME(P, S, T)>() \
  { \
    return QV_INTROSPECTION_C_MESSAGE_FUNCTION(P, S, T)(); \
  }

// The C function handing out the handle of (P, S, T), with its table made
// from the type's description, over the record functions of its package.
#define QV_INTROSPECTION_C_MESSAGE_ACCESSOR(P, S, T) \
  extern "C" const rosidl_message_type_support_t * QV_INTROSPECTION_C_MESSAGE_FUNCTION(P, S, T)( \
    void) \
  { \
    QV_INTROSPECTION_MESSAGE_BODY(::qv::IntrospectionC, QV_C_NAME(P, S, T), #P "__" #S, \
      P, S, T, \
      (&::qv::init_c_record<QV_C_NAME(P, S, T), QV_C_NAME(P, S, T ## __init)>), \
      (&::qv::fini_c_record<QV_C_NAME(P, S, T), QV_C_NAME(P, S, T ## __fini)>)) \
  }

#define QV_INTROSPECTION_C_SERVICE_ACCESSOR(P, S, T) \
  extern "C" const rosidl_service_type_support_t * QV_INTROSPECTION_C_SERVICE_FUNCTION(P, S, T)( \
    void) \
  { \
    QV_INTROSPECTION_SERVICE_BODY(::qv::IntrospectionC, #P "__" #S, T, \
      QV_INTROSPECTION_C_MESSAGE_FUNCTION(P, S, T ## _Request)(), \
      QV_INTROSPECTION_C_MESSAGE_FUNCTION(P, S, T ## _Response)()) \
  }

#endif  // QV__INTROSPECTION_C_HPP_
