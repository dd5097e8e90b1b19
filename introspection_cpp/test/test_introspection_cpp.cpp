// The C++ introspection tables against the real C++ records, a generic walk
// that reads filled records through them, the init and fini functions and
// the float-sequence accessors.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "qv_test/introspection_dump.hpp"
#include "qv_test/introspection_rows.hpp"
#include "qv_test/types.hpp"
#include "quorvel/action/detail/darov_task__rosidl_typesupport_introspection_cpp.hpp"

#include "builtin_interfaces/msg/detail/time__rosidl_typesupport_introspection_cpp.hpp"
#include "rosidl_typesupport_introspection_cpp/field_types.hpp"
#include "rosidl_typesupport_introspection_cpp/identifier.hpp"
#include "rosidl_typesupport_introspection_cpp/message_introspection.hpp"
#include "rosidl_typesupport_introspection_cpp/service_introspection.hpp"
#include "unique_identifier_msgs/msg/detail/uuid__rosidl_typesupport_introspection_cpp.hpp"

namespace
{

namespace introspection = rosidl_typesupport_introspection_cpp;
namespace ts = quorvel::action::rosidl_typesupport_introspection_cpp;
using introspection::MessageMember;
using introspection::MessageMembers;
using quorvel::action::DarovTask_Goal;

// The C++ introspection handle of T, through the library's template specialisation rather than the
// C-named accessor.
template<typename T>
const rosidl_message_type_support_t * handle()
{
  return introspection::get_message_type_support_handle<T>();
}

// The handle's data reinterpreted as the member table; this only holds for a handle of the C++
// introspection type support.
const MessageMembers * members_of(const rosidl_message_type_support_t * h)
{
  return static_cast<const MessageMembers *>(h->data);
}

// What one row of a member table must say, compared row by row against the handle's table.
struct ExpectedRow
{
  const char * name;
  uint8_t type_id;
  // Offset of the field inside its record, taken from a real object, so it is exact even for
  // records holding std::string or std::vector.
  size_t offset;  // measured on a real record
  // Handle of the nested record's type for message rows; null for scalars, texts and the float
  // sequence.
  const rosidl_message_type_support_t * nested;
};

// One record type: both ways to reach its handle, its sizeof and its rows in declaration order.
struct ExpectedTable
{
  const char * name;
  const rosidl_message_type_support_t * from_template;
  const rosidl_message_type_support_t * from_c_function;
  size_t size;
  std::vector<ExpectedRow> rows;
};

template<typename Record, typename Member>
size_t offset_in(const Member Record::* member)
{
  // One default-constructed record per Record type, kept for the whole run; the offset is the byte
  // distance from its start to the member.
  static const Record record;
  return reinterpret_cast<const char *>(&(record.*member)) -
         reinterpret_cast<const char *>(&record);
}

// Expands to the first four ExpectedTable fields: the name as text, the template handle, the
// handle from the accessor QV_TEST_HANDLE_FUNCTION names, and sizeof.
#define TABLE(NAME) #NAME, handle<quorvel::action::NAME>(), \
  QV_TEST_HANDLE_FUNCTION(rosidl_typesupport_introspection_cpp, message, NAME)(), \
  sizeof(quorvel::action::NAME)
#define ROW(TYPE, FIELD, TYPE_ID, NESTED) \
  ExpectedRow{#FIELD, introspection::TYPE_ID, offset_in(&quorvel::action::TYPE::FIELD), NESTED}

std::vector<ExpectedTable> expected_tables()
{
  using namespace quorvel::action;  // NOLINT
  // Nested types from other packages are compared against their own introspection handles, so a
  // row pointing at a copy would fail.
  const auto * uuid = handle<unique_identifier_msgs::msg::UUID>();
  const auto * time = handle<builtin_interfaces::msg::Time>();
  return {
    {TABLE(DarovTask_Goal), {
        ROW(DarovTask_Goal, uuid, ROS_TYPE_STRING, nullptr),
        ROW(DarovTask_Goal, toilet_status, ROS_TYPE_STRING, nullptr),
        ROW(DarovTask_Goal, arm2world_transform, ROS_TYPE_FLOAT, nullptr)}},
    {TABLE(DarovTask_Result), {
        ROW(DarovTask_Result, status, ROS_TYPE_INT32, nullptr),
        ROW(DarovTask_Result, errmsg, ROS_TYPE_STRING, nullptr)}},
    {TABLE(DarovTask_Feedback), {ROW(DarovTask_Feedback, run_stage, ROS_TYPE_INT32, nullptr)}},
    {TABLE(DarovTask_SendGoal_Request), {
        ROW(DarovTask_SendGoal_Request, goal_id, ROS_TYPE_MESSAGE, uuid),
        ROW(DarovTask_SendGoal_Request, goal, ROS_TYPE_MESSAGE, handle<DarovTask_Goal>())}},
    {TABLE(DarovTask_SendGoal_Response), {
        ROW(DarovTask_SendGoal_Response, accepted, ROS_TYPE_BOOLEAN, nullptr),
        ROW(DarovTask_SendGoal_Response, stamp, ROS_TYPE_MESSAGE, time)}},
    {TABLE(DarovTask_GetResult_Request), {
        ROW(DarovTask_GetResult_Request, goal_id, ROS_TYPE_MESSAGE, uuid)}},
    {TABLE(DarovTask_GetResult_Response), {
        ROW(DarovTask_GetResult_Response, status, ROS_TYPE_INT8, nullptr),
        ROW(DarovTask_GetResult_Response, result, ROS_TYPE_MESSAGE, handle<DarovTask_Result>())}},
    {TABLE(DarovTask_FeedbackMessage), {
        ROW(DarovTask_FeedbackMessage, goal_id, ROS_TYPE_MESSAGE, uuid),
        ROW(DarovTask_FeedbackMessage, feedback, ROS_TYPE_MESSAGE,
        handle<DarovTask_Feedback>())}},
  };
}

TEST(IntrospectionCpp, TablesDescribeTheCppRecords)
{
  for (const auto & table : expected_tables()) {
    SCOPED_TRACE(table.name);
    const rosidl_message_type_support_t * h = table.from_template;
    // Both accessors must return the same object, not two equal tables.
    EXPECT_EQ(h, table.from_c_function);
    EXPECT_EQ(h, table.from_template);
    EXPECT_EQ(h->typesupport_identifier, introspection::typesupport_identifier);
    // A handle's func resolves its own identifier to itself and any other identifier, here
    // FastRTPS, to null.
    EXPECT_EQ(h->func(h, introspection::typesupport_identifier), h);
    EXPECT_EQ(h->func(h, "rosidl_typesupport_fastrtps_cpp"), nullptr);

    const MessageMembers * members = members_of(h);
    EXPECT_STREQ(members->message_namespace_, "quorvel::action");
    EXPECT_STREQ(members->message_name_, table.name);
    EXPECT_EQ(members->size_of_, table.size);
    // ASSERT, because the row loop indexes members_ by the expected count and would read past a
    // shorter table.
    ASSERT_EQ(members->member_count_, table.rows.size());
    for (size_t i = 0; i < table.rows.size(); ++i) {
      const MessageMember & row = members->members_[i];
      const ExpectedRow & expected = table.rows[i];
      SCOPED_TRACE(expected.name);
      // The float sequence is the only row with element functions; every other row must have a
      // null size_function.
      const bool sequence = std::string(expected.name) == "arm2world_transform";
      qv_test::expect_row_describes(row, expected, sequence);
      EXPECT_EQ(row.size_function != nullptr, sequence);
    }
  }
}

TEST(IntrospectionCpp, SequenceRowCarriesTheExportedAccessors)
{
  // Reaches the sequence row through SendGoal_Request's goal row (index 1) and its nested handle,
  // then row 2 of Goal, so the nesting link is checked as well.
  const MessageMember & row =
    members_of(members_of(handle<quorvel::action::DarovTask_SendGoal_Request>())->members_[1]
    .members_)->members_[2];
  EXPECT_EQ(row.size_function, &ts::size_function__DarovTask_Goal__arm2world_transform);
  EXPECT_EQ(row.get_const_function, &ts::get_const_function__DarovTask_Goal__arm2world_transform);
  EXPECT_EQ(row.get_function, &ts::get_function__DarovTask_Goal__arm2world_transform);
  EXPECT_EQ(row.fetch_function, &ts::fetch_function__DarovTask_Goal__arm2world_transform);
  EXPECT_EQ(row.assign_function, &ts::assign_function__DarovTask_Goal__arm2world_transform);
  EXPECT_EQ(row.resize_function, &ts::resize_function__DarovTask_Goal__arm2world_transform);
}

template<typename Service>
void check_service(const rosidl_service_type_support_t * from_c, const char * name)
{
  SCOPED_TRACE(name);
  // Each service handle is fetched through the template and compared with the one the C accessor
  // returned.
  const auto * h = introspection::get_service_type_support_handle<Service>();
  EXPECT_EQ(h, from_c);
  EXPECT_EQ(h->typesupport_identifier, introspection::typesupport_identifier);
  EXPECT_EQ(h->func(h, introspection::typesupport_identifier), h);
  const auto * service = static_cast<const introspection::ServiceMembers *>(h->data);
  EXPECT_STREQ(service->service_namespace_, "quorvel::action");
  EXPECT_STREQ(service->service_name_, name);
  // The request and response tables must be the very tables of the message handles, not copies.
  EXPECT_EQ(service->request_members_, members_of(handle<typename Service::Request>()));
  EXPECT_EQ(service->response_members_, members_of(handle<typename Service::Response>()));
}

TEST(IntrospectionCpp, ServicesAreCompletedByEitherAccessor)
{
  check_service<quorvel::action::DarovTask_SendGoal>(
    QV_TEST_HANDLE_FUNCTION(rosidl_typesupport_introspection_cpp, service, DarovTask_SendGoal)(),
    "DarovTask_SendGoal");
  check_service<quorvel::action::DarovTask_GetResult>(
    QV_TEST_HANDLE_FUNCTION(rosidl_typesupport_introspection_cpp, service, DarovTask_GetResult)(),
    "DarovTask_GetResult");
}

template<typename Record>
std::string dump(const Record & record)
{
  // Texts are read through the std::string the C++ record holds at the field's address.
  return qv_test::dump<MessageMembers>(handle<Record>(), &record, [](const char * field) {
             return *reinterpret_cast<const std::string *>(field);
           });
}

TEST(IntrospectionCpp, AGenericWalkReadsEveryField)
{
  quorvel::action::DarovTask_SendGoal_Request request;
  for (uint8_t i = 0; i < 16; ++i) {
    // Octets cycle 200, 201, 202; with 16 of them the last is 200, since 15 % 3 is 0.
    request.goal_id.uuid[i] = static_cast<uint8_t>(200 + i % 3);
  }
  // Longer than any small-string buffer, so the walk must follow the string's heap block.
  request.goal.uuid = "a text long enough to live outside the string object";
  request.goal.toilet_status = "ok";
  request.goal.arm2world_transform = {0.5f, -8.0f};
  EXPECT_EQ(dump(request),
    "{goal_id={uuid=200,201,202,200,201,202,200,201,202,200,201,202,200,201,202,200,;};"
    "goal={uuid='a text long enough to live outside the string object';toilet_status='ok';"
    "arm2world_transform=0.5,-8,;};}");

  quorvel::action::DarovTask_SendGoal_Response response;
  response.accepted = true;
  response.stamp.sec = 12;
  // Above INT32_MAX, so the dump must print the field as unsigned.
  response.stamp.nanosec = 4000000000u;
  EXPECT_EQ(dump(response), "{accepted=true;stamp={sec=12;nanosec=4000000000;};}");

  quorvel::action::DarovTask_GetResult_Response result;
  result.status = 6;
  // Needs all 32 bits; a narrower read would print a different number.
  result.result.status = -70000;
  result.result.errmsg = "arm stuck";
  EXPECT_EQ(dump(result), "{status=6;result={status=-70000;errmsg='arm stuck';};}");

  quorvel::action::DarovTask_FeedbackMessage feedback;
  feedback.feedback.run_stage = 3;
  // The dump is cut at the first "feedback", dropping the default goal_id octets that precede it.
  EXPECT_EQ(dump(feedback).substr(dump(feedback).find("feedback")), "feedback={run_stage=3;};}");
}

// Init on storage that holds a byte pattern: the scalars are written only in
// ALL and ZERO; texts and the sequence are empty in every mode.
TEST(IntrospectionCpp, InitModesOnPatternFilledStorage)
{
  using rosidl_runtime_cpp::MessageInitialization;
  struct Case
  {
    MessageInitialization mode;
    bool writes;
  };
  // ALL and ZERO must overwrite the scalars; SKIP and DEFAULTS_ONLY must leave the fill pattern
  // there.
  for (const Case & c : {Case{MessageInitialization::ALL, true},
      Case{MessageInitialization::SKIP, false}, Case{MessageInitialization::ZERO, true},
      Case{MessageInitialization::DEFAULTS_ONLY, false}})
  {
    SCOPED_TRACE(static_cast<int>(c.mode));
    const MessageMembers * members =
      members_of(handle<quorvel::action::DarovTask_GetResult_Response>());
    // Raw, aligned storage: init_function constructs the record in place, and the fill shows which
    // bytes it writes.
    alignas(quorvel::action::DarovTask_GetResult_Response) unsigned char storage[
      sizeof(quorvel::action::DarovTask_GetResult_Response)];
    std::memset(storage, 0x7b, sizeof(storage));
    members->init_function(storage, c.mode);
    auto * record = reinterpret_cast<quorvel::action::DarovTask_GetResult_Response *>(storage);
    // The int8 status keeps one fill byte, 0x7b, when not written.
    EXPECT_EQ(record->status, c.writes ? 0 : 0x7b);
    // The int32 keeps four fill bytes, 0x7b7b7b7b.
    EXPECT_EQ(record->result.status, c.writes ? 0 : 0x7b7b7b7b);
    // Texts are constructed in every mode, so even SKIP yields an empty string rather than the
    // pattern.
    EXPECT_TRUE(record->result.errmsg.empty());
    // Destroys the string and vector built by init; the storage itself stays on the stack.
    members->fini_function(storage);

    const MessageMembers * request_members =
      members_of(handle<quorvel::action::DarovTask_SendGoal_Request>());
    alignas(quorvel::action::DarovTask_SendGoal_Request) unsigned char request_storage[
      sizeof(quorvel::action::DarovTask_SendGoal_Request)];
    std::memset(request_storage, 0x7b, sizeof(request_storage));
    request_members->init_function(request_storage, c.mode);
    auto * request = reinterpret_cast<quorvel::action::DarovTask_SendGoal_Request *>(
      request_storage);
    // The last of the nested UUID's 16 octets shows whether the nested record's array was written
    // too.
    EXPECT_EQ(request->goal_id.uuid[15], c.writes ? 0 : 0x7b);
    EXPECT_TRUE(request->goal.uuid.empty());
    EXPECT_TRUE(request->goal.arm2world_transform.empty());
    request_members->fini_function(request_storage);
  }
}

TEST(IntrospectionCpp, SequenceAccessors)
{
  DarovTask_Goal goal;
  void * field = &goal.arm2world_transform;
  // A default Goal starts with an empty sequence.
  EXPECT_EQ(ts::size_function__DarovTask_Goal__arm2world_transform(field), 0u);

  ts::resize_function__DarovTask_Goal__arm2world_transform(field, 3);
  // Growing fills the new elements with zero.
  EXPECT_EQ(goal.arm2world_transform, (std::vector<float>{0.0f, 0.0f, 0.0f}));

  goal.arm2world_transform = {1, 2, 3, 4, 5};
  ts::resize_function__DarovTask_Goal__arm2world_transform(field, 2);
  ts::resize_function__DarovTask_Goal__arm2world_transform(field, 4);
  // Shrinking to 2 drops 3, 4, 5 for good: growing back to 4 adds zeros, not the old values.
  EXPECT_EQ(goal.arm2world_transform, (std::vector<float>{1, 2, 0, 0}));

  const float written = 2.5f;
  ts::assign_function__DarovTask_Goal__arm2world_transform(field, 1, &written);
  float read = 0;
  ts::fetch_function__DarovTask_Goal__arm2world_transform(field, 1, &read);
  // Assign and fetch copy one float between the element and the caller's storage.
  EXPECT_EQ(read, 2.5f);
  // The get functions return the element's own address inside the vector, not a copy.
  EXPECT_EQ(ts::get_const_function__DarovTask_Goal__arm2world_transform(field, 1),
    &goal.arm2world_transform[1]);
  EXPECT_EQ(ts::get_function__DarovTask_Goal__arm2world_transform(field, 3),
    &goal.arm2world_transform[3]);

  // Negative zero and NaNs with payloads travel bit for bit.
  for (uint32_t bits : {0x80000000u, 0x7fc12345u, 0xffa00001u}) {
    float in;
    std::memcpy(&in, &bits, sizeof(in));
    ts::assign_function__DarovTask_Goal__arm2world_transform(field, 0, &in);
    float out;
    ts::fetch_function__DarovTask_Goal__arm2world_transform(field, 0, &out);
    uint32_t out_bits;
    std::memcpy(&out_bits, &out, sizeof(out));
    // Bits are compared, since NaN never equals itself and -0.0 equals 0.0.
    EXPECT_EQ(out_bits, bits);
  }

  // Too large a size is refused and leaves the sequence as it was.
  const std::vector<float> before = goal.arm2world_transform;
  // std::vector::resize throws std::length_error above max_size(); the accessor must let it
  // through.
  EXPECT_THROW(ts::resize_function__DarovTask_Goal__arm2world_transform(field,
    goal.arm2world_transform.max_size() + 1), std::length_error);
  // The contents and size are checked unchanged, so a failed resize leaves no partial write.
  EXPECT_EQ(0, std::memcmp(before.data(), goal.arm2world_transform.data(),
    before.size() * sizeof(float)));
  EXPECT_EQ(goal.arm2world_transform.size(), before.size());
}

}  // namespace
