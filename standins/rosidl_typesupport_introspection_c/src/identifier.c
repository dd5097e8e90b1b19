/*
 * Defines the identifier pointer that C introspection handles store and are matched by.
 */
#include "rosidl_typesupport_introspection_c/identifier.h"

const char * rosidl_typesupport_introspection_c__identifier = "rosidl_typesupport_introspection_c";
