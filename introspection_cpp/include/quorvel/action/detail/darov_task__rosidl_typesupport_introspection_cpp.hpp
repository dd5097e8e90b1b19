// The C++ introspection type support of quorvel/action/DarovTask: run-time
// descriptions of the C++ records, their init and fini functions, the
// accessors of the float sequence, and the handles (through the accessor
// templates and as C functions).
#ifndef QUORVEL__ACTION__DETAIL__DAROV_TASK__ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_HPP_
#define QUORVEL__ACTION__DETAIL__DAROV_TASK__ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_HPP_

#include <cstddef>

#include "quorvel/action/darov_task.hpp"
#include "quorvel/action/detail/darov_task__names.h"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/service_type_support_struct.h"
#include "rosidl_runtime_cpp/message_initialization.hpp"
#include "rosidl_typesupport_introspection_cpp/message_type_support_decl.hpp"
#include "rosidl_typesupport_introspection_cpp/service_type_support_decl.hpp"

#define QUORVEL__INTROSPECTION_CPP_PUBLIC __attribute__((visibility("default")))

namespace quorvel
{
namespace action
{
namespace rosidl_typesupport_introspection_cpp
{

// <Type>_init_function constructs a record of Type in the storage given, in
// the mode given; <Type>_fini_function destroys it (the storage stays the
// caller's).
#define QUORVEL__INTROSPECTION_CPP__DECLARE_INIT_FINI(NAME) \
  QUORVEL__INTROSPECTION_CPP_PUBLIC void NAME ## _init_function( \
    void * message_memory, rosidl_runtime_cpp::MessageInitialization init); \
  QUORVEL__INTROSPECTION_CPP_PUBLIC void NAME ## _fini_function(void * message_memory);
QUORVEL__ACTION__DAROV_TASK__MESSAGE_NAMES(QUORVEL__INTROSPECTION_CPP__DECLARE_INIT_FINI)

// Element access to a sequence field; `untyped_member` is the field itself.
#define QUORVEL__INTROSPECTION_CPP__DECLARE_SEQUENCE_ACCESSORS(TYPE, FIELD) \
  QUORVEL__INTROSPECTION_CPP_PUBLIC size_t size_function__ ## TYPE ## __ ## FIELD( \
    const void * untyped_member); \
  QUORVEL__INTROSPECTION_CPP_PUBLIC const void * get_const_function__ ## TYPE ## __ ## FIELD( \
    const void * untyped_member, size_t index); \
  QUORVEL__INTROSPECTION_CPP_PUBLIC void * get_function__ ## TYPE ## __ ## FIELD( \
    void * untyped_member, size_t index); \
  QUORVEL__INTROSPECTION_CPP_PUBLIC void fetch_function__ ## TYPE ## __ ## FIELD( \
    const void * untyped_member, size_t index, void * untyped_value); \
  QUORVEL__INTROSPECTION_CPP_PUBLIC void assign_function__ ## TYPE ## __ ## FIELD( \
    void * untyped_member, size_t index, const void * untyped_value); \
  QUORVEL__INTROSPECTION_CPP_PUBLIC void resize_function__ ## TYPE ## __ ## FIELD( \
    void * untyped_member, size_t size);
QUORVEL__INTROSPECTION_CPP__DECLARE_SEQUENCE_ACCESSORS(DarovTask_Goal, arm2world_transform)

}  // namespace rosidl_typesupport_introspection_cpp
}  // namespace action
}  // namespace quorvel

namespace rosidl_typesupport_introspection_cpp
{
#define QUORVEL__INTROSPECTION_CPP__DECLARE_MESSAGE_ACCESSOR(NAME) \
  template<> \
  QUORVEL__INTROSPECTION_CPP_PUBLIC const rosidl_message_type_support_t * \
  get_message_type_support_handle<quorvel::action::NAME>();
#define QUORVEL__INTROSPECTION_CPP__DECLARE_SERVICE_ACCESSOR(NAME, REQUEST, RESPONSE) \
  template<> \
  QUORVEL__INTROSPECTION_CPP_PUBLIC const rosidl_service_type_support_t * \
  get_service_type_support_handle<quorvel::action::NAME>();
QUORVEL__ACTION__DAROV_TASK__MESSAGE_NAMES(QUORVEL__INTROSPECTION_CPP__DECLARE_MESSAGE_ACCESSOR)
QUORVEL__ACTION__DAROV_TASK__SERVICE_NAMES(QUORVEL__INTROSPECTION_CPP__DECLARE_SERVICE_ACCESSOR)
}  // namespace rosidl_typesupport_introspection_cpp

extern "C" {
#define QUORVEL__INTROSPECTION_CPP__DECLARE_MESSAGE_FUNCTION(NAME) \
  QUORVEL__INTROSPECTION_CPP_PUBLIC const rosidl_message_type_support_t * \
  QUORVEL__HANDLE_FUNCTION(rosidl_typesupport_introspection_cpp, message, NAME)();
#define QUORVEL__INTROSPECTION_CPP__DECLARE_SERVICE_FUNCTION(NAME, REQUEST, RESPONSE) \
  QUORVEL__INTROSPECTION_CPP_PUBLIC const rosidl_service_type_support_t * \
  QUORVEL__HANDLE_FUNCTION(rosidl_typesupport_introspection_cpp, service, NAME)();
QUORVEL__ACTION__DAROV_TASK__MESSAGE_NAMES(QUORVEL__INTROSPECTION_CPP__DECLARE_MESSAGE_FUNCTION)
QUORVEL__ACTION__DAROV_TASK__SERVICE_NAMES(QUORVEL__INTROSPECTION_CPP__DECLARE_SERVICE_FUNCTION)
}

#endif  // QUORVEL__ACTION__DETAIL__DAROV_TASK__ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_HPP_
