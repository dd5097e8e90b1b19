// The C introspection tables: their rows against the real C records, a
// generic walk that reads filled records through them, the init and fini
// functions and the float-sequence accessors.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "qv_test/introspection_dump.hpp"
#include "qv_test/introspection_rows.hpp"
#include "qv_test/types.hpp"
#include "quorvel/action/darov_task.h"
#include "quorvel/action/detail/darov_task__rosidl_typesupport_introspection_c.h"

#include "builtin_interfaces/msg/detail/time__rosidl_typesupport_introspection_c.h"
#include "rosidl_runtime_c/primitives_sequence_functions.h"
#include "rosidl_runtime_c/string_functions.h"
#include "rosidl_typesupport_introspection_c/field_types.h"
#include "rosidl_typesupport_introspection_c/identifier.h"
#include "rosidl_typesupport_introspection_c/message_introspection.h"
#include "rosidl_typesupport_introspection_c/service_introspection.h"
#include "unique_identifier_msgs/msg/detail/uuid__rosidl_typesupport_introspection_c.h"

namespace
{

using Member = rosidl_typesupport_introspection_c__MessageMember;
using Members = rosidl_typesupport_introspection_c__MessageMembers;

// A C introspection handle's data is its MessageMembers table, as the handle header documents.
const Members * members_of(const rosidl_message_type_support_t * handle)
{
  return static_cast<const Members *>(handle->data);
}

// Yields the C introspection message handle of the quorvel action type NAME, used both as a table
// under test and as the nested handle of message rows.
#define HANDLE(NAME) \
  QV_TEST_HANDLE_FUNCTION(rosidl_typesupport_introspection_c, message, NAME)()

// One member row as the real C record dictates: its name, introspection type id and byte offset,
// the nested type's handle for message rows (null otherwise), and whether it is a sequence.
struct ExpectedRow
{
  const char * name;
  uint8_t type_id;
  size_t offset;
  const rosidl_message_type_support_t * nested;  // for message rows
  bool is_array;
};

// One expected table: the type name, its handle and the size of its C record, with rows in
// declaration order.
struct ExpectedTable
{
  const char * name;
  const rosidl_message_type_support_t * handle;
  size_t size;
  std::vector<ExpectedRow> rows;
};

// Stringises the field for the name and takes the offset from the real C struct, so a table whose
// offsets drift from the record layout fails here.
#define ROW(RECORD, FIELD, TYPE_ID, NESTED, IS_ARRAY) \
  ExpectedRow{#FIELD, rosidl_typesupport_introspection_c__ ## TYPE_ID, \
    offsetof(quorvel__action__ ## RECORD, FIELD), NESTED, IS_ARRAY}
// Expands to the first three ExpectedTable fields: the name, the handle and the sizeof of the C
// record.
#define TABLE(NAME) #NAME, HANDLE(NAME), sizeof(quorvel__action__ ## NAME)

// Rows nesting UUID and Time must point at those packages' own handles; rows nesting this
// package's records point at the handles that HANDLE returns.
std::vector<ExpectedTable> expected_tables()
{
  const auto * uuid = rosidl_typesupport_introspection_c__get_message_type_support_handle__unique_identifier_msgs__msg__UUID();
  const auto * time = rosidl_typesupport_introspection_c__get_message_type_support_handle__builtin_interfaces__msg__Time();
  return {
    {TABLE(DarovTask_Goal), {
        ROW(DarovTask_Goal, uuid, ROS_TYPE_STRING, nullptr, false),
        ROW(DarovTask_Goal, toilet_status, ROS_TYPE_STRING, nullptr, false),
        ROW(DarovTask_Goal, arm2world_transform, ROS_TYPE_FLOAT, nullptr, true)}},
    {TABLE(DarovTask_Result), {
        ROW(DarovTask_Result, status, ROS_TYPE_INT32, nullptr, false),
        ROW(DarovTask_Result, errmsg, ROS_TYPE_STRING, nullptr, false)}},
    {TABLE(DarovTask_Feedback), {
        ROW(DarovTask_Feedback, run_stage, ROS_TYPE_INT32, nullptr, false)}},
    {TABLE(DarovTask_SendGoal_Request), {
        ROW(DarovTask_SendGoal_Request, goal_id, ROS_TYPE_MESSAGE, uuid, false),
        ROW(DarovTask_SendGoal_Request, goal, ROS_TYPE_MESSAGE, HANDLE(DarovTask_Goal), false)}},
    {TABLE(DarovTask_SendGoal_Response), {
        ROW(DarovTask_SendGoal_Response, accepted, ROS_TYPE_BOOLEAN, nullptr, false),
        ROW(DarovTask_SendGoal_Response, stamp, ROS_TYPE_MESSAGE, time, false)}},
    {TABLE(DarovTask_GetResult_Request), {
        ROW(DarovTask_GetResult_Request, goal_id, ROS_TYPE_MESSAGE, uuid, false)}},
    {TABLE(DarovTask_GetResult_Response), {
        ROW(DarovTask_GetResult_Response, status, ROS_TYPE_INT8, nullptr, false),
        ROW(DarovTask_GetResult_Response, result, ROS_TYPE_MESSAGE, HANDLE(DarovTask_Result),
        false)}},
    {TABLE(DarovTask_FeedbackMessage), {
        ROW(DarovTask_FeedbackMessage, goal_id, ROS_TYPE_MESSAGE, uuid, false),
        ROW(DarovTask_FeedbackMessage, feedback, ROS_TYPE_MESSAGE, HANDLE(DarovTask_Feedback),
        false)}},
  };
}

TEST(IntrospectionC, TablesDescribeTheCRecords)
{
  for (const auto & table : expected_tables()) {
    SCOPED_TRACE(table.name);
    // func called with the table's own identifier returns the same handle, and called with another
    // type support's identifier returns null.
    EXPECT_EQ(table.handle->typesupport_identifier, rosidl_typesupport_introspection_c__identifier);
    EXPECT_EQ(table.handle->func(table.handle, "rosidl_typesupport_introspection_c"), table.handle);
    EXPECT_EQ(table.handle->func(table.handle, "rosidl_typesupport_fastrtps_c"), nullptr);
    const Members * members = members_of(table.handle);
    EXPECT_STREQ(members->message_namespace_, "quorvel__action");
    EXPECT_STREQ(members->message_name_, table.name);
    EXPECT_EQ(members->size_of_, table.size);
    // ASSERT rather than EXPECT, so the row loop never indexes past members_ when the counts
    // differ.
    ASSERT_EQ(members->member_count_, table.rows.size());
    EXPECT_NE(members->init_function, nullptr);
    EXPECT_NE(members->fini_function, nullptr);
    for (size_t i = 0; i < table.rows.size(); ++i) {
      const Member & row = members->members_[i];
      const ExpectedRow & expected = table.rows[i];
      SCOPED_TRACE(expected.name);
      qv_test::expect_row_describes(row, expected, expected.is_array);
      // Only the arm2world_transform row is an array, and only it must carry all six accessors;
      // every other row must lack at least one.
      const bool has_functions = row.size_function && row.get_const_function &&
        row.get_function && row.fetch_function && row.assign_function && row.resize_function;
      EXPECT_EQ(has_functions, expected.is_array);
    }
  }
}

TEST(IntrospectionC, ServicesNameTheirRequestAndResponseTables)
{
  const auto * send_goal =
    QV_TEST_HANDLE_FUNCTION(rosidl_typesupport_introspection_c, service, DarovTask_SendGoal)();
  const auto * get_result =
    QV_TEST_HANDLE_FUNCTION(rosidl_typesupport_introspection_c, service, DarovTask_GetResult)();
  struct Case
  {
    const rosidl_service_type_support_t * handle;
    const char * name;
    const rosidl_message_type_support_t * request;
    const rosidl_message_type_support_t * response;
  };
  for (const Case & c : {
      Case{send_goal, "DarovTask_SendGoal", HANDLE(DarovTask_SendGoal_Request),
        HANDLE(DarovTask_SendGoal_Response)},
      Case{get_result, "DarovTask_GetResult", HANDLE(DarovTask_GetResult_Request),
        HANDLE(DarovTask_GetResult_Response)}})
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.handle->typesupport_identifier, rosidl_typesupport_introspection_c__identifier);
    EXPECT_EQ(c.handle->func(c.handle, "rosidl_typesupport_introspection_c"), c.handle);
    const auto * service =
      static_cast<const rosidl_typesupport_introspection_c__ServiceMembers *>(c.handle->data);
    EXPECT_STREQ(service->service_namespace_, "quorvel__action");
    EXPECT_STREQ(service->service_name_, c.name);
    // Compared by pointer: the request and response members must be the very tables behind the
    // message handles.
    EXPECT_EQ(service->request_members_, members_of(c.request));
    EXPECT_EQ(service->response_members_, members_of(c.response));
  }
}

std::string dump(const rosidl_message_type_support_t * handle, const void * record)
{
  // qv_test::dump is generic over the members type; this callback tells it how a C record stores a
  // string by returning the String's character data.
  return qv_test::dump<Members>(handle, record, [](const char * field) {
             return reinterpret_cast<const rosidl_runtime_c__String *>(field)->data;
           });
}

TEST(IntrospectionC, AGenericWalkReadsEveryField)
{
  quorvel__action__DarovTask_SendGoal_Request * request =
    quorvel__action__DarovTask_SendGoal_Request__create();
  // Octets 0 to 15 make each uuid position tell apart from the others in the dump.
  for (uint8_t i = 0; i < 16; ++i) {
    request->goal_id.uuid[i] = i;
  }
  ASSERT_TRUE(rosidl_runtime_c__String__assign(&request->goal.uuid, "task-7"));
  ASSERT_TRUE(rosidl_runtime_c__String__assign(&request->goal.toilet_status, "clogged"));
  // create left the float sequence empty; this gives it three elements to fill.
  ASSERT_TRUE(rosidl_runtime_c__float__Sequence__init(&request->goal.arm2world_transform, 3));
  request->goal.arm2world_transform.data[0] = 1.5f;
  request->goal.arm2world_transform.data[1] = -2.0f;
  request->goal.arm2world_transform.data[2] = 0.25f;
  // The dump writes name=value; for each field, nested records in braces, array elements each
  // followed by a comma, strings in quotes and floats in shortest form, so -2.0f reads -2.
  EXPECT_EQ(dump(HANDLE(DarovTask_SendGoal_Request), request),
    "{goal_id={uuid=0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,;};"
    "goal={uuid='task-7';toilet_status='clogged';arm2world_transform=1.5,-2,0.25,;};}");
  quorvel__action__DarovTask_SendGoal_Request__destroy(request);

  // Value-initialised on the stack with no init call: the dump reads these plain fields directly.
  quorvel__action__DarovTask_SendGoal_Response response{};
  response.accepted = true;
  response.stamp.sec = -5;
  response.stamp.nanosec = 7;
  EXPECT_EQ(dump(HANDLE(DarovTask_SendGoal_Response), &response),
    "{accepted=true;stamp={sec=-5;nanosec=7;};}");

  quorvel__action__DarovTask_GetResult_Response result;
  ASSERT_TRUE(quorvel__action__DarovTask_GetResult_Response__init(&result));
  result.status = -3;
  // 70000 does not fit in 16 bits, so the dump shows the row reading the int32 at full width;
  // status -3 checks that the int8 prints as a signed number.
  result.result.status = 70000;
  ASSERT_TRUE(rosidl_runtime_c__String__assign(&result.result.errmsg, "jammed"));
  EXPECT_EQ(dump(HANDLE(DarovTask_GetResult_Response), &result),
    "{status=-3;result={status=70000;errmsg='jammed';};}");
  quorvel__action__DarovTask_GetResult_Response__fini(&result);
}

TEST(IntrospectionC, InitModesZeroOnlyForAllAndZero)
{
  const Members * members = members_of(HANDLE(DarovTask_Result));
  struct Case
  {
    rosidl_runtime_c__message_initialization mode;
    bool zeroes;
  };
  for (const Case & c : {Case{ROSIDL_RUNTIME_C_MSG_INIT_ALL, true},
      Case{ROSIDL_RUNTIME_C_MSG_INIT_SKIP, false}, Case{ROSIDL_RUNTIME_C_MSG_INIT_ZERO, true},
      Case{ROSIDL_RUNTIME_C_MSG_INIT_DEFAULTS_ONLY, false}})
  {
    SCOPED_TRACE(c.mode);
    alignas(quorvel__action__DarovTask_Result) unsigned char storage[
      sizeof(quorvel__action__DarovTask_Result)];
    // Filling the storage with 0x5a makes any field an init mode leaves untouched read as
    // non-zero.
    std::memset(storage, 0x5a, sizeof(storage));
    members->init_function(storage, c.mode);
    auto * record = reinterpret_cast<quorvel__action__DarovTask_Result *>(storage);
    // Only ALL and ZERO zero the int32 status; SKIP and DEFAULTS_ONLY leave the fill bytes in
    // place.
    EXPECT_EQ(record->status == 0, c.zeroes);
    // errmsg is an empty string in every mode, so the fini below always has an initialised string
    // to release.
    EXPECT_STREQ(record->errmsg.data, "");
    members->fini_function(storage);
  }
}

TEST(IntrospectionC, FloatSequenceAccessors)
{
  // Row 2 of DarovTask_Goal is arm2world_transform, the only float sequence, as expected_tables
  // lists.
  const Member & row = members_of(HANDLE(DarovTask_Goal))->members_[2];
  quorvel__action__DarovTask_Goal goal;
  ASSERT_TRUE(quorvel__action__DarovTask_Goal__init(&goal));
  void * field = reinterpret_cast<char *>(&goal) + row.offset_;
  // A freshly initialised Goal holds an empty sequence.
  EXPECT_EQ(row.size_function(field), 0u);

  ASSERT_TRUE(row.resize_function(field, 5));
  EXPECT_EQ(row.size_function(field), 5u);
  for (size_t i = 0; i < 5; ++i) {
    float value = -1;
    // Each new element reads 0 after growing from empty, whatever value was preset in the output
    // variable.
    row.fetch_function(field, i, &value);
    EXPECT_EQ(value, 0.0f);
    const float written = static_cast<float>(i) + 0.5f;
    row.assign_function(field, i, &written);
  }
  // get_const and get return addresses inside data, not copies of the element.
  EXPECT_EQ(row.get_const_function(field, 3), &goal.arm2world_transform.data[3]);
  EXPECT_EQ(row.get_function(field, 1), &goal.arm2world_transform.data[1]);

  // Shrinking keeps the head; growing again adds zeros, not the old tail.
  ASSERT_TRUE(row.resize_function(field, 2));
  ASSERT_TRUE(row.resize_function(field, 4));
  // Before shrinking, element i held i + 0.5; elements 0 and 1 survive as 0.5 and 1.5, and
  // elements 2 and 3 come back as zero.
  const float expected[] = {0.5f, 1.5f, 0.0f, 0.0f};
  ASSERT_EQ(goal.arm2world_transform.size, 4u);
  EXPECT_EQ(0, std::memcmp(goal.arm2world_transform.data, expected, sizeof(expected)));

  // Values travel bit for bit: negative zero and a NaN with a payload.
  for (uint32_t bits : {0x80000000u, 0x7fc12345u, 0xff800001u}) {
    float in;
    // The bits go through memcpy and are compared as integers, since a NaN never compares equal to
    // itself as a float.
    std::memcpy(&in, &bits, sizeof(in));
    row.assign_function(field, 0, &in);
    float out;
    row.fetch_function(field, 0, &out);
    uint32_t out_bits;
    std::memcpy(&out_bits, &out, sizeof(out));
    EXPECT_EQ(out_bits, bits);
  }
  // A size that cannot be allocated is refused and changes nothing.
  EXPECT_FALSE(row.resize_function(field, SIZE_MAX / 2));
  // SIZE_MAX / 2 floats would need more than SIZE_MAX bytes; after the refusal, the four elements
  // are still there.
  EXPECT_EQ(row.size_function(field), 4u);
  // Releases the sequence along with the two strings of the Goal.
  quorvel__action__DarovTask_Goal__fini(&goal);
}

}  // namespace
