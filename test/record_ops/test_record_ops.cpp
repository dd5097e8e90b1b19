// The generic record and block code that every C message type's functions
// wrap, on a synthetic record type (synthetic_record.h): what init leaves
// behind when a member fails, where equality and copy stop, and how a
// block grows, shrinks and rolls back. The per-type tests of the C message
// library check that each type wires its members into this code.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "qv_test/allocation_hook.hpp"
#include "rosidl_runtime_c/string_functions.h"
#include "synthetic_record.h"

namespace qv_test
{
namespace
{

// Every test starts with a clean journal and hook, and leaves no block.
class RecordOps : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Clears the probe counters, the finalised-address journal and any failure chosen by an
    // earlier test, so each test's counts start at zero.
    qv_test_probe_reset();
    // Clears the C allocator's counts and log and disarms any pending failure; blocks already live
    // stay live, which is why their count is recorded next.
    AllocationHook::reset();
    // Baseline for TearDown: any C block a test obtains and does not give back raises the live
    // count above this.
    live_at_start_ = AllocationHook::live(Side::c);
  }
  void TearDown() override
  {
    // Disarms before the leak check so that a failure a test armed but never reached cannot fire
    // in a later test.
    AllocationHook::disarm();
    EXPECT_EQ(AllocationHook::live(Side::c), live_at_start_) << "blocks leaked";
  }

  // Storage for a sample, every byte `byte` (init must not rely on zeros).
  static qv_test_sample filled(unsigned char byte)
  {
    qv_test_sample sample;
    // Every byte, padding included, starts as `byte`, so a member that init does not set keeps
    // that value and the test can see it.
    std::memset(&sample, byte, sizeof(sample));
    return sample;
  }

  static std::string text_of(const qv_test_sample & sample)
  {
    // Built from data and size rather than reading up to a NUL, so it shows exactly the bytes the
    // record holds.
    return std::string(sample.text.data, sample.text.size);
  }

  // The addresses of finalised probes in the order fini was called, so a test can check both which
  // members were finalised and in what order.
  static std::vector<const void *> finalised()
  {
    return std::vector<const void *>(
      qv_test_probes.finalised, qv_test_probes.finalised + qv_test_probes.finis);
  }

  long live_at_start_ = 0;
};

// An initialised sample, in storage first filled with `byte`, holding the
// given values; finalised on scope exit.
class Sample
{
public:
  // The storage is filled with `byte` before init, then each member is assigned; a failing init or
  // assign is reported as a test failure, not thrown.
  Sample(unsigned char byte, int32_t first, const char * text, int32_t second, int32_t number)
  {
    std::memset(&record, byte, sizeof(record));
    EXPECT_TRUE(qv_record_init(&qv_test_sample_type, &record));
    record.first.value = first;
    EXPECT_TRUE(rosidl_runtime_c__String__assign(&record.text, text));
    record.second.value = second;
    record.number = number;
  }
  // Finalises the probes and releases the text's buffer; TearDown's leak check depends on every
  // Sample reaching this.
  ~Sample() {qv_record_fini(&qv_test_sample_type, &record);}
  // A member-wise copy would share one text buffer between two Samples, and both destructors would
  // then finalise it.
  Sample(const Sample &) = delete;
  Sample & operator=(const Sample &) = delete;

  qv_test_sample record;
};

constexpr unsigned char kStale = 0x5A;
// kStale in each of the four bytes: the value an int32_t member holds when init never wrote it.
constexpr int32_t kStaleWord = 0x5A5A5A5A;

TEST_F(RecordOps, InitSetsUpEveryMemberAndFiniReleasesEach)
{
  qv_test_sample sample = filled(kStale);
  ASSERT_TRUE(qv_record_init(&qv_test_sample_type, &sample));
  EXPECT_EQ(sample.first.state, QV_TEST_PROBE_LIVE);
  EXPECT_EQ(sample.second.state, QV_TEST_PROBE_LIVE);
  EXPECT_EQ(text_of(sample), "");
  // Init writes 0x5A5A5A5A over nothing here: plain numeric members keep whatever bytes were in
  // the storage.
  EXPECT_EQ(sample.number, kStaleWord) << "numbers are left as they were";
  EXPECT_EQ(AllocationHook::live(Side::c), live_at_start_ + 1) << "the text's buffer";

  qv_record_fini(&qv_test_sample_type, &sample);
  // Fini finalises the probe members in declaration order, first then second; the text is not a
  // probe and so is not journalled.
  EXPECT_EQ(finalised(), (std::vector<const void *>{&sample.first, &sample.second}));
}

