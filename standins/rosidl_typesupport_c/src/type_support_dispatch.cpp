// Finding the concrete type support that a dispatch handle lists for an
// identifier: the library lib<package>__<identifier>.so is loaded on first
// use (once per map slot) and the listed function is called.
#include <cstring>
#include <mutex>
#include <string>

#include "rcutils/error_handling.h"
#include "rcutils/shared_library.h"
#include "rosidl_typesupport_c/identifier.h"
#include "rosidl_typesupport_c/message_type_support_dispatch.h"
#include "rosidl_typesupport_c/service_type_support_dispatch.h"
#include "rosidl_typesupport_c/type_support_map.h"

const char * rosidl_typesupport_c__typesupport_identifier = "rosidl_typesupport_c";

namespace
{

// Guards the first load of every map slot: concurrent first calls must
// load a library once and all see the same slot value.
std::mutex slot_mutex;

rcutils_shared_library_t * load_slot(const type_support_map_t * map, size_t index)
{
  std::lock_guard<std::mutex> lock(slot_mutex);
  if (map->data[index]) {
    return static_cast<rcutils_shared_library_t *>(map->data[index]);
  }
  const std::string file = std::string("lib") + map->package_name + "__" +
    map->typesupport_identifier[index] + ".so";
  auto * library = new rcutils_shared_library_t(rcutils_get_zero_initialized_shared_library());
  if (rcutils_load_shared_library(library, file.c_str(), rcutils_get_default_allocator()) !=
    RCUTILS_RET_OK)
  {
    delete library;
    rcutils_reset_error();
    RCUTILS_SET_ERROR_MSG_WITH_FORMAT_STRING("could not load the type support library '%s'",
      file.c_str());
    return nullptr;
  }
  map->data[index] = library;
  return library;
}

template<typename Handle>
const Handle * dispatch(const Handle * handle, const char * identifier)
{
  if (!handle || !identifier) {
    return nullptr;
  }
  if (std::strcmp(handle->typesupport_identifier, identifier) == 0) {
    return handle;
  }
  const auto * map = static_cast<const type_support_map_t *>(handle->data);
  for (size_t i = 0; i < map->size; ++i) {
    if (std::strcmp(map->typesupport_identifier[i], identifier) != 0) {
      continue;
    }
    rcutils_shared_library_t * library = load_slot(map, i);
    if (!library) {
      return nullptr;
    }
    void * symbol = rcutils_get_symbol(library, map->symbol_name[i]);
    if (!symbol) {
      rcutils_reset_error();
      RCUTILS_SET_ERROR_MSG_WITH_FORMAT_STRING("type support function '%s' not found",
        map->symbol_name[i]);
      return nullptr;
    }
    using HandleFunction = const Handle * (*)();
    return reinterpret_cast<HandleFunction>(symbol)();
  }
  return nullptr;
}

}  // namespace

extern "C" const rosidl_message_type_support_t *
rosidl_typesupport_c__get_message_typesupport_handle_function(
  const rosidl_message_type_support_t * handle, const char * identifier)
{
  return dispatch(handle, identifier);
}

extern "C" const rosidl_service_type_support_t *
rosidl_typesupport_c__get_service_typesupport_handle_function(
  const rosidl_service_type_support_t * handle, const char * identifier)
{
  return dispatch(handle, identifier);
}
