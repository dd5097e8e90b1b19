// The C++ introspection binding: what a row of
// rosidl_typesupport_introspection_cpp says about each member kind, and the
// accessors of a message type's handle, for the package's own types and the
// stand-ins' alike (see qv/introspection_rows.hpp).
#ifndef QV__INTROSPECTION_CPP_HPP_
#define QV__INTROSPECTION_CPP_HPP_

#include <cstring>
#include <new>
#include <type_traits>

#include "qv/introspection_rows.hpp"
#include "rosidl_runtime_cpp/message_initialization.hpp"
#include "rosidl_typesupport_introspection_cpp/field_types.hpp"
#include "rosidl_typesupport_introspection_cpp/identifier.hpp"
#include "rosidl_typesupport_introspection_cpp/message_introspection.hpp"
#include "rosidl_typesupport_introspection_cpp/message_type_support_decl.hpp"
#include "rosidl_typesupport_introspection_cpp/service_introspection.hpp"
#include "rosidl_typesupport_introspection_cpp/service_type_support_decl.hpp"

namespace qv
{

// The element functions of the sequence field at MemberPointer: exported
// under names of their own, so each sequence field specialises this with
// its named functions (QV_INTROSPECTION_CPP_SEQUENCE_ELEMENTS).
template<auto MemberPointer>
struct IntrospectionCppElements;

// What the exported element functions of a std::vector field do.
template<typename Vector>
struct VectorElements
{
  static size_t size(const void * field)
  {
    return static_cast<const Vector *>(field)->size();
  }
  static const void * get_const(const void * field, size_t index)
  {
    return static_cast<const Vector *>(field)->data() + index;
  }
  static void * get(void * field, size_t index)
  {
    return static_cast<Vector *>(field)->data() + index;
  }
  // Numbers are copied as octets; nested records by their assignment, which
  // copies what they own.
  using Element = typename Vector::value_type;
  static void fetch(const void * field, size_t index, void * value)
  {
    if constexpr (std::is_trivially_copyable_v<Element>) {
      std::memcpy(value, get_const(field, index), sizeof(Element));
    } else {
      *static_cast<Element *>(value) = *static_cast<const Element *>(get_const(field, index));
    }
  }
  static void assign(void * field, size_t index, const void * value)
  {
    if constexpr (std::is_trivially_copyable_v<Element>) {
      std::memcpy(get(field, index), value, sizeof(Element));
    } else {
      *static_cast<Element *>(get(field, index)) = *static_cast<const Element *>(value);
    }
  }
  static void resize(void * field, size_t size)
  {
    static_cast<Vector *>(field)->resize(size);
  }
};

struct IntrospectionCpp
{
  using Member = ::rosidl_typesupport_introspection_cpp::MessageMember;
  using Members = ::rosidl_typesupport_introspection_cpp::MessageMembers;
  using ServiceMembers = ::rosidl_typesupport_introspection_cpp::ServiceMembers;

  static constexpr uint8_t type_id(Kind kind)
  {
    namespace ids = ::rosidl_typesupport_introspection_cpp;
    switch (kind) {
      case Kind::BOOL: return ids::ROS_TYPE_BOOLEAN;
      case Kind::INT8: return ids::ROS_TYPE_INT8;
      case Kind::UINT8: return ids::ROS_TYPE_UINT8;
      case Kind::INT32: return ids::ROS_TYPE_INT32;
      case Kind::UINT32: return ids::ROS_TYPE_UINT32;
      case Kind::FLOAT32: return ids::ROS_TYPE_FLOAT;
      case Kind::STRING: return ids::ROS_TYPE_STRING;
      case Kind::FLOAT32_SEQUENCE: return ids::ROS_TYPE_FLOAT;
      case Kind::UINT8_ARRAY: return ids::ROS_TYPE_UINT8;
      case Kind::MESSAGE:
      case Kind::MESSAGE_SEQUENCE: return ids::ROS_TYPE_MESSAGE;
    }
    return 0;
  }

