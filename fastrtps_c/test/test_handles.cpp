// The handles and callbacks records that the middleware finds by name, as
// they stand once the library is loaded.
#include <gtest/gtest.h>

#include "fastrtps_c_test.hpp"
#include "rosidl_typesupport_fastrtps_c/identifier.h"

namespace qv_test
{
namespace
{

// Non-null, the same on every call, holding the dependency's identifier
// (the very pointer), and handing itself out for that identifier only.
template<typename Handle>
const Handle * expect_fastrtps_c_handle(const Handle * (*handle_function)())
{
  // Called twice below: a second call must give back the very same object.
  const Handle * handle = handle_function();
  EXPECT_NE(handle, nullptr);
  if (handle != nullptr) {
    EXPECT_EQ(handle_function(), handle);
    EXPECT_EQ(handle->typesupport_identifier, rosidl_typesupport_fastrtps_c__identifier);
    EXPECT_STREQ(handle->typesupport_identifier, "rosidl_typesupport_fastrtps_c");
    EXPECT_EQ(handle->func(handle, rosidl_typesupport_fastrtps_c__identifier), handle);
    // The introspection identifier serves as a mismatching name; the lookup must answer null for
    // it.
    EXPECT_EQ(handle->func(handle, "rosidl_typesupport_introspection_c"), nullptr);
  }
  return handle;
}

// Pairs a type's bare name with the exported getter of its FastRTPS C message handle.
struct MessageHandleRow
{
  const char * name;
  const rosidl_message_type_support_t * (*handle_function)();
};

// Pastes package, subfolder and type into the getter's exported name, so every entry of
// QV_QUORVEL_MESSAGES needs that symbol in the library or the test does not link.
#define FASTRTPS_C_TEST_MESSAGE_ROW(PACKAGE, SUBFOLDER, TYPE) \
  {#TYPE, &rosidl_typesupport_fastrtps_c__get_message_type_support_handle__ ## PACKAGE ## __ ## \
    SUBFOLDER ## __ ## TYPE},
const MessageHandleRow kMessageHandles[] = {
  QV_QUORVEL_MESSAGES(FASTRTPS_C_TEST_MESSAGE_ROW)
};
#undef FASTRTPS_C_TEST_MESSAGE_ROW

TEST(Handles, MessageHandles)
{
  // Catches a type list and kTypeCount that have drifted apart.
  ASSERT_EQ(std::size(kMessageHandles), kTypeCount);
  for (const MessageHandleRow & row : kMessageHandles) {
    SCOPED_TRACE(row.name);
    const rosidl_message_type_support_t * handle = expect_fastrtps_c_handle(row.handle_function);
    ASSERT_NE(handle, nullptr);

    // The test relies on data of a FastRTPS C message handle pointing at the type's callbacks
    // record.
    const auto & type = *static_cast<const message_type_support_callbacks_t *>(handle->data);
    EXPECT_STREQ(type.message_namespace_, "quorvel::action");
    // The namespace uses C++ scope separators while the name is the bare type name from the table,
    // without the package.
    EXPECT_STREQ(type.message_name_, row.name);
    EXPECT_NE(type.cdr_serialize, nullptr);
    EXPECT_NE(type.cdr_deserialize, nullptr);
    EXPECT_NE(type.get_serialized_size, nullptr);
    EXPECT_NE(type.max_serialized_size, nullptr);
  }
  // One namespace text for all.
  EXPECT_EQ(
    callbacks<quorvel__action__DarovTask_Goal>().message_namespace_,
    callbacks<quorvel__action__DarovTask_FeedbackMessage>().message_namespace_);
}

// The service callbacks records already hold the message handles when first read, before any
// message handle of the package has been asked for in this test.
TEST(Handles, ServiceRecordsAreCompletedAtLoad)
{
  const struct
  {
    const char * name;
    const rosidl_service_type_support_t * (*handle_function)();
    // Expected request and response handles, taken from the same getters the message tests use.
    const rosidl_message_type_support_t * request;
    const rosidl_message_type_support_t * response;
  } rows[] = {
    {"DarovTask_SendGoal",
      &rosidl_typesupport_fastrtps_c__get_service_type_support_handle__quorvel__action__DarovTask_SendGoal,
      Api<quorvel__action__DarovTask_SendGoal_Request>::handle(),
      Api<quorvel__action__DarovTask_SendGoal_Response>::handle()},
    {"DarovTask_GetResult",
      &rosidl_typesupport_fastrtps_c__get_service_type_support_handle__quorvel__action__DarovTask_GetResult,
      Api<quorvel__action__DarovTask_GetResult_Request>::handle(),
      Api<quorvel__action__DarovTask_GetResult_Response>::handle()},
  };
  for (const auto & row : rows) {
    SCOPED_TRACE(row.name);
    const rosidl_service_type_support_t * handle = expect_fastrtps_c_handle(row.handle_function);
    ASSERT_NE(handle, nullptr);

    const auto & service = *static_cast<const service_type_support_callbacks_t *>(handle->data);
    EXPECT_STREQ(service.service_namespace_, "quorvel::action");
    EXPECT_STREQ(service.service_name_, row.name);
    // Pointer equality: the service must refer to the very handles the messages hand out, not to
    // copies.
    EXPECT_EQ(service.request_members_, row.request);
    EXPECT_EQ(service.response_members_, row.response);
  }
}

// What the package's callbacks call for `goal_id` and `stamp`.
TEST(Handles, NestedTypesOfOtherPackages)
{
  const struct
  {
    const rosidl_message_type_support_t * (*handle_function)();
    const char * message_namespace;
    const char * name;
  } rows[] = {
    {&rosidl_typesupport_fastrtps_c__get_message_type_support_handle__unique_identifier_msgs__msg__UUID,
      "unique_identifier_msgs::msg", "UUID"},
    {&rosidl_typesupport_fastrtps_c__get_message_type_support_handle__builtin_interfaces__msg__Time,
      "builtin_interfaces::msg", "Time"},
  };
  for (const auto & row : rows) {
    SCOPED_TRACE(row.name);
    const rosidl_message_type_support_t * handle = expect_fastrtps_c_handle(row.handle_function);
    ASSERT_NE(handle, nullptr);
    const auto & type = *static_cast<const message_type_support_callbacks_t *>(handle->data);
    EXPECT_STREQ(type.message_namespace_, row.message_namespace);
    EXPECT_STREQ(type.message_name_, row.name);
  }

  // Time from an odd offset: padding, then two numbers; UUID never pads.
  builtin_interfaces__msg__Time time{};
  // 3 padding octets + 4 + 4 = 11.
  EXPECT_EQ(get_serialized_size_builtin_interfaces__msg__Time(&time, 1), 11u);
  unique_identifier_msgs__msg__UUID id{};
  // 16 octets from offset 3, the same as from offset 0.
  EXPECT_EQ(get_serialized_size_unique_identifier_msgs__msg__UUID(&id, 3), 16u);
}

}  // namespace
}  // namespace qv_test
