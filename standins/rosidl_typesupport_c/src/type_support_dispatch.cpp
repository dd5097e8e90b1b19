// Finding the concrete type support that a C dispatch handle lists for an
// identifier (qv/dispatch.hpp): the library lib<package>__<identifier>.so is
// loaded on first use (once per map slot) and the listed function is called.
#include "qv/dispatch.hpp"
#include "rosidl_typesupport_c/identifier.h"
#include "rosidl_typesupport_c/message_type_support_dispatch.h"
#include "rosidl_typesupport_c/service_type_support_dispatch.h"
#include "rosidl_typesupport_c/type_support_map.h"

const char * rosidl_typesupport_c__typesupport_identifier = "rosidl_typesupport_c";

extern "C" const rosidl_message_type_support_t *
rosidl_typesupport_c__get_message_typesupport_handle_function(
  const rosidl_message_type_support_t * handle, const char * identifier)
{
  return qv::dispatch<type_support_map_t>(handle, identifier);
}

extern "C" const rosidl_service_type_support_t *
rosidl_typesupport_c__get_service_typesupport_handle_function(
  const rosidl_service_type_support_t * handle, const char * identifier)
{
  return qv::dispatch<type_support_map_t>(handle, identifier);
}
