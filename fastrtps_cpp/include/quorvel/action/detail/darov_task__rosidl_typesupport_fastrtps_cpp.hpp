// What libquorvel__rosidl_typesupport_fastrtps_cpp exports for the action
// quorvel/action/DarovTask: per message type, its CDR encoder and decoder,
// its serialized size from an offset and its maximum size, and the two
// accessors of its type-support handle; per service, the two accessors of
// its handle.
#ifndef QUORVEL__ACTION__DETAIL__DAROV_TASK__ROSIDL_TYPESUPPORT_FASTRTPS_CPP_HPP_
#define QUORVEL__ACTION__DETAIL__DAROV_TASK__ROSIDL_TYPESUPPORT_FASTRTPS_CPP_HPP_

#include <cstddef>

#include "fastcdr/Cdr.h"
#include "quorvel/action/detail/darov_task__names.h"
#include "quorvel/action/detail/darov_task__struct.hpp"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/service_type_support_struct.h"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support_decl.hpp"
#include "rosidl_typesupport_fastrtps_cpp/service_type_support_decl.hpp"

#ifndef ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel
#define ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel __attribute__((visibility("default")))
#endif

// The C accessor names: rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__
// followed by quorvel__action__<Type>, and the same for services.
#define QUORVEL__FASTRTPS_CPP__MESSAGE_HANDLE_FUNCTION(TYPE) \
  QUORVEL__HANDLE_FUNCTION(rosidl_typesupport_fastrtps_cpp, message, TYPE)
#define QUORVEL__FASTRTPS_CPP__SERVICE_HANDLE_FUNCTION(SERVICE) \
  QUORVEL__HANDLE_FUNCTION(rosidl_typesupport_fastrtps_cpp, service, SERVICE)

// The two accessors of the handle of NAME, a message or service (KIND):
// the specialisation of rosidl_typesupport_fastrtps_cpp's template and the
// C function. BODY is their definition, or ';' for a declaration.
#define QUORVEL__FASTRTPS_CPP__ACCESSORS(KIND, NAME, BODY) \
  template<> ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel \
  const rosidl_ ## KIND ## _type_support_t * \
  rosidl_typesupport_fastrtps_cpp::get_ ## KIND ## _type_support_handle<quorvel::action::NAME>() \
  BODY \
  extern "C" ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel \
  const rosidl_ ## KIND ## _type_support_t * \
  QUORVEL__HANDLE_FUNCTION(rosidl_typesupport_fastrtps_cpp, KIND, NAME)() \
  BODY

// The encoder and decoder return true or throw: Fast-CDR's exceptions and
// the standard library's pass through them unchanged.
#define QUORVEL__FASTRTPS_CPP__DECLARE_MESSAGE(TYPE) \
  namespace quorvel { namespace action { namespace typesupport_fastrtps_cpp { \
  ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel \
  bool cdr_serialize(const TYPE & ros_message, eprosima::fastcdr::Cdr & cdr); \
  ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel \
  bool cdr_deserialize(eprosima::fastcdr::Cdr & cdr, TYPE & ros_message); \
  ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel \
  size_t get_serialized_size(const TYPE & ros_message, size_t current_alignment); \
  ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_quorvel \
  size_t max_serialized_size_ ## TYPE( \
    bool & full_bounded, bool & is_plain, size_t current_alignment); \
  }}} \
  QUORVEL__FASTRTPS_CPP__ACCESSORS(message, TYPE, ;)

#define QUORVEL__FASTRTPS_CPP__DECLARE_SERVICE(SERVICE, REQUEST, RESPONSE) \
  QUORVEL__FASTRTPS_CPP__ACCESSORS(service, SERVICE, ;)

QUORVEL__ACTION__DAROV_TASK__MESSAGE_NAMES(QUORVEL__FASTRTPS_CPP__DECLARE_MESSAGE)
QUORVEL__ACTION__DAROV_TASK__SERVICE_NAMES(QUORVEL__FASTRTPS_CPP__DECLARE_SERVICE)

#endif  // QUORVEL__ACTION__DETAIL__DAROV_TASK__ROSIDL_TYPESUPPORT_FASTRTPS_CPP_HPP_
