// The C++ records: what each initialisation mode writes into storage that
// held a byte pattern, that construction allocates nothing, and that
// destruction releases exactly what the members own.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "quorvel/action/darov_task.hpp"
#include "qv_test/allocation_hook.hpp"
#include "qv_test/typed_tests.hpp"

namespace
{

using namespace quorvel::action;  // NOLINT: the record names
using qv_test::AllocationHook;
using Init = rosidl_runtime_cpp::MessageInitialization;

// The member types fix the exported names of the type supports.
static_assert(std::is_same_v<decltype(DarovTask_Goal::uuid), std::string>);
static_assert(std::is_same_v<decltype(DarovTask_Goal::arm2world_transform), std::vector<float>>);
static_assert(std::is_same_v<decltype(DarovTask_Result::status), int32_t>);
// Result carries its status as int32_t while GetResult_Response carries its own status as int8_t,
// so the two scalars compared later are four bytes and one byte wide.
static_assert(std::is_same_v<decltype(DarovTask_GetResult_Response::status), int8_t>);
static_assert(std::is_same_v<decltype(DarovTask_SendGoal_Request::goal_id),
  unique_identifier_msgs::msg::UUID>);
static_assert(std::is_same_v<decltype(DarovTask_SendGoal_Response::stamp),
  builtin_interfaces::msg::Time>);
// Each service type exposes its request and response as Request and Response aliases of the flat
// record names.
static_assert(std::is_same_v<DarovTask_SendGoal::Request, DarovTask_SendGoal_Request>);
static_assert(std::is_same_v<DarovTask_SendGoal::Response, DarovTask_SendGoal_Response>);
static_assert(std::is_same_v<DarovTask_GetResult::Request, DarovTask_GetResult_Request>);
static_assert(std::is_same_v<DarovTask_GetResult::Response, DarovTask_GetResult_Response>);
// Without virtual functions the record holds no hidden pointer, so the pattern-filled storage
// holds only member bytes.
static_assert(!std::is_polymorphic_v<DarovTask_Goal>);

using Bytes = std::vector<unsigned char>;

// Copies the member's object bytes out through memcpy, so a member the constructor skipped is
// compared as the raw bytes left in storage rather than as a value.
template<class T>
Bytes bytes_of(const T & member)
{
  // The length follows the member type; for an int32_t status this is four bytes.
  Bytes bytes(sizeof(T));
  std::memcpy(bytes.data(), &member, sizeof(T));
  return bytes;
}

// Per record: the object bytes of each scalar member (nested ones
// included), which only ALL and ZERO may write, and the sizes of the texts
// and sequences, which every mode leaves empty.
template<class Record>
struct Parts;

// Every record in qv_test::CppRecords needs a specialisation here: the primary template is only
// declared, so a missing one fails to compile.
template<>
struct Parts<DarovTask_Goal>
{
  // The goal has only texts and a sequence, so it has no scalars to check.
  static std::vector<Bytes> scalars(const DarovTask_Goal &) {return {};}
  static std::vector<size_t> containers(const DarovTask_Goal & r)
  {
    return {r.uuid.size(), r.toilet_status.size(), r.arm2world_transform.size()};
  }
};

template<>
struct Parts<DarovTask_Result>
{
  static std::vector<Bytes> scalars(const DarovTask_Result & r) {return {bytes_of(r.status)};}
  static std::vector<size_t> containers(const DarovTask_Result & r) {return {r.errmsg.size()};}
};

template<>
struct Parts<DarovTask_Feedback>
{
  static std::vector<Bytes> scalars(const DarovTask_Feedback & r) {return {bytes_of(r.run_stage)};}
  static std::vector<size_t> containers(const DarovTask_Feedback &) {return {};}
};

template<>
struct Parts<DarovTask_SendGoal_Request>
{
  static std::vector<Bytes> scalars(const DarovTask_SendGoal_Request & r)
  {
    // The nested goal has no scalars, so only the id bytes are checked here.
    return {bytes_of(r.goal_id.uuid)};
  }
  static std::vector<size_t> containers(const DarovTask_SendGoal_Request & r)
  {
    // The nested goal's texts and sequence are checked through the Goal specialisation.
    return Parts<DarovTask_Goal>::containers(r.goal);
  }
};

template<>
struct Parts<DarovTask_SendGoal_Response>
{
  static std::vector<Bytes> scalars(const DarovTask_SendGoal_Response & r)
  {
    // Three separate entries: the flag and the stamp's two fields, each compared byte for byte.
    return {bytes_of(r.accepted), bytes_of(r.stamp.sec), bytes_of(r.stamp.nanosec)};
  }
  static std::vector<size_t> containers(const DarovTask_SendGoal_Response &) {return {};}
};

template<>
struct Parts<DarovTask_GetResult_Request>
{
  static std::vector<Bytes> scalars(const DarovTask_GetResult_Request & r)
  {
    return {bytes_of(r.goal_id.uuid)};
  }
  static std::vector<size_t> containers(const DarovTask_GetResult_Request &) {return {};}
};

template<>
struct Parts<DarovTask_GetResult_Response>
{
  static std::vector<Bytes> scalars(const DarovTask_GetResult_Response & r)
  {
    return {bytes_of(r.status), bytes_of(r.result.status)};
  }
  static std::vector<size_t> containers(const DarovTask_GetResult_Response & r)
  {
    return {r.result.errmsg.size()};
  }
};

template<>
struct Parts<DarovTask_FeedbackMessage>
{
  static std::vector<Bytes> scalars(const DarovTask_FeedbackMessage & r)
  {
    return {bytes_of(r.goal_id.uuid), bytes_of(r.feedback.run_stage)};
  }
  static std::vector<size_t> containers(const DarovTask_FeedbackMessage &) {return {};}
};

// A nonzero byte, so storage a mode zeroed can be told apart from storage it left untouched.
constexpr unsigned char kPattern = 0xA5;

struct ModeCase
{
  Init mode;
  // True where the mode must zero every scalar; false where the scalars must keep the pattern.
  bool writes_scalars;
};

// DEFAULTS_ONLY behaves as SKIP and ALL as ZERO: no field has a default.
const ModeCase kModes[] = {
  {Init::ALL, true}, {Init::ZERO, true}, {Init::SKIP, false}, {Init::DEFAULTS_ONLY, false}};

template<class Record>
class RecordInitialisation : public ::testing::Test {};

TYPED_TEST_SUITE(RecordInitialisation, qv_test::CppRecords, qv_test::TypeNames);

TYPED_TEST(RecordInitialisation, EachModeOnPatternFilledStorage)
{
  using Record = TypeParam;
  for (const ModeCase & c : kModes) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // Fresh storage for each mode, aligned for Record so placement new may use it.
    alignas(Record) unsigned char storage[sizeof(Record)];
    std::memset(storage, kPattern, sizeof(storage));

    const size_t allocations_before = AllocationHook::cpp_allocations();
    // Placement construction with the mode under test; texts and sequences start empty, which the
    // next check expects to cost no allocation.
    Record * record = new (storage) Record(c.mode);
    EXPECT_EQ(AllocationHook::cpp_allocations(), allocations_before)
      << "construction allocated";

    for (size_t size : Parts<Record>::containers(*record)) {
      EXPECT_EQ(size, 0u);
    }
    // Under ALL or ZERO an int32_t status must read as four 0x00 bytes; under SKIP or
    // DEFAULTS_ONLY, as four 0xA5 bytes.
    const unsigned char expected = c.writes_scalars ? 0 : kPattern;
    for (const Bytes & scalar : Parts<Record>::scalars(*record)) {
      EXPECT_EQ(scalar, Bytes(scalar.size(), expected));
    }

    const size_t releases_before = AllocationHook::cpp_releases();
    // The record was built by placement new, so it is destroyed explicitly; the stack array is
    // never freed.
    record->~Record();
    EXPECT_EQ(AllocationHook::cpp_releases(), releases_before)
      << "an empty record released memory";
  }
}

