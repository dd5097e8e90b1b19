// Shared by the stand-ins' C introspection type supports: the description
// record, the handle (its identifier filled when the library loads) and the
// exported handle function of one C message type.
#ifndef QUORVEL_STANDIN_INTROSPECTION_C_H_
#define QUORVEL_STANDIN_INTROSPECTION_C_H_

#include <stddef.h>
#include <string.h>

#include "rosidl_runtime_c/message_initialization.h"
#include "rosidl_typesupport_interface/macros.h"
#include "rosidl_typesupport_introspection_c/field_types.h"
#include "rosidl_typesupport_introspection_c/identifier.h"
#include "rosidl_typesupport_introspection_c/message_introspection.h"

// A plain field: no nested type, no element functions.
#define STANDIN_FIELD(RECORD, NAME, TYPE_ID, IS_ARRAY, ARRAY_SIZE) \
  {#NAME, rosidl_typesupport_introspection_c__ ## TYPE_ID, 0, NULL, IS_ARRAY, ARRAY_SIZE, false, \
    offsetof(RECORD, NAME), NULL, NULL, NULL, NULL, NULL, NULL, NULL}

// Expands to one message's C introspection support, with every helper static so that several types
// can share a translation unit. The init function clears the whole record with memset only for
// INIT_ALL and INIT_ZERO, then calls TYPE__init in every mode. The member count is sizeof(ROWS) /
// sizeof(ROWS[0]), so ROWS must be the array itself and not a pointer: Time's two rows give 2. The
// namespace string is pasted as PACKAGE "__msg", for example builtin_interfaces__msg. The handle
// starts with a NULL identifier because a C static initializer cannot read another variable's
// value, so a constructor writes rosidl_typesupport_introspection_c__identifier into it when the
// library loads.
#define STANDIN_INTROSPECTION_C(PACKAGE, TYPE, ROWS) \
  static void PACKAGE ## _ ## TYPE ## _init( \
    void * message, enum rosidl_runtime_c__message_initialization mode) \
  { \
    if (mode == ROSIDL_RUNTIME_C_MSG_INIT_ALL || mode == ROSIDL_RUNTIME_C_MSG_INIT_ZERO) { \
      memset(message, 0, sizeof(PACKAGE ## __msg__ ## TYPE)); \
    } \
    PACKAGE ## __msg__ ## TYPE ## __init((PACKAGE ## __msg__ ## TYPE *)message); \
  } \
  static void PACKAGE ## _ ## TYPE ## _fini(void * message) \
  { \
    PACKAGE ## __msg__ ## TYPE ## __fini((PACKAGE ## __msg__ ## TYPE *)message); \
  } \
  static const rosidl_typesupport_introspection_c__MessageMembers PACKAGE ## _ ## TYPE ## _members = { \
    #PACKAGE "__msg", #TYPE, sizeof(ROWS) / sizeof(ROWS[0]), sizeof(PACKAGE ## __msg__ ## TYPE), \
    ROWS, PACKAGE ## _ ## TYPE ## _init, PACKAGE ## _ ## TYPE ## _fini}; \
  static rosidl_message_type_support_t PACKAGE ## _ ## TYPE ## _handle = { \
    NULL, &PACKAGE ## _ ## TYPE ## _members, get_message_typesupport_handle_function}; \
  __attribute__((constructor)) static void PACKAGE ## _ ## TYPE ## _fill_identifier(void) \
  { \
    PACKAGE ## _ ## TYPE ## _handle.typesupport_identifier = \
      rosidl_typesupport_introspection_c__identifier; \
  } \
  __attribute__((visibility("default"))) const rosidl_message_type_support_t * \
  ROSIDL_TYPESUPPORT_INTERFACE__MESSAGE_SYMBOL_NAME( \
    rosidl_typesupport_introspection_c, PACKAGE, msg, TYPE)(void) \
  { \
    return &PACKAGE ## _ ## TYPE ## _handle; \
  }

#endif  // QUORVEL_STANDIN_INTROSPECTION_C_H_
