// The dispatch maps and handles, resolution by identifier at run time, and
// the action type support.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "action_msgs/msg/detail/goal_status_array__type_support.h"
#include "action_msgs/srv/detail/cancel_goal__type_support.h"
#include "quorvel/action/detail/darov_task__rosidl_typesupport_c.h"
#include "qv/descriptions.h"
#include "rcutils/error_handling.h"
#include "rosidl_typesupport_c/identifier.h"
#include "rosidl_typesupport_c/message_type_support_dispatch.h"
#include "rosidl_typesupport_c/service_type_support_dispatch.h"
#include "rosidl_typesupport_c/type_support_map.h"

namespace
{

// One entry per dispatch handle. The accessor hands the handle back as const void * so that
// message and service handles fit in one vector, and is_service says which record type to cast it
// back to.
struct HandleCase
{
  // The stringized type or service name from the description lists, used in trace output and to
  // build the expected symbol names.
  std::string name;
  bool is_service;
  const void * (*accessor)();
};

// Every dispatch handle of the package, by name and kind.
#define MESSAGE_CASE(PACKAGE, SUBFOLDER, TYPE) \
  HandleCase{#TYPE, false, [] {return static_cast<const void *>( \
      rosidl_typesupport_c__get_message_type_support_handle__ ## PACKAGE ## __ ## SUBFOLDER ## \
      __ ## TYPE());}},
// Like MESSAGE_CASE but for services. Each expansion ends in a comma so the list macros can fill
// the vector's initializer directly.
#define SERVICE_CASE(PACKAGE, SUBFOLDER, SERVICE) \
  HandleCase{#SERVICE, true, [] {return static_cast<const void *>( \
      rosidl_typesupport_c__get_service_type_support_handle__ ## PACKAGE ## __ ## SUBFOLDER ## \
      __ ## SERVICE());}},
// Holds the package's messages first, then its services, in the order the QV_QUORVEL lists give
// them.
const std::vector<HandleCase> all_handles = {
  QV_QUORVEL_MESSAGES(MESSAGE_CASE)
  QV_QUORVEL_SERVICES(SERVICE_CASE)
};

// Both handle records begin with identifier, data, func.
const char * identifier_of(const HandleCase & c)
{
  // The cast must follow is_service, since the accessor has erased the handle's type.
  return c.is_service ?
         static_cast<const rosidl_service_type_support_t *>(c.accessor())->typesupport_identifier :
         static_cast<const rosidl_message_type_support_t *>(c.accessor())->typesupport_identifier;
}

// A dispatch handle's data is its type_support_map_t, which lists the concrete type supports it
// can resolve to.
const type_support_map_t * map_of(const HandleCase & c)
{
  const void * data = c.is_service ?
    static_cast<const rosidl_service_type_support_t *>(c.accessor())->data :
    static_cast<const rosidl_message_type_support_t *>(c.accessor())->data;
  return static_cast<const type_support_map_t *>(data);
}

// Calls the handle's own func with the handle itself, which is the way rosidl dispatch functions
// are invoked.
const void * resolve(const HandleCase & c, const char * identifier)
{
  if (c.is_service) {
    auto handle = static_cast<const rosidl_service_type_support_t *>(c.accessor());
    return handle->func(handle, identifier);
  }
  auto handle = static_cast<const rosidl_message_type_support_t *>(c.accessor());
  return handle->func(handle, identifier);
}

// For example, name DarovTask_Goal with rosidl_typesupport_fastrtps_c gives
// rosidl_typesupport_fastrtps_c__get_message_type_support_handle__quorvel__action__DarovTask_Goal.
// The package prefix is fixed, so this fits only this package's handles.
std::string expected_symbol(const HandleCase & c, const std::string & identifier)
{
  return identifier + (c.is_service ? "__get_service_type_support_handle__" :
         "__get_message_type_support_handle__") + "quorvel__action__" + c.name;
}

TEST(DispatchHandles, AreStableAndCarryTheDispatchIdentifier)
{
  for (const auto & c : all_handles) {
    SCOPED_TRACE(c.name);
    // Two calls return the same pointer, so each handle is built once and kept.
    EXPECT_EQ(c.accessor(), c.accessor());
    // Compares the pointers rather than the text, so the identifier must be the library's own
    // string object.
    EXPECT_EQ(identifier_of(c), rosidl_typesupport_c__typesupport_identifier);
    if (c.is_service) {
      auto handle = static_cast<const rosidl_service_type_support_t *>(c.accessor());
      EXPECT_EQ(handle->func, &rosidl_typesupport_c__get_service_typesupport_handle_function);
    } else {
      auto handle = static_cast<const rosidl_message_type_support_t *>(c.accessor());
      EXPECT_EQ(handle->func, &rosidl_typesupport_c__get_message_typesupport_handle_function);
    }
  }
}

TEST(DispatchHandles, MapsListTheConcreteCTypeSupportsInOrder)
{
  std::vector<const type_support_map_t *> seen;
  for (const auto & c : all_handles) {
    SCOPED_TRACE(c.name);
    const type_support_map_t * map = map_of(c);
    ASSERT_NE(map, nullptr);
    // Exactly two entries, with FastRTPS first and introspection second; the checks below index
    // them by that position.
    ASSERT_EQ(map->size, 2u);
    EXPECT_STREQ(map->package_name, "quorvel");
    EXPECT_STREQ(map->typesupport_identifier[0], "rosidl_typesupport_fastrtps_c");
    EXPECT_STREQ(map->typesupport_identifier[1], "rosidl_typesupport_introspection_c");
    EXPECT_EQ(map->symbol_name[0], expected_symbol(c, "rosidl_typesupport_fastrtps_c"));
    EXPECT_EQ(map->symbol_name[1], expected_symbol(c, "rosidl_typesupport_introspection_c"));
    ASSERT_NE(map->data, nullptr);
    // Every map has slots of its own.
    for (const auto * other : seen) {
      // The data slots keep each identifier's resolution state. If two maps shared them, one
      // type's lookup could answer another's.
      EXPECT_NE(other->data, map->data);
    }
    seen.push_back(map);
  }
}

TEST(DispatchHandles, OwnIdentifierGivesTheHandleItself)
{
  for (const auto & c : all_handles) {
    SCOPED_TRACE(c.name);
    // A handle's own identifier resolves to the handle itself.
    EXPECT_EQ(resolve(c, "rosidl_typesupport_c"), c.accessor());
  }
}

TEST(DispatchHandles, IdentifiersNotListedGiveNullAndLoadNothing)
{
  for (const auto & c : all_handles) {
    SCOPED_TRACE(c.name);
    for (const char * identifier : {"rosidl_typesupport_introspection_cpp",
        "rosidl_typesupport_fastrtps_cpp", "rosidl_typesupport_cpp", "no_such_typesupport", ""})
    {
      SCOPED_TRACE(identifier);
      // Clearing the error first means the check below only sees an error set by this call.
      rcutils_reset_error();
      // C++ identifiers, an unknown one and the empty string all give null.
      EXPECT_EQ(resolve(c, identifier), nullptr);
      EXPECT_TRUE(rcutils_error_is_set());
    }
    // Leaves no error behind for the tests that follow.
    rcutils_reset_error();
  }
}

TEST(DispatchHandles, MissingLibraryGivesNullAndLeavesTheMapAlone)
{
  // A map like the package's own, for a package whose libraries do not exist.
  const char * const identifiers[] = {"rosidl_typesupport_fastrtps_c"};
  const char * const symbols[] = {"rosidl_typesupport_fastrtps_c__get_message_type_support_handle__"
    "no_such_package__action__Nothing"};
  void * slots[1] = {nullptr};
  // The fields are, in order: size, package name, identifiers, symbol names and the data slots.
  const type_support_map_t map = {1, "no_such_package", identifiers, symbols, slots};
  const rosidl_message_type_support_t handle = {rosidl_typesupport_c__typesupport_identifier,
    &map, rosidl_typesupport_c__get_message_typesupport_handle_function};

  EXPECT_EQ(handle.func(&handle, "rosidl_typesupport_fastrtps_c"), nullptr);
  // A failed load must leave the slot null.
  EXPECT_EQ(slots[0], nullptr);
  EXPECT_TRUE(rcutils_error_is_set());
  rcutils_reset_error();
  // And again: a failed load is not remembered as a success.
  EXPECT_EQ(handle.func(&handle, "rosidl_typesupport_fastrtps_c"), nullptr);
  EXPECT_EQ(slots[0], nullptr);
  rcutils_reset_error();
}

TEST(ActionTypeSupport, HoldsTheFiveDispatchHandles)
{
  const rosidl_action_type_support_t * action =
    rosidl_typesupport_c__get_action_type_support_handle__quorvel__action__DarovTask();
  ASSERT_NE(action, nullptr);
  // The same pointer on each call, because the action record is a static local built on the first
  // call.
  EXPECT_EQ(action, rosidl_typesupport_c__get_action_type_support_handle__quorvel__action__DarovTask());

  EXPECT_EQ(action->goal_service_type_support,
    rosidl_typesupport_c__get_service_type_support_handle__quorvel__action__DarovTask_SendGoal());
  EXPECT_EQ(action->result_service_type_support,
    rosidl_typesupport_c__get_service_type_support_handle__quorvel__action__DarovTask_GetResult());
  EXPECT_EQ(action->feedback_message_type_support,
    rosidl_typesupport_c__get_message_type_support_handle__quorvel__action__DarovTask_FeedbackMessage());
  // Cancel and status come from action_msgs' own dispatch accessors.
  EXPECT_EQ(action->cancel_service_type_support,
    rosidl_typesupport_c__get_service_type_support_handle__action_msgs__srv__CancelGoal());
  EXPECT_EQ(action->status_message_type_support,
    rosidl_typesupport_c__get_message_type_support_handle__action_msgs__msg__GoalStatusArray());

  // All five are dispatch handles, not concrete ones.
  for (const char * identifier : {
      action->goal_service_type_support->typesupport_identifier,
      action->result_service_type_support->typesupport_identifier,
      action->cancel_service_type_support->typesupport_identifier,
      action->feedback_message_type_support->typesupport_identifier,
      action->status_message_type_support->typesupport_identifier})
  {
    // A pointer comparison, as above: every part carries the dispatch library's identifier object.
    EXPECT_EQ(identifier, rosidl_typesupport_c__typesupport_identifier);
  }
  // Cancel and status belong to action_msgs, not to this package.
  for (const auto & c : all_handles) {
    // No handle of this package may stand in for action_msgs' cancel service or status message.
    EXPECT_NE(c.accessor(), action->cancel_service_type_support);
    EXPECT_NE(c.accessor(), action->status_message_type_support);
  }
}

}  // namespace
