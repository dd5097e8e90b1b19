// How a dispatch handle (rosidl_typesupport_c's or rosidl_typesupport_cpp's)
// finds the concrete type support it lists for an identifier. Both
// dispatch libraries answer with this one implementation; each passes its
// own map record (both are laid out alike: size, package_name, parallel
// lists typesupport_identifier and symbol_name, writable slots data).
//
// A lookup compares identifiers by text, loads lib<package>__<identifier>.so
// on the first lookup that needs it (kept in the map's slot for that
// identifier, so it is loaded once per map) and calls the function the map
// lists there. It reads only what the handle points at, never the handle's
// own address, so it answers the same for a copy of the handle.
//
// Every failure returns null with an rcutils error message set, replacing
// any message left from before; nothing throws out of a lookup.
#ifndef QV__DISPATCH_HPP_
#define QV__DISPATCH_HPP_

#include <cstddef>
#include <cstring>
#include <mutex>
#include <new>
#include <string>

#include "rcutils/error_handling.h"
#include "rcutils/shared_library.h"

namespace qv
{

// Replaces whatever error message is set with one of ours.
template<typename ... Arguments>
void set_dispatch_error(const char * format, Arguments ... arguments)
{
  rcutils_reset_error();
  RCUTILS_SET_ERROR_MSG_WITH_FORMAT_STRING(format, arguments ...);
}

// The library of slot `index` of `map`, loaded by the first call that needs
// it; null when it cannot be loaded (nothing is kept then, so a later call
// tries again).
template<typename Map>
rcutils_shared_library_t * dispatch_library(const Map & map, size_t index)
{
  // Concurrent first lookups in one map must load a library once and all
  // see the same slot value.
  static std::mutex slots_mutex;
  std::lock_guard<std::mutex> lock(slots_mutex);
  if (map.data[index]) {
    return static_cast<rcutils_shared_library_t *>(map.data[index]);
  }
  std::string file;
  auto * library = new (std::nothrow) rcutils_shared_library_t;
  try {
    file = std::string("lib") + map.package_name + "__" + map.typesupport_identifier[index] + ".so";
  } catch (const std::bad_alloc &) {
    delete library;
    library = nullptr;
  }
  if (!library) {
    set_dispatch_error("out of memory while loading the type support '%s' of package '%s'",
      map.typesupport_identifier[index], map.package_name);
    return nullptr;
  }
  *library = rcutils_get_zero_initialized_shared_library();
  if (rcutils_load_shared_library(library, file.c_str(), rcutils_get_default_allocator()) !=
    RCUTILS_RET_OK)
  {
    delete library;
    set_dispatch_error("could not load the type support library '%s'", file.c_str());
    return nullptr;
  }
  map.data[index] = library;
  return library;
}

// The handle that `handle`'s map lists for `identifier`; `handle` itself
// when `identifier` is its own.
template<typename Map, typename Handle>
const Handle * dispatch(const Handle * handle, const char * identifier)
{
  if (!handle || !identifier) {
    set_dispatch_error("%s", "type support lookup without a handle or an identifier");
    return nullptr;
  }
  if (std::strcmp(handle->typesupport_identifier, identifier) == 0) {
    return handle;
  }
  const auto * map = static_cast<const Map *>(handle->data);
  for (size_t i = 0; map && i < map->size; ++i) {
    if (std::strcmp(map->typesupport_identifier[i], identifier) != 0) {
      continue;
    }
    rcutils_shared_library_t * library = dispatch_library(*map, i);
    if (!library) {
      return nullptr;
    }
    void * symbol = rcutils_get_symbol(library, map->symbol_name[i]);
    if (!symbol) {
      set_dispatch_error("type support function '%s' not found", map->symbol_name[i]);
      return nullptr;
    }
    using HandleFunction = const Handle * (*)();
    return reinterpret_cast<HandleFunction>(symbol)();
  }
  set_dispatch_error("the handle of type support '%s' offers no type support '%s'",
    handle->typesupport_identifier, identifier);
  return nullptr;
}

}  // namespace qv

#endif  // QV__DISPATCH_HPP_
