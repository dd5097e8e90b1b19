// The FastRTPS C++ type support of the action quorvel/action/DarovTask:
// per message type its four exported functions, its callbacks record and
// the two accessors of its handle; per service the two accessors of its
// handle. Everything is made from the descriptions of qv/descriptions.h by
// the CDR core (qv/cdr_core.hpp) and its C++ binding.
#include <array>
#include <cstddef>
#include <cstdint>
// The standard streams stay initialised for as long as this library is
// loaded, so code that runs while it unloads may still use them.
#include <iostream>
#include <string>
#include <type_traits>
#include <vector>

#include "builtin_interfaces/msg/detail/time__rosidl_typesupport_fastrtps_cpp.hpp"
#include "quorvel/action/detail/darov_task__rosidl_typesupport_fastrtps_cpp.hpp"
#include "quorvel/action/detail/darov_task__struct.hpp"
#include "qv/descriptions.h"
#include "qv/fastrtps_cpp_binding.hpp"
#include "qv/handles.hpp"
#include "rosidl_typesupport_fastrtps_cpp/identifier.hpp"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support.h"
#include "rosidl_typesupport_fastrtps_cpp/service_type_support.h"
#include "unique_identifier_msgs/msg/detail/uuid__rosidl_typesupport_fastrtps_cpp.hpp"

// The nested types of other packages, through their libraries.
QV_STANDIN_MESSAGES(QV_FASTRTPS_CPP_FOREIGN)

// The package's own types: their walks, inlined where one nests another.
QV_QUORVEL_MESSAGES(QV_FASTRTPS_CPP_MEMBERS)

// The written-out C++ records hold exactly the described members, in
// order, of the described types.
#define QV_CPP_TYPE_BOOL() bool
#define QV_CPP_TYPE_INT8() int8_t
#define QV_CPP_TYPE_UINT8() uint8_t
#define QV_CPP_TYPE_INT32() int32_t
#define QV_CPP_TYPE_UINT32() uint32_t
#define QV_CPP_TYPE_FLOAT32() float
#define QV_CPP_TYPE_STRING() std::string
#define QV_CPP_TYPE_FLOAT32_SEQUENCE() std::vector<float>
#define QV_CPP_TYPE_UINT8_ARRAY(LENGTH) std::array<uint8_t, LENGTH>
#define QV_CPP_TYPE_MESSAGE(PACKAGE, SUBFOLDER, TYPE) QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE)
#define QV_CHECK_MEMBER_TYPE(NAME, KIND, ARGUMENTS) \
  static_assert(std::is_same_v<decltype(Record::NAME), QV_CPP_TYPE_ ## KIND ARGUMENTS>, \
    "member " #NAME " is not of its described type");
#define QV_CHECK_RECORD(PACKAGE, SUBFOLDER, TYPE) \
  struct TYPE ## _matches_its_description \
  { \
    using Record = QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE); \
    QV_MEMBERS(PACKAGE, SUBFOLDER, TYPE, QV_CHECK_MEMBER_TYPE) \
    static_assert(::qv::cdr::laid_out_as_listed<Record>(::qv::cdr::Members<Record>::list{}), \
      #TYPE " does not hold the described members in order"); \
  };

namespace
{
QV_QUORVEL_MESSAGES(QV_CHECK_RECORD)
}  // namespace

QV_QUORVEL_MESSAGES(QV_FASTRTPS_CPP_FUNCTIONS)

namespace
{

// The identifier belongs to rosidl_typesupport_fastrtps_cpp's library:
// callers compare it by address, so the handles take it on first use.
template<class Record>
const rosidl_message_type_support_t * message_handle()
{
  static constexpr message_type_support_callbacks_t callbacks =
    qv::fastrtps_cpp::callbacks_of<Record>();
  static const rosidl_message_type_support_t handle =
    qv::message_handle(rosidl_typesupport_fastrtps_cpp::typesupport_identifier, &callbacks);
  return &handle;
}

}  // namespace

// Both accessors of a message's handle.
#define QV_MESSAGE_ACCESSORS(PACKAGE, SUBFOLDER, TYPE) \
  template<> \
  const rosidl_message_type_support_t * \
  rosidl_typesupport_fastrtps_cpp::get_message_type_support_handle<QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE)>() \
  { \
    return message_handle<QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE)>(); \
  } \
  extern "C" const rosidl_message_type_support_t * \
  QV_HANDLE_FUNCTION(rosidl_typesupport_fastrtps_cpp, message, PACKAGE, SUBFOLDER, TYPE)() \
  { \
    return message_handle<QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE)>(); \
  }
QV_QUORVEL_MESSAGES(QV_MESSAGE_ACCESSORS)

// Both accessors of a service's handle; its record names the handles of
// its request and response.
#define QV_SERVICE_ACCESSORS(PACKAGE, SUBFOLDER, SERVICE) \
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
QV_QUORVEL_SERVICES(QV_SERVICE_ACCESSORS)
