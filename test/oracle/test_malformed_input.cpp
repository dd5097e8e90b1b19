// Malformed input through both decoders, as a table: each row gives the
// octets, an allocation to fail (if any) and, per decoder, how the decode
// must end (decoded, Fast-CDR's not-enough-memory exception, false with its
// exact report, std::bad_alloc) and what the record holds afterwards. Every
// decode must also give back every block it took and ask for no more
// memory than the input justifies: one block of at most the input's length
// plus its NUL for the C decoder; for the C++ decoder, whose float vector
// is sized by a count that is checked against the octets left (not four
// times as many), at most four octets per input octet.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "decoder_checks.hpp"
#include "qv_test/record_builders.hpp"
#include "qv_test/wire_vectors.hpp"

namespace qv_test
{
namespace
{

using quorvel::action::DarovTask_Goal;
using quorvel::action::DarovTask_GetResult_Response;
using quorvel::action::DarovTask_Result;
using quorvel::action::DarovTask_SendGoal_Request;
using quorvel::action::DarovTask_SendGoal_Response;

template<class Cpp>
struct Expect
{
  Ending ending;
  // What the record holds afterwards; not looked at when empty.
  std::optional<Cpp> record = std::nullopt;
  std::string report = "";
};

template<class Cpp>
struct Row
{
  std::string what;
  Octets payload;
  Expect<Cpp> c;
  Expect<Cpp> cpp;
  // The n-th allocation fails (0: none): of the C records' allocator in the
  // C decode, of operator new in the C++ decode.
  size_t failing_c_allocation = 0;
  size_t failing_cpp_allocation = 0;
};

template<class Cpp>
void check_ending(const Decode & decode, const Expect<Cpp> & expect, const Cpp & held)
{
  EXPECT_EQ(decode.ending, expect.ending)
    << ending_name(decode.ending) << " instead of " << ending_name(expect.ending);
  EXPECT_EQ(decode.report, expect.report);
  if (expect.record) {
    EXPECT_TRUE(same_values(held, *expect.record)) << "record after the decode";
  }
}

// Both decoders on each row, starting from a record that holds `old`.
template<class Cpp>
void check_rows(const Cpp & old, const std::vector<Row<Cpp>> & rows)
{
  for (const Row<Cpp> & row : rows) {
    SCOPED_TRACE(row.what);
    const size_t input = row.payload.size();
    const long c_live = AllocationHook::live(Side::c);
    const long cpp_live = AllocationHook::live(Side::cpp);
    {
      SCOPED_TRACE("C decoder");
      CMessage<Cpp> record;
      ASSERT_TRUE(copy_to_c(old, record.record));
      const Decode decode = decode_with<Cpp>(row.payload, record.record, Side::c, row.failing_c_allocation);
      check_ending(decode, row.c, copy_to_cpp<Cpp>(record.record));
      EXPECT_LE(decode.largest_request, input + 1 + kExceptionRoom);
      EXPECT_LE(decode.total_requested, 2 * input + 2 + 2 * kExceptionRoom);
    }
    {
      SCOPED_TRACE("C++ decoder");
      Cpp record = old;
      const Decode decode = decode_with<Cpp>(row.payload, record, Side::cpp, row.failing_cpp_allocation);
      check_ending(decode, row.cpp, record);
      EXPECT_LE(decode.largest_request, 4 * input + kExceptionRoom);
      EXPECT_LE(decode.total_requested, 5 * input + 2 * kExceptionRoom);
    }
    EXPECT_EQ(AllocationHook::live(Side::c), c_live) << "C blocks left behind";
    EXPECT_EQ(AllocationHook::live(Side::cpp), cpp_live) << "C++ blocks left behind";
  }
}

// An ending that leaves `record` in the decoder's record, or one whose
// record is not looked at.
template<class Cpp>
Expect<Cpp> ends(Ending ending, const Cpp & record)
{
  return {ending, record};
}
template<class Cpp>
Expect<Cpp> ends(Ending ending)
{
  return {ending};
}

// "ab", then "" with the padding around it; the count follows at 16.
const Octets kGoalTexts = text("ab") + zeros(1) + text("") + zeros(3);

TEST(MalformedInput, Goal)
{
  const DarovTask_Goal old = goal("old uuid", "old status", {7, 8, 9});
  const DarovTask_Goal texts_read = goal("ab", "", {7, 8, 9});
  const std::string long_text(20, 'u');  // beyond the small-string buffer
  using Ends = Expect<DarovTask_Goal>;
  check_rows<DarovTask_Goal>(old, {
    {"text length 0xFFFFFFFF", u32(0xffffffffu) + Octets{'a', 'b'},
      ends(Ending::short_stream, old), ends(Ending::short_stream, old)},
    {"count 0x7FFFFFFF with two elements there", kGoalTexts + u32(0x7fffffffu) + zeros(8),
      ends(Ending::short_stream, texts_read), ends(Ending::short_stream, texts_read)},
    {"count 0xFFFFFFFF with nothing after it", kGoalTexts + u32(0xffffffffu),
      ends(Ending::short_stream, texts_read), ends(Ending::short_stream, texts_read)},
    {"a text whose last octet is not NUL is text to its end",
      u32(3) + Octets{'a', 'b', 'c'} + zeros(1) + text("") + zeros(3) + u32(0),
      ends(Ending::decoded, goal("abc", "", {})), ends(Ending::decoded, goal("abc", "", {}))},
    {"a NUL inside a text: C cuts, C++ keeps",
      u32(4) + Octets{'a', 0, 'b', 0} + text("") + zeros(3) + u32(0),
      ends(Ending::decoded, goal("a", "", {})),
      ends(Ending::decoded, goal(std::string("a\0b", 3), "", {}))},
    {"length 0 is the empty text", u32(0) + text("q") + zeros(2) + u32(1) + f32(0.5f),
      ends(Ending::decoded, goal("", "q", {0.5f})), ends(Ending::decoded, goal("", "q", {0.5f}))},
    {"the first text cannot be stored", text(long_text) + zeros(3) + text("") + zeros(3) + u32(0),
      Ends{Ending::refused, old, "failed to assign string into field 'uuid'\n"},
      ends(Ending::out_of_memory, old), 1, 1},
    {"the elements cannot be stored", kGoalTexts + u32(5) + zeros(20),
      Ends{Ending::refused, goal("ab", "", {}),
        "failed to create array for field 'arm2world_transform'"},
      ends(Ending::out_of_memory, texts_read), 3, 1},
  });
}

TEST(MalformedInput, TextsAndCountsInsideNestedRecords)
{
  DarovTask_GetResult_Response old_response;
  old_response.status = 1;
  old_response.result = result(2, "old");
  DarovTask_GetResult_Response statuses_read = old_response;
  statuses_read.status = 4;
  statuses_read.result.status = 9;
  check_rows<DarovTask_GetResult_Response>(old_response, {
    {"text length 0xFFFFFFFF in the result", Octets{4, 0, 0, 0} + u32(9) + u32(0xffffffffu),
      ends(Ending::short_stream, statuses_read), ends(Ending::short_stream, statuses_read)},
  });

  DarovTask_SendGoal_Request old_request;
  old_request.goal = goal("old", "old", {1});
  DarovTask_SendGoal_Request goal_texts_read = old_request;
  goal_texts_read.goal.uuid = "ab";
  goal_texts_read.goal.toilet_status = "";
  goal_texts_read.goal_id.uuid.fill(0x11);
  check_rows<DarovTask_SendGoal_Request>(old_request, {
    {"count 0x7FFFFFFF in the goal", Octets(16, 0x11) + kGoalTexts + u32(0x7fffffffu),
      ends(Ending::short_stream, goal_texts_read), ends(Ending::short_stream, goal_texts_read)},
  });
}

TEST(MalformedInput, EveryBoolOctet)
{
  std::vector<Row<DarovTask_SendGoal_Response>> rows;
  for (int octet = 0; octet < 256; ++octet) {
    DarovTask_SendGoal_Response read;
    read.accepted = octet != 0;
    read.stamp.sec = 5;
    read.stamp.nanosec = 6;
    rows.push_back({"accepted octet " + std::to_string(octet),
        Octets{static_cast<uint8_t>(octet), 0, 0, 0} + u32(5) + u32(6),
        ends(Ending::decoded, read), ends(Ending::decoded, read)});
  }
  DarovTask_SendGoal_Response old;
  old.accepted = true;
  check_rows(old, rows);
}

// action_msgs' sequences of records: counts that no stream could hold are
// refused before the old elements go, an element cut short ends the decode
// after the ones before it, and an array that cannot be made is refused
// (C) or leaves the old elements (C++).
TEST(MalformedInput, SequencesOfRecords)
{
  using action_msgs::msg::GoalStatusArray;
  GoalStatusArray old;
  old.status_list.resize(1);
  old.status_list[0].goal_info.goal_id.uuid.fill(0x77);
  old.status_list[0].status = 5;
  // Two goals: the first from offset 4, the second from 29 (its stamp
  // padded to 48), 57 octets with the count.
  const Octets first = goal_info_octets(0x40, 1, 2) + Octets{4};
  const Octets second = uuid_octets(0x50) + zeros(3) + u32(0xffffffffu) + u32(7) + Octets{6};
  GoalStatusArray two;
  two.status_list.resize(2);
  for (uint8_t i = 0; i < 16; ++i) {
    two.status_list[0].goal_info.goal_id.uuid[i] = static_cast<uint8_t>(0x40 + i);
    two.status_list[1].goal_info.goal_id.uuid[i] = static_cast<uint8_t>(0x50 + i);
  }
  two.status_list[0].goal_info.stamp.sec = 1;
  two.status_list[0].goal_info.stamp.nanosec = 2;
  two.status_list[0].status = 4;
  two.status_list[1].goal_info.stamp.sec = -1;
  two.status_list[1].goal_info.stamp.nanosec = 7;
  two.status_list[1].status = 6;
  GoalStatusArray second_status_missing = two;
  second_status_missing.status_list[1].status = 0;
  using Ends = Expect<GoalStatusArray>;
  check_rows<GoalStatusArray>(old, {
    {"count 0xFFFFFFFF with nothing after it", u32(0xffffffffu),
      ends(Ending::short_stream, old), ends(Ending::short_stream, old)},
    {"count 0x7FFFFFFF with two goals there", u32(0x7fffffffu) + first + second,
      ends(Ending::short_stream, old), ends(Ending::short_stream, old)},
    {"count 3 with two goals there", u32(3) + first + second,
      ends(Ending::short_stream, old), ends(Ending::short_stream, old)},
    {"the second goal's status cut off", u32(2) + first + Octets(second.begin(), second.end() - 1),
      ends(Ending::short_stream, second_status_missing),
      ends(Ending::short_stream, second_status_missing)},
    {"two goals", u32(2) + first + second, ends(Ending::decoded, two), ends(Ending::decoded, two)},
    {"no goals", u32(0), ends(Ending::decoded, GoalStatusArray{}),
      ends(Ending::decoded, GoalStatusArray{})},
    {"the goals cannot be stored", u32(2) + first + second,
      Ends{Ending::refused, GoalStatusArray{}, "failed to create array for field 'status_list'"},
      ends(Ending::out_of_memory, old), 1, 1},
  });

  using action_msgs::srv::CancelGoal;
  CancelGoal::Response old_response;
  old_response.return_code = 9;
  old_response.goals_canceling.resize(1);
  CancelGoal::Response code_read = old_response;
  code_read.return_code = CancelGoal::Response::ERROR_UNKNOWN_GOAL_ID;
  check_rows<CancelGoal::Response>(old_response, {
    {"count 0xFFFFFFFF after the code", Octets{2} + zeros(3) + u32(0xffffffffu),
      ends(Ending::short_stream, code_read), ends(Ending::short_stream, code_read)},
    {"count 2 with one goal there", Octets{2} + zeros(3) + u32(2) + goal_info_octets(1, 2, 3),
      ends(Ending::short_stream, code_read), ends(Ending::short_stream, code_read)},
  });
}

// A known encoding of every type cut short at every octet: both decoders
// throw, and nothing is lost or leaked on the way.
TEST(MalformedInput, TruncatedAtEveryOctet)
{
  for (size_t type = 0; type < kWireTypeCount; ++type) {
    with_wire_type(type, [](auto tag) {
        using Cpp = typename decltype(tag)::type;
        SCOPED_TRACE(CBinding<Cpp>::name);
        std::vector<Row<Cpp>> rows;
        for (const auto & known : qv_test::wire_cases<typename CBinding<Cpp>::Record>()) {
          for (size_t length = 0; length < known.octets.size(); ++length) {
            rows.push_back({std::string(known.name) + " cut to " + std::to_string(length) + " octets",
                Octets(known.octets.begin(), known.octets.begin() + static_cast<std::ptrdiff_t>(length)),
                ends<Cpp>(Ending::short_stream), ends<Cpp>(Ending::short_stream)});
          }
        }
        check_rows(Cpp{}, rows);
      });
  }
}

}  // namespace
}  // namespace qv_test
