// The six operations on one record: null arguments, create versus init,
// equality, copy, and what they allocate.
#include <csignal>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "rosidl_runtime_c/string_functions.h"
#include "test_support.hpp"
#include "unique_identifier_msgs/msg/uuid.h"

namespace qv_test
{
namespace
{

// Fixture parameterised by record type through PerType. Each TEST_P below reaches the type under
// test only through type(), so it runs once for every type that QUORVEL_TEST_FOR_EVERY_TYPE
// registers.
class CMessageRecords : public PerType {};
QUORVEL_TEST_FOR_EVERY_TYPE(CMessageRecords);

// Snapshots the bytes of a filled record, calls every operation with null arguments, then compares
// the bytes and checks the allocation log. Any write through the one valid pointer, or any
// allocator call on a null path, shows up afterwards.
TEST_P(CMessageRecords, RefusesNullArgumentsWithoutTouchingAnything)
{
  Message record(type(), 2);
  // The snapshot starts zero-filled and then takes a byte copy of the whole record, padding
  // included, so the memcmp below catches a store to any byte.
  RawStorage before(type().size, 0);
  std::memcpy(before.get(), record.get(), type().size);
  // Cleared after the record and snapshot are built, so that their own allocations are not counted
  // as calls from the null paths.
  AllocationHook::reset();

  EXPECT_FALSE(type().init(nullptr));
  // fini of null has no result to check; it only has to return without writing or allocating.
  type().fini(nullptr);
  // The filled record is the only non-null pointer handed over, so any write the helper's calls
  // make to it is caught by the memcmp below.
  expect_null_pairs_refused(type().are_equal, type().copy, record.get());
  EXPECT_EQ(std::memcmp(before.get(), record.get(), type().size), 0) << "destination written";
  EXPECT_TRUE(AllocationHook::log().empty()) << "allocator used on a null path";
}

// A null destroy still reaches the allocator: exactly one deallocate call, on the null pointer, is
// expected in the log.
TEST_P(CMessageRecords, DestroyOfNullOnlyHandsNullToDeallocate)
{
  type().destroy(nullptr);
  expect_single_call(CallKind::deallocate, nullptr, 0);
}

TEST_P(CMessageRecords, CreateGivesAZeroFilledInitialisedRecord)
{
  // allocate hands out pattern-filled memory: a plain member that create
  // did not zero makes the record unequal to one initialised on zeros.
  Message zeroed(type());
  // Read back through are_equal with a record initialised on zeros, so a member that create left
  // at the allocator's fill pattern would show as a difference.
  void * created = type().create();
  ASSERT_NE(created, nullptr);
  EXPECT_TRUE(type().are_equal(created, zeroed.get()));
  // Both argument orders are checked, so an equality that reads members from only one side still
  // fails.
  EXPECT_TRUE(type().are_equal(zeroed.get(), created));
  type().destroy(created);
}

// Counts init and fini on their own, then checks that create adds exactly one allocate, of the
// record's size, as its first call, and that destroy adds exactly one deallocate, of that same
// pointer, as its last.
TEST_P(CMessageRecords, CreateMakesOneAllocationOfItsOwnBeyondInit)
{
  RawStorage storage(type().size, 0);
  AllocationHook::reset();
  ASSERT_TRUE(type().init(storage.get()));
  // init_allocations is the per-type count that the failure sweeps also use to size their expected
  // number of failures.
  EXPECT_EQ(AllocationHook::allocating_calls(), type().init_allocations);
  const std::size_t init_allocates = AllocationHook::calls(CallKind::allocate);
  const std::size_t init_zero_allocates = AllocationHook::calls(CallKind::zero_allocate);
  const std::size_t init_reallocates = AllocationHook::calls(CallKind::reallocate);
  AllocationHook::reset();
  type().fini(storage.get());
  const std::size_t fini_deallocates = AllocationHook::calls(CallKind::deallocate);
  // fini frees as many blocks as init took, so one init/fini pair leaves no live block.
  EXPECT_EQ(fini_deallocates, type().init_allocations);

  AllocationHook::reset();
  void * created = type().create();
  ASSERT_NE(created, nullptr);
  ASSERT_FALSE(AllocationHook::log().empty());
  // The record's own block is requested before any member buffer, and its address is what create
  // returns.
  EXPECT_EQ(AllocationHook::log()[0].kind, CallKind::allocate);
  EXPECT_EQ(AllocationHook::log()[0].size, type().size);
  EXPECT_EQ(AllocationHook::log()[0].pointer_out, created);
  EXPECT_EQ(AllocationHook::calls(CallKind::allocate), init_allocates + 1);
  // create asks for no zero-filled block and no reallocation beyond what its init asks for.
  EXPECT_EQ(AllocationHook::calls(CallKind::zero_allocate), init_zero_allocates);
  EXPECT_EQ(AllocationHook::calls(CallKind::reallocate), init_reallocates);

  AllocationHook::reset();
  type().destroy(created);
  EXPECT_EQ(AllocationHook::calls(CallKind::deallocate), fini_deallocates + 1);
  // The record's block is released last, after the member buffers that its fields point to.
  EXPECT_EQ(AllocationHook::log().back().pointer_in, created);
}

// Storage filled with kFreshByte instead of zeros: init must set each owned member without reading
// its old bytes, and fill and are_equal then work on the result like on any normal record.
TEST_P(CMessageRecords, InitSucceedsOnStorageThatIsNotZeroFilled)
{
  RawStorage storage(type().size, kFreshByte);
  ASSERT_TRUE(type().init(storage.get()));
  type().fill(storage.get(), 2);
  Message reference(type(), 2);
  EXPECT_TRUE(type().are_equal(storage.get(), reference.get()));
  type().fini(storage.get());
}

TEST_P(CMessageRecords, EqualityIgnoresWhatTheStorageHeldBeforehand)
{
  // Padding keeps the storage's bytes: records with equal members must
  // compare equal however their storage was filled, so comparisons must be
  // member by member at each member's own width.
  Message zeros(type(), 3, 0x00);
  // Same variant, storage filled with 0xFF instead of 0x00, so the two records can differ only in
  // bytes that no member value covers.
  Message ones(type(), 3, 0xFF);
  EXPECT_TRUE(type().are_equal(zeros.get(), ones.get()));
  EXPECT_TRUE(type().are_equal(ones.get(), zeros.get()));
  // Reflexive case: one pointer passed on both sides.
  EXPECT_TRUE(type().are_equal(zeros.get(), zeros.get()));

  // Two freshly initialised records compare equal, though each owns its own (empty) buffers.
  Message fresh(type());
  Message fresh_too(type());
  EXPECT_TRUE(type().are_equal(fresh.get(), fresh_too.get()));
}

TEST_P(CMessageRecords, CopyIntoAnyPriorDestinationGivesAnEqualIndependentRecord)
{
  // 0: freshly initialised; 1: shorter strings and fewer floats than the
  // source; 6: longer and more.
  for (int prior : {0, 1, 6}) {
    SCOPED_TRACE("destination variant " + std::to_string(prior));
    Message source(type(), 3);
    Message destination(type(), prior);
    // One case per prior destination: 0 has empty strings, 1 has buffers that must grow, 6 has
    // buffers that must shrink.
    ASSERT_TRUE(type().copy(source.get(), destination.get()));
    EXPECT_TRUE(type().are_equal(source.get(), destination.get()));
    EXPECT_TRUE(type().are_equal(destination.get(), source.get()));

    // A second copy into a destination that already holds equal content must succeed and keep it
    // equal.
    ASSERT_TRUE(type().copy(source.get(), destination.get())) << "second copy";
    EXPECT_TRUE(type().are_equal(source.get(), destination.get()));

    // The copy shares no buffer with its source: changing the source
    // (which reallocates its strings) leaves it as it was.
    Message expected(type(), 3);
    // expected holds variant 3 built on its own, so it stays the reference after source is
    // refilled with variant 4.
    type().fill(source.get(), 4);
    EXPECT_FALSE(type().are_equal(source.get(), destination.get()));
    EXPECT_TRUE(type().are_equal(expected.get(), destination.get()));
  }
}

// Specific types.
class CMessageRecordTypes : public CMessageTest {};

// A fresh string has size 0 but non-null data holding "", while the empty float sequence has null
// data. Code that reads a fresh goal must check the transform's size before touching its data.
TEST_F(CMessageRecordTypes, FreshGoalHoldsEmptyStringsAndAnEmptyTransform)
{
  Message message(record_type("DarovTask_Goal"));
  const auto & goal = message.as<quorvel__action__DarovTask_Goal>();
  EXPECT_EQ(goal.uuid.size, 0u);
  ASSERT_NE(goal.uuid.data, nullptr);
  EXPECT_STREQ(goal.uuid.data, "");
  EXPECT_EQ(goal.toilet_status.size, 0u);
  ASSERT_NE(goal.toilet_status.data, nullptr);
  EXPECT_STREQ(goal.toilet_status.data, "");
  EXPECT_EQ(goal.arm2world_transform.size, 0u);
  EXPECT_EQ(goal.arm2world_transform.data, nullptr);
}

// The plain (number and flag) members of a type that init leaves alone and
// create zeroes, as read from a record, and a way to set them.
struct PlainMembers
{
  // Name looked up with record_type.
  const char * type;
  // Writes non-zero values into the plain members of a record.
  std::function<void(void *)> set;
  // Returns the same members as set writes, widened to long long and in a fixed order, so one
  // entry's set and read must name the same members.
  std::function<std::vector<long long>(const void *)> read;
};

const std::vector<PlainMembers> & plain_members()
{
  // Built once, on the first call. A type without an entry is not covered by the test that uses
  // this list.
  static const std::vector<PlainMembers> cases = {
    {"DarovTask_Result",
      [](void * m) {static_cast<quorvel__action__DarovTask_Result *>(m)->status = 7;},
      [](const void * m) -> std::vector<long long> {
        return {static_cast<const quorvel__action__DarovTask_Result *>(m)->status};
      }},
    {"DarovTask_Feedback",
      [](void * m) {static_cast<quorvel__action__DarovTask_Feedback *>(m)->run_stage = 42;},
      [](const void * m) -> std::vector<long long> {
        return {static_cast<const quorvel__action__DarovTask_Feedback *>(m)->run_stage};
      }},
    {"DarovTask_SendGoal_Response",
      [](void * m) {static_cast<quorvel__action__DarovTask_SendGoal_Response *>(m)->accepted = true;},
      [](const void * m) -> std::vector<long long> {
        return {static_cast<const quorvel__action__DarovTask_SendGoal_Response *>(m)->accepted};
      }},
    {"DarovTask_GetResult_Response",
      [](void * m) {
        auto * response = static_cast<quorvel__action__DarovTask_GetResult_Response *>(m);
        // -3 sets the sign bit of the int8 status; widening to long long keeps the sign, so read
        // gives back exactly -3.
        response->status = -3;
        response->result.status = 9;
      },
      [](const void * m) -> std::vector<long long> {
        const auto * response = static_cast<const quorvel__action__DarovTask_GetResult_Response *>(m);
        return {response->status, response->result.status};
      }},
    {"DarovTask_FeedbackMessage",
      [](void * m) {
        static_cast<quorvel__action__DarovTask_FeedbackMessage *>(m)->feedback.run_stage = -5;
      },
      [](const void * m) -> std::vector<long long> {
        return {static_cast<const quorvel__action__DarovTask_FeedbackMessage *>(m)->feedback.run_stage};
      }},
  };
  return cases;
}

// For each entry: every plain member of a created record reads 0, while init on kFreshByte storage
// whose plain members were set beforehand leaves those values exactly as they were.
TEST_F(CMessageRecordTypes, CreateZeroesPlainMembersThatInitLeavesAsTheyWere)
{
  for (const PlainMembers & plain : plain_members()) {
    SCOPED_TRACE(plain.type);
    const RecordType & type = record_type(plain.type);

    void * created = type.create();
    ASSERT_NE(created, nullptr);
    for (long long value : plain.read(created)) {
      EXPECT_EQ(value, 0);
    }
    type.destroy(created);

    RawStorage storage(type.size, kFreshByte);
    // set runs on raw storage before init; it writes only plain members, so nothing owned is read
    // or freed.
    plain.set(storage.get());
    const std::vector<long long> before = plain.read(storage.get());
    ASSERT_TRUE(type.init(storage.get()));
    EXPECT_EQ(plain.read(storage.get()), before);
    type.fini(storage.get());
  }
}

TEST_F(CMessageRecordTypes, FeedbackOperationsTouchOnlyRunStage)
{
  using Feedback = quorvel__action__DarovTask_Feedback;
  RawStorage storage(sizeof(Feedback), 0x5A);
  auto * feedback = static_cast<Feedback *>(storage.get());
  // After init the run_stage bytes still hold 0x5A each, 0x5A5A5A5A, which differs from other's 1,
  // so the comparison below must report unequal.
  EXPECT_TRUE(quorvel__action__DarovTask_Feedback__init(feedback));
  EXPECT_TRUE(storage.holds_only(0x5A)) << "init wrote into the record";
  quorvel__action__DarovTask_Feedback__fini(feedback);
  EXPECT_TRUE(storage.holds_only(0x5A)) << "fini wrote into the record";

  Feedback other{};
  other.run_stage = 1;
  EXPECT_FALSE(quorvel__action__DarovTask_Feedback__are_equal(feedback, &other));
  // copy overwrites the four run_stage bytes with 1, after which the records compare equal.
  EXPECT_TRUE(quorvel__action__DarovTask_Feedback__copy(&other, feedback));
  EXPECT_EQ(feedback->run_stage, 1);
  EXPECT_TRUE(quorvel__action__DarovTask_Feedback__are_equal(feedback, &other));
  EXPECT_TRUE(AllocationHook::log().empty()) << "Feedback needs no memory";
}

// Records equal but for one member compare unequal, whichever member it
// is; copying makes them equal again.
struct MemberChange
{
  // Type name looked up with record_type.
  const char * type;
  // Label for the trace message only.
  const char * member;
  std::function<void(void *)> change;
};

// Adapts a typed editing function to one that takes void *. T must be given explicitly, since a
// lambda does not deduce it; the captureless lambdas then convert to the function pointer.
template<class T>
std::function<void(void *)> change(void (* f)(T &))
{
  return [f](void * m) {f(*static_cast<T *>(m));};
}

// Only the highest byte of a 32-bit value: a narrower comparison misses it.
constexpr int32_t kHighByte = 0x01000000;

const std::vector<MemberChange> & member_changes()
{
  using Goal = quorvel__action__DarovTask_Goal;
  using Result = quorvel__action__DarovTask_Result;
  using Feedback = quorvel__action__DarovTask_Feedback;
  using SendGoalRequest = quorvel__action__DarovTask_SendGoal_Request;
  using SendGoalResponse = quorvel__action__DarovTask_SendGoal_Response;
  using GetResultRequest = quorvel__action__DarovTask_GetResult_Request;
  using GetResultResponse = quorvel__action__DarovTask_GetResult_Response;
  using FeedbackMessage = quorvel__action__DarovTask_FeedbackMessage;
  // The edits read data[0] or data[size - 1] of strings and of the transform, so variant 3 must
  // give each of them at least one element. goal_id is changed in its first byte in one type and
  // its last byte in others, so both ends of the UUID are covered.
  static const std::vector<MemberChange> cases = {
    {"DarovTask_Goal", "uuid", change<Goal>([](Goal & m) {m.uuid.data[0] ^= 1;})},
    {"DarovTask_Goal", "toilet_status",
      change<Goal>([](Goal & m) {m.toilet_status.data[m.toilet_status.size - 1] ^= 1;})},
    {"DarovTask_Goal", "last transform element", change<Goal>([](Goal & m) {
        // Changes only the last float, so a comparison that stops early over the sequence misses
        // it.
        m.arm2world_transform.data[m.arm2world_transform.size - 1] += 1.0f;})},
    {"DarovTask_Result", "status (high byte)", change<Result>([](Result & m) {m.status ^= kHighByte;})},
    {"DarovTask_Result", "errmsg", change<Result>([](Result & m) {m.errmsg.data[0] ^= 1;})},
    {"DarovTask_Feedback", "run_stage (high byte)",
      change<Feedback>([](Feedback & m) {m.run_stage ^= kHighByte;})},
    {"DarovTask_SendGoal_Request", "goal_id",
      change<SendGoalRequest>([](SendGoalRequest & m) {m.goal_id.uuid[15] ^= 1;})},
    {"DarovTask_SendGoal_Request", "goal", change<SendGoalRequest>([](SendGoalRequest & m) {
        m.goal.arm2world_transform.data[m.goal.arm2world_transform.size - 1] += 1.0f;})},
    {"DarovTask_SendGoal_Response", "accepted",
      change<SendGoalResponse>([](SendGoalResponse & m) {m.accepted = !m.accepted;})},
    {"DarovTask_SendGoal_Response", "stamp",
      change<SendGoalResponse>([](SendGoalResponse & m) {m.stamp.nanosec ^= kHighByte;})},
    {"DarovTask_GetResult_Request", "goal_id",
      change<GetResultRequest>([](GetResultRequest & m) {m.goal_id.uuid[15] ^= 1;})},
    {"DarovTask_GetResult_Response", "status (int8)",
      change<GetResultResponse>([](GetResultResponse & m) {m.status ^= 0x40;})},
    {"DarovTask_GetResult_Response", "result.status (high byte)",
      change<GetResultResponse>([](GetResultResponse & m) {m.result.status ^= kHighByte;})},
    {"DarovTask_FeedbackMessage", "goal_id",
      change<FeedbackMessage>([](FeedbackMessage & m) {m.goal_id.uuid[0] ^= 1;})},
    {"DarovTask_FeedbackMessage", "feedback",
      change<FeedbackMessage>([](FeedbackMessage & m) {m.feedback.run_stage ^= kHighByte;})},
  };
  return cases;
}

// Equality must fail in both argument orders after one member is changed; copying rhs into lhs
// must then make them equal again, which proves that member is copied.
TEST_F(CMessageRecordTypes, EveryMemberCountsInEqualityAndIsCopied)
{
  for (const MemberChange & c : member_changes()) {
    SCOPED_TRACE(std::string(c.type) + " differing in " + c.member);
    const RecordType & type = record_type(c.type);
    Message lhs(type, 3);
    Message rhs(type, 3);
    ASSERT_TRUE(type.are_equal(lhs.get(), rhs.get()));
    c.change(rhs.get());
    EXPECT_FALSE(type.are_equal(lhs.get(), rhs.get()));
    EXPECT_FALSE(type.are_equal(rhs.get(), lhs.get()));
    ASSERT_TRUE(type.copy(rhs.get(), lhs.get()));
    EXPECT_TRUE(type.are_equal(lhs.get(), rhs.get()));
  }
}

// Records whose first member differs compare unequal without the later
// members being read: those of one side point into a guard page, which
// kills the comparing child process if it is read.
struct EarlyDifference
{
  // Type name looked up with record_type.
  const char * type;
  // Makes the first member of one record differ.
  std::function<void(void *)> change_first;
  // Redirects that record's later buffers at the guard address passed as the second argument.
  std::function<void(void *, void *)> guard_later;
};

// Like change, but the adapted function also receives the guard address.
template<class T>
std::function<void(void *, void *)> guard_later(void (* f)(T &, void *))
{
  return [f](void * m, void * guard) {f(*static_cast<T *>(m), guard);};
}

// Keeps the sizes, so that a comparison that gets this far reads the data.
void guard_goal(quorvel__action__DarovTask_Goal & goal, void * guard)
{
  goal.toilet_status.data = static_cast<char *>(guard);
  goal.arm2world_transform.data = static_cast<float *>(guard);
}

// Each entry changes the first member in declaration order and guards only members after it. A
// type is listed only when those later members own buffers that can be redirected.
const std::vector<EarlyDifference> & early_differences()
{
  using Goal = quorvel__action__DarovTask_Goal;
  using Result = quorvel__action__DarovTask_Result;
  using SendGoalRequest = quorvel__action__DarovTask_SendGoal_Request;
  using GetResultResponse = quorvel__action__DarovTask_GetResult_Response;
  static const std::vector<EarlyDifference> cases = {
    {"DarovTask_Goal", change<Goal>([](Goal & m) {m.uuid.data[0] ^= 1;}),
      guard_later<Goal>([](Goal & m, void * guard) {guard_goal(m, guard);})},
    {"DarovTask_Result", change<Result>([](Result & m) {m.status ^= kHighByte;}),
      guard_later<Result>([](Result & m, void * guard) {m.errmsg.data = static_cast<char *>(guard);})},
    {"DarovTask_SendGoal_Request",
      change<SendGoalRequest>([](SendGoalRequest & m) {m.goal_id.uuid[15] ^= 1;}),
      guard_later<SendGoalRequest>([](SendGoalRequest & m, void * guard) {
          // In this type goal_id comes first, so the whole nested goal, its uuid included, lies
          // after the changed member.
          m.goal.uuid.data = static_cast<char *>(guard);
          guard_goal(m.goal, guard);
        })},
    {"DarovTask_GetResult_Response",
      change<GetResultResponse>([](GetResultResponse & m) {m.status ^= 1;}),
      guard_later<GetResultResponse>([](GetResultResponse & m, void * guard) {
          m.result.errmsg.data = static_cast<char *>(guard);
        })},
  };
  return cases;
}

class CMessageEarlyDifferenceDeathTest : public CMessageTest {};

TEST_F(CMessageEarlyDifferenceDeathTest, LaterMembersAreNotRead)
{
  for (const EarlyDifference & c : early_differences()) {
    SCOPED_TRACE(c.type);
    const RecordType & type = record_type(c.type);
    // Runs in the child process, which ends right after it: the records
    // are left alive, since finalising a guarded one would be meaningless.
    const auto compare = [&type, &c](bool first_differs) {
        // Everything is created with new and never freed, since compare runs only in a child
        // process that ends right after it.
        auto * pages = new GuardedPages;
        auto * lhs = new Message(type, 3);
        auto * rhs = new Message(type, 3);
        if (first_differs) {
          c.change_first(rhs->get());
        }
        c.guard_later(rhs->get(), pages->guard());
        // Either argument order reading a guarded member kills the child, so both orders are
        // tested.
        return type.are_equal(lhs->get(), rhs->get()) || type.are_equal(rhs->get(), lhs->get());
      };
    // The helper gets compare(true) wrapped in a function so that it can run it in a child process
    // and check the outcome.
    expect_unequal_without_reading([&compare] {return compare(true);});
    // Control: with equal first members the guarded members are read.
    EXPECT_EXIT(compare(false), ::testing::KilledBySignal(SIGSEGV), "");
  }
}

TEST_F(CMessageRecordTypes, FailedCopyKeepsTheMembersCopiedBeforeIt)
{
  using Request = quorvel__action__DarovTask_SendGoal_Request;
  const RecordType & type = record_type("DarovTask_SendGoal_Request");
  // The source is variant 2 and the destination fresh, so the destination's strings and transform
  // start empty.
  Message source(type, 2);
  Message destination(type);
  const auto & from = source.as<Request>();
  const auto & to = destination.as<Request>();

  // goal_id needs no memory; the first allocation is goal.uuid's.
  AllocationHook::fail_nth(Side::c, 1);
  EXPECT_FALSE(type.copy(source.get(), destination.get()));
  EXPECT_TRUE(AllocationHook::disarm());
  EXPECT_TRUE(unique_identifier_msgs__msg__UUID__are_equal(&from.goal_id, &to.goal_id));
  // goal.uuid kept its fresh empty value, since the failure came at its own allocation.
  EXPECT_EQ(to.goal.uuid.size, 0u);

  // No rollback and no going on: the members before the failed one are
  // copied, the ones after it keep their old values.
  AllocationHook::fail_nth(Side::c, 2);
  // The first allocation, goal.uuid's, now succeeds; the second, toilet_status's, fails, and
  // arm2world_transform after it is not reached.
  EXPECT_FALSE(type.copy(source.get(), destination.get()));
  EXPECT_TRUE(AllocationHook::disarm());
  EXPECT_STREQ(to.goal.uuid.data, from.goal.uuid.data);
  EXPECT_EQ(to.goal.toilet_status.size, 0u);
  EXPECT_EQ(to.goal.arm2world_transform.size, 0u);

  // The destination is still a record that can be copied into.
  EXPECT_TRUE(type.copy(source.get(), destination.get()));
  EXPECT_TRUE(type.are_equal(source.get(), destination.get()));
}

// The allocation hook of this binary is the one the library and
// rosidl_runtime_c use, and it notices misuse.
class CMessageAllocatorHook : public CMessageTest {};

// A rosidl_runtime_c string init must log one allocate and one live block on this binary's hook. A
// created Goal then takes exactly three allocates: the record and its two strings, while the empty
// transform allocates nothing.
TEST_F(CMessageAllocatorHook, CountsCallsMadeInsideTheLibraries)
{
  rosidl_runtime_c__String text;
  ASSERT_TRUE(rosidl_runtime_c__String__init(&text));
  EXPECT_EQ(AllocationHook::calls(CallKind::allocate), 1u) << "rosidl_runtime_c bypasses the hook";
  EXPECT_EQ(live_blocks(), 1u);
  rosidl_runtime_c__String__fini(&text);
  EXPECT_EQ(AllocationHook::calls(CallKind::deallocate), 1u);

  AllocationHook::reset();
  auto * goal = quorvel__action__DarovTask_Goal__create();
  ASSERT_NE(goal, nullptr);
  EXPECT_EQ(AllocationHook::calls(CallKind::allocate), 3u) << "the record and its two strings";
  quorvel__action__DarovTask_Goal__destroy(goal);
  EXPECT_EQ(AllocationHook::calls(CallKind::deallocate), 3u);
}

// A global whose address is a pointer the hook never handed out.
int g_not_a_block;

class CMessageAllocatorHookDeathTest : public CMessageTest {};

TEST_F(CMessageAllocatorHookDeathTest, StopsAtForeignStateAndUnknownBlocks)
{
  // The hook's rcutils allocator handle. Its deallocate and reallocate take the pointer and then
  // the state.
  const rcutils_allocator_t handle = AllocationHook::c_allocator();
  // A state that is not the hook's own must stop the process.
  EXPECT_DEATH(handle.deallocate(nullptr, &g_not_a_block), "not its own");
  // The hook's own state with a pointer it never allocated must stop the process, for both
  // deallocate and reallocate.
  EXPECT_DEATH(handle.deallocate(&g_not_a_block, handle.state), "no live block");
  EXPECT_DEATH(handle.reallocate(&g_not_a_block, 8, handle.state), "no live block");
}

}  // namespace
}  // namespace qv_test
