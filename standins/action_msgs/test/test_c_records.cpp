// The C functions of action_msgs' records, on every type: deep copies and
// comparisons down to a nested sequence's elements, and no block lost when
// an allocation fails anywhere in an operation.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "action_msgs/msg/goal_info.h"
#include "action_msgs/msg/goal_status.h"
#include "action_msgs/msg/goal_status_array.h"
#include "action_msgs/srv/cancel_goal.h"
#include "qv_test/allocation_hook.hpp"
#include "qv_test/wire_types.hpp"

namespace qv_test
{
namespace
{

// A GoalInfo whose every octet depends on `variant`.
void fill_goal_info(action_msgs__msg__GoalInfo & info, int variant)
{
  for (size_t i = 0; i < sizeof(info.goal_id.uuid); ++i) {
    info.goal_id.uuid[i] = static_cast<uint8_t>(variant * 16 + static_cast<int>(i));
  }
  info.stamp.sec = -variant;
  info.stamp.nanosec = static_cast<uint32_t>(variant) * 1000u + 7u;
}

void fill(action_msgs__msg__GoalInfo & record, int variant, size_t)
{
  fill_goal_info(record, variant);
}

void fill(action_msgs__msg__GoalStatus & record, int variant, size_t)
{
  fill_goal_info(record.goal_info, variant);
  record.status = static_cast<int8_t>(variant % 7);
}

void fill(action_msgs__srv__CancelGoal_Request & record, int variant, size_t)
{
  fill_goal_info(record.goal_info, variant);
}

// The sequences get `count` elements, each different.
void fill(action_msgs__msg__GoalStatusArray & record, int variant, size_t count)
{
  action_msgs__msg__GoalStatus__Sequence__fini(&record.status_list);
  ASSERT_TRUE(action_msgs__msg__GoalStatus__Sequence__init(&record.status_list, count));
  for (size_t i = 0; i < count; ++i) {
    fill(record.status_list.data[i], variant + static_cast<int>(i), 0);
  }
}

void fill(action_msgs__srv__CancelGoal_Response & record, int variant, size_t count)
{
  record.return_code = static_cast<int8_t>(variant % 4);
  action_msgs__msg__GoalInfo__Sequence__fini(&record.goals_canceling);
  ASSERT_TRUE(action_msgs__msg__GoalInfo__Sequence__init(&record.goals_canceling, count));
  for (size_t i = 0; i < count; ++i) {
    fill_goal_info(record.goals_canceling.data[i], variant + static_cast<int>(i));
  }
}

// The twelve functions of one C record type.
template<class Record>
using Api = CRecordApi<Record>;

// An initialised record in storage that held garbage, filled with
// `variant` (0: left as init made it) and `count` sequence elements.
template<class Record>
class Filled
{
public:
  explicit Filled(int variant = 0, size_t count = 0)
  {
    std::memset(&record, 0x5a, sizeof(record));
    EXPECT_TRUE(Api<Record>::init(&record));
    if (variant != 0) {
      fill(record, variant, count);
    }
  }
  ~Filled() {Api<Record>::fini(&record);}
  Filled(const Filled &) = delete;
  Filled & operator=(const Filled &) = delete;

  Record record;
};

template<class Record>
class ActionMsgsCRecord : public ::testing::Test
{
protected:
  using A = Api<Record>;

  void SetUp() override
  {
    AllocationHook::reset();
    live_at_start_ = AllocationHook::live(Side::c);
  }
  void TearDown() override
  {
    AllocationHook::disarm();
    EXPECT_EQ(AllocationHook::live(Side::c), live_at_start_) << "blocks leaked";
  }

  // Runs `operation` with the n-th C allocation from now failing; true when
  // that failure happened (and the operation then reported it).
  static bool fails_at(size_t n, const std::function<bool()> & operation)
  {
    AllocationHook::fail_nth(Side::c, n);
    const bool succeeded = operation();
    const bool fired = AllocationHook::disarm();
    EXPECT_EQ(succeeded, !fired) << "allocation " << n << ": result and failure disagree";
    return fired;
  }

