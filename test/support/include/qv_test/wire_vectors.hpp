// Known encodings of every message type of quorvel/action/DarovTask and of
// action_msgs, for the tests of both FastRTPS bindings: each case is a builder that
// fills an initialised C record, and the octets that record encodes to at
// alignment 0 in a little-endian stream whose padding octets are zero.
#ifndef QV_TEST__WIRE_VECTORS_HPP_
#define QV_TEST__WIRE_VECTORS_HPP_

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <cstdint>
#include <initializer_list>
#include <new>
#include <vector>

#include "action_msgs/msg/detail/goal_status_array__struct.h"
#include "action_msgs/srv/detail/cancel_goal__struct.h"
#include "qv/c_sequences.hpp"
#include "qv_test/octets.hpp"
#include "qv_test/wire_types.hpp"
#include "quorvel/action/detail/darov_task__struct.h"
#include "rosidl_runtime_c/primitives_sequence_functions.h"
#include "rosidl_runtime_c/string_functions.h"

namespace qv_test
{

// One known encoding of a C record of type Record. In every case below, member_ends has one entry
// per member, and its last entry equals the size of octets; for example, {7, 13, 28} for a
// 28-octet goal.
template<typename Record>
struct WireCase
{
  // A label for the case, unique within its type's list.
  const char * name;
  // Fills a record that was initialised (strings and sequence empty; every
  // number is set, since initialisation leaves numbers as they were).
  void (* build)(Record & record);
  // The expected encoding in order, from offset 0 of the stream.
  Octets octets;
  // Offset just past each member's encoding, padding in front included, in
  // declaration order.
  std::vector<size_t> member_ends;
};

// Only the explicit specialisations below define this, one per message type here; asking for any
// other Record leaves the symbol undefined at link time.
template<typename Record>
std::vector<WireCase<Record>> wire_cases();

// A failed assign is reported as std::bad_alloc instead of being ignored, so a builder never goes
// on with a half-filled record.
inline void set_string(rosidl_runtime_c__String & string, const char * text)
{
  if (!rosidl_runtime_c__String__assign(&string, text)) {
    throw std::bad_alloc();
  }
}

inline void set_floats(rosidl_runtime_c__float__Sequence & sequence, std::initializer_list<float> values)
{
  // What the sequence held before is released first, so a second call on the same record does not
  // leak; init then gives it values.size() elements.
  rosidl_runtime_c__float__Sequence__fini(&sequence);
  if (!rosidl_runtime_c__float__Sequence__init(&sequence, values.size())) {
    throw std::bad_alloc();
  }
  // Elements are copied in list order, so {1.0f, -2.5f} puts 1.0 at data[0].
  size_t i = 0;
  for (float value : values) {
    sequence.data[i++] = value;
  }
}

// 16 consecutive octet values from `first`.
inline void set_uuid(unique_identifier_msgs__msg__UUID & id, uint8_t first)
{
  // The cast wraps the sum modulo 256; the firsts used below stay within one octet, e.g. 0xf0
  // gives 0xf0 through 0xff.
  for (uint8_t i = 0; i < 16; ++i) {
    id.uuid[i] = static_cast<uint8_t>(first + i);
  }
}

inline Octets uuid_octets(uint8_t first)
{
  // These must be the same 16 values set_uuid writes for the same first, so a builder and its
  // expected octets agree.
  Octets octets;
  for (uint8_t i = 0; i < 16; ++i) {
    octets.push_back(static_cast<uint8_t>(first + i));
  }
  return octets;
}

// Goal: "ab", "", [1.0, -2.5]: 28 octets.
inline void build_goal_ab(quorvel__action__DarovTask_Goal & goal)
{
  set_string(goal.uuid, "ab");
  set_string(goal.toilet_status, "");
  // The count lands at offset 16, already a multiple of 4, so the floats follow it with no
  // padding.
  set_floats(goal.arm2world_transform, {1.0f, -2.5f});
}
inline Octets goal_ab_octets()
{
  // The offset walk: "ab" ends at 7, and one padding octet aligns the second length to 8. That
  // string ends at 13, three padding octets bring the count to 16, and the two floats end at 28.
  return {
    3, 0, 0, 0, 'a', 'b', 0,  // uuid: length 3, text, NUL
    0,  // padding
    1, 0, 0, 0, 0,  // toilet_status: length 1, NUL
    0, 0, 0,  // padding
    2, 0, 0, 0,  // count
    0x00, 0x00, 0x80, 0x3f,  // 1.0
    0x00, 0x00, 0x20, 0xc0,  // -2.5
  };
}

// Goal with both strings empty and no elements: 20 octets.
inline void build_goal_empty(quorvel__action__DarovTask_Goal &) {}
inline Octets goal_empty_octets()
{
  // Each empty string is a length of 1 plus a NUL (5 octets), followed by 3 padding octets, then a
  // zero count: 5 + 3 + 5 + 3 + 4 = 20.
  return {1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
}

inline void build_result_bad(quorvel__action__DarovTask_Result & result)
{
  // The status takes 4 octets; -2 goes out as fe ff ff ff.
  result.status = -2;
  set_string(result.errmsg, "bad");
}

template<>
inline std::vector<WireCase<quorvel__action__DarovTask_Goal>> wire_cases()
{
  return {
    {"two letters, empty, two elements", build_goal_ab, goal_ab_octets(), {7, 13, 28}},
    {"all empty", build_goal_empty, goal_empty_octets(), {5, 13, 20}},
    {"texts that need no padding after them",
      [](quorvel__action__DarovTask_Goal & goal) {
        // "abc" has length 4 and ends at 8, which is already aligned, so "full" follows directly
        // and ends at 17; three padding octets then put the count at 20.
        set_string(goal.uuid, "abc");
        set_string(goal.toilet_status, "full");
        set_floats(goal.arm2world_transform, {0.5f});
      },
      {
        4, 0, 0, 0, 'a', 'b', 'c', 0,
        5, 0, 0, 0, 'f', 'u', 'l', 'l', 0,
        0, 0, 0,
        1, 0, 0, 0, 0x00, 0x00, 0x00, 0x3f,
      },
      {8, 17, 28}},
  };
}

template<>
inline std::vector<WireCase<quorvel__action__DarovTask_Result>> wire_cases()
{
  return {
    {"three-letter message", build_result_bad,
      {0xfe, 0xff, 0xff, 0xff, 4, 0, 0, 0, 'b', 'a', 'd', 0}, {4, 12}},
    {"empty message",
      [](quorvel__action__DarovTask_Result & result) {result.status = 7;},
      {7, 0, 0, 0, 1, 0, 0, 0, 0}, {4, 9}},
  };
}

template<>
inline std::vector<WireCase<quorvel__action__DarovTask_Feedback>> wire_cases()
{
  // run_stage 0x01020304 shows the byte order: its least significant octet, 4, comes first.
  return {
    {"run stage",
      [](quorvel__action__DarovTask_Feedback & feedback) {feedback.run_stage = 0x01020304;},
      {4, 3, 2, 1}, {4}},
  };
}

template<>
inline std::vector<WireCase<quorvel__action__DarovTask_SendGoal_Request>> wire_cases()
{
  return {
    {"identifier and goal",
      [](quorvel__action__DarovTask_SendGoal_Request & request) {
        // The goal starts at 16, a multiple of 4, so its octets are those of the standalone goal
        // and its end shifts by 16: 16 + 28 = 44.
        set_uuid(request.goal_id, 0x00);
        build_goal_ab(request.goal);
      },
      uuid_octets(0x00) + goal_ab_octets(), {16, 44}},
    {"identifier and empty goal",
      [](quorvel__action__DarovTask_SendGoal_Request & request) {
        set_uuid(request.goal_id, 0xf0);
      },
      uuid_octets(0xf0) + goal_empty_octets(), {16, 36}},
  };
}

template<>
inline std::vector<WireCase<quorvel__action__DarovTask_SendGoal_Response>> wire_cases()
{
  return {
    {"accepted",
      [](quorvel__action__DarovTask_SendGoal_Response & response) {
        // The bool is one octet, so it ends at 1; three padding octets align the seconds to 4, and
        // the record ends at 12.
        response.accepted = true;
        // -1 goes out as ff ff ff ff, and 500000000 (0x1dcd6500) as 00 65 cd 1d.
        response.stamp.sec = -1;
        response.stamp.nanosec = 500000000u;
      },
      {1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 0x00, 0x65, 0xcd, 0x1d}, {1, 12}},
    {"refused",
      [](quorvel__action__DarovTask_SendGoal_Response & response) {
        response.accepted = false;
        response.stamp.sec = 2;
        response.stamp.nanosec = 1;
      },
      {0, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0}, {1, 12}},
  };
}

template<>
inline std::vector<WireCase<quorvel__action__DarovTask_GetResult_Request>> wire_cases()
{
  return {
    {"identifier",
      [](quorvel__action__DarovTask_GetResult_Request & request) {
        set_uuid(request.goal_id, 0xa0);
      },
      uuid_octets(0xa0), {16}},
  };
}

template<>
inline std::vector<WireCase<quorvel__action__DarovTask_GetResult_Response>> wire_cases()
{
  return {
    {"succeeded, empty message",
      [](quorvel__action__DarovTask_GetResult_Response & response) {
        // The outer status is one octet, padded by three before the result's 4-octet status; the
        // empty errmsg then adds 5: 1 + 3 + 4 + 5 = 13.
        response.status = 4;
        response.result.status = 1;
      },
      {4, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0}, {1, 13}},
    {"aborted, with message",
      [](quorvel__action__DarovTask_GetResult_Response & response) {
        response.status = 6;
        build_result_bad(response.result);
      },
      {6, 0, 0, 0, 0xfe, 0xff, 0xff, 0xff, 4, 0, 0, 0, 'b', 'a', 'd', 0}, {1, 16}},
    {"negative status",
      [](quorvel__action__DarovTask_GetResult_Response & response) {
        // The one-octet status -1 is the single octet ff; the three zeros after it are padding,
        // not sign extension.
        response.status = -1;
        response.result.status = 0;
        set_string(response.result.errmsg, "oops");
      },
      {0xff, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 'o', 'o', 'p', 's', 0}, {1, 17}},
  };
}

template<>
inline std::vector<WireCase<quorvel__action__DarovTask_FeedbackMessage>> wire_cases()
{
  return {
    {"identifier and stage",
      [](quorvel__action__DarovTask_FeedbackMessage & message) {
        // The 16-octet identifier leaves run_stage aligned to 4, so no padding comes between them.
        set_uuid(message.goal_id, 0x10);
        message.feedback.run_stage = 3;
      },
      uuid_octets(0x10) + Octets{3, 0, 0, 0}, {16, 20}},
  };
}

// GoalInfo: the identifier from `first`, seconds and nanoseconds.
inline void set_goal_info(
  action_msgs__msg__GoalInfo & info, uint8_t first, int32_t sec, uint32_t nanosec)
{
  // Only the identifier and the stamp are set; every other member of an enclosing record is left
  // to the caller.
  set_uuid(info.goal_id, first);
  info.stamp.sec = sec;
  info.stamp.nanosec = nanosec;
}
// Its 24 octets, when the stamp starts aligned to 4 (no padding).
inline Octets goal_info_octets(uint8_t first, int32_t sec, uint32_t nanosec)
{
  // The cast keeps the bits of a negative sec, so -3 becomes 0xfffffffd.
  return uuid_octets(first) + u32(static_cast<uint32_t>(sec)) + u32(nanosec);
}

// A sequence of `count` initialised records, in place of what it held.
template<class Sequence>
auto & resized(Sequence & sequence, size_t count)
{
  // As in set_floats, the old contents are released before init makes count fresh elements. A
  // failed init throws, and the returned reference lets a builder fill data[0] to data[count - 1].
  qv::CSequenceFunctions<Sequence>::fini(&sequence);
  if (!qv::CSequenceFunctions<Sequence>::init(&sequence, count)) {
    throw std::bad_alloc();
  }
  return sequence;
}

template<>
inline std::vector<WireCase<action_msgs__msg__GoalInfo>> wire_cases()
{
  return {
    {"identifier and stamp",
      [](action_msgs__msg__GoalInfo & info) {set_goal_info(info, 0x20, -3, 0x01020304);},
      goal_info_octets(0x20, -3, 0x01020304), {16, 24}},
  };
}

template<>
inline std::vector<WireCase<action_msgs__msg__GoalStatus>> wire_cases()
{
  return {
    {"executing",
      [](action_msgs__msg__GoalStatus & status) {
        // The 24-octet GoalInfo is followed by the one-octet status with no padding, giving ends
        // of 24 and 25.
        set_goal_info(status.goal_info, 0x30, 5, 6);
        status.status = action_msgs__msg__GoalStatus__STATUS_EXECUTING;
      },
      goal_info_octets(0x30, 5, 6) + Octets{2}, {24, 25}},
  };
}

template<>
inline std::vector<WireCase<action_msgs__msg__GoalStatusArray>> wire_cases()
{
  return {
    {"no goals", [](action_msgs__msg__GoalStatusArray &) {}, u32(0), {4}},
    // The second element starts at 29: its stamp is padded to 48.
    {"two goals",
      [](action_msgs__msg__GoalStatusArray & array) {
        auto & list = resized(array.status_list, 2);
        set_goal_info(list.data[0].goal_info, 0x40, 1, 2);
        list.data[0].status = action_msgs__msg__GoalStatus__STATUS_SUCCEEDED;
        // This element's stamp follows three padding octets, so the expected octets spell it out
        // with zeros(3) instead of reusing goal_info_octets, which has no padding.
        set_goal_info(list.data[1].goal_info, 0x50, -1, 7);
        list.data[1].status = action_msgs__msg__GoalStatus__STATUS_ABORTED;
      },
      u32(2) + goal_info_octets(0x40, 1, 2) + Octets{4} +
      uuid_octets(0x50) + zeros(3) + u32(0xffffffffu) + u32(7) + Octets{6}, {57}},
  };
}

template<>
inline std::vector<WireCase<action_msgs__srv__CancelGoal_Request>> wire_cases()
{
  return {
    {"every goal, no time limit", [](action_msgs__srv__CancelGoal_Request & request) {
        // set_uuid from 0x00 writes 0 to 15, so the fill overwrites the identifier to make all 24
        // octets zero, as zeros(24) expects.
        set_goal_info(request.goal_info, 0x00, 0, 0);
        std::fill(std::begin(request.goal_info.goal_id.uuid),
        std::end(request.goal_info.goal_id.uuid), 0);
      },
      zeros(24), {24}},
  };
}

template<>
inline std::vector<WireCase<action_msgs__srv__CancelGoal_Response>> wire_cases()
{
  return {
    {"rejected, no goals",
      [](action_msgs__srv__CancelGoal_Response & response) {
        // return_code is one octet; three padding octets bring the empty sequence's count to
        // offset 4, so the record ends at 8.
        response.return_code = action_msgs__srv__CancelGoal_Response__ERROR_REJECTED;
      },
      Octets{1} + zeros(3) + u32(0), {1, 8}},
    {"two goals canceling",
      [](action_msgs__srv__CancelGoal_Response & response) {
        response.return_code = action_msgs__srv__CancelGoal_Response__ERROR_NONE;
        // Each GoalInfo starts at a multiple of 4 here (8, then 32), so nothing is padded: 8 + 24
        // + 24 = 56.
        auto & goals = resized(response.goals_canceling, 2);
        set_goal_info(goals.data[0], 0x60, 10, 11);
        set_goal_info(goals.data[1], 0x70, 12, 13);
      },
      Octets{0} + zeros(3) + u32(2) + goal_info_octets(0x60, 10, 11) +
      goal_info_octets(0x70, 12, 13), {1, 56}},
  };
}

}  // namespace qv_test

#endif  // QV_TEST__WIRE_VECTORS_HPP_