// A failing member: the members before it are finalised (the text's buffer
// released), the failing one and those after it are not touched.
TEST_F(RecordOps, InitFailingOnAMemberReleasesOnlyTheMembersBeforeIt)
{
  {
    SCOPED_TRACE("the first member fails");
    qv_test_probe_reset();
    // Probe inits are counted from 1, so 1 fails the first probe init, which is the record's first
    // member.
    qv_test_probes.failing_init = 1;
    qv_test_sample sample = filled(kStale);
    EXPECT_FALSE(qv_record_init(&qv_test_sample_type, &sample));
    EXPECT_EQ(qv_test_probes.finis, 0u);
    const qv_test_sample untouched = filled(kStale);
    // Nothing was written: every byte of the storage, including the failing member's, still equals
    // the fill.
    EXPECT_EQ(std::memcmp(&sample, &untouched, sizeof(sample)), 0);
  }
  {
    SCOPED_TRACE("the third member fails");
    qv_test_probe_reset();
    // The second probe init is the third member (first, text, second), so first and text are
    // already set up and must be undone.
    qv_test_probes.failing_init = 2;
    qv_test_sample sample = filled(kStale);
    EXPECT_FALSE(qv_record_init(&qv_test_sample_type, &sample));
    EXPECT_EQ(finalised(), (std::vector<const void *>{&sample.first}));
    EXPECT_EQ(sample.second.state, kStaleWord) << "the failing member was finalised";
    EXPECT_EQ(sample.number, kStaleWord);
  }
  {
    SCOPED_TRACE("the text's buffer cannot be had");
    qv_test_probe_reset();
    qv_test_sample sample = filled(kStale);
    // The text's buffer is the first C allocation that init makes, so failing it makes text the
    // member that fails.
    AllocationHook::fail_nth(Side::c, 1);
    EXPECT_FALSE(qv_record_init(&qv_test_sample_type, &sample));
    EXPECT_TRUE(AllocationHook::disarm());
    EXPECT_EQ(finalised(), (std::vector<const void *>{&sample.first}));
    // Only first was initialised before the text failed; second was never reached, so one probe
    // init is counted.
    EXPECT_EQ(qv_test_probes.inits, 1u) << "members after the failed one were initialised";
  }
}

TEST_F(RecordOps, NullRecordsAreRefusedWithoutAnyMemberOperation)
{
  Sample valid(0, 1, "x", 2, 3);
  qv_test_sample & sample = valid.record;
  qv_test_probe_reset();
  // The Sample's own set-up is wiped from the counters and the log, so any member operation or
  // allocator call below comes from a null call.
  AllocationHook::reset();

  EXPECT_FALSE(qv_record_init(&qv_test_sample_type, nullptr));
  qv_record_fini(&qv_test_sample_type, nullptr);
  EXPECT_FALSE(qv_record_are_equal(&qv_test_sample_type, nullptr, &sample));
  EXPECT_FALSE(qv_record_are_equal(&qv_test_sample_type, &sample, nullptr));
  EXPECT_FALSE(qv_record_copy(&qv_test_sample_type, nullptr, &sample));
  EXPECT_FALSE(qv_record_copy(&qv_test_sample_type, &sample, nullptr));
  // The sum is zero only when no null argument reached any probe init, fini, compare or copy.
  EXPECT_EQ(qv_test_probes.inits + qv_test_probes.finis + qv_test_probes.compares +
    qv_test_probes.copies, 0u);
  EXPECT_TRUE(AllocationHook::log().empty());
}

