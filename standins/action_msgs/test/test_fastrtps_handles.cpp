// The FastRTPS handles of action_msgs in both bindings, as Fast DDS finds
// them: the identifier, the DDS type names (namespace and name, from which
// the middleware makes "action_msgs::msg::dds_::GoalStatusArray_" and the
// like), and the service records naming their request's and response's
// handles of the same binding.
#include <gtest/gtest.h>

#include <string>

#include "qv_test/wire_types.hpp"
#include "rosidl_typesupport_fastrtps_c/identifier.h"
#include "rosidl_typesupport_fastrtps_cpp/identifier.hpp"
#include "rosidl_typesupport_fastrtps_cpp/service_type_support.h"

namespace qv_test
{
namespace
{

// One row per action_msgs message, holding the DDS namespace and name that both of its FastRTPS
// handles must report, and those two handles.
struct MessageRow
{
  // Written by the row macro as "PACKAGE::SUBFOLDER", so the C handle is expected to report the
  // same "::" namespace as the C++ one, for example "action_msgs::msg".
  const char * name_space;
  const char * name;
  const rosidl_message_type_support_t * c;
  const rosidl_message_type_support_t * cpp;
};

// For (action_msgs, msg, GoalInfo) this gives {"action_msgs::msg", "GoalInfo", the C getter ending
// in __action_msgs__msg__GoalInfo(), the C++ template handle}, with a trailing comma so that
// several expansions in a row fill one array.
#define QV_TEST_FASTRTPS_ROW(PACKAGE, SUBFOLDER, TYPE) \
  {#PACKAGE "::" #SUBFOLDER, #TYPE, \
    rosidl_typesupport_fastrtps_c__get_message_type_support_handle__ ## PACKAGE ## __ ## \
    SUBFOLDER ## __ ## TYPE(), \
    rosidl_typesupport_fastrtps_cpp::get_message_type_support_handle<QV_CPP_NAME(PACKAGE, SUBFOLDER, \
      TYPE)>()},

TEST(ActionMsgsFastrtps, MessageHandlesNameTheirDdsTypes)
{
  const MessageRow rows[] = {QV_ACTION_MSGS_MESSAGES(QV_TEST_FASTRTPS_ROW)};
  for (const MessageRow & row : rows) {
    SCOPED_TRACE(row.name);
    // Asserted, not expected, because the checks below dereference each handle.
    ASSERT_NE(row.c, nullptr);
    ASSERT_NE(row.cpp, nullptr);
    // EXPECT_EQ on two const char pointers compares addresses, so each handle must carry the
    // binding's own identifier object, not just an equal string.
    EXPECT_EQ(row.c->typesupport_identifier, rosidl_typesupport_fastrtps_c__identifier);
    EXPECT_EQ(row.cpp->typesupport_identifier, rosidl_typesupport_fastrtps_cpp::typesupport_identifier);
    for (const rosidl_message_type_support_t * handle : {row.c, row.cpp}) {
      // Both bindings keep the same callbacks struct behind data, so one loop checks the C and the
      // C++ handle alike.
      const auto & callbacks = *static_cast<const message_type_support_callbacks_t *>(handle->data);
      EXPECT_STREQ(callbacks.message_namespace_, row.name_space);
      EXPECT_STREQ(callbacks.message_name_, row.name);
      // Asking a handle for its own identifier must return that same handle, so a lookup by
      // identifier finds it.
      EXPECT_EQ(handle->func(handle, handle->typesupport_identifier), handle);
    }
  }
}

TEST(ActionMsgsFastrtps, CancelGoalNamesItsPartsOfTheSameBinding)
{
  const rosidl_service_type_support_t * c =
    rosidl_typesupport_fastrtps_c__get_service_type_support_handle__action_msgs__srv__CancelGoal();
  const rosidl_service_type_support_t * cpp =
    rosidl_typesupport_fastrtps_cpp::get_service_type_support_handle<action_msgs::srv::CancelGoal>();
  ASSERT_NE(c, nullptr);
  ASSERT_NE(cpp, nullptr);
  EXPECT_EQ(c->typesupport_identifier, rosidl_typesupport_fastrtps_c__identifier);
  EXPECT_EQ(cpp->typesupport_identifier, rosidl_typesupport_fastrtps_cpp::typesupport_identifier);
  // The C++ service handle from the template and the one from the C-linkage getter must be one
  // object.
  EXPECT_EQ(cpp,
    rosidl_typesupport_fastrtps_cpp__get_service_type_support_handle__action_msgs__srv__CancelGoal());
  const struct
  {
    const rosidl_service_type_support_t * service;
    const rosidl_message_type_support_t * request;
    const rosidl_message_type_support_t * response;
  } rows[] = {
    {c, CRecordApi<action_msgs__srv__CancelGoal_Request>::handle(),
      CRecordApi<action_msgs__srv__CancelGoal_Response>::handle()},
    {cpp, rosidl_typesupport_fastrtps_cpp::get_message_type_support_handle<
        action_msgs::srv::CancelGoal::Request>(),
      rosidl_typesupport_fastrtps_cpp::get_message_type_support_handle<
        action_msgs::srv::CancelGoal::Response>()},
  };
  for (const auto & row : rows) {
    SCOPED_TRACE(row.service->typesupport_identifier);
    const auto & callbacks =
      *static_cast<const service_type_support_callbacks_t *>(row.service->data);
    EXPECT_STREQ(callbacks.service_namespace_, "action_msgs::srv");
    EXPECT_STREQ(callbacks.service_name_, "CancelGoal");
    // Compared by address, so each service must name the request and response handles of its own
    // binding, never those of the other binding.
    EXPECT_EQ(callbacks.request_members_, row.request);
    EXPECT_EQ(callbacks.response_members_, row.response);
  }
}

}  // namespace
}  // namespace qv_test
