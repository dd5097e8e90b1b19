// Refused encodes and decodes: the exact text on standard error, the false
// result, what the stream and the record hold afterwards.
#include <gtest/gtest.h>

#include <functional>

#include "fastrtps_c_test.hpp"

namespace qv_test
{
namespace
{

using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

// Encoding `record` is refused with `report` and leaves `written` in the
// stream.
template<typename Record>
void expect_encoding_refused(const Record & record, const char * report, const Octets & written)
{
  WriteStream stream;
  CaptureStderr();
  EXPECT_FALSE(callbacks<Record>().cdr_serialize(&record, stream.cdr()));
  EXPECT_EQ(GetCapturedStderr(), report);
  EXPECT_EQ(stream.written(), written);
}

template<typename Record>
void expect_null_record_refused()
{
  SCOPED_TRACE(Api<Record>::name);
  WriteStream stream;
  CaptureStderr();
  EXPECT_FALSE(callbacks<Record>().cdr_serialize(nullptr, stream.cdr()));
  EXPECT_FALSE(callbacks<Record>().cdr_deserialize(stream.cdr(), nullptr));
  EXPECT_EQ(GetCapturedStderr(), "ros message handle is null\nros message handle is null\n");
  EXPECT_EQ(stream.length(), 0u);
}

TEST(Refusals, NullRecord)
{
  for (size_t type = 0; type < kWireTypeCount; ++type) {
    with_wire_type(type, [](auto tag) {
        expect_null_record_refused<typename CRecordOf<typename decltype(tag)::type>::type>();
      });
  }
}

// Puts a fault into a string member for the length of one test, and the
// string back as it was before the record is finalised.
class StringFault
{
public:
  StringFault(rosidl_runtime_c__String & string, const std::function<void(rosidl_runtime_c__String &)> & fault)
  : string_(string), saved_(string), saved_octet_(string.data[string.size])
  {
    fault(string_);
  }
  ~StringFault()
  {
    string_ = saved_;
    string_.data[string_.size] = saved_octet_;
  }

private:
  rosidl_runtime_c__String & string_;
  rosidl_runtime_c__String saved_;
  char saved_octet_;
};

struct StringFaultRow
{
  const char * what;
  std::function<void(rosidl_runtime_c__String &)> fault;
  const char * report;
};

const StringFaultRow kStringFaults[] = {
  {"capacity 0", [](rosidl_runtime_c__String & s) {s.capacity = 0;},
    "string capacity not greater than size\n"},
  {"capacity equal to size", [](rosidl_runtime_c__String & s) {s.capacity = s.size;},
    "string capacity not greater than size\n"},
  {"capacity below size", [](rosidl_runtime_c__String & s) {s.capacity = s.size - 1;},
    "string capacity not greater than size\n"},
  {"no NUL at size", [](rosidl_runtime_c__String & s) {s.data[s.size] = 'x';},
    "string not null-terminated\n"},
  // Refused as a text without its NUL rather than read through null.
  {"no buffer", [](rosidl_runtime_c__String & s) {s.data = nullptr;},
    "string not null-terminated\n"},
};

// A fault in `uuid` leaves nothing in the stream; one in `toilet_status`
// leaves the encoded `uuid` there.
TEST(Refusals, FaultyStringsAreNotWritten)
{
  const Octets uuid_encoding = {3, 0, 0, 0, 'a', 'b', 0};
  for (const StringFaultRow & row : kStringFaults) {
    for (const bool in_uuid : {true, false}) {
      SCOPED_TRACE(std::string(row.what) + (in_uuid ? " in uuid" : " in toilet_status"));
      Message<quorvel__action__DarovTask_Goal> goal;
      set_string(goal.record.uuid, "ab");
      set_string(goal.record.toilet_status, "wc");
      StringFault fault(in_uuid ? goal.record.uuid : goal.record.toilet_status, row.fault);
      expect_encoding_refused(goal.record, row.report, in_uuid ? Octets{} : uuid_encoding);
    }
  }
}

// The nested callback reports; the enclosing one stops there and adds
// nothing; what was written before stays.
TEST(Refusals, NestedRefusalStopsTheEnclosingMessage)
{
  {
    Message<quorvel__action__DarovTask_SendGoal_Request> request;
    set_uuid(request.record.goal_id, 0x40);
    StringFault fault(request.record.goal.uuid, kStringFaults[0].fault);
    expect_encoding_refused(
      request.record, "string capacity not greater than size\n", uuid_octets(0x40));
  }
  {
    Message<quorvel__action__DarovTask_GetResult_Response> response;
    response.record.status = 2;
    response.record.result.status = 1;
    set_string(response.record.result.errmsg, "e");
    StringFault fault(response.record.result.errmsg, kStringFaults[3].fault);
    expect_encoding_refused(
      response.record, "string not null-terminated\n", Octets{2, 0, 0, 0, 1, 0, 0, 0});
  }
}

// Only the text before a NUL inside the buffer travels; the size function
// counts the member's whole size, so it never falls short.
TEST(Refusals, TextWithNulInsideIsWrittenUpToTheNul)
{
  Message<quorvel__action__DarovTask_Result> result;
  result.record.status = 0;
  set_string(result.record.errmsg, "a_b");
  result.record.errmsg.data[1] = '\0';
  WriteStream stream;
  ASSERT_TRUE(callbacks<quorvel__action__DarovTask_Result>().cdr_serialize(
      &result.record, stream.cdr()));
  EXPECT_EQ(stream.written(), (Octets{0, 0, 0, 0, 2, 0, 0, 0, 'a', 0}));
  EXPECT_EQ(Api<quorvel__action__DarovTask_Result>::size(result.record, 0), 12u);
}

// Decoding with each allocation failing in turn: the report of the member
// that could not be stored, false, the members before it stored, that
// member as described, and no block lost.
TEST(Refusals, StoringReceivedMembersFails)
{
    const struct
  {
    size_t failing_allocation;
    const char * report;
    std::string uuid;
    std::string toilet_status;
    std::vector<float> transform;
  } rows[] = {
    {1, "failed to assign string into field 'uuid'\n", "old", "old", {7}},
    {2, "failed to assign string into field 'toilet_status'\n", "ab", "old", {7}},
    // The old elements are gone before the new array is asked for.
    {3, "failed to create array for field 'arm2world_transform'", "ab", "", {}},
  };
  for (const auto & row : rows) {
    SCOPED_TRACE(row.report);
    const long live_before = AllocationHook::live(Side::c);
    {
      Message<quorvel__action__DarovTask_Goal> goal;
      set_string(goal.record.uuid, "old");
      set_string(goal.record.toilet_status, "old");
      set_floats(goal.record.arm2world_transform, {7});
      ReadStream stream(goal_ab_octets());
      AllocationHook::fail_nth(Side::c, row.failing_allocation);
      CaptureStderr();
      EXPECT_FALSE(callbacks<quorvel__action__DarovTask_Goal>().cdr_deserialize(
          stream.cdr(), &goal.record));
      EXPECT_EQ(GetCapturedStderr(), row.report);
      EXPECT_TRUE(AllocationHook::disarm());
      EXPECT_EQ(text(goal.record.uuid), row.uuid);
      EXPECT_EQ(text(goal.record.toilet_status), row.toilet_status);
      EXPECT_EQ(elements(goal.record.arm2world_transform), row.transform);
    }
    EXPECT_EQ(AllocationHook::live(Side::c), live_before);
  }
}

TEST(Refusals, NestedStoringFailureStopsTheEnclosingMessage)
{
    Message<quorvel__action__DarovTask_GetResult_Response> response;
  ReadStream stream(wire_cases<quorvel__action__DarovTask_GetResult_Response>()[1].octets);
  AllocationHook::fail_nth(Side::c, 1);
  CaptureStderr();
  EXPECT_FALSE(callbacks<quorvel__action__DarovTask_GetResult_Response>().cdr_deserialize(
      stream.cdr(), &response.record));
  EXPECT_EQ(GetCapturedStderr(), "failed to assign string into field 'errmsg'\n");
  EXPECT_TRUE(AllocationHook::disarm());
  EXPECT_EQ(response.record.status, 6);
  EXPECT_EQ(response.record.result.status, -2);
  EXPECT_EQ(text(response.record.result.errmsg), "");
}

}  // namespace
}  // namespace qv_test