TEST_F(RecordOps, EqualityComparesMemberByMemberAndStopsAtTheFirstDifference)
{
  const Sample a(0, 1, "x", 2, 3);
  qv_test_probe_reset();
  {
    // Filled with 0xFF rather than 0: equal members over different storage bytes must still
    // compare equal, so padding is not compared.
    const Sample b(0xFF, 1, "x", 2, 3);
    EXPECT_TRUE(qv_record_are_equal(&qv_test_sample_type, &a.record, &b.record))
      << "storage bytes compared";
    // Two compares: one per probe member, first and second.
    EXPECT_EQ(qv_test_probes.compares, 2u);
  }

  const struct
  {
    const char * what;
    void (* change)(qv_test_sample &);
    size_t probe_compares;
  } rows[] = {
    {"first", [](qv_test_sample & s) {s.first.value = 9;}, 1},
    {"text", [](qv_test_sample & s) {s.text.data[0] = 'y';}, 1},
    {"second", [](qv_test_sample & s) {s.second.value = 9;}, 2},
    {"number", [](qv_test_sample & s) {s.number = 9;}, 2},
  };
  for (const auto & row : rows) {
    SCOPED_TRACE(row.what);
    Sample b(0, 1, "x", 2, 3);
    row.change(b.record);
    qv_test_probe_reset();
    EXPECT_FALSE(qv_record_are_equal(&qv_test_sample_type, &a.record, &b.record));
    EXPECT_EQ(qv_test_probes.compares, row.probe_compares);
    // The same difference seen from the other side, so the result does not depend on argument
    // order.
    EXPECT_FALSE(qv_record_are_equal(&qv_test_sample_type, &b.record, &a.record));
  }
}

// No rollback and no going on: the members before the failed one are
// copied, the ones after it keep their old values.
TEST_F(RecordOps, FailedCopyKeepsTheMembersCopiedBeforeIt)
{
  Sample from(0, 1, "new", 2, 3);
  Sample to(0, 7, "old", 8, 9);
  qv_test_sample & source = from.record;
  qv_test_sample & destination = to.record;

  qv_test_probe_reset();
  // Counted from 1 over probe copies: first copies, then text copies (not a probe), then second is
  // the second probe copy and fails.
  qv_test_probes.failing_copy = 2;  // the second member of probe type
  EXPECT_FALSE(qv_record_copy(&qv_test_sample_type, &source, &destination));
  EXPECT_EQ(destination.first.value, 1);
  EXPECT_EQ(text_of(destination), "new");
  EXPECT_EQ(destination.second.value, 8);
  // Number follows the failing member, so it keeps the destination's old 9.
  EXPECT_EQ(destination.number, 9);

  qv_test_probe_reset();
  // The failure left the destination usable: a later copy completes and makes it equal to the
  // source.
  EXPECT_TRUE(qv_record_copy(&qv_test_sample_type, &source, &destination));
  EXPECT_TRUE(qv_record_are_equal(&qv_test_sample_type, &source, &destination));
}

TEST_F(RecordOps, CreateZeroesTheRecordBeforeInitAndReleasesItWhenInitFails)
{
  void * created = qv_record_create(&qv_test_sample_ops);
  ASSERT_NE(created, nullptr);
  // The hook fills fresh C blocks with kFreshByte, so a 0 here shows create cleared the block
  // before init.
  EXPECT_EQ(static_cast<qv_test_sample *>(created)->number, 0) << "fresh bytes left in";
  qv_record_destroy(&qv_test_sample_ops, created);
  // Destroy finalises both probe members before releasing the block.
  EXPECT_EQ(qv_test_probes.finis, 2u);

  qv_test_probe_reset();
  // The record's own block is create's first allocation, so failing it leaves nothing to
  // initialise.
  AllocationHook::fail_nth(Side::c, 1);
  EXPECT_EQ(qv_record_create(&qv_test_sample_ops), nullptr);
  EXPECT_TRUE(AllocationHook::disarm());
  EXPECT_EQ(qv_test_probes.inits, 0u) << "init ran on no memory";

  // Reset at the start of this part, so this fails the second probe; create must finalise the
  // first and give back the block it obtained.
  qv_test_probes.failing_init = 2;
  EXPECT_EQ(qv_record_create(&qv_test_sample_ops), nullptr);
  // TearDown checks that the record's block went back.
}

