// The FastRTPS C++ binding of the CDR core (qv/cdr_core.hpp): how the C++
// records store each kind (the standard library's strings and vectors), how
// a nested type of another library is reached (its exported functions), and
// the builders of a type's exported functions and callbacks record.
//
// The C++ functions return true or throw: Fast-CDR's exceptions and the
// standard library's pass through them unchanged, and nothing is written
// to standard error.
#ifndef QV__FASTRTPS_CPP_BINDING_HPP_
#define QV__FASTRTPS_CPP_BINDING_HPP_

#include <cstddef>
#include <cstdint>

#include "qv/cdr_core.hpp"
#include "qv/descriptions.h"
#include "qv/handles.hpp"
#include "qv/members.hpp"
#include "rosidl_typesupport_fastrtps_cpp/identifier.hpp"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support.h"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support_decl.hpp"
#include "rosidl_typesupport_fastrtps_cpp/service_type_support.h"
#include "rosidl_typesupport_fastrtps_cpp/service_type_support_decl.hpp"

namespace qv
{
namespace fastrtps_cpp
{

using cdr::Cdr;

struct Storage
{
  // Straight from the record's buffer; a NUL inside ends the text on the
  // wire, as in every other binding.
  template<class String>
  static const char * text_to_write(const String & text) {return text.c_str();}
  // Counts the whole text: never less than what is written.
  template<class String>
  static size_t text_length(const String & text) {return text.size();}
  // Keeps every received octet but a final NUL, embedded NULs included,
  // assigned in place so that a member whose capacity suffices (a record
  // read again and again) allocates nothing.
  template<class String>
  static bool store_text(String & text, cdr::Text received, const char *)
  {
    text.assign(received.data, received.length);
    return true;
  }

  template<class Vector>
  static auto elements(Vector & vector) {return vector.data();}
  template<class Vector>
  static size_t count(const Vector & vector) {return vector.size();}

  // Fast-CDR's own sequence writer: the count, then the elements; when
  // the elements do not fit it puts the stream back to the count.
  template<class Vector>
  static bool write_floats(Cdr & cdr, const Vector & vector)
  {
    cdr.serialize(vector);
    return true;
  }
  // Fast-CDR's sequence reader: a count of 0 clears the vector and keeps
  // its storage; a count beyond the octets left throws before the vector
  // changes; the vector is resized in place; any failure puts the stream
  // back to the count.
  template<class Vector>
  static bool read_floats(Cdr & cdr, Vector & vector, const char *)
  {
    cdr.deserialize(vector);
    return true;
  }
  template<class Vector>
  static bool resize_messages(Vector & vector, uint32_t count, const char *)
  {
    vector.resize(count);
    return true;
  }

  // A nested type of another library, through its exported functions (see
  // QV_FASTRTPS_CPP_FOREIGN).
  template<class Record>
  struct Foreign;
};

template<class Record>
using Walk = cdr::Walk<Storage, Record>;

// The untyped callbacks: each converts its argument and runs the walk.
// Pointers are not checked: the caller passes a record of the type whose
// callbacks record it took the callback from.
template<class Record>
bool serialize_untyped(const void * untyped_ros_message, Cdr & cdr)
{
  return Walk<Record>::write(cdr, *static_cast<const Record *>(untyped_ros_message));
}

template<class Record>
bool deserialize_untyped(Cdr & cdr, void * untyped_ros_message)
{
  return Walk<Record>::read(cdr, *static_cast<Record *>(untyped_ros_message));
}

// The handle of a type held by this library. The identifier belongs to
// rosidl_typesupport_fastrtps_cpp's library: callers compare it by
// address, so the handle takes it on first use.
template<class Record>
const rosidl_message_type_support_t * message_handle()
{
  static constexpr message_type_support_callbacks_t callbacks =
    cdr::callbacks_of<Storage, Record, &serialize_untyped<Record>, &deserialize_untyped<Record>>();
  static const rosidl_message_type_support_t handle =
    qv::message_handle(rosidl_typesupport_fastrtps_cpp::typesupport_identifier, &callbacks);
  return &handle;
}

}  // namespace fastrtps_cpp
}  // namespace qv

// The C++ name of a type's FastRTPS functions' namespace.
#define QV_FASTRTPS_CPP_FUNCTIONS_OF(PACKAGE, SUBFOLDER) PACKAGE::SUBFOLDER::typesupport_fastrtps_cpp

// How the binding reaches (PACKAGE, SUBFOLDER, TYPE) of another library:
// its exported functions. Their results are not looked at (they return
// true or throw). Expand at global scope.
#define QV_FASTRTPS_CPP_FOREIGN(PACKAGE, SUBFOLDER, TYPE) \
  template<> \
  struct qv::fastrtps_cpp::Storage::Foreign<QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE)> \
  { \
    using Record = QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE); \
    static bool write(Cdr & cdr, const Record & record) \
    { \
      QV_FASTRTPS_CPP_FUNCTIONS_OF(PACKAGE, SUBFOLDER)::cdr_serialize(record, cdr); \
      return true; \
    } \
    static bool read(Cdr & cdr, Record & record) \
    { \
      QV_FASTRTPS_CPP_FUNCTIONS_OF(PACKAGE, SUBFOLDER)::cdr_deserialize(cdr, record); \
      return true; \
    } \
    static size_t size(const Record & record, size_t offset) \
    { \
      return QV_FASTRTPS_CPP_FUNCTIONS_OF(PACKAGE, SUBFOLDER)::get_serialized_size(record, offset); \
    } \
    static ::qv::cdr::Bound bound(size_t offset) \
    { \
      return ::qv::cdr::bound_from_max_size( \
        &QV_FASTRTPS_CPP_FUNCTIONS_OF(PACKAGE, SUBFOLDER)::max_serialized_size_ ## TYPE, offset); \
    } \
  };

