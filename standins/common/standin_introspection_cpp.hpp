// Shared by the stand-ins' C++ introspection type supports: the description
// record, the handle (its identifier filled when the library loads) and
// both exported accessors of one C++ message type.
#ifndef QUORVEL_STANDIN_INTROSPECTION_CPP_HPP_
#define QUORVEL_STANDIN_INTROSPECTION_CPP_HPP_

#include <cstddef>
#include <memory>
#include <new>

#include "rosidl_typesupport_interface/macros.h"
#include "rosidl_typesupport_introspection_cpp/field_types.hpp"
#include "rosidl_typesupport_introspection_cpp/identifier.hpp"
#include "rosidl_typesupport_introspection_cpp/message_introspection.hpp"
#include "rosidl_typesupport_introspection_cpp/message_type_support_decl.hpp"

// A field without nested type or element functions.
#define STANDIN_CPP_FIELD(RECORD, NAME, TYPE_ID, IS_ARRAY, ARRAY_SIZE) \
  {#NAME, rosidl_typesupport_introspection_cpp::TYPE_ID, 0, nullptr, IS_ARRAY, ARRAY_SIZE, false, \
    offsetof(RECORD, NAME), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}

// Expands, at global scope, to one message's C++ introspection support for the record
// TYPE_<std::allocator<void>>. init placement-constructs the record in caller-owned storage of
// size_of_ bytes and passes the mode through, so the record's constructor decides what to set;
// fini runs only the destructor and frees nothing. The helpers, description and handle sit in an
// anonymous namespace, so each translation unit keeps its own copies. Unlike the C macro, the
// handle takes typesupport_identifier in its initializer, which C++ allows as dynamic
// initialization. The template specialization and the extern "C" accessor return the same address,
// so both lookup paths yield one handle. The member count and namespace string follow the C macro,
// with "::msg" in place of "__msg".
#define STANDIN_INTROSPECTION_CPP(PACKAGE, TYPE, ROWS) \
  namespace { \
  using PACKAGE ## _ ## TYPE ## _record = PACKAGE::msg::TYPE ## _<std::allocator<void>>; \
  void PACKAGE ## _ ## TYPE ## _init(void * storage, rosidl_runtime_cpp::MessageInitialization mode) \
  { \
    new (storage) PACKAGE ## _ ## TYPE ## _record(mode); \
  } \
  void PACKAGE ## _ ## TYPE ## _fini(void * storage) \
  { \
    static_cast<PACKAGE ## _ ## TYPE ## _record *>(storage)->~PACKAGE ## _ ## TYPE ## _record(); \
  } \
  const rosidl_typesupport_introspection_cpp::MessageMembers PACKAGE ## _ ## TYPE ## _members = { \
    #PACKAGE "::msg", #TYPE, sizeof(ROWS) / sizeof(ROWS[0]), \
    sizeof(PACKAGE ## _ ## TYPE ## _record), ROWS, PACKAGE ## _ ## TYPE ## _init, \
    PACKAGE ## _ ## TYPE ## _fini}; \
  rosidl_message_type_support_t PACKAGE ## _ ## TYPE ## _handle = { \
    rosidl_typesupport_introspection_cpp::typesupport_identifier, \
    &PACKAGE ## _ ## TYPE ## _members, get_message_typesupport_handle_function}; \
  } \
  namespace rosidl_typesupport_introspection_cpp { \
  template<> \
  __attribute__((visibility("default"))) const rosidl_message_type_support_t * \
  get_message_type_support_handle<PACKAGE ## _ ## TYPE ## _record>() \
  { \
    return &PACKAGE ## _ ## TYPE ## _handle; \
  } \
  } \
  extern "C" __attribute__((visibility("default"))) const rosidl_message_type_support_t * \
  ROSIDL_TYPESUPPORT_INTERFACE__MESSAGE_SYMBOL_NAME( \
    rosidl_typesupport_introspection_cpp, PACKAGE, msg, TYPE)() \
  { \
    return &PACKAGE ## _ ## TYPE ## _handle; \
  }

#endif  // QUORVEL_STANDIN_INTROSPECTION_CPP_HPP_