// Blocks of elements: the three members every sequence has.
class BlockOps : public RecordOps
{
protected:
  // A block of `size` initialised probes with values 1, 2, ...
  static qv_block probes(size_t size)
  {
    qv_block block{nullptr, 0, 0};
    EXPECT_TRUE(qv_block_init(&qv_test_probe_ops, &block, size));
    for (size_t i = 0; i < size; ++i) {
      // Values start at 1 so no element holds 0, the value left in zeroed storage.
      probe(block, i).value = static_cast<int32_t>(i + 1);
    }
    return block;
  }
  static qv_test_probe & probe(const qv_block & block, size_t index)
  {
    // Indexes from data without a size check; tests reach spare elements up to the capacity
    // through it.
    return static_cast<qv_test_probe *>(block.data)[index];
  }
  static void release(qv_block & block)
  {
    // Failed operations can leave a block with no data, which has nothing to release.
    if (block.data != nullptr) {
      qv_block_release(&qv_test_probe_ops, &block);
    }
  }
};

TEST_F(BlockOps, EmptyInitAllocatesNothing)
{
  // Non-null junk with size and capacity 5: init must overwrite it without reading or releasing
  // it, as the empty log confirms.
  qv_block block{reinterpret_cast<void *>(1), 5, 5};
  ASSERT_TRUE(qv_block_init(&qv_test_probe_ops, &block, 0));
  EXPECT_EQ(block.data, nullptr);
  EXPECT_EQ(block.size, 0u);
  EXPECT_EQ(block.capacity, 0u);
  EXPECT_TRUE(AllocationHook::log().empty());
}

TEST_F(BlockOps, InitFailingOnAnElementReleasesTheInitialisedOnesInReverse)
{
  qv_block block{nullptr, 0, 0};
  // Elements 0 and 1 initialise, element 2 fails, element 3 is never reached.
  qv_test_probes.failing_init = 3;
  EXPECT_FALSE(qv_block_init(&qv_test_probe_ops, &block, 4));
  // On failure the block fields are left as they were (null), and the block obtained is given
  // back, which TearDown checks.
  EXPECT_EQ(block.data, nullptr) << "the block was changed";
  ASSERT_EQ(qv_test_probes.finis, 2u);
  // Descending addresses: element 1, then element 0.
  EXPECT_EQ(static_cast<const char *>(qv_test_probes.finalised[0]) -
    static_cast<const char *>(qv_test_probes.finalised[1]),
    static_cast<std::ptrdiff_t>(sizeof(qv_test_probe)));

  qv_test_probe_reset();
  // The element array is init's first allocation; failing it means no element init runs.
  AllocationHook::fail_nth(Side::c, 1);
  EXPECT_FALSE(qv_block_init(&qv_test_probe_ops, &block, 4));
  EXPECT_TRUE(AllocationHook::disarm());
  EXPECT_EQ(block.data, nullptr);
  EXPECT_EQ(qv_test_probes.inits, 0u);
}

TEST_F(BlockOps, CopyIntoAShorterDestinationGrowsItToExactlyTheSourceSize)
{
  qv_block source = probes(3);
  qv_block destination = probes(1);
  // 40 differs from the source's 1, so the copy must overwrite element 0 rather than keep it.
  probe(destination, 0).value = 40;
  AllocationHook::reset();
  qv_test_probe_reset();

  ASSERT_TRUE(qv_block_copy(&qv_test_probe_ops, &source, &destination));
  EXPECT_EQ(destination.size, 3u);
  EXPECT_EQ(destination.capacity, 3u);
  // Element 0 was already initialised; only elements 1 and 2, added by the growth, need init.
  EXPECT_EQ(qv_test_probes.inits, 2u) << "only the added elements are initialised";
  EXPECT_EQ(qv_test_probes.finis, 0u);
  EXPECT_TRUE(qv_block_are_equal(&qv_test_probe_ops, &source, &destination));
  ASSERT_EQ(AllocationHook::log().size(), 1u);
  EXPECT_EQ(AllocationHook::log()[0].kind, CallKind::reallocate);
  // One reallocate to exactly 3 elements: capacity equals size after growth, with no extra room.
  EXPECT_EQ(AllocationHook::log()[0].size, 3 * sizeof(qv_test_probe));
  // The hook always moves a reallocated block: the copy must use the new one.
  EXPECT_EQ(destination.data, AllocationHook::log()[0].pointer_out);

  release(source);
  release(destination);
}

