// Finding the concrete type support that a C++ dispatch handle lists for an
// identifier: the same lookup as rosidl_typesupport_c's (qv/dispatch.hpp),
// on this package's map record.
#include "qv/dispatch.hpp"
#include "rosidl_typesupport_cpp/identifier.hpp"
#include "rosidl_typesupport_cpp/message_type_support_dispatch.hpp"
#include "rosidl_typesupport_cpp/service_type_support_dispatch.hpp"
#include "rosidl_typesupport_cpp/type_support_map.h"

namespace rosidl_typesupport_cpp
{

const char * typesupport_identifier = "rosidl_typesupport_cpp";

const rosidl_message_type_support_t * get_message_typesupport_handle_function(
  const rosidl_message_type_support_t * handle, const char * identifier) noexcept
{
  return qv::dispatch<type_support_map_t>(handle, identifier);
}

const rosidl_service_type_support_t * get_service_typesupport_handle_function(
  const rosidl_service_type_support_t * handle, const char * identifier) noexcept
{
  return qv::dispatch<type_support_map_t>(handle, identifier);
}

}  // namespace rosidl_typesupport_cpp
