/*
 * Builds the table of record types and the helpers the tests use. Each row binds a generated C
 * type's functions to untyped function pointers through two macros. The helpers are raw storage,
 * owners of records and sequences, guard pages for death tests and an allocation-failure sweep.
 * The owners call init in their constructors and fini in their destructors, so the fixture's check
 * that live_blocks() is back at its SetUp value holds once every owner has left scope. The table
 * is built once, on first use, and the typed suites take their parameters from it.
 */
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

// The log is copied by value; an ASSERT failure here returns only from this helper, so the calling
// test goes on with its later checks.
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

// Content of variant `variant` for any C member, by its kind: texts and
// float sequences grow with the variant, numbers and octets follow it.
struct FillVariant
{
  // Every member written by one fill call derives from this one number, which keeps records of
  // different variants unequal.
  int variant;

  void operator()(rosidl_runtime_c__String & text) const
  {
    // Variant 3 gives "text-" followed by three asterisks, so larger variants give longer strings.
    const std::string value = "text-" + std::string(static_cast<std::size_t>(variant), '*');
    EXPECT_TRUE(rosidl_runtime_c__String__assign(&text, value.c_str()));
  }
  void operator()(rosidl_runtime_c__float__Sequence & values) const
  {
    // Finalises first so that the old elements are given back before init allocates variant + 1
    // new ones; variant 2 gives 20.0, 20.25 and 20.5.
    rosidl_runtime_c__float__Sequence__fini(&values);
    EXPECT_TRUE(rosidl_runtime_c__float__Sequence__init(
        &values, static_cast<std::size_t>(variant) + 1));
    for (std::size_t i = 0; i < values.size; ++i) {
      values.data[i] = static_cast<float>(variant) * 10.0f + 0.25f * static_cast<float>(i);
    }
  }
  void operator()(uint8_t (& octets)[16]) const
  {
    for (int i = 0; i < 16; ++i) {
      // Variant 1 writes 16 to 31; the uint8_t cast wraps for variants of 16 and above.
      octets[i] = static_cast<uint8_t>(variant * 16 + i);
    }
  }
  // Odd variants give true and even ones false.
  void operator()(bool & flag) const {flag = variant % 2 == 1;}
  void operator()(int8_t & number) const {number = static_cast<int8_t>(variant);}
  // Variant 2 gives 2001.
  void operator()(int32_t & number) const {number = 1000 * variant + 1;}
  void operator()(uint32_t & number) const {number = 7u * static_cast<uint32_t>(variant);}
  // Non-template overloads win for exact member types, so this template takes only the remaining
  // members, the nested records, and visits their members with the same visitor.
  template<class Record>
  void operator()(Record & record) const
  {
    for_each_member(*this, record);
  }
};

// The texts among the members, nested records included: each takes one
// allocation at init, the other members none.
struct CountTexts
{
  std::size_t texts = 0;

  void operator()(const rosidl_runtime_c__String &) {++texts;}
  // Members that are neither strings nor records add nothing to the count.
  template<class T>
  void operator()(const T & member)
  {
    if constexpr (is_record<T>) {
      for_each_member(*this, member);
    }
  }
};

template<class Record>
std::size_t texts_in()
{
  // A value-initialised record is never passed to __init, so the count depends on member types
  // alone and allocates nothing.
  const Record record{};
  CountTexts count;
  count(record);
  return count.texts;
}

template<class Sequence, class Any>
Sequence * typed(Any * sequence)
{
  // These checks fail the build unless the typed sequence has exactly AnySequence's layout, which
  // the reinterpret_cast below relies on.
  static_assert(sizeof(Sequence) == sizeof(AnySequence), "sequence layout");
  static_assert(offsetof(Sequence, data) == offsetof(AnySequence, data), "sequence layout");
  static_assert(offsetof(Sequence, size) == offsetof(AnySequence, size), "sequence layout");
  static_assert(
    offsetof(Sequence, capacity) == offsetof(AnySequence, capacity), "sequence layout");
  return reinterpret_cast<Sequence *>(sequence);
}

