// Resolving the dispatch handles to the package's concrete C type supports,
// which are loaded by file name at run time. Which libraries the search
// path offers is set per test run: QUORVEL_AVAILABLE_TYPESUPPORTS lists the
// identifiers whose libraries must be found; every other listed identifier
// must resolve to null.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "action_msgs/msg/detail/goal_info__type_support.h"
#include "action_msgs/msg/detail/goal_status__type_support.h"
#include "action_msgs/msg/detail/goal_status_array__type_support.h"
#include "action_msgs/srv/detail/cancel_goal__type_support.h"
#include "quorvel/action/detail/darov_task__rosidl_typesupport_c.h"
#include "qv/descriptions.h"
#include "rcutils/error_handling.h"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/service_type_support_struct.h"
#include "rosidl_typesupport_c/type_support_map.h"

namespace
{

bool available(const std::string & identifier)
{
  const char * list = std::getenv("QUORVEL_AVAILABLE_TYPESUPPORTS");
  return list && ("," + std::string(list) + ",").find("," + identifier + ",") != std::string::npos;
}

// The handle the concrete library of `package` returns from its own
// exported function, called through its own type (a call through another
// function type is undefined).
template<typename Handle>
const Handle * direct_handle(
  const std::string & package, const std::string & identifier, const std::string & symbol)
{
  const std::string file = "lib" + package + "__" + identifier + ".so";
  void * library = dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (!library) {
    return nullptr;
  }
  auto function = reinterpret_cast<const Handle * (*)()>(dlsym(library, symbol.c_str()));
  const Handle * handle = function ? function() : nullptr;
  dlclose(library);
  return handle;
}

template<typename Handle>
void check_resolution(const Handle * dispatch_handle, const char * name)
{
  SCOPED_TRACE(name);
  const auto * map = static_cast<const type_support_map_t *>(dispatch_handle->data);
  for (size_t i = 0; i < map->size; ++i) {
    const std::string identifier = map->typesupport_identifier[i];
    SCOPED_TRACE(identifier);
    const Handle * concrete = dispatch_handle->func(dispatch_handle, identifier.c_str());
    if (available(identifier)) {
      ASSERT_NE(concrete, nullptr) << rcutils_get_error_string().str;
      EXPECT_STREQ(concrete->typesupport_identifier, identifier.c_str());
      EXPECT_EQ(concrete, direct_handle<Handle>(map->package_name, identifier, map->symbol_name[i]));
      EXPECT_NE(map->data[i], nullptr);
      // Asked again, the same handle from the library already loaded.
      EXPECT_EQ(dispatch_handle->func(dispatch_handle, identifier.c_str()), concrete);
    } else {
      EXPECT_EQ(concrete, nullptr);
      EXPECT_EQ(map->data[i], nullptr);
      rcutils_reset_error();
    }
  }
}

#define CHECK_MESSAGE(PACKAGE, SUBFOLDER, TYPE) \
  check_resolution( \
    rosidl_typesupport_c__get_message_type_support_handle__ ## PACKAGE ## __ ## SUBFOLDER ## \
    __ ## TYPE(), #TYPE);
#define CHECK_SERVICE(PACKAGE, SUBFOLDER, SERVICE) \
  check_resolution( \
    rosidl_typesupport_c__get_service_type_support_handle__ ## PACKAGE ## __ ## SUBFOLDER ## \
    __ ## SERVICE(), #SERVICE);

TEST(Resolution, ConcurrentFirstResolutionsAgree)
{
  // Meant to run first in its own process (and under ThreadSanitizer in CI):
  // several threads ask one map for the same library at once.
  const auto * handle =
    rosidl_typesupport_c__get_message_type_support_handle__quorvel__action__DarovTask_FeedbackMessage();
  const char * identifier = "rosidl_typesupport_fastrtps_c";
  std::vector<const rosidl_message_type_support_t *> results(8, nullptr);
  std::vector<std::thread> threads;
  for (auto & result : results) {
    threads.emplace_back([&result, handle, identifier] {
        result = handle->func(handle, identifier);
      });
  }
  for (auto & thread : threads) {
    thread.join();
  }
  for (const auto * result : results) {
    EXPECT_EQ(result, results.front());
  }
  EXPECT_EQ(results.front() != nullptr, available(identifier));
  rcutils_reset_error();
}

TEST(Resolution, EveryHandleResolvesToTheLibrariesFoundAndToNullOtherwise)
{
  QV_QUORVEL_MESSAGES(CHECK_MESSAGE)
  QV_QUORVEL_SERVICES(CHECK_SERVICE)
  QV_ACTION_MSGS_MESSAGES(CHECK_MESSAGE)
  QV_ACTION_MSGS_SERVICES(CHECK_SERVICE)
}

// The action's cancel service and status message, asked through
// rosidl_runtime_c as rcl and the middleware ask them, resolve to
// action_msgs' own concrete handles: the FastRTPS C ones and the C
// introspection ones.
TEST(Resolution, TheActionsCancelAndStatusResolveToActionMsgsHandles)
{
  const rosidl_action_type_support_t * action =
    rosidl_typesupport_c__get_action_type_support_handle__quorvel__action__DarovTask();
  for (const std::string identifier :
    {"rosidl_typesupport_fastrtps_c", "rosidl_typesupport_introspection_c"})
  {
    SCOPED_TRACE(identifier);
    const rosidl_service_type_support_t * cancel =
      get_service_typesupport_handle(action->cancel_service_type_support, identifier.c_str());
    const rosidl_message_type_support_t * status =
      get_message_typesupport_handle(action->status_message_type_support, identifier.c_str());
    if (!available(identifier)) {
      EXPECT_EQ(cancel, nullptr);
      EXPECT_EQ(status, nullptr);
      rcutils_reset_error();
      continue;
    }
    ASSERT_NE(cancel, nullptr) << rcutils_get_error_string().str;
    ASSERT_NE(status, nullptr) << rcutils_get_error_string().str;
    EXPECT_EQ(cancel, direct_handle<rosidl_service_type_support_t>("action_msgs", identifier,
      identifier + "__get_service_type_support_handle__action_msgs__srv__CancelGoal"));
    EXPECT_EQ(status, direct_handle<rosidl_message_type_support_t>("action_msgs", identifier,
      identifier + "__get_message_type_support_handle__action_msgs__msg__GoalStatusArray"));
    EXPECT_EQ(cancel->typesupport_identifier, status->typesupport_identifier);
  }
}

}  // namespace
