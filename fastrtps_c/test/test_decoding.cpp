// How received octets become C record members: bools, unusual string
// lengths, texts with NULs, counts, records not yet initialised, and
// counts that announce more elements than the stream holds.
#include <gtest/gtest.h>

#include "fastrtps_c_test.hpp"

namespace qv_test
{
namespace
{

using GoalMessage = Message<quorvel__action__DarovTask_Goal>;

// Decodes through the type's cdr_deserialize callback into a record the caller already owns, then
// checks the stream read exactly expected_length octets, so a decoder that stops early or reads
// too far fails. The ASSERT leaves only this helper, not the calling test.
template<typename Record>
void decode(const Octets & octets, Record & record, size_t expected_length)
{
  ReadStream stream(octets);
  ASSERT_TRUE(callbacks<Record>().cdr_deserialize(stream.cdr(), &record));
  EXPECT_EQ(stream.consumed(), expected_length);
}

TEST(Decoding, AnyNonZeroOctetIsTrue)
{
  const struct {uint8_t octet; bool accepted;} rows[] = {
    {0, false}, {1, true}, {2, true}, {0x80, true}, {0xff, true}};
  for (const auto & row : rows) {
    SCOPED_TRACE(static_cast<int>(row.octet));
    Message<quorvel__action__DarovTask_SendGoal_Response> response;
    // The member starts at the opposite of the expected value, so a decoder that leaves it
    // untouched fails the check below.
    response.record.accepted = !row.accepted;
    // The bool octet is followed by three padding octets, so the Time's sec (5) starts at offset 4
    // and its nanosec (6) at offset 8, for 12 octets read.
    decode<quorvel__action__DarovTask_SendGoal_Response>(
      {row.octet, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0}, response.record, 12);
    EXPECT_EQ(response.record.accepted, row.accepted);
    EXPECT_EQ(response.record.stamp.sec, 5);
    EXPECT_EQ(response.record.stamp.nanosec, 6u);
  }
}

// The C record holds NUL-terminated text: a received NUL ends it.
TEST(Decoding, ReceivedTexts)
{
  const struct
  {
    const char * what;
    Octets errmsg;
    std::string stored;
  } rows[] = {
    {"length 0 is the empty text and nothing more", {0, 0, 0, 0}, ""},
    {"a final NUL is dropped", {3, 0, 0, 0, 'a', 'b', 0}, "ab"},
    {"without a final NUL every octet is text", {3, 0, 0, 0, 'a', 'b', 'c'}, "abc"},
    {"a NUL inside ends the text", {4, 0, 0, 0, 'a', 0, 'b', 0}, "a"},
  };
  for (const auto & row : rows) {
    SCOPED_TRACE(row.what);
    Message<quorvel__action__DarovTask_Result> result;
    // Every row starts from a longer earlier text, so the decoder has to replace it rather than
    // keep its tail.
    set_string(result.record.errmsg, "previous text");
    // The status takes four octets, so the string's length prefix starts at offset 4 and the total
    // read is 4 plus the row's octets, e.g. 4 + 7 = 11 for "ab" with its final NUL.
    decode(Octets{9, 0, 0, 0} + row.errmsg, result.record, 4 + row.errmsg.size());
    EXPECT_EQ(result.record.status, 9);
    EXPECT_EQ(text(result.record.errmsg), row.stored);
    // size must equal the length up to the first NUL: for the row with a NUL inside it is 1, not
    // the announced 4.
    EXPECT_EQ(std::strlen(result.record.errmsg.data), result.record.errmsg.size);
  }
}

TEST(Decoding, CountZeroReleasesTheElements)
{
  GoalMessage goal;
  set_floats(goal.record.arm2world_transform, {1, 2, 3, 4, 5});
  // The 20-octet Goal carries a zero count, so the five earlier elements must be released, not
  // just hidden by a zero size.
  decode(goal_empty_octets(), goal.record, 20);
  EXPECT_EQ(goal.record.arm2world_transform.data, nullptr);
  EXPECT_EQ(goal.record.arm2world_transform.size, 0u);
  EXPECT_EQ(goal.record.arm2world_transform.capacity, 0u);
}

TEST(Decoding, EqualCountStillTakesTheReceivedElements)
{
  GoalMessage goal;
  set_floats(goal.record.arm2world_transform, {9, 9});
  // The earlier sequence already has two elements, the same count as received, yet its 9s must
  // still be overwritten.
  decode(goal_ab_octets(), goal.record, 28);
  EXPECT_EQ(elements(goal.record.arm2world_transform), (std::vector<float>{1.0f, -2.5f}));
  EXPECT_EQ(goal.record.arm2world_transform.capacity, 2u);
}

TEST(Decoding, StringsWithoutBufferAreInitialisedFirst)
{
  // Value-initialisation leaves the strings with null data, so the decoder must initialise each
  // string first; that is why even the empty toilet_status ends with a buffer.
  quorvel__action__DarovTask_Goal goal{};  // zero-filled, never initialised
  decode(goal_ab_octets(), goal, 28);
  EXPECT_EQ(text(goal.uuid), "ab");
  ASSERT_NE(goal.toilet_status.data, nullptr);
  EXPECT_EQ(text(goal.toilet_status), "");
  EXPECT_EQ(elements(goal.arm2world_transform), (std::vector<float>{1.0f, -2.5f}));
  // Not wrapped in a Message, so this record is finalised by hand.
  quorvel__action__DarovTask_Goal__fini(&goal);
}

// A count is only trusted once the stream is seen to hold its elements:
// otherwise the stream goes back to the count, the old elements stay and
// nothing is allocated for them.
TEST(Decoding, CountBeyondTheStreamLeavesTheElementsAndAllocatesNothing)
{
  const Octets goal = goal_ab_octets();
  // The first 16 octets of the "ab" Goal run up to the count, so each row's tail takes the place
  // of the count and its elements.
  const Octets strings(goal.begin(), goal.begin() + 16);  // "ab", "", padding
  const struct
  {
    const char * what;
    Octets tail;
    uint32_t announced;
  } rows[] = {
    {"8 announced, 1 there", {8, 0, 0, 0, 0, 0, 0x80, 0x3f}, 8},
    {"8 announced, 7 there, last one short",
      Octets{8, 0, 0, 0} + Octets(4 * 7 + 3, 0), 8},
    {"4 Gi announced, none there", {0xff, 0xff, 0xff, 0xff}, 0xffffffffu},
    {"600 announced, 599 there (past several scratch pieces)",
      Octets{0x58, 0x02, 0, 0} + Octets(4 * 599, 0), 600},
  };
    for (const auto & row : rows) {
    SCOPED_TRACE(row.what);
    GoalMessage goal;
    set_string(goal.record.uuid, "old");
    set_floats(goal.record.arm2world_transform, {4, 5, 6});
    const float * old_elements = goal.record.arm2world_transform.data;

    ReadStream stream(strings + row.tail);
    // Only requests made from here on are measured, so the blocks set_string and set_floats made
    // above do not count against the limit checked below.
    AllocationHook::reset_requests();
    EXPECT_THROW(
      callbacks<quorvel__action__DarovTask_Goal>().cdr_deserialize(stream.cdr(), &goal.record),
      NotEnoughMemoryException);
    EXPECT_LE(AllocationHook::largest_request(), 4u) << "allocated for the elements";
    // Strings decoded before the count keep their new text; only the sequence is left as it was.
    EXPECT_EQ(text(goal.record.uuid), "ab");
    // The same pointer shows the old block was neither freed nor replaced.
    EXPECT_EQ(goal.record.arm2world_transform.data, old_elements);
    EXPECT_EQ(elements(goal.record.arm2world_transform), (std::vector<float>{4, 5, 6}));
    // Back where the count's item begins: at its padding, just after the
    // last string, from where the count can be read again.
    EXPECT_EQ(stream.consumed(), 13u);
    // A fresh read from offset 13 skips the three padding octets and returns the row's announced
    // count, even 0xffffffff.
    uint32_t count = 0;
    stream.cdr() >> count;
    EXPECT_EQ(count, row.announced);
  }
}

TEST(Decoding, CountThatFillsTheStreamExactlyIsRead)
{
  GoalMessage sent;
  fill_randomly(3, sent.record);
  auto & transform = sent.record.arm2world_transform;
  // The random sequence is replaced by 600 elements, past fill_randomly's limit of 400, so the
  // sequence being the Goal's last item makes the stream end exactly at its last element.
  rosidl_runtime_c__float__Sequence__fini(&transform);
  ASSERT_TRUE(rosidl_runtime_c__float__Sequence__init(&transform, 600));
  for (size_t i = 0; i < transform.size; ++i) {
    transform.data[i] = static_cast<float>(i) / 8;
  }

  WriteStream writer;
  ASSERT_TRUE(callbacks<quorvel__action__DarovTask_Goal>().cdr_serialize(&sent.record, writer.cdr()));
  GoalMessage received;
  // The writer's whole length is expected to be read, so no trailing octet is left over.
  decode(writer.written(), received.record, writer.length());
  EXPECT_EQ(elements(received.record.arm2world_transform), elements(transform));
}

}  // namespace
}  // namespace qv_test
