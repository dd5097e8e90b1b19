// The six operations on sequences: empty and sized init, create and
// destroy, exact growth and shrinking on copy, and equality.
#include <csignal>
#include <cstring>
#include <string>

#include "test_support.hpp"

namespace qv_test
{
namespace
{

// Runs once per record type; CMessageTest resets the allocation hook before each test and checks
// afterwards that the count of live blocks is back where it started.
class CMessageSequences : public PerType
{
protected:
  void expect_fields(const AnySequence & sequence, const void * data, std::size_t size,
    std::size_t capacity)
  {
    // Compares the pointer itself, not the bytes it points to.
    EXPECT_EQ(sequence.data, data);
    EXPECT_EQ(sequence.size, size);
    EXPECT_EQ(sequence.capacity, capacity);
  }

  // Element `index` of `sequence` is equal to a record of `variant`
  // (0: freshly initialised on zero-filled storage).
  void expect_element(const AnySequence & sequence, std::size_t index, int variant)
  {
    // Variant 0 only initialises the record, and it is finalised on scope exit, so building it
    // inside an allocation test leaves the balance unchanged.
    Message expected(type(), variant);
    // element_of adds index * type().size to data, so index must be below the sequence's capacity.
    EXPECT_TRUE(type().are_equal(element_of(type(), sequence.data, index), expected.get()))
      << "element " << index << " is not variant " << variant;
  }

