// What the callbacks write and read, for every type: the known octets, sizes
// equal to what is written from any start offset, round trips of random
// messages, and streams cut at every position.
#include <gtest/gtest.h>

#include "fastrtps_c_test.hpp"

namespace qv_test
{
namespace
{

template<typename Record>
class WireFormat : public ::testing::Test {};

TYPED_TEST_SUITE(WireFormat, WireCRecords, WireTypeNames);

TYPED_TEST(WireFormat, KnownMessagesEncodeToTheirOctets)
{
  for (const auto & wire_case : wire_cases<TypeParam>()) {
    SCOPED_TRACE(wire_case.name);
    Message<TypeParam> message(wire_case.build);
    WriteStream stream;
    ASSERT_TRUE(callbacks<TypeParam>().cdr_serialize(&message.record, stream.cdr()));
    EXPECT_EQ(stream.written(), wire_case.octets);
    EXPECT_EQ(callbacks<TypeParam>().get_serialized_size(&message.record), wire_case.octets.size());
  }
}

TYPED_TEST(WireFormat, KnownOctetsDecodeToTheirMessages)
{
  for (const auto & wire_case : wire_cases<TypeParam>()) {
    SCOPED_TRACE(wire_case.name);
    Message<TypeParam> expected(wire_case.build);
    Message<TypeParam> decoded;
    fill_randomly(7, decoded.record);
    ReadStream stream(wire_case.octets);
    ASSERT_TRUE(callbacks<TypeParam>().cdr_deserialize(stream.cdr(), &decoded.record));
    EXPECT_TRUE(same_values(decoded.record, expected.record));
    EXPECT_EQ(stream.consumed(), wire_case.octets.size());
  }
}

// From every start offset modulo 8: the size function counts exactly the
// octets written, and reading them back gives the message again.
TYPED_TEST(WireFormat, RandomMessagesMatchTheirSizesAndSurviveRoundTrips)
{
  for (unsigned seed = 0; seed < 40; ++seed) {
    Message<TypeParam> message;
    fill_randomly(seed, message.record);
    for (size_t offset = 0; offset < 8; ++offset) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", offset " + std::to_string(offset));
      WriteStream stream(1 << 16, offset);
      ASSERT_TRUE(callbacks<TypeParam>().cdr_serialize(&message.record, stream.cdr()));
      EXPECT_EQ(stream.length(), Api<TypeParam>::size(message.record, offset));

      ReadStream reader(stream.written(), offset);
      Message<TypeParam> decoded;
      ASSERT_TRUE(callbacks<TypeParam>().cdr_deserialize(reader.cdr(), &decoded.record));
      EXPECT_TRUE(same_values(decoded.record, message.record));
      EXPECT_EQ(reader.consumed(), stream.length());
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
    for (const auto & wire_case : wire_cases<TypeParam>()) {
    Message<TypeParam> source(wire_case.build);
    Message<TypeParam> old;
    fill_randomly(11, old.record);
    for (size_t cut = 0; cut < wire_case.octets.size(); ++cut) {
      SCOPED_TRACE(std::string(wire_case.name) + ", cut at " + std::to_string(cut));
      const long live_before = AllocationHook::live(Side::c);
      {
        Message<TypeParam> decoded;
        fill_randomly(11, decoded.record);
        ReadStream stream(Octets(wire_case.octets.begin(), wire_case.octets.begin() + cut));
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
              EXPECT_TRUE(same_values(got, sent)) << "member " << index << " not stored";
            } else if (start >= cut || kReadWholeOrNotAtAll<Member>) {
              EXPECT_TRUE(same_values(got, before)) << "member " << index << " changed";
            }
            start = end;
            ++index;
          }, decoded.record, source.record, old.record);
      }
      EXPECT_EQ(AllocationHook::live(Side::c), live_before) << "blocks leaked";
    }
  }
}

}  // namespace
}  // namespace qv_test
