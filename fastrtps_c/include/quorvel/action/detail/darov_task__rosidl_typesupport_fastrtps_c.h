// FastRTPS C type support of the action quorvel/action/DarovTask: for each
// of its eight message types the handle function and the size functions
// (which enclosing types, here and in other packages, call), and the handle
// functions of its two services. The serialize and deserialize callbacks
// are reached through the handles only.
//
// C++ only: the maximum-size functions take references, as in ROS 2.
#ifndef QUORVEL__ACTION__DETAIL__DAROV_TASK__ROSIDL_TYPESUPPORT_FASTRTPS_C_H_
#define QUORVEL__ACTION__DETAIL__DAROV_TASK__ROSIDL_TYPESUPPORT_FASTRTPS_C_H_

#include <stddef.h>

#include "quorvel/action/detail/darov_task__names.h"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/service_type_support_struct.h"

#ifndef ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_quorvel
# define ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_quorvel __attribute__ ((visibility("default")))
#endif

// The exported functions of a message type in the FastRTPS C type support,
// named after its C record (<package>__<kind>__<Type>): the same forms in
// every package, so they name the nested types' functions too.
#define QUORVEL__FASTRTPS_C__SIZE_FUNCTION(RECORD) get_serialized_size_ ## RECORD
#define QUORVEL__FASTRTPS_C__MAX_SIZE_FUNCTION(RECORD) max_serialized_size_ ## RECORD
#define QUORVEL__FASTRTPS_C__HANDLE_FUNCTION(RECORD) \
  rosidl_typesupport_fastrtps_c__get_message_type_support_handle__ ## RECORD

#define QUORVEL__FASTRTPS_C__DECLARE_MESSAGE(NAME) \
  ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_quorvel \
  size_t QUORVEL__FASTRTPS_C__SIZE_FUNCTION(quorvel__action__ ## NAME)( \
    const void * untyped_ros_message, size_t current_alignment); \
  ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_quorvel \
  size_t QUORVEL__FASTRTPS_C__MAX_SIZE_FUNCTION(quorvel__action__ ## NAME)( \
    bool & full_bounded, bool & is_plain, size_t current_alignment); \
  ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_quorvel \
  const rosidl_message_type_support_t * \
  QUORVEL__FASTRTPS_C__HANDLE_FUNCTION(quorvel__action__ ## NAME)(void);

#define QUORVEL__FASTRTPS_C__DECLARE_SERVICE(NAME, REQUEST, RESPONSE) \
  ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_quorvel \
  const rosidl_service_type_support_t * \
  QUORVEL__HANDLE_FUNCTION(rosidl_typesupport_fastrtps_c, service, NAME)(void);

#ifdef __cplusplus
extern "C"
{
#endif

// get_serialized_size_quorvel__action__<Type>(record, current_alignment):
//   octets that the record takes from that offset, padding included.
// max_serialized_size_quorvel__action__<Type>(full_bounded, is_plain,
//   current_alignment): the largest encoding from that offset (unbounded
//   strings and sequences counted as empty), whether it has a fixed maximum
//   and whether it is the record's in-memory image.
// rosidl_typesupport_fastrtps_c__get_message_type_support_handle__quorvel__action__<Type>()
QUORVEL__ACTION__DAROV_TASK__MESSAGE_NAMES(QUORVEL__FASTRTPS_C__DECLARE_MESSAGE)

// rosidl_typesupport_fastrtps_c__get_service_type_support_handle__quorvel__action__<Service>()
QUORVEL__ACTION__DAROV_TASK__SERVICE_NAMES(QUORVEL__FASTRTPS_C__DECLARE_SERVICE)

#ifdef __cplusplus
}
#endif

#endif  // QUORVEL__ACTION__DETAIL__DAROV_TASK__ROSIDL_TYPESUPPORT_FASTRTPS_C_H_