TEST(RecordDestruction, ReleasesEveryBufferTheMembersOwnOnce)
{
  // Texts longer than any inline buffer and a sequence: each owns a block.
  const std::string long_text(100, 'x');
  // The baselines are read after long_text is built, so its own block is not counted.
  const size_t allocations_before = AllocationHook::cpp_allocations();
  const size_t releases_before = AllocationHook::cpp_releases();
  {
    DarovTask_SendGoal_Request request;
    request.goal.uuid = long_text;
    request.goal.toilet_status = long_text;
    // Sixteen floats go into one block owned by the vector.
    request.goal.arm2world_transform.assign(16, 1.5f);
    DarovTask_GetResult_Response response;
    response.result.errmsg = long_text;
    // Three 100-character texts plus the one sequence buffer make four allocations.
    EXPECT_EQ(AllocationHook::cpp_allocations() - allocations_before, 4u);
    EXPECT_EQ(AllocationHook::cpp_releases(), releases_before);
  }
  // Leaving the scope destroys both records, which must free those four blocks and no more.
  EXPECT_EQ(AllocationHook::cpp_releases() - releases_before, 4u);
}

TEST(RecordDefaults, DefaultModeIsAll)
{
  alignas(DarovTask_GetResult_Response) unsigned char storage[sizeof(DarovTask_GetResult_Response)];
  std::memset(storage, kPattern, sizeof(storage));
  // Constructing with no argument takes the default mode, which must zero both statuses over the
  // pattern as ALL does.
  auto * response = new (storage) DarovTask_GetResult_Response();
  EXPECT_EQ(response->status, 0);
  EXPECT_EQ(response->result.status, 0);
  // Destroyed explicitly because the record lives in the placement storage.
  response->~DarovTask_GetResult_Response();
}

}  // namespace