// Builds the full C name PACKAGE__SUBFOLDER__TYPE, the short name TYPE and the name string of its
// __Sequence__fini; the trailing comma lets rows be listed one after another.
#define QUORVEL_TEST_TYPE_ROW(PACKAGE, SUBFOLDER, TYPE) \
  QUORVEL_TEST_RECORD_ROW(PACKAGE ## __ ## SUBFOLDER ## __ ## TYPE, #TYPE, \
    #PACKAGE "__" #SUBFOLDER "__" #TYPE "__Sequence__fini"),
// The lambdas capture nothing, so each converts to a plain function pointer; their order must
// match the field order of RecordType.
#define QUORVEL_TEST_RECORD_ROW(RECORD, NAME, SEQUENCE_FINI_NAME) \
  RecordType{ \
    NAME, SEQUENCE_FINI_NAME, sizeof(RECORD), texts_in<RECORD>(), \
    [](void * m) {return RECORD ## __init( \
        static_cast<RECORD *>(m));}, \
    [](void * m) {RECORD ## __fini( \
        static_cast<RECORD *>(m));}, \
    []() -> void * {return RECORD ## __create();}, \
    [](void * m) {RECORD ## __destroy( \
        static_cast<RECORD *>(m));}, \
    [](const void * l, const void * r) {return RECORD ## __are_equal( \
        static_cast<const RECORD *>(l), \
        static_cast<const RECORD *>(r));}, \
    [](const void * s, void * d) {return RECORD ## __copy( \
        static_cast<const RECORD *>(s), \
        static_cast<RECORD *>(d));}, \
    [](AnySequence * a, std::size_t n) {return RECORD ## __Sequence__init( \
        typed<RECORD ## __Sequence>(a), n);}, \
    [](AnySequence * a) {RECORD ## __Sequence__fini( \
        typed<RECORD ## __Sequence>(a));}, \
    [](std::size_t n) {return reinterpret_cast<AnySequence *>( \
        RECORD ## __Sequence__create(n));}, \
    [](AnySequence * a) {RECORD ## __Sequence__destroy( \
        typed<RECORD ## __Sequence>(a));}, \
    [](const AnySequence * l, const AnySequence * r) { \
      return RECORD ## __Sequence__are_equal( \
        typed<const RECORD ## __Sequence>(l), \
        typed<const RECORD ## __Sequence>(r));}, \
    [](const AnySequence * s, AnySequence * d) { \
      return RECORD ## __Sequence__copy( \
        typed<const RECORD ## __Sequence>(s), \
        typed<RECORD ## __Sequence>(d));}, \
    [](void * m, int variant) {FillVariant{variant}(*static_cast<RECORD *>(m));} \
  }

}  // namespace

const std::vector<RecordType> & record_types()
{
  // The function-local static is built once, on first call, and later calls return the same
  // vector.
  static const std::vector<RecordType> types = {QV_QUORVEL_MESSAGES(QUORVEL_TEST_TYPE_ROW)};
  return types;
}

const RecordType & record_type(const std::string & name)
{
  // A linear search by short name; an unknown name throws rather than returning a default.
  for (const RecordType & type : record_types()) {
    if (name == type.name) {
      return type;
    }
  }
  throw std::invalid_argument("no record type " + name);
}

// gtest calls this to print a parameter, so failure messages show the type's name instead of its
// bytes.
void PrintTo(const RecordType & type, std::ostream * out)
{
  *out << type.name;
}

// The short name becomes the test's suffix, so the names in the table must be distinct.
std::string type_test_name(const ::testing::TestParamInfo<RecordType> & info)
{
  return info.param.name;
}

// A vector of max_align_t gives max alignment; the count rounds up and adds one element, so with
// 16-byte units a size of 24 gives (24 + 15) / 16 + 1 = 3 units.
RawStorage::RawStorage(std::size_t size, unsigned char byte)
: size_(size),
  storage_((size + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t) + 1)
{
  // Only the first size_ bytes get `byte`; the rest keep the vector's zero fill.
  std::memset(storage_.data(), byte, size_);
}

bool RawStorage::holds_only(unsigned char byte) const
{
  const auto * bytes = static_cast<const unsigned char *>(get());
  // Checks only the requested size, not the rounded-up tail.
  return std::all_of(bytes, bytes + size_, [byte](unsigned char b) {return b == byte;});
}

// The storage bytes are set before init runs, so init must write every field it relies on.
Message::Message(const RecordType & type, int variant, unsigned char storage_byte)
: type_(type), storage_(type.size, storage_byte)
{
  EXPECT_TRUE(type_.init(get())) << type_.name;
  if (variant > 0) {
    type_.fill(get(), variant);
  }
}

// Finalises even if init reported failure.
Message::~Message()
{
  type_.fini(get());
}

Sequence::Sequence(const RecordType & type, std::size_t size, int first_variant)
: type_(type)
{
  // sequence_ starts as null, 0, 0, so a failed init leaves it something that fini can handle.
  EXPECT_TRUE(type_.sequence_init(&sequence_, size)) << type_.name;
  if (first_variant > 0) {
    for (std::size_t i = 0; i < sequence_.size; ++i) {
      // With first_variant 1, elements 0, 1 and 2 get variants 1, 2 and 3.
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
  // There is no bounds check: the index must be below the capacity of the block at `data`.
  return static_cast<char *>(data) + index * type.size;
}

GuardedPages::GuardedPages()
: page_size_(static_cast<std::size_t>(sysconf(_SC_PAGESIZE)))
{
  // Both pages are mapped readable and writable first; only the second is then made inaccessible,
  // so a record placed just before guard() can be read in full.
  pages_ = mmap(nullptr, 2 * page_size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pages_ == MAP_FAILED || mprotect(guard(), page_size_, PROT_NONE) != 0) {
    // Aborts on failure rather than running a test whose guard would not fault.
    std::abort();
  }
}

GuardedPages::~GuardedPages()
{
  munmap(pages_, 2 * page_size_);
}

void * GuardedPages::guard() const
{
  // The start of the second page: the first byte whose access faults.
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
  // If an operation makes three allocations, attempts 1 to 3 fire and attempt 4 does not, so 3 is
  // returned.
  for (std::size_t n = 1; n <= kLimit; ++n) {
    SCOPED_TRACE("failing allocating call " + std::to_string(n));
    // Measured before each attempt, so a leak on any single failure path is reported on its own.
    const std::size_t live_before = live_blocks();
    const bool failed = attempt(n);
    // Disarmed after every attempt, so the next one and the leak check run with the allocator
    // working normally.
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
  // The reset comes first, so the live count taken next is the baseline for this test alone.
  AllocationHook::reset();
  live_at_start_ = live_blocks();
}

void CMessageTest::TearDown()
{
  // Disarmed before counting, so no failure still armed from the test is left behind after it.
  AllocationHook::disarm();
  EXPECT_EQ(live_blocks(), live_at_start_) << "blocks leaked by the test";
}

}  // namespace qv_test
