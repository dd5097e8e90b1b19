// What the callbacks write and read, for every type: the known octets, sizes
// equal to what is written from any start offset, round trips of random
// messages, and streams cut at every position.
#include <gtest/gtest.h>

#include "fastrtps_c_test.hpp"

namespace fastrtps_c_test
{
namespace
{

template<typename Record>
class WireFormat : public ::testing::Test {};

using RecordTypes = ::testing::Types<
  quorvel__action__DarovTask_Goal, quorvel__action__DarovTask_Result,
  quorvel__action__DarovTask_Feedback, quorvel__action__DarovTask_SendGoal_Request,
  quorvel__action__DarovTask_SendGoal_Response, quorvel__action__DarovTask_GetResult_Request,
  quorvel__action__DarovTask_GetResult_Response, quorvel__action__DarovTask_FeedbackMessage>;

struct RecordName
{
  template<typename Record>
  static std::string GetName(int) {return Api<Record>::name;}
};
TYPED_TEST_SUITE(WireFormat, RecordTypes, RecordName);

TYPED_TEST(WireFormat, KnownMessagesEncodeToTheirOctets)
{
  for (const auto & wire_case : quorvel_wire::wire_cases<TypeParam>()) {
    SCOPED_TRACE(wire_case.name);
    Message<TypeParam> message(wire_case.build);
    Stream stream;
    ASSERT_TRUE(callbacks<TypeParam>().cdr_serialize(&message.record, stream.cdr()));
    EXPECT_EQ(stream.written(), wire_case.octets);
    EXPECT_EQ(callbacks<TypeParam>().get_serialized_size(&message.record), wire_case.octets.size());
  }
}

TYPED_TEST(WireFormat, KnownOctetsDecodeToTheirMessages)
{
  for (const auto & wire_case : quorvel_wire::wire_cases<TypeParam>()) {
    SCOPED_TRACE(wire_case.name);
    Message<TypeParam> expected(wire_case.build);
    Message<TypeParam> decoded;
    RandomContent(7).fill(decoded.record);
    Stream stream(wire_case.octets);
    ASSERT_TRUE(callbacks<TypeParam>().cdr_deserialize(stream.cdr(), &decoded.record));
    EXPECT_TRUE(same(decoded.record, expected.record));
    EXPECT_EQ(stream.position(), wire_case.octets.size());
  }
}

// From every start offset modulo 8: the size function counts exactly the
// octets written, and reading them back gives the message again.
TYPED_TEST(WireFormat, RandomMessagesMatchTheirSizesAndSurviveRoundTrips)
{
  for (unsigned seed = 0; seed < 40; ++seed) {
    Message<TypeParam> message;
    RandomContent(seed).fill(message.record);
    for (size_t offset = 0; offset < 8; ++offset) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", offset " + std::to_string(offset));
      Stream stream(1 << 16);
      stream.advance(offset, '\x5a');
      ASSERT_TRUE(callbacks<TypeParam>().cdr_serialize(&message.record, stream.cdr()));
      EXPECT_EQ(stream.position() - offset, Api<TypeParam>::size(message.record, offset));

      Stream reader(stream.written());
      reader.advance(offset);
      Message<TypeParam> decoded;
      ASSERT_TRUE(callbacks<TypeParam>().cdr_deserialize(reader.cdr(), &decoded.record));
      EXPECT_TRUE(same(decoded.record, message.record));
      EXPECT_EQ(reader.position(), stream.position());
    }
    EXPECT_EQ(
      callbacks<TypeParam>().get_serialized_size(&message.record),
      Api<TypeParam>::size(message.record, 0));
  }
}

// Members whose encoding ends inside the stream are stored; a string, a
// sequence, a number or a UUID that does not fit keeps its old value, as do
// the members after it; the record releases everything at fini.
template<typename T>
constexpr bool kReadWholeOrNotAtAll =
  !std::is_same_v<T, builtin_interfaces__msg__Time> &&
  (std::is_arithmetic_v<T> || std::is_same_v<T, rosidl_runtime_c__String> ||
  std::is_same_v<T, rosidl_runtime_c__float__Sequence> ||
  std::is_same_v<T, unique_identifier_msgs__msg__UUID>);

TYPED_TEST(WireFormat, StreamsCutAnywhereThrowAndKeepWhatWasRead)
{
  Allocations & allocations = Allocations::instance();
  for (const auto & wire_case : quorvel_wire::wire_cases<TypeParam>()) {
    Message<TypeParam> source(wire_case.build);
    Message<TypeParam> old;
    RandomContent(11).fill(old.record);
    for (size_t cut = 0; cut < wire_case.octets.size(); ++cut) {
      SCOPED_TRACE(std::string(wire_case.name) + ", cut at " + std::to_string(cut));
      const size_t live_before = allocations.live();
      {
        Message<TypeParam> decoded;
        RandomContent(11).fill(decoded.record);
        Stream stream(Octets(wire_case.octets.begin(), wire_case.octets.begin() + cut));
        EXPECT_THROW(
          callbacks<TypeParam>().cdr_deserialize(stream.cdr(), &decoded.record),
          NotEnoughMemoryException);

        size_t index = 0;
        size_t start = 0;
        for_each_member(
          [&](const auto & got, const auto & sent, const auto & before) {
            using Member = std::decay_t<decltype(got)>;
            const size_t end = wire_case.member_ends.at(index);
            if (end <= cut) {
              EXPECT_TRUE(same(got, sent)) << "member " << index << " not stored";
            } else if (start >= cut || kReadWholeOrNotAtAll<Member>) {
              EXPECT_TRUE(same(got, before)) << "member " << index << " changed";
            }
            start = end;
            ++index;
          }, decoded.record, source.record, old.record);
      }
      EXPECT_EQ(allocations.live(), live_before) << "blocks leaked";
    }
  }
}

}  // namespace
}  // namespace fastrtps_c_test
