// Support shared by the tests of the C message library:
// - the tests' allocation hook (qv_test/allocation_hook.hpp), which takes
//   the place of rcutils' default allocator for the whole test process (the
//   library and rosidl_runtime_c included);
// - a table of the record types (from the descriptions) with their twelve
//   operations, so that one test covers every type;
// - small owners of records and sequences, and a fixture that checks for
//   leaks after every test.
#ifndef QV_TEST__C_MESSAGES_SUPPORT_HPP_
#define QV_TEST__C_MESSAGES_SUPPORT_HPP_

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "quorvel/action/darov_task.h"
#include "qv_test/allocation_hook.hpp"
#include "qv_test/typed_tests.hpp"

namespace qv_test
{

// The C side of the tests' allocation hook, through which the library and
// rosidl_runtime_c obtain every block in this binary.
inline std::size_t live_blocks() {return static_cast<std::size_t>(AllocationHook::live(Side::c));}

// The allocator's log since its last reset holds exactly one call: of
// `kind`, given `pointer_in` and asking for `size` bytes.
void expect_single_call(CallKind kind, const void * pointer_in, std::size_t size);

// Layout shared by every sequence record.
struct AnySequence
{
  void * data;
  std::size_t size;
  std::size_t capacity;
};

// One of the record types: its sizes, its twelve operations on untyped
// pointers and a way to give a record content.
struct RecordType
{
  const char * name;  // short name, e.g. "Goal"
  const char * sequence_fini_name;  // full name of its __Sequence__fini
  std::size_t size;
  // Allocations made by the member inits of one __init (strings: one each).
  std::size_t init_allocations;
  bool (* init)(void *);
  void (* fini)(void *);
  void * (*create)();
  void (* destroy)(void *);
  bool (* are_equal)(const void *, const void *);
  bool (* copy)(const void *, void *);
  bool (* sequence_init)(AnySequence *, std::size_t);
  void (* sequence_fini)(AnySequence *);
  AnySequence * (*sequence_create)(std::size_t);
  void (* sequence_destroy)(AnySequence *);
  bool (* sequence_are_equal)(const AnySequence *, const AnySequence *);
  bool (* sequence_copy)(const AnySequence *, AnySequence *);
  // Writes content determined by `variant` (>= 1) into every member of an
  // initialised record; distinct variants give unequal records, and larger
  // variants longer strings and more transform elements.
  void (* fill)(void *, int variant);
};

const std::vector<RecordType> & record_types();
const RecordType & record_type(const std::string & name);
void PrintTo(const RecordType & type, std::ostream * out);
std::string type_test_name(const ::testing::TestParamInfo<RecordType> & info);

// Suitably aligned raw storage for one record or sequence record, every
// byte set to `byte`.
class RawStorage
{
public:
  RawStorage(std::size_t size, unsigned char byte);
  void * get() {return storage_.data();}
  const void * get() const {return storage_.data();}
  // True when every byte still holds `byte`.
  bool holds_only(unsigned char byte) const;

private:
  std::size_t size_;
  std::vector<std::max_align_t> storage_;
};

// An initialised record in storage first filled with `storage_byte`,
// with the content of `variant` (0: as init left it). Finalised on scope exit.
class Message
{
public:
  explicit Message(const RecordType & type, int variant = 0, unsigned char storage_byte = 0);
  ~Message();
  Message(const Message &) = delete;
  Message & operator=(const Message &) = delete;

  void * get() {return storage_.get();}
  const void * get() const {return storage_.get();}
  template<class T>
  T & as() {return *static_cast<T *>(get());}

private:
  const RecordType & type_;
  RawStorage storage_;
};

// An initialised sequence of `size` elements; element i gets the content of
// variant first_variant + i (first_variant 0: as init left them).
// Finalised on scope exit.
class Sequence
{
public:
  Sequence(const RecordType & type, std::size_t size, int first_variant = 0);
  ~Sequence();
  Sequence(const Sequence &) = delete;
  Sequence & operator=(const Sequence &) = delete;

  AnySequence * get() {return &sequence_;}
  const AnySequence * get() const {return &sequence_;}
  AnySequence * operator->() {return &sequence_;}
  void * element(std::size_t index) const;

private:
  const RecordType & type_;
  AnySequence sequence_{nullptr, 0, 0};
};

// Address of element `index` of a block of `type` records.
void * element_of(const RecordType & type, void * data, std::size_t index);

// Two pages, the second of which faults on any access: put a pointer to
// guard() into a member that must not be read, and reading it crashes.
class GuardedPages
{
public:
  GuardedPages();
  ~GuardedPages();
  GuardedPages(const GuardedPages &) = delete;
  GuardedPages & operator=(const GuardedPages &) = delete;
  void * guard() const;

private:
  void * pages_;
  std::size_t page_size_;
};

// are_equal refuses a null pointer on either side or both, copy as source
// or destination.
template<class T>
void expect_null_pairs_refused(
  bool (* are_equal)(const T *, const T *), bool (* copy)(const T *, T *), T * valid)
{
  EXPECT_FALSE(are_equal(nullptr, valid));
  EXPECT_FALSE(are_equal(valid, nullptr));
  EXPECT_FALSE(are_equal(nullptr, nullptr));
  EXPECT_FALSE(copy(nullptr, valid));
  EXPECT_FALSE(copy(valid, nullptr));
}

// Checks, in a child process, that `compare` returns false without
// touching memory it must not read (a read of a guard page kills the child).
void expect_unequal_without_reading(const std::function<bool()> & compare);

// Runs attempt(n) for n = 1, 2, ...; the attempt arms the allocator with
// fail_nth_allocating_call(n) before the operation under test and returns
// whether the failure fired. Stops after the first attempt in which it did
// not fire, checks that no attempt leaves a live block behind, and returns
// the number of attempts in which the failure fired.
std::size_t sweep_allocation_failures(const std::function<bool(std::size_t)> & attempt);

// Resets the allocator before each test and checks afterwards that every
// block the test obtained was given back.
class CMessageTest : public ::testing::Test
{
protected:
  void SetUp() override;
  void TearDown() override;

private:
  std::size_t live_at_start_ = 0;
};

class PerType : public CMessageTest, public ::testing::WithParamInterface<RecordType>
{
protected:
  const RecordType & type() const {return GetParam();}
};

}  // namespace qv_test

// Instantiates a PerType suite for every record type.
#define QUORVEL_TEST_FOR_EVERY_TYPE(SUITE) \
  INSTANTIATE_TEST_SUITE_P( \
    EveryType, SUITE, ::testing::ValuesIn(::qv_test::record_types()), \
    ::qv_test::type_test_name)

#endif  // QV_TEST__C_MESSAGES_SUPPORT_HPP_