TEST_F(BlockOps, CopyIntoALongerDestinationKeepsItsBlockAndSpareElements)
{
  qv_block source = probes(2);
  qv_block destination = probes(4);
  // Kept to show that shrinking reuses the same block instead of reallocating.
  void * const data = destination.data;
  AllocationHook::reset();
  qv_test_probe_reset();

  ASSERT_TRUE(qv_block_copy(&qv_test_probe_ops, &source, &destination));
  EXPECT_EQ(destination.data, data);
  EXPECT_EQ(destination.size, 2u);
  EXPECT_EQ(destination.capacity, 4u);
  EXPECT_TRUE(AllocationHook::log().empty());
  // Elements 2 and 3 stay initialised as spares beyond the size, so they are finalised only on
  // release.
  EXPECT_EQ(qv_test_probes.finis, 0u) << "spare elements stay initialised";
  EXPECT_TRUE(qv_block_are_equal(&qv_test_probe_ops, &source, &destination));

  qv_test_probe_reset();
  release(destination);
  // Four finis: release works on capacity (4), not size (2).
  EXPECT_EQ(qv_test_probes.finis, 4u) << "release finalises up to the capacity";
  release(source);
}

TEST_F(BlockOps, GrowthWithoutMemoryLeavesTheDestinationAsItWas)
{
  qv_block source = probes(3);
  qv_block destination = probes(1);
  // A snapshot of the fields, to show the failed reallocate changed none of them.
  const qv_block before = destination;
  AllocationHook::fail_nth(Side::c, 1);
  EXPECT_FALSE(qv_block_copy(&qv_test_probe_ops, &source, &destination));
  EXPECT_TRUE(AllocationHook::disarm());
  EXPECT_EQ(destination.data, before.data);
  EXPECT_EQ(destination.size, before.size);
  EXPECT_EQ(destination.capacity, before.capacity);
  // The old element keeps its value from probes(), so nothing was copied before growth failed.
  EXPECT_EQ(probe(destination, 0).value, 1);
  release(source);
  release(destination);
}

// An added element that fails: the ones added before it are finalised, the
// old elements are kept in the (moved) block, and the capacity stays.
TEST_F(BlockOps, GrowthWithAFailingElementKeepsTheOldElements)
{
  qv_block source = probes(3);
  qv_block destination = probes(1);
  probe(destination, 0).value = 40;
  qv_test_probe_reset();
  // During growth, element 1 initialises and element 2 fails.
  qv_test_probes.failing_init = 2;
  EXPECT_FALSE(qv_block_copy(&qv_test_probe_ops, &source, &destination));
  EXPECT_EQ(destination.size, 1u);
  // Size and capacity stay at 1 even though the block was reallocated to three elements; the extra
  // space is not counted.
  EXPECT_EQ(destination.capacity, 1u);
  ASSERT_NE(destination.data, nullptr);
  // The old element survives the move with its value.
  EXPECT_EQ(probe(destination, 0).value, 40);
  // Only the element added before the failure is finalised, at its address in the moved block.
  EXPECT_EQ(finalised(), (std::vector<const void *>{&probe(destination, 1)}));

  // Still a destination that can be copied into.
  qv_test_probe_reset();
  EXPECT_TRUE(qv_block_copy(&qv_test_probe_ops, &source, &destination));
  EXPECT_TRUE(qv_block_are_equal(&qv_test_probe_ops, &source, &destination));
  release(source);
  release(destination);
}

// With no old elements the new block goes back: a block without capacity
// must hold no data.
TEST_F(BlockOps, GrowthOfAnEmptyDestinationWithAFailingElementLeavesItEmpty)
{
  qv_block source = probes(2);
  qv_block destination{nullptr, 0, 0};
  qv_test_probe_reset();
  // The first added element fails, so the new block holds nothing initialised and goes back.
  qv_test_probes.failing_init = 1;
  EXPECT_FALSE(qv_block_copy(&qv_test_probe_ops, &source, &destination));
  EXPECT_EQ(destination.data, nullptr);
  EXPECT_EQ(destination.size, 0u);
  EXPECT_EQ(destination.capacity, 0u);
  release(source);
}