  long live_at_start_ = 0;
};

using Records = ::testing::Types<action_msgs__msg__GoalInfo, action_msgs__msg__GoalStatus,
    action_msgs__msg__GoalStatusArray, action_msgs__srv__CancelGoal_Request,
    action_msgs__srv__CancelGoal_Response>;
TYPED_TEST_SUITE(ActionMsgsCRecord, Records);

// A copy holds every value, sequence elements included, and owns its own
// blocks: changing the source afterwards leaves it as it was.
TYPED_TEST(ActionMsgsCRecord, CopyIsDeepAndEqual)
{
  using A = typename TestFixture::A;
  for (size_t count : {0u, 1u, 3u}) {
    Filled<TypeParam> source(1, count);
    Filled<TypeParam> copy;
    Filled<TypeParam> expected(1, count);
    ASSERT_TRUE(A::copy(&source.record, &copy.record)) << count;
    EXPECT_TRUE(A::are_equal(source.record, copy.record)) << count;
    fill(source.record, 2, count + 1);
    EXPECT_FALSE(A::are_equal(source.record, copy.record)) << count;
    EXPECT_TRUE(A::are_equal(expected.record, copy.record)) << count;
  }
}

// Copying onto a record that already holds more (or fewer) elements
// leaves exactly the source's values.
TYPED_TEST(ActionMsgsCRecord, CopyReplacesWhatTheDestinationHeld)
{
  using A = typename TestFixture::A;
  for (size_t held : {0u, 2u, 5u}) {
    Filled<TypeParam> source(3, 2);
    Filled<TypeParam> destination(4, held);
    ASSERT_TRUE(A::copy(&source.record, &destination.record)) << held;
    EXPECT_TRUE(A::are_equal(source.record, destination.record)) << held;
  }
}

// Null arguments are refused, not followed.
TYPED_TEST(ActionMsgsCRecord, NullArgumentsAreRefused)
{
  using A = typename TestFixture::A;
  Filled<TypeParam> message;
  EXPECT_FALSE(A::init(nullptr));
  EXPECT_FALSE(A::copy(nullptr, &message.record));
  EXPECT_FALSE(A::copy(&message.record, nullptr));
  EXPECT_FALSE(A::sequence_are_equal(nullptr, nullptr));
  EXPECT_FALSE(A::sequence_init(nullptr, 1));
  EXPECT_FALSE(A::sequence_copy(nullptr, nullptr));
  A::fini(nullptr);
  A::destroy(nullptr);
  A::sequence_fini(nullptr);
  A::sequence_destroy(nullptr);
}

// Wherever an allocation fails in a copy, the copy reports it and the
// destination stays a record that can be finalised (or copied into again)
// without losing a block.
TYPED_TEST(ActionMsgsCRecord, FailedCopyLosesNothing)
{
  using A = typename TestFixture::A;
  Filled<TypeParam> source(1, 3);
  size_t n = 1;
  for (;; ++n) {
    Filled<TypeParam> destination(5, 1);
    if (!this->fails_at(n, [&] {return A::copy(&source.record, &destination.record);})) {
      EXPECT_TRUE(A::are_equal(source.record, destination.record));
      break;
    }
    ASSERT_TRUE(A::copy(&source.record, &destination.record)) << "after failure " << n;
    EXPECT_TRUE(A::are_equal(source.record, destination.record)) << "after failure " << n;
  }
}

// The same for the functions that allocate a record or a sequence.
TYPED_TEST(ActionMsgsCRecord, FailedCreationLosesNothing)
{
  using A = typename TestFixture::A;
  for (size_t n = 1;; ++n) {
    TypeParam * record = nullptr;
    const bool fired = this->fails_at(n, [&] {return (record = A::create()) != nullptr;});
    A::destroy(record);
    if (!fired) {
      break;
    }
  }
  for (size_t n = 1;; ++n) {
    typename A::Sequence * sequence = nullptr;
    const bool fired =
      this->fails_at(n, [&] {return (sequence = A::sequence_create(3)) != nullptr;});
    A::sequence_destroy(sequence);
    if (!fired) {
      break;
    }
  }
}

// Sequences of the type: created elements are initialised records; a copy
// into a sequence of any length makes it equal; a failed sequence copy
// keeps the destination usable.
TYPED_TEST(ActionMsgsCRecord, SequencesCopyAndCompareElementwise)
{
  using A = typename TestFixture::A;
  typename A::Sequence * source = A::sequence_create(3);
  ASSERT_NE(source, nullptr);
  ASSERT_EQ(source->size, 3u);
  for (size_t i = 0; i < source->size; ++i) {
    fill(source->data[i], static_cast<int>(i) + 1, i);
  }
  for (size_t held : {0u, 1u, 4u}) {
    typename A::Sequence * destination = A::sequence_create(held);
    ASSERT_NE(destination, nullptr);
    EXPECT_EQ(A::sequence_are_equal(source, destination), false) << held;
    for (size_t n = 1;; ++n) {
      if (!this->fails_at(n, [&] {return A::sequence_copy(source, destination);})) {
        break;
      }
    }
    EXPECT_TRUE(A::sequence_are_equal(source, destination)) << held;
    fill(destination->data[2], 9, 2);
    EXPECT_FALSE(A::sequence_are_equal(source, destination)) << held;
    A::sequence_destroy(destination);
  }
  A::sequence_destroy(source);
}

// init leaves the sequence members empty, whatever the storage held.
TEST(ActionMsgsCRecords, InitLeavesSequencesEmpty)
{
  Filled<action_msgs__msg__GoalStatusArray> array;
  EXPECT_EQ(array.record.status_list.data, nullptr);
  EXPECT_EQ(array.record.status_list.size, 0u);
  EXPECT_EQ(array.record.status_list.capacity, 0u);
  Filled<action_msgs__srv__CancelGoal_Response> response;
  EXPECT_EQ(response.record.goals_canceling.data, nullptr);
  EXPECT_EQ(response.record.goals_canceling.size, 0u);
  EXPECT_EQ(response.record.goals_canceling.capacity, 0u);
}

// Equality looks at every leaf, down to the last element of a sequence.
TEST(ActionMsgsCRecords, EqualityNoticesEveryLeaf)
{
  using Array = action_msgs__msg__GoalStatusArray;
  using Response = action_msgs__srv__CancelGoal_Response;
  const std::vector<std::pair<std::string, std::function<void(Array &)>>> array_changes = {
    {"last element's uuid", [](Array & a) {a.status_list.data[2].goal_info.goal_id.uuid[15] ^= 1;}},
    {"an element's seconds", [](Array & a) {a.status_list.data[1].goal_info.stamp.sec += 1;}},
    {"an element's nanoseconds",
      [](Array & a) {a.status_list.data[1].goal_info.stamp.nanosec += 1;}},
    {"first element's status", [](Array & a) {a.status_list.data[0].status += 1;}},
    {"one element fewer", [](Array & a) {a.status_list.size -= 1;}},
  };
  for (const auto & change : array_changes) {
    Filled<Array> left(1, 3);
    Filled<Array> right(1, 3);
    ASSERT_TRUE(action_msgs__msg__GoalStatusArray__are_equal(&left.record, &right.record));
    change.second(right.record);
    EXPECT_FALSE(action_msgs__msg__GoalStatusArray__are_equal(&left.record, &right.record))
      << change.first;
  }
  const std::vector<std::pair<std::string, std::function<void(Response &)>>> response_changes = {
    {"return code", [](Response & r) {r.return_code += 1;}},
    {"last goal's uuid", [](Response & r) {r.goals_canceling.data[2].goal_id.uuid[0] ^= 1;}},
    {"a goal's stamp", [](Response & r) {r.goals_canceling.data[1].stamp.nanosec += 1;}},
    {"one goal fewer", [](Response & r) {r.goals_canceling.size -= 1;}},
  };
  for (const auto & change : response_changes) {
    Filled<Response> left(1, 3);
    Filled<Response> right(1, 3);
    change.second(right.record);
    EXPECT_FALSE(action_msgs__srv__CancelGoal_Response__are_equal(&left.record, &right.record))
      << change.first;
  }
}

}  // namespace
}  // namespace qv_test
