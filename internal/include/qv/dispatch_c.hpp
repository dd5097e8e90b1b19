// The C dispatch handles of a package's message types and services, for
// the package's own dispatch library and for the stand-ins': each handle
// chooses a concrete C type support by identifier at run time, built on
// its first call (qv/handles.hpp). The library loads nothing itself:
// rosidl_typesupport_c resolves a handle for a concrete identifier by
// loading lib<package>__<identifier>.so and calling the function that the
// map lists.
//
// Private: never installed.
#ifndef QV__DISPATCH_C_HPP_
#define QV__DISPATCH_C_HPP_

#include <iterator>

#include "qv/handles.hpp"
#include "rosidl_typesupport_c/identifier.h"
#include "rosidl_typesupport_c/message_type_support_dispatch.h"
#include "rosidl_typesupport_c/service_type_support_dispatch.h"
#include "rosidl_typesupport_c/type_support_map.h"

namespace qv
{

// The concrete C type supports of every package, in the order of every map.
inline constexpr const char * kConcreteCIdentifiers[] = {
  "rosidl_typesupport_fastrtps_c",
  "rosidl_typesupport_introspection_c",
};

}  // namespace qv

// The exported dispatch accessor of a message type or service (KIND
// message or service) (P, S, T).
#define QV_DISPATCH_C_FUNCTION(KIND, P, S, T) \
  rosidl_typesupport_c__get_ ## KIND ## _type_support_handle__ ## P ## __ ## S ## __ ## T

// Its definition: the map lists, per concrete identifier, the function of
// that type support's library that hands out the concrete handle. The map's
// `data` slots are rosidl_typesupport_c's: it keeps there the libraries it
// loads for this map, so they stay writable. Expand inside extern "C".
#define QV_DISPATCH_C_ACCESSOR(KIND, P, S, T) \
  const rosidl_ ## KIND ## _type_support_t * QV_DISPATCH_C_FUNCTION(KIND, P, S, T)(void) \
  { \
    static const char * const symbols[] = { \
      "rosidl_typesupport_fastrtps_c__get_" #KIND "_type_support_handle__" #P "__" #S "__" #T, \
      "rosidl_typesupport_introspection_c__get_" #KIND "_type_support_handle__" #P "__" #S "__" #T, \
    }; \
    static_assert(std::size(symbols) == std::size(::qv::kConcreteCIdentifiers), "parallel lists"); \
    static void * loaded_libraries[std::size(symbols)] = {}; \
    static const type_support_map_t map = { \
      std::size(symbols), #P, ::qv::kConcreteCIdentifiers, symbols, loaded_libraries}; \
    static const rosidl_ ## KIND ## _type_support_t handle = ::qv::KIND ## _handle( \
      rosidl_typesupport_c__typesupport_identifier, &map, \
      &rosidl_typesupport_c__get_ ## KIND ## _typesupport_handle_function); \
    return &handle; \
  }
#define QV_DISPATCH_C_MESSAGE(P, S, T) QV_DISPATCH_C_ACCESSOR(message, P, S, T)
#define QV_DISPATCH_C_SERVICE(P, S, T) QV_DISPATCH_C_ACCESSOR(service, P, S, T)

#endif  // QV__DISPATCH_C_HPP_
