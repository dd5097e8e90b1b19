// The C++ dispatch handles, the package's and action_msgs', resolved the
// way rmw implementations resolve them: through rosidl_runtime_c's lookup
// by identifier, on the handle and on a copy of it (rclcpp keeps handles by
// value). The concrete libraries are found by file name on the search path
// the test runs with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "action_msgs/msg/detail/goal_info__rosidl_typesupport_fastrtps_cpp.hpp"
#include "action_msgs/msg/detail/goal_info__rosidl_typesupport_introspection_cpp.hpp"
#include "action_msgs/msg/detail/goal_status__rosidl_typesupport_fastrtps_cpp.hpp"
#include "action_msgs/msg/detail/goal_status__rosidl_typesupport_introspection_cpp.hpp"
#include "action_msgs/msg/detail/goal_status_array__rosidl_typesupport_fastrtps_cpp.hpp"
#include "action_msgs/msg/detail/goal_status_array__rosidl_typesupport_introspection_cpp.hpp"
#include "action_msgs/msg/goal_info.hpp"
#include "action_msgs/msg/goal_status.hpp"
#include "action_msgs/msg/goal_status_array.hpp"
#include "action_msgs/srv/cancel_goal.hpp"
#include "action_msgs/srv/detail/cancel_goal__rosidl_typesupport_fastrtps_cpp.hpp"
#include "action_msgs/srv/detail/cancel_goal__rosidl_typesupport_introspection_cpp.hpp"
#include "quorvel/action/darov_task.hpp"
#include "quorvel/action/detail/darov_task__rosidl_typesupport_fastrtps_cpp.hpp"
#include "quorvel/action/detail/darov_task__rosidl_typesupport_introspection_cpp.hpp"
#include "qv/descriptions.h"
#include "qv/members.hpp"
#include "rcutils/error_handling.h"
#include "rosidl_typesupport_cpp/identifier.hpp"
#include "rosidl_typesupport_cpp/message_type_support_dispatch.hpp"
#include "rosidl_typesupport_cpp/service_type_support_dispatch.hpp"
#include "rosidl_typesupport_cpp/type_support_map.h"
#include "rosidl_typesupport_fastrtps_cpp/identifier.hpp"
#include "rosidl_typesupport_introspection_cpp/identifier.hpp"

namespace
{

// One handle: its two accessors and the concrete handles it must lead to.
template<typename Handle>
struct DispatchCase
{
  std::string package;
  std::string name;
  const Handle * (*c_accessor)();
  const Handle * (*template_accessor)();
  const Handle * (*fastrtps_cpp)();
  const Handle * (*introspection_cpp)();
};

// The case of a message type or service (KIND message or service).
#define DISPATCH_CASE(KIND, P, S, T) \
  DispatchCase<rosidl_ ## KIND ## _type_support_t>{#P, #T, \
    &QV_HANDLE_FUNCTION(rosidl_typesupport_cpp, KIND, P, S, T), \
    &rosidl_typesupport_cpp::get_ ## KIND ## _type_support_handle<::P::S::T>, \
    &QV_HANDLE_FUNCTION(rosidl_typesupport_fastrtps_cpp, KIND, P, S, T), \
    &QV_HANDLE_FUNCTION(rosidl_typesupport_introspection_cpp, KIND, P, S, T)},
#define MESSAGE_CASE(P, S, T) DISPATCH_CASE(message, P, S, T)
#define SERVICE_CASE(P, S, T) DISPATCH_CASE(service, P, S, T)

const std::vector<DispatchCase<rosidl_message_type_support_t>> message_cases = {
  QV_QUORVEL_MESSAGES(MESSAGE_CASE)
  QV_ACTION_MSGS_MESSAGES(MESSAGE_CASE)
};
const std::vector<DispatchCase<rosidl_service_type_support_t>> service_cases = {
  QV_QUORVEL_SERVICES(SERVICE_CASE)
  QV_ACTION_MSGS_SERVICES(SERVICE_CASE)
};

// rosidl_runtime_c's lookup, the one rmw implementations call.
const rosidl_message_type_support_t * lookup(
  const rosidl_message_type_support_t * handle, const char * identifier)
{
  return get_message_typesupport_handle(handle, identifier);
}

const rosidl_service_type_support_t * lookup(
  const rosidl_service_type_support_t * handle, const char * identifier)
{
  return get_service_typesupport_handle(handle, identifier);
}

// The identifiers a C++ handle must refuse: the C type supports' (a C
// handle would read a C++ record as a C one) and one nobody offers.
const char * const refused_identifiers[] = {
  "rosidl_typesupport_fastrtps_c", "rosidl_typesupport_introspection_c",
  "rosidl_typesupport_c", "no_such_typesupport", "",
};