// The walk of (PACKAGE, SUBFOLDER, TYPE), held by this library. Expand at
// global scope.
#define QV_FASTRTPS_CPP_MEMBERS(PACKAGE, SUBFOLDER, TYPE) \
  template<> \
  struct qv::cdr::Members<QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE)> \
  QV_CDR_MEMBERS_BODY(QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE), PACKAGE, SUBFOLDER, TYPE)

// The four exported functions of (PACKAGE, SUBFOLDER, TYPE), declared by
// its public header, made from its walk. Expand at global scope.
#define QV_FASTRTPS_CPP_FUNCTIONS(PACKAGE, SUBFOLDER, TYPE) \
  bool QV_FASTRTPS_CPP_FUNCTIONS_OF(PACKAGE, SUBFOLDER)::cdr_serialize( \
    const QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE) & ros_message, eprosima::fastcdr::Cdr & cdr) \
  { \
    return ::qv::fastrtps_cpp::Walk<QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE)>::write(cdr, ros_message); \
  } \
  bool QV_FASTRTPS_CPP_FUNCTIONS_OF(PACKAGE, SUBFOLDER)::cdr_deserialize( \
    eprosima::fastcdr::Cdr & cdr, QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE) & ros_message) \
  { \
    return ::qv::fastrtps_cpp::Walk<QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE)>::read(cdr, ros_message); \
  } \
  size_t QV_FASTRTPS_CPP_FUNCTIONS_OF(PACKAGE, SUBFOLDER)::get_serialized_size( \
    const QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE) & ros_message, size_t current_alignment) \
  { \
    return ::qv::fastrtps_cpp::Walk<QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE)>::size( \
      ros_message, current_alignment); \
  } \
  size_t QV_FASTRTPS_CPP_FUNCTIONS_OF(PACKAGE, SUBFOLDER)::max_serialized_size_ ## TYPE( \
    bool & full_bounded, bool & is_plain, size_t current_alignment) \
  { \
    return ::qv::fastrtps_cpp::Walk<QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE)>::max_size( \
      full_bounded, is_plain, current_alignment); \
  }

// Both accessors of the handle of the message type (PACKAGE, SUBFOLDER,
// TYPE) held by this library: the specialisation of
// rosidl_typesupport_fastrtps_cpp's template and the C function. Expand at
// global scope.
#define QV_FASTRTPS_CPP_MESSAGE_ACCESSORS(PACKAGE, SUBFOLDER, TYPE) \
  template<> \
  const rosidl_message_type_support_t * \
  rosidl_typesupport_fastrtps_cpp::get_message_type_support_handle<QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE)>() \
  { \
    return ::qv::fastrtps_cpp::message_handle<QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE)>(); \
  } \
  extern "C" const rosidl_message_type_support_t * \
  QV_HANDLE_FUNCTION(rosidl_typesupport_fastrtps_cpp, message, PACKAGE, SUBFOLDER, TYPE)() \
  { \
    return ::qv::fastrtps_cpp::message_handle<QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE)>(); \
  }

// Both accessors of a service's handle; its record names the handles of
// its request and response. Expand at global scope.
#define QV_FASTRTPS_CPP_SERVICE_ACCESSORS(PACKAGE, SUBFOLDER, SERVICE) \
  template<> \
  const rosidl_service_type_support_t * \
  rosidl_typesupport_fastrtps_cpp::get_service_type_support_handle<QV_CPP_NAME(PACKAGE, SUBFOLDER, SERVICE)>() \
  { \
    static const service_type_support_callbacks_t callbacks = { \
      #PACKAGE "::" #SUBFOLDER, #SERVICE, \
      QV_HANDLE_FUNCTION(rosidl_typesupport_fastrtps_cpp, message, PACKAGE, SUBFOLDER, SERVICE ## _Request)(), \
      QV_HANDLE_FUNCTION(rosidl_typesupport_fastrtps_cpp, message, PACKAGE, SUBFOLDER, SERVICE ## _Response)()}; \
    static const rosidl_service_type_support_t handle = \
      qv::service_handle(rosidl_typesupport_fastrtps_cpp::typesupport_identifier, &callbacks); \
    return &handle; \
  } \
  extern "C" const rosidl_service_type_support_t * \
  QV_HANDLE_FUNCTION(rosidl_typesupport_fastrtps_cpp, service, PACKAGE, SUBFOLDER, SERVICE)() \
  { \
    return rosidl_typesupport_fastrtps_cpp::get_service_type_support_handle< \
      QV_CPP_NAME(PACKAGE, SUBFOLDER, SERVICE)>(); \
  }

#endif  // QV__FASTRTPS_CPP_BINDING_HPP_