  // Both ways round.
  void expect_equal(const AnySequence & lhs, const AnySequence & rhs, bool equal)
  {
    // Checking both orders catches a comparison that looks only at one side, for instance by
    // looping over lhs->size alone.
    EXPECT_EQ(type().sequence_are_equal(&lhs, &rhs), equal);
    EXPECT_EQ(type().sequence_are_equal(&rhs, &lhs), equal);
  }
};
// Test names take the type's short name through type_test_name.
QUORVEL_TEST_FOR_EVERY_TYPE(CMessageSequences);

TEST_P(CMessageSequences, RefuseNullArgumentsWithoutTouchingAnything)
{
  Sequence sequence(type(), 2, 1);
  // A copy of the three fields, taken before any null call, for comparison afterwards.
  const AnySequence before = *sequence.get();
  // Clears the log so that only calls made on the null paths are checked below.
  AllocationHook::reset();

  EXPECT_FALSE(type().sequence_init(nullptr, 0));
  EXPECT_FALSE(type().sequence_init(nullptr, 3));
  type().sequence_fini(nullptr);
  // The two-element sequence serves as the valid side of each null pair.
  expect_null_pairs_refused(type().sequence_are_equal, type().sequence_copy, sequence.get());
  EXPECT_TRUE(AllocationHook::log().empty()) << "allocator used on a null path";
  expect_fields(*sequence.get(), before.data, before.size, before.capacity);
  expect_element(*sequence.get(), 0, 1);
  expect_element(*sequence.get(), 1, 2);

  // A second reset, because destroy(nullptr) is expected to reach the deallocator once with a null
  // pointer and size 0.
  AllocationHook::reset();

  type().sequence_destroy(nullptr);
  expect_single_call(CallKind::deallocate, nullptr, 0);
}

TEST_P(CMessageSequences, EmptyInitAllocatesNothingAndFiniFreesNothing)
{
  // Every byte starts as kFreshByte, so any field that init fails to write would keep that
  // pattern.
  RawStorage storage(sizeof(AnySequence), kFreshByte);
  auto * sequence = static_cast<AnySequence *>(storage.get());
  ASSERT_TRUE(type().sequence_init(sequence, 0));
  expect_fields(*sequence, nullptr, 0, 0);
  type().sequence_fini(sequence);
  // A second fini on an already emptied record must keep null, 0, 0 and call no allocator.
  type().sequence_fini(sequence);
  expect_fields(*sequence, nullptr, 0, 0);
  EXPECT_TRUE(AllocationHook::log().empty());
}

TEST_P(CMessageSequences, EmptyCreateGivesARecordWithoutBlock)
{
  AnySequence * sequence = type().sequence_create(0);
  ASSERT_NE(sequence, nullptr);
  expect_fields(*sequence, nullptr, 0, 0);
  // Only the record of sizeof(AnySequence) bytes is allocated; a size of 0 gets no data block.
  expect_single_call(CallKind::allocate, nullptr, sizeof(AnySequence));

  AllocationHook::reset();
  type().sequence_destroy(sequence);
  // A single deallocate of the record, since there is no data block to free.
  expect_single_call(CallKind::deallocate, sequence, 0);
}

TEST_P(CMessageSequences, SizedInitTakesOneZeroFilledBlockOfInitialisedElements)
{
  // Taken before init so that fini can be checked to return every block.
  const std::size_t live_before = live_blocks();
  RawStorage storage(sizeof(AnySequence), kFreshByte);
  auto * sequence = static_cast<AnySequence *>(storage.get());
  ASSERT_TRUE(type().sequence_init(sequence, 3));
  ASSERT_FALSE(AllocationHook::log().empty());
  // The data block is the first call; any string allocations of the element inits come after it.
  const AllocatorCall block = AllocationHook::log()[0];
  EXPECT_EQ(block.kind, CallKind::zero_allocate);
  EXPECT_EQ(block.size, 3 * type().size);
  EXPECT_EQ(AllocationHook::calls(CallKind::zero_allocate), 1u);
  // With two strings per record, three elements give 1 + 3 * 2 = 7 allocating calls.
  EXPECT_EQ(AllocationHook::allocating_calls(), 1 + 3 * type().init_allocations);
  // The block's address must be exactly what the zero_allocate call returned.
  expect_fields(*sequence, block.pointer_out, 3, 3);
  for (std::size_t i = 0; i < 3; ++i) {
    // The block is zero-filled and then initialised element by element, so each element must equal
    // a freshly initialised record.
    expect_element(*sequence, i, 0);
  }

  type().sequence_fini(sequence);
  expect_fields(*sequence, nullptr, 0, 0);
  EXPECT_EQ(live_blocks(), live_before);
  type().sequence_fini(sequence);
  expect_fields(*sequence, nullptr, 0, 0);
}

TEST_P(CMessageSequences, SizedCreateAndDestroyKeepNothing)
{
  AnySequence * sequence = type().sequence_create(3);
  ASSERT_NE(sequence, nullptr);
  // The record comes first and the data block second; destroy is left to the fixture's leak check
  // to verify.
  ASSERT_GE(AllocationHook::log().size(), 2u);
  EXPECT_EQ(AllocationHook::log()[0].kind, CallKind::allocate);
  EXPECT_EQ(AllocationHook::log()[0].pointer_out, sequence);
  EXPECT_EQ(AllocationHook::log()[1].kind, CallKind::zero_allocate);
  EXPECT_EQ(sequence->size, 3u);
  EXPECT_EQ(sequence->capacity, 3u);
  type().sequence_destroy(sequence);
}

TEST_P(CMessageSequences, CopyGrowsTheDestinationToExactlyTheSourceSize)
{
  // Destinations: without a block; one element; one element and a spare.
  struct Prior
  {
    std::size_t size;
    std::size_t capacity;
  };
  for (Prior prior : {Prior{0, 0}, Prior{1, 1}, Prior{1, 2}}) {
    SCOPED_TRACE("destination size " + std::to_string(prior.size) + ", capacity " +
      std::to_string(prior.capacity));
    // Source elements have variants 1, 2 and 3.
    Sequence source(type(), 3, 1);
    Sequence destination(type(), prior.capacity, 7);
    // Copying this shorter sequence sets the destination's size to prior.size but keeps its block,
    // which gives the three size and capacity combinations.
    Sequence shorter(type(), prior.size);
    ASSERT_TRUE(type().sequence_copy(shorter.get(), destination.get()));
    const void * old_block = destination->data;

    AllocationHook::reset();
    // Every prior capacity is below 3, so the copy has to grow the block.
    ASSERT_TRUE(type().sequence_copy(source.get(), destination.get()));
    ASSERT_FALSE(AllocationHook::log().empty());
    const AllocatorCall growth = AllocationHook::log()[0];
    EXPECT_EQ(growth.kind, CallKind::reallocate);
    EXPECT_EQ(growth.pointer_in, old_block);
    // Exactly three elements' worth of bytes, not a rounded-up capacity.
    EXPECT_EQ(growth.size, 3 * type().size);
    EXPECT_EQ(AllocationHook::calls(CallKind::zero_allocate), 0u);
    // Later calls, such as string copies into the elements, must not take the grown block as input
    // again.
    for (const AllocatorCall & call : AllocationHook::log()) {
      if (&call != &growth) {
        EXPECT_NE(call.pointer_in, growth.pointer_out) << "block reallocated twice";
      }
    }
    // Capacity is now 3, equal to size.
    expect_fields(*destination.get(), growth.pointer_out, 3, 3);
    expect_equal(*source.get(), *destination.get(), true);
  }
}

TEST_P(CMessageSequences, CopyOfAShorterSourceKeepsCapacityAndSpares)
{
  Sequence source(type(), 2, 1);
  // Measured after the source exists, so finalising the destination must bring the count back to
  // this value.
  const std::size_t live_with_source = live_blocks();
  // Elements with variants 11 to 15.
  Sequence destination(type(), 5, 11);
  const void * block = destination->data;

  AllocationHook::reset();
  ASSERT_TRUE(type().sequence_copy(source.get(), destination.get()));
  EXPECT_EQ(AllocationHook::calls(CallKind::zero_allocate), 0u);
  EXPECT_EQ(AllocationHook::calls(CallKind::allocate), 0u);
  for (const AllocatorCall & call : AllocationHook::log()) {
    // No allocator call may take the block as input, so it is neither reallocated nor freed.
    EXPECT_NE(call.pointer_in, block) << "the block was reallocated or freed";
  }
  expect_fields(*destination.get(), block, 2, 5);
  expect_equal(*source.get(), *destination.get(), true);
  for (std::size_t i = 2; i < 5; ++i) {
    // The spares keep their old content: element 2 stays variant 13, element 4 variant 15.
    expect_element(*destination.get(), i, 11 + static_cast<int>(i));
  }

  // The spares are finalised with the rest: nothing of theirs stays.
  type().sequence_fini(destination.get());
  // The destination is finalised here and again by its destructor, so a second fini must be
  // harmless.
  expect_fields(*destination.get(), nullptr, 0, 0);
  EXPECT_EQ(live_blocks(), live_with_source);
}

TEST_P(CMessageSequences, CopyingTwiceGivesTheSameResult)
{
  Sequence source(type(), 3, 1);
  Sequence destination(type(), 0);
  ASSERT_TRUE(type().sequence_copy(source.get(), destination.get()));
  ASSERT_TRUE(type().sequence_copy(source.get(), destination.get()));
  // The data pointer is compared with itself, so only size and capacity are really checked.
  expect_fields(*destination.get(), destination->data, 3, 3);
  expect_equal(*source.get(), *destination.get(), true);
}

TEST_P(CMessageSequences, EqualityIgnoresCapacityAndSpares)
{
  Sequence with_spares(type(), 5, 11);
  Sequence plain(type(), 2, 1);
  // with_spares becomes size 2 and capacity 5, with the same content as plain.
  ASSERT_TRUE(type().sequence_copy(plain.get(), with_spares.get()));
  ASSERT_EQ(with_spares->capacity, 5u);
  expect_equal(*with_spares.get(), *plain.get(), true);

  // Size 0 with a block equals size 0 without one.
  Sequence empty(type(), 0);
  Sequence emptied(type(), 3, 1);
  // Copying an empty sequence sets size to 0 but keeps the block, hence the non-null data.
  ASSERT_TRUE(type().sequence_copy(empty.get(), emptied.get()));
  ASSERT_NE(emptied->data, nullptr);
  expect_equal(*empty.get(), *emptied.get(), true);
}

TEST_P(CMessageSequences, DifferentLastElementOrSizeMakesUnequal)
{
  Sequence lhs(type(), 3, 1);
  Sequence rhs(type(), 3, 1);
  expect_equal(*lhs.get(), *rhs.get(), true);
  // Only the last element changes, so a comparison that skips the end would still report equal.
  type().fill(rhs.element(2), 9);
  expect_equal(*lhs.get(), *rhs.get(), false);

  Sequence longer(type(), 4, 1);
  Sequence prefix(type(), 3, 1);
  // longer's first three elements match prefix, so only the size differs.
  expect_equal(*longer.get(), *prefix.get(), false);
}

// gtest runs suites whose names end in DeathTest before the others; this one keeps all helpers of
// the base fixture.
class CMessageSequencesDeathTest : public CMessageSequences {};
QUORVEL_TEST_FOR_EVERY_TYPE(CMessageSequencesDeathTest);

TEST_P(CMessageSequencesDeathTest, SizesAreComparedBeforeAnyElement)
{
  // Both blocks lie in a guard page: reading any element kills the child.
  const RecordType & t = type();
  expect_unequal_without_reading([&t] {
      auto * pages = new GuardedPages;  // the child ends right after
      // Both data pointers point into the guard page; with sizes 1 and 2 the only safe answer is
      // unequal without touching any element.
      AnySequence one{pages->guard(), 1, 1};
      AnySequence two{pages->guard(), 2, 2};
      return t.sequence_are_equal(&one, &two) || t.sequence_are_equal(&two, &one);
    });
}

TEST_P(CMessageSequencesDeathTest, ComparisonStopsAtTheFirstUnequalElement)
{
  // Two-element sequences whose second elements lie in a guard page.
  const RecordType & t = type();
  // Built inside the child and run only there by the death-test macros.
  const auto compare = [&t](int second_variant) {
      // Runs in the child, which ends right after: nothing is finalised.
      auto * lhs_pages = new GuardedPages;
      auto * rhs_pages = new GuardedPages;
      auto * first = new Message(t, 1);
      auto * second = new Message(t, second_variant);
      // Element 0 ends exactly at the guard page, so element 1 lies at guard() and reading it
      // faults.
      void * lhs_first = static_cast<char *>(lhs_pages->guard()) - t.size;
      void * rhs_first = static_cast<char *>(rhs_pages->guard()) - t.size;
      // A byte copy: the element shares its string buffers with the Message, which is never freed,
      // so those pointers stay valid in the child.
      std::memcpy(lhs_first, first->get(), t.size);
      std::memcpy(rhs_first, second->get(), t.size);
      AnySequence lhs{lhs_first, 2, 2};
      AnySequence rhs{rhs_first, 2, 2};
      return t.sequence_are_equal(&lhs, &rhs) || t.sequence_are_equal(&rhs, &lhs);
    };
  // Variants 1 and 2 differ in their first elements, so the comparison must stop before element 1.
  expect_unequal_without_reading([&compare] {return compare(2);});
  // Control: with equal first elements the second ones are read.
  EXPECT_EXIT(compare(1), ::testing::KilledBySignal(SIGSEGV), "");
}

// Specific types.
class CMessageSequenceTypes : public CMessageTest {};

TEST_F(CMessageSequenceTypes, SizedInitGivesEmptyGoalsAndZeroResults)
{
  // Calls the typed functions directly rather than going through the record table.
  quorvel__action__DarovTask_Goal__Sequence goals;
  ASSERT_TRUE(quorvel__action__DarovTask_Goal__Sequence__init(&goals, 3));
  // The loop bound is the size set by init, 3 here.
  for (std::size_t i = 0; i < goals.size; ++i) {
    EXPECT_STREQ(goals.data[i].uuid.data, "");
    EXPECT_STREQ(goals.data[i].toilet_status.data, "");
    EXPECT_EQ(goals.data[i].arm2world_transform.size, 0u);
  }
  // Finalised explicitly, since the fixture counts any block left live as a leak.
  quorvel__action__DarovTask_Goal__Sequence__fini(&goals);

  quorvel__action__DarovTask_Result__Sequence results;
  ASSERT_TRUE(quorvel__action__DarovTask_Result__Sequence__init(&results, 3));
  for (std::size_t i = 0; i < results.size; ++i) {
    EXPECT_EQ(results.data[i].status, 0);
    EXPECT_STREQ(results.data[i].errmsg.data, "");
  }
  quorvel__action__DarovTask_Result__Sequence__fini(&results);
}

}  // namespace
}  // namespace qv_test