template<typename Handle>
void expect_resolution(const Handle * handle, const DispatchCase<Handle> & c)
{
  rcutils_reset_error();
  EXPECT_EQ(lookup(handle, rosidl_typesupport_fastrtps_cpp::typesupport_identifier),
    c.fastrtps_cpp()) << rcutils_get_error_string().str;
  EXPECT_EQ(lookup(handle, rosidl_typesupport_introspection_cpp::typesupport_identifier),
    c.introspection_cpp()) << rcutils_get_error_string().str;
  // Asked again: the same handles from the libraries already loaded.
  EXPECT_EQ(lookup(handle, "rosidl_typesupport_fastrtps_cpp"), c.fastrtps_cpp());
  EXPECT_EQ(lookup(handle, "rosidl_typesupport_introspection_cpp"), c.introspection_cpp());
  EXPECT_FALSE(rcutils_error_is_set()) << rcutils_get_error_string().str;

  for (const char * identifier : refused_identifiers) {
    SCOPED_TRACE(std::string("identifier '") + identifier + "'");
    EXPECT_EQ(lookup(handle, identifier), nullptr);
    EXPECT_TRUE(rcutils_error_is_set());
    rcutils_reset_error();
  }
}

template<typename Handle>
void check_cases(const std::vector<DispatchCase<Handle>> & cases)
{
  for (const auto & c : cases) {
    SCOPED_TRACE(c.package + "/" + c.name);
    const Handle * handle = c.c_accessor();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(c.template_accessor(), handle);
    EXPECT_EQ(c.c_accessor(), handle);
    // Compared by address, as rmw implementations compare identifiers.
    EXPECT_EQ(handle->typesupport_identifier, rosidl_typesupport_cpp::typesupport_identifier);
    EXPECT_EQ(lookup(handle, rosidl_typesupport_cpp::typesupport_identifier), handle);
    {
      SCOPED_TRACE("the handle");
      expect_resolution(handle, c);
    }
    {
      SCOPED_TRACE("a copy of the handle");
      const Handle copy = *handle;
      expect_resolution(&copy, c);
      EXPECT_EQ(lookup(&copy, rosidl_typesupport_cpp::typesupport_identifier), &copy);
    }
  }
}

TEST(DispatchCpp, MessageHandlesResolveToTheConcreteCppTypeSupportsOnly)
{
  check_cases(message_cases);
}

TEST(DispatchCpp, ServiceHandlesResolveToTheConcreteCppTypeSupportsOnly)
{
  check_cases(service_cases);
}

TEST(DispatchCpp, EveryHandleHasAMapOfItsOwn)
{
  std::vector<const type_support_map_t *> seen;
  std::vector<std::string> packages;
  for (const auto & c : message_cases) {
    seen.push_back(static_cast<const type_support_map_t *>(c.c_accessor()->data));
    packages.push_back(c.package);
  }
  for (const auto & c : service_cases) {
    seen.push_back(static_cast<const type_support_map_t *>(c.c_accessor()->data));
    packages.push_back(c.package);
  }
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i]->package_name, packages[i]);
    for (size_t j = 0; j < i; ++j) {
      EXPECT_NE(seen[i]->data, seen[j]->data) << i << " and " << j << " share their slots";
    }
  }
}

// The lookup itself, on one-entry maps made for the case: a library or a
// function that is not there gives null with a message naming it, and
// keeps no library that failed to load (a later lookup tries again).
struct MissingCase
{
  const char * what;
  const char * package;
  const char * symbol;
  const char * named_in_message;
  bool library_loads;
  // The map's slot; it outlives the test, as a map's slots do.
  void * slot[1];
};

MissingCase missing_cases[] = {
  {"library", "no_such_package",
    "rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__no_such_package__msg__None",
    "libno_such_package__rosidl_typesupport_fastrtps_cpp.so", false, {}},
  {"function", "quorvel",
    "rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__quorvel__action__None",
    "rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__quorvel__action__None",
    true, {}},
};

TEST(TypeSupportCppLookup, MissingLibraryOrFunctionGivesNull)
{
  for (auto & c : missing_cases) {
    SCOPED_TRACE(c.what);
    const char * const identifiers[] = {"rosidl_typesupport_fastrtps_cpp"};
    const char * const symbols[] = {c.symbol};
    const type_support_map_t map = {1, c.package, identifiers, symbols, c.slot};
    const rosidl_message_type_support_t handle = {rosidl_typesupport_cpp::typesupport_identifier,
      &map, &rosidl_typesupport_cpp::get_message_typesupport_handle_function};
    for (int attempt = 0; attempt < 2; ++attempt) {
      SCOPED_TRACE(attempt);
      rcutils_reset_error();
      EXPECT_EQ(handle.func(&handle, "rosidl_typesupport_fastrtps_cpp"), nullptr);
      ASSERT_TRUE(rcutils_error_is_set());
      const std::string message = rcutils_get_error_string().str;
      EXPECT_NE(message.find(c.named_in_message), std::string::npos) << message;
      EXPECT_EQ(c.slot[0] != nullptr, c.library_loads);
    }
  }
  rcutils_reset_error();
}

TEST(TypeSupportCppLookup, NoHandleOrNoIdentifierGivesNull)
{
  const rosidl_message_type_support_t * handle =
    rosidl_typesupport_cpp::get_message_type_support_handle<quorvel::action::DarovTask_Goal>();
  rcutils_reset_error();
  EXPECT_EQ(rosidl_typesupport_cpp::get_message_typesupport_handle_function(nullptr,
    "rosidl_typesupport_fastrtps_cpp"), nullptr);
  EXPECT_TRUE(rcutils_error_is_set());
  rcutils_reset_error();
  EXPECT_EQ(rosidl_typesupport_cpp::get_message_typesupport_handle_function(handle, nullptr),
    nullptr);
  EXPECT_TRUE(rcutils_error_is_set());
  rcutils_reset_error();
}

}  // namespace
