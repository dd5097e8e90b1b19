// The C++ dispatch handles of a package's message types and services
// (rosidl_typesupport_cpp): each lists, per concrete C++ type support, the
// function of that type support's library that hands out the concrete
// handle; rosidl_typesupport_cpp loads lib<package>__<identifier>.so and
// calls it when a caller asks for that identifier.
//
// A library of such handles expands, per type, QV_CPP_DISPATCH_MESSAGE(P, S, T)
// or QV_CPP_DISPATCH_SERVICE(P, S, T): the extern "C" accessor
// rosidl_typesupport_cpp__get_<kind>_type_support_handle__P__S__T and the
// specialisation of rosidl_typesupport_cpp::get_<kind>_type_support_handle
// for ::P::S::T, both giving the same handle, built on the first call
// (qv/handles.hpp). The specialisations must be declared (and marked for
// export) by the library's public header, included before the expansion.
#ifndef QV__DISPATCH_CPP_HPP_
#define QV__DISPATCH_CPP_HPP_

#include <cstddef>
#include <iterator>

#include "qv/handles.hpp"
#include "qv/members.hpp"
#include "rosidl_typesupport_cpp/identifier.hpp"
#include "rosidl_typesupport_cpp/message_type_support.hpp"
#include "rosidl_typesupport_cpp/message_type_support_dispatch.hpp"
#include "rosidl_typesupport_cpp/service_type_support.hpp"
#include "rosidl_typesupport_cpp/service_type_support_dispatch.hpp"
#include "rosidl_typesupport_cpp/type_support_map.h"

namespace qv
{

// The concrete C++ type supports, in the order of every map.
inline constexpr const char * cpp_concrete_identifiers[] = {
  "rosidl_typesupport_fastrtps_cpp",
  "rosidl_typesupport_introspection_cpp",
};
inline constexpr size_t cpp_concrete_count = std::size(cpp_concrete_identifiers);

// The map of one handle of `package`: `symbols` parallel to
// cpp_concrete_identifiers; `slots` belong to rosidl_typesupport_cpp, which
// keeps there the libraries it loads for this map.
inline type_support_map_t cpp_dispatch_map(
  const char * package, const char * const (&symbols)[cpp_concrete_count],
  void * (&slots)[cpp_concrete_count])
{
  return {cpp_concrete_count, package, cpp_concrete_identifiers, symbols, slots};
}

}  // namespace qv

// Both accessors of the dispatch handle of a message type or service (KIND
// message or service).
#define QV_CPP_DISPATCH_ACCESSORS(KIND, P, S, T) \
  extern "C" const rosidl_ ## KIND ## _type_support_t * \
  QV_HANDLE_FUNCTION(rosidl_typesupport_cpp, KIND, P, S, T)() \
  { \
    static const char * const symbols[] = { \
      QV_TEXT(QV_HANDLE_FUNCTION(rosidl_typesupport_fastrtps_cpp, KIND, P, S, T)), \
      QV_TEXT(QV_HANDLE_FUNCTION(rosidl_typesupport_introspection_cpp, KIND, P, S, T)), \
    }; \
    static void * slots[qv::cpp_concrete_count] = {}; \
    static const type_support_map_t map = qv::cpp_dispatch_map(#P, symbols, slots); \
    static const rosidl_ ## KIND ## _type_support_t handle = qv::KIND ## _handle( \
      rosidl_typesupport_cpp::typesupport_identifier, &map, \
      &rosidl_typesupport_cpp::get_ ## KIND ## _typesupport_handle_function); \
    return &handle; \
  } \
  template<> \
  const rosidl_ ## KIND ## _type_support_t * \
  rosidl_typesupport_cpp::get_ ## KIND ## _type_support_handle<::P::S::T>() \
  { \
    return QV_HANDLE_FUNCTION(rosidl_typesupport_cpp, KIND, P, S, T)(); \
  }
#define QV_CPP_DISPATCH_MESSAGE(P, S, T) QV_CPP_DISPATCH_ACCESSORS(message, P, S, T)
#define QV_CPP_DISPATCH_SERVICE(P, S, T) QV_CPP_DISPATCH_ACCESSORS(service, P, S, T)

#endif  // QV__DISPATCH_CPP_HPP_
