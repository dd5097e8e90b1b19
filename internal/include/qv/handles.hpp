// How every library hands out its type-support handles (C++ only).
//
// A handle names things of other libraries: the identifier of its type
// support (a variable that consumers compare by address) and, in service,
// action and introspection records, the handles of nested types. Their
// values are known only once those libraries are loaded, so no handle is a
// load-time constant. Each exported accessor therefore returns the address
// of a function-local static const record, built on the accessor's first
// call from the other libraries' identifier and accessors:
//
//   const rosidl_message_type_support_t * accessor()
//   {
//     static const rosidl_message_type_support_t handle =
//       qv::message_handle(rosidl_typesupport_fastrtps_c__identifier, &callbacks);
//     return &handle;
//   }
//
// C++ builds such a record exactly once, also when several threads make the
// first call together, and every caller sees it complete; nothing is
// filled at load time, nothing is written after it is built.
//
// What a handle points at is made the same way, inside the same accessor:
// an introspection table and its rows (rows of nested members call the
// nested type's accessor), a service table (from the request's and the
// response's accessors), a dispatch map, the action record. The one part
// that is written after it is built is the `data` slot array of a
// dispatch map (rosidl_typesupport_c's or rosidl_typesupport_cpp's
// type_support_map_t): it belongs to that dispatch package, which keeps
// there the libraries it loads for that map (qv/dispatch.hpp), so it is a
// function-local static array that stays writable.
#ifndef QV__HANDLES_HPP_
#define QV__HANDLES_HPP_

#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/service_type_support_struct.h"

namespace qv
{

// A message handle: the identifier, the type support's own record, and the
// lookup by identifier (by default rosidl_runtime_c's, which answers for a
// concrete type support; a dispatch handle passes its own).
inline rosidl_message_type_support_t message_handle(
  const char * identifier, const void * data,
  rosidl_message_typesupport_handle_function lookup = &get_message_typesupport_handle_function)
{
  return {identifier, data, lookup};
}

inline rosidl_service_type_support_t service_handle(
  const char * identifier, const void * data,
  rosidl_service_typesupport_handle_function lookup = &get_service_typesupport_handle_function)
{
  return {identifier, data, lookup};
}

}  // namespace qv

#endif  // QV__HANDLES_HPP_