  static const char * identifier()
  {
    return ::rosidl_typesupport_introspection_cpp::typesupport_identifier;
  }

  // A nested record's handle comes from its own package's library.
  template<typename Field>
  static const rosidl_message_type_support_t * nested_handle()
  {
    return ::rosidl_typesupport_introspection_cpp::get_message_type_support_handle<Field>();
  }

  template<auto MemberPointer>
  using Elements = IntrospectionCppElements<MemberPointer>;
  template<typename Vector>
  using ElementOf = typename Vector::value_type;
};

// Construction and destruction of a record in the caller's storage.
template<typename Record>
void construct_record(void * storage, rosidl_runtime_cpp::MessageInitialization mode)
{
  new (storage) Record(mode);
}

template<typename Record>
void destroy_record(void * storage)
{
  static_cast<Record *>(storage)->~Record();
}

}  // namespace qv

// The exported C function that hands out the handle of (P, S, T).
#define QV_INTROSPECTION_CPP_MESSAGE_FUNCTION(P, S, T) \
  QV_HANDLE_FUNCTION(rosidl_typesupport_introspection_cpp, message, P, S, T)
#define QV_INTROSPECTION_CPP_SERVICE_FUNCTION(P, S, T) \
  QV_HANDLE_FUNCTION(rosidl_typesupport_introspection_cpp, service, P, S, T)

// The C function handing out the handle of (P, S, T), with its table made
// from the type's description; INIT and FINI construct and destroy a record.
#define QV_INTROSPECTION_CPP_MESSAGE_ACCESSOR(P, S, T, INIT, FINI) \
  extern "C" const rosidl_message_type_support_t * QV_INTROSPECTION_CPP_MESSAGE_FUNCTION(P, S, T)() \
  { \
    QV_INTROSPECTION_MESSAGE_BODY(::qv::IntrospectionCpp, ::P::S::T, #P "::" #S, P, S, T, \
      INIT, FINI) \
  }

// The exported init and fini functions of (P, S, T), named <T>_init_function
// and <T>_fini_function; expand in the namespace that exports them.
#define QV_INTROSPECTION_CPP_INIT_FINI(P, S, T) \
  void T ## _init_function(void * message_memory, rosidl_runtime_cpp::MessageInitialization init) \
  { \
    ::qv::construct_record<::P::S::T>(message_memory, init); \
  } \
  void T ## _fini_function(void * message_memory) \
  { \
    ::qv::destroy_record<::P::S::T>(message_memory); \
  }

