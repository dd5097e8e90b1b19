#include "test_support.hpp"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "rosidl_runtime_c/primitives_sequence_functions.h"
#include "rosidl_runtime_c/string_functions.h"

namespace qv_test
{

void expect_single_call(CallKind kind, const void * pointer_in, std::size_t size)
{
  const std::vector<AllocatorCall> log = AllocationHook::log();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].kind, kind);
  EXPECT_EQ(log[0].pointer_in, pointer_in);
  EXPECT_EQ(log[0].size, size);
}

namespace
{

void set_string(rosidl_runtime_c__String & target, const std::string & text)
{
  EXPECT_TRUE(rosidl_runtime_c__String__assign(&target, text.c_str()));
}

// `count` floats starting at `first`, a quarter apart.
void set_floats(rosidl_runtime_c__float__Sequence & target, std::size_t count, float first)
{
  rosidl_runtime_c__float__Sequence__fini(&target);
  EXPECT_TRUE(rosidl_runtime_c__float__Sequence__init(&target, count));
  for (std::size_t i = 0; i < target.size; ++i) {
    target.data[i] = first + 0.25f * static_cast<float>(i);
  }
}

void set_uuid(unique_identifier_msgs__msg__UUID & target, int variant)
{
  for (int i = 0; i < 16; ++i) {
    target.uuid[i] = static_cast<uint8_t>(variant * 16 + i);
  }
}

void fill(quorvel__action__DarovTask_Goal & goal, int variant)
{
  set_string(goal.uuid, "task-" + std::to_string(variant));
  set_string(goal.toilet_status, std::string(static_cast<std::size_t>(variant), '*') + "clean");
  set_floats(goal.arm2world_transform, static_cast<std::size_t>(variant) + 1, variant * 10.0f);
}

void fill(quorvel__action__DarovTask_Result & result, int variant)
{
  result.status = 1000 * variant + 1;
  set_string(result.errmsg, "error " + std::string(static_cast<std::size_t>(variant), '!'));
}

void fill(quorvel__action__DarovTask_Feedback & feedback, int variant)
{
  feedback.run_stage = variant;
}

void fill(quorvel__action__DarovTask_SendGoal_Request & request, int variant)
{
  set_uuid(request.goal_id, variant);
  fill(request.goal, variant);
}

void fill(quorvel__action__DarovTask_SendGoal_Response & response, int variant)
{
  response.accepted = variant % 2 == 1;
  response.stamp.sec = variant;
  response.stamp.nanosec = 7u * static_cast<uint32_t>(variant);
}

void fill(quorvel__action__DarovTask_GetResult_Request & request, int variant)
{
  set_uuid(request.goal_id, variant);
}

void fill(quorvel__action__DarovTask_GetResult_Response & response, int variant)
{
  response.status = static_cast<int8_t>(variant);
  fill(response.result, variant);
}

void fill(quorvel__action__DarovTask_FeedbackMessage & message, int variant)
{
  set_uuid(message.goal_id, variant);
  fill(message.feedback, variant);
}

template<class Sequence, class Any>
Sequence * typed(Any * sequence)
{
  static_assert(sizeof(Sequence) == sizeof(AnySequence), "sequence layout");
  static_assert(offsetof(Sequence, data) == offsetof(AnySequence, data), "sequence layout");
  static_assert(offsetof(Sequence, size) == offsetof(AnySequence, size), "sequence layout");
  static_assert(
    offsetof(Sequence, capacity) == offsetof(AnySequence, capacity), "sequence layout");
  return reinterpret_cast<Sequence *>(sequence);
}

#define QUORVEL_TEST_TYPE_ROW(SHORT, INIT_ALLOCATIONS) \
  RecordType{ \
    #SHORT, "quorvel__action__DarovTask_" #SHORT "__Sequence__fini", \
    sizeof(quorvel__action__DarovTask_ ## SHORT), INIT_ALLOCATIONS, \
    [](void * m) {return quorvel__action__DarovTask_ ## SHORT ## __init( \
        static_cast<quorvel__action__DarovTask_ ## SHORT *>(m));}, \
    [](void * m) {quorvel__action__DarovTask_ ## SHORT ## __fini( \
        static_cast<quorvel__action__DarovTask_ ## SHORT *>(m));}, \
    []() -> void * {return quorvel__action__DarovTask_ ## SHORT ## __create();}, \
    [](void * m) {quorvel__action__DarovTask_ ## SHORT ## __destroy( \
        static_cast<quorvel__action__DarovTask_ ## SHORT *>(m));}, \
    [](const void * l, const void * r) {return quorvel__action__DarovTask_ ## SHORT ## __are_equal( \
        static_cast<const quorvel__action__DarovTask_ ## SHORT *>(l), \
        static_cast<const quorvel__action__DarovTask_ ## SHORT *>(r));}, \
    [](const void * s, void * d) {return quorvel__action__DarovTask_ ## SHORT ## __copy( \
        static_cast<const quorvel__action__DarovTask_ ## SHORT *>(s), \
        static_cast<quorvel__action__DarovTask_ ## SHORT *>(d));}, \
    [](AnySequence * a, std::size_t n) {return quorvel__action__DarovTask_ ## SHORT ## __Sequence__init( \
        typed<quorvel__action__DarovTask_ ## SHORT ## __Sequence>(a), n);}, \
    [](AnySequence * a) {quorvel__action__DarovTask_ ## SHORT ## __Sequence__fini( \
        typed<quorvel__action__DarovTask_ ## SHORT ## __Sequence>(a));}, \
    [](std::size_t n) {return reinterpret_cast<AnySequence *>( \
        quorvel__action__DarovTask_ ## SHORT ## __Sequence__create(n));}, \
    [](AnySequence * a) {quorvel__action__DarovTask_ ## SHORT ## __Sequence__destroy( \
        typed<quorvel__action__DarovTask_ ## SHORT ## __Sequence>(a));}, \
    [](const AnySequence * l, const AnySequence * r) { \
      return quorvel__action__DarovTask_ ## SHORT ## __Sequence__are_equal( \
        typed<const quorvel__action__DarovTask_ ## SHORT ## __Sequence>(l), \
        typed<const quorvel__action__DarovTask_ ## SHORT ## __Sequence>(r));}, \
    [](const AnySequence * s, AnySequence * d) { \
      return quorvel__action__DarovTask_ ## SHORT ## __Sequence__copy( \
        typed<const quorvel__action__DarovTask_ ## SHORT ## __Sequence>(s), \
        typed<quorvel__action__DarovTask_ ## SHORT ## __Sequence>(d));}, \
    [](void * m, int variant) {fill(*static_cast<quorvel__action__DarovTask_ ## SHORT *>(m), variant);} \
  }

}  // namespace

const std::vector<RecordType> & record_types()
{
  // The second column counts the strings that one __init sets up, nested
  // records included: each takes one allocation, the rest none.
  static const std::vector<RecordType> types = {
    QUORVEL_TEST_TYPE_ROW(Goal, 2),
    QUORVEL_TEST_TYPE_ROW(Result, 1),
    QUORVEL_TEST_TYPE_ROW(Feedback, 0),
    QUORVEL_TEST_TYPE_ROW(SendGoal_Request, 2),
    QUORVEL_TEST_TYPE_ROW(SendGoal_Response, 0),
    QUORVEL_TEST_TYPE_ROW(GetResult_Request, 0),
    QUORVEL_TEST_TYPE_ROW(GetResult_Response, 1),
    QUORVEL_TEST_TYPE_ROW(FeedbackMessage, 0),
  };
  return types;
}

const RecordType & record_type(const std::string & name)
{
  for (const RecordType & type : record_types()) {
    if (name == type.name) {
      return type;
    }
  }
  throw std::invalid_argument("no record type " + name);
}

void PrintTo(const RecordType & type, std::ostream * out)
{
  *out << type.name;
}

std::string type_test_name(const ::testing::TestParamInfo<RecordType> & info)
{
  return info.param.name;
}

RawStorage::RawStorage(std::size_t size, unsigned char byte)
: size_(size),
  storage_((size + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t) + 1)
{
  std::memset(storage_.data(), byte, size_);
}

bool RawStorage::holds_only(unsigned char byte) const
{
  const auto * bytes = static_cast<const unsigned char *>(get());
  return std::all_of(bytes, bytes + size_, [byte](unsigned char b) {return b == byte;});
}

Message::Message(const RecordType & type, int variant, unsigned char storage_byte)
: type_(type), storage_(type.size, storage_byte)
{
  EXPECT_TRUE(type_.init(get())) << type_.name;
  if (variant > 0) {
    type_.fill(get(), variant);
  }
}

Message::~Message()
{
  type_.fini(get());
}

Sequence::Sequence(const RecordType & type, std::size_t size, int first_variant)
: type_(type)
{
  EXPECT_TRUE(type_.sequence_init(&sequence_, size)) << type_.name;
  if (first_variant > 0) {
    for (std::size_t i = 0; i < sequence_.size; ++i) {
      type_.fill(element(i), first_variant + static_cast<int>(i));
    }
  }
}

Sequence::~Sequence()
{
  type_.sequence_fini(&sequence_);
}

void * Sequence::element(std::size_t index) const
{
  return element_of(type_, sequence_.data, index);
}

void * element_of(const RecordType & type, void * data, std::size_t index)
{
  return static_cast<char *>(data) + index * type.size;
}

GuardedPages::GuardedPages()
: page_size_(static_cast<std::size_t>(sysconf(_SC_PAGESIZE)))
{
  pages_ = mmap(nullptr, 2 * page_size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pages_ == MAP_FAILED || mprotect(guard(), page_size_, PROT_NONE) != 0) {
    std::abort();
  }
}

GuardedPages::~GuardedPages()
{
  munmap(pages_, 2 * page_size_);
}

void * GuardedPages::guard() const
{
  return static_cast<char *>(pages_) + page_size_;
}

void expect_unequal_without_reading(const std::function<bool()> & compare)
{
  // Exit code 0: unequal; 1: reported equal; killed by a signal: it read
  // what it should not have.
  EXPECT_EXIT(std::_Exit(compare() ? 1 : 0), ::testing::ExitedWithCode(0), "");
}

std::size_t sweep_allocation_failures(const std::function<bool(std::size_t)> & attempt)
{
  // Far more allocations than any operation under test makes.
  constexpr std::size_t kLimit = 1000;
  std::size_t fired = 0;
  for (std::size_t n = 1; n <= kLimit; ++n) {
    SCOPED_TRACE("failing allocating call " + std::to_string(n));
    const std::size_t live_before = live_blocks();
    const bool failed = attempt(n);
    AllocationHook::disarm();
    EXPECT_EQ(live_blocks(), live_before) << "blocks leaked";
    if (!failed) {
      return fired;
    }
    ++fired;
  }
  ADD_FAILURE() << "the operation still failed after " << kLimit << " allocations";
  return fired;
}

void CMessageTest::SetUp()
{
  // Death tests re-run the test binary rather than fork a process that may
  // hold other threads' state. Set here, not during static initialisation,
  // where gtest's own flag may not have been constructed yet.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  AllocationHook::reset();
  live_at_start_ = live_blocks();
}

void CMessageTest::TearDown()
{
  AllocationHook::disarm();
  EXPECT_EQ(live_blocks(), live_at_start_) << "blocks leaked by the test";
}

}  // namespace qv_test
