// The C dispatch handles of a package's message types and services
// (rosidl_typesupport_c): each lists, per concrete C type support, the
// function of that type support's library that hands out the concrete
// handle; rosidl_typesupport_c loads lib<package>__<identifier>.so and
// calls it when a caller asks for that identifier. The package's own
// dispatch library and action_msgs' stand-in make their handles alike.
//
// A library of such handles expands, per type, QV_C_DISPATCH_MESSAGE(P, S, T)
// or QV_C_DISPATCH_SERVICE(P, S, T) inside extern "C": the accessor
// rosidl_typesupport_c__get_<kind>_type_support_handle__P__S__T, built on
// its first call (qv/handles.hpp).
//
// Private: never installed.
#ifndef QV__DISPATCH_C_HPP_
#define QV__DISPATCH_C_HPP_

#include <cstddef>
#include <iterator>

#include "qv/handles.hpp"
#include "qv/members.hpp"
#include "rosidl_typesupport_c/identifier.h"
#include "rosidl_typesupport_c/message_type_support_dispatch.h"
#include "rosidl_typesupport_c/service_type_support_dispatch.h"
#include "rosidl_typesupport_c/type_support_map.h"

namespace qv
{

// The concrete C type supports, in the order of every map.
inline constexpr const char * c_concrete_identifiers[] = {
  "rosidl_typesupport_fastrtps_c",
  "rosidl_typesupport_introspection_c",
};
inline constexpr size_t c_concrete_count = std::size(c_concrete_identifiers);

// The map of one handle of `package`: `symbols` parallel to
// c_concrete_identifiers; `slots` belong to rosidl_typesupport_c, which
// keeps there the libraries it loads for this map, so they stay writable.
inline type_support_map_t c_dispatch_map(
  const char * package, const char * const (&symbols)[c_concrete_count],
  void * (&slots)[c_concrete_count])
{
  return {c_concrete_count, package, c_concrete_identifiers, symbols, slots};
}

}  // namespace qv

// The accessor of the dispatch handle of a message type or service (KIND
// message or service).
#define QV_C_DISPATCH_ACCESSOR(KIND, P, S, T) \
  const rosidl_ ## KIND ## _type_support_t * QV_HANDLE_FUNCTION(rosidl_typesupport_c, KIND, P, S, T)( \
    void) \
  { \
    static const char * const symbols[] = { \
      QV_TEXT(QV_HANDLE_FUNCTION(rosidl_typesupport_fastrtps_c, KIND, P, S, T)), \
      QV_TEXT(QV_HANDLE_FUNCTION(rosidl_typesupport_introspection_c, KIND, P, S, T)), \
    }; \
    static void * slots[qv::c_concrete_count] = {}; \
    static const type_support_map_t map = qv::c_dispatch_map(#P, symbols, slots); \
    static const rosidl_ ## KIND ## _type_support_t handle = qv::KIND ## _handle( \
      rosidl_typesupport_c__typesupport_identifier, &map, \
      &rosidl_typesupport_c__get_ ## KIND ## _typesupport_handle_function); \
    return &handle; \
  }
#define QV_C_DISPATCH_MESSAGE(P, S, T) QV_C_DISPATCH_ACCESSOR(message, P, S, T)
#define QV_C_DISPATCH_SERVICE(P, S, T) QV_C_DISPATCH_ACCESSOR(service, P, S, T)

#endif  // QV__DISPATCH_C_HPP_