TEST_F(BlockOps, ASizeWhoseBytesOverflowIsRefusedWithoutAllocating)
{
  qv_test_probe one{1, QV_TEST_PROBE_LIVE};
  // size * sizeof(qv_test_probe) exceeds SIZE_MAX, so the byte count would wrap; data points at a
  // single probe.
  const qv_block source{&one, SIZE_MAX / sizeof(qv_test_probe) + 1, 1};
  qv_block destination{nullptr, 0, 0};
  EXPECT_FALSE(qv_block_copy(&qv_test_probe_ops, &source, &destination));
  // The size check comes before any allocation, so the allocator is never called.
  EXPECT_EQ(AllocationHook::allocating_calls(), 0u);
  EXPECT_EQ(destination.data, nullptr);
  EXPECT_EQ(destination.size, 0u);
}

TEST_F(BlockOps, EqualityComparesSizesBeforeElements)
{
  qv_block two = probes(2);
  qv_block three = probes(3);
  qv_test_probe_reset();
  EXPECT_FALSE(qv_block_are_equal(&qv_test_probe_ops, &two, &three));
  EXPECT_FALSE(qv_block_are_equal(&qv_test_probe_ops, &three, &two));
  // Sizes differ, so neither call reaches an element compare.
  EXPECT_EQ(qv_test_probes.compares, 0u);
  // Capacity stays 3, so element 2 becomes a spare that release still finalises.
  three.size = 2;  // a spare element is not compared
  probe(three, 2).value = 99;
  EXPECT_TRUE(qv_block_are_equal(&qv_test_probe_ops, &two, &three));
  probe(three, 1).value = 99;
  // Element 1 is within the size and differs, so the blocks are unequal.
  EXPECT_FALSE(qv_block_are_equal(&qv_test_probe_ops, &two, &three));
  release(two);
  release(three);
}

// Blocks of records: each element's own blocks (here its text) are
// released with it, also on the paths that fail.
TEST_F(BlockOps, RecordElementsReleaseTheirOwnBlocksOnEveryPath)
{
  // Fails the first, then the second, ... allocating call of the copy until n exceeds the calls
  // the copy makes.
  for (size_t n = 1; ; ++n) {
    SCOPED_TRACE("allocating call " + std::to_string(n) + " fails");
    // Taken before the blocks are built, so the check at the end covers set-up, copy and release
    // together.
    const long live = AllocationHook::live(Side::c);
    qv_block source{nullptr, 0, 0};
    qv_block destination{nullptr, 0, 0};
    ASSERT_TRUE(qv_block_init(&qv_test_sample_ops, &source, 3));
    ASSERT_TRUE(qv_block_init(&qv_test_sample_ops, &destination, 1));
    for (size_t i = 0; i < 3; ++i) {
      auto & element = static_cast<qv_test_sample *>(source.data)[i];
      ASSERT_TRUE(rosidl_runtime_c__String__assign(&element.text, "text"));
      element.number = static_cast<int32_t>(i);
    }
    // Armed after the set-up, so the countdown counts only calls made by the copy.
    AllocationHook::fail_nth(Side::c, n);
    const bool copied = qv_block_copy(&qv_test_sample_ops, &source, &destination);
    const bool failed = AllocationHook::disarm();
    // The copy reports failure exactly when the chosen call was the one that failed.
    EXPECT_NE(copied, failed);
    if (copied) {
      EXPECT_TRUE(qv_block_are_equal(&qv_test_sample_ops, &source, &destination));
    }
    qv_block_release(&qv_test_sample_ops, &source);
    // A failed copy may leave the destination with no data, which has nothing to release.
    if (destination.data != nullptr) {
      qv_block_release(&qv_test_sample_ops, &destination);
    }
    EXPECT_EQ(AllocationHook::live(Side::c), live);
    // No failure fired: the copy made fewer than n allocating calls, so every failing call has
    // been tried.
    if (!failed) {
      break;
    }
  }
}

}  // namespace
}  // namespace qv_test