// The C function handing out the handle of (P, S, T), over the init and
// fini functions that its package exports in
// P::S::rosidl_typesupport_introspection_cpp (QV_INTROSPECTION_CPP_INIT_FINI).
#define QV_INTROSPECTION_CPP_EXPORTED_MESSAGE(P, S, T) \
  QV_INTROSPECTION_CPP_MESSAGE_ACCESSOR(P, S, T, \
    &::P::S::rosidl_typesupport_introspection_cpp::T ## _init_function, \
    &::P::S::rosidl_typesupport_introspection_cpp::T ## _fini_function)

// The same for a type whose construction and destruction are not exported.
#define QV_INTROSPECTION_CPP_STANDIN_MESSAGE(P, S, T) \
  QV_INTROSPECTION_CPP_MESSAGE_ACCESSOR(P, S, T, &::qv::construct_record<::P::S::T>, \
    &::qv::destroy_record<::P::S::T>)

// The C function handing out the handle of the service (P, S, T), whose
// table points at the tables of its request and response.
#define QV_INTROSPECTION_CPP_SERVICE_ACCESSOR(P, S, T) \
  extern "C" const rosidl_service_type_support_t * QV_INTROSPECTION_CPP_SERVICE_FUNCTION(P, S, T)() \
  { \
    QV_INTROSPECTION_SERVICE_BODY(::qv::IntrospectionCpp, #P "::" #S, T, \
      QV_INTROSPECTION_CPP_MESSAGE_FUNCTION(P, S, T ## _Request)(), \
      QV_INTROSPECTION_CPP_MESSAGE_FUNCTION(P, S, T ## _Response)()) \
  }

// The same handles through the accessor templates; expand inside namespace
// rosidl_typesupport_introspection_cpp.
#define QV_INTROSPECTION_CPP_MESSAGE_TEMPLATE(P, S, T) \
  template<> \
  const rosidl_message_type_support_t * get_message_type_support_handle<::P::S::T>() \
  { \
    return ::QV_INTROSPECTION_CPP_MESSAGE_FUNCTION(P, S, T)(); \
  }
#define QV_INTROSPECTION_CPP_SERVICE_TEMPLATE(P, S, T) \
  template<> \
  const rosidl_service_type_support_t * get_service_type_support_handle<::P::S::T>() \
  { \
    return ::QV_INTROSPECTION_CPP_SERVICE_FUNCTION(P, S, T)(); \
  }

// The six element functions of the sequence field FIELD of TYPE, exported
// as <function>__TYPE__FIELD (expand in the namespace that exports them),
// and their registration for the rows (expand at global scope; TYPE is in
// RECORD_SCOPE, the functions in SCOPE).
#define QV_INTROSPECTION_CPP_SEQUENCE_FUNCTIONS(TYPE, FIELD) \
  size_t size_function__ ## TYPE ## __ ## FIELD(const void * untyped_member) \
  {return ::qv::VectorElements<decltype(TYPE::FIELD)>::size(untyped_member);} \
  const void * get_const_function__ ## TYPE ## __ ## FIELD(const void * untyped_member, \
    size_t index) \
  {return ::qv::VectorElements<decltype(TYPE::FIELD)>::get_const(untyped_member, index);} \
  void * get_function__ ## TYPE ## __ ## FIELD(void * untyped_member, size_t index) \
  {return ::qv::VectorElements<decltype(TYPE::FIELD)>::get(untyped_member, index);} \
  void fetch_function__ ## TYPE ## __ ## FIELD(const void * untyped_member, size_t index, \
    void * untyped_value) \
  {::qv::VectorElements<decltype(TYPE::FIELD)>::fetch(untyped_member, index, untyped_value);} \
  void assign_function__ ## TYPE ## __ ## FIELD(void * untyped_member, size_t index, \
    const void * untyped_value) \
  {::qv::VectorElements<decltype(TYPE::FIELD)>::assign(untyped_member, index, untyped_value);} \
  void resize_function__ ## TYPE ## __ ## FIELD(void * untyped_member, size_t size) \
  {::qv::VectorElements<decltype(TYPE::FIELD)>::resize(untyped_member, size);}

#define QV_INTROSPECTION_CPP_SEQUENCE_ELEMENTS(RECORD_SCOPE, SCOPE, TYPE, FIELD) \
  template<> \
  struct qv::IntrospectionCppElements<&RECORD_SCOPE::TYPE::FIELD> \
  { \
    static constexpr auto size = &SCOPE::size_function__ ## TYPE ## __ ## FIELD; \
    static constexpr auto get_const = &SCOPE::get_const_function__ ## TYPE ## __ ## FIELD; \
    static constexpr auto get = &SCOPE::get_function__ ## TYPE ## __ ## FIELD; \
    static constexpr auto fetch = &SCOPE::fetch_function__ ## TYPE ## __ ## FIELD; \
    static constexpr auto assign = &SCOPE::assign_function__ ## TYPE ## __ ## FIELD; \
    static constexpr auto resize = &SCOPE::resize_function__ ## TYPE ## __ ## FIELD; \
  };

#endif  // QV__INTROSPECTION_CPP_HPP_
