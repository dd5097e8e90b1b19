// Every operation that allocates, with each of its allocations failing in
// turn: it reports the failure, keeps what it promises to keep and leaks
// nothing (sweep_allocation_failures checks the live blocks after each run).
#include <string>

#include "test_support.hpp"

namespace qv_test
{
namespace
{

class CMessageAllocationFailure : public PerType
{
protected:
  // Arms the n-th allocating call, runs `operation` and reports whether
  // the failure fired; the operation must have failed exactly then.
  template<class Operation>
  bool run_failing(std::size_t n, Operation operation)
  {
    AllocationHook::fail_nth(Side::c, n);
    const bool succeeded = operation();
    const bool fired = AllocationHook::disarm();
    EXPECT_EQ(succeeded, !fired) << "the result does not match the allocator's failure";
    return fired;
  }

  bool element_is(const AnySequence & sequence, std::size_t index, int variant)
  {
    Message expected(type(), variant);
    return type().are_equal(element_of(type(), sequence.data, index), expected.get());
  }
};
QUORVEL_TEST_FOR_EVERY_TYPE(CMessageAllocationFailure);

TEST_P(CMessageAllocationFailure, CreateReturnsNull)
{
  const std::size_t failures = sweep_allocation_failures([this](std::size_t n) {
      void * created = nullptr;
      const bool fired = run_failing(n, [&] {return (created = type().create()) != nullptr;});
      type().destroy(created);
      return fired;
    });
  EXPECT_EQ(failures, 1 + type().init_allocations);
}

TEST_P(CMessageAllocationFailure, InitReleasesWhatItInitialisedWhateverTheStorageHeld)
{
  // On storage that is not zero-filled the members after the failed one
  // hold garbage; finalising them would free garbage pointers, which the
  // allocator reports, or make rosidl_runtime_c exit.
  for (unsigned char byte : {static_cast<unsigned char>(0x00), kFreshByte,
      static_cast<unsigned char>(0xFF)})
  {
    SCOPED_TRACE("storage filled with " + std::to_string(byte));
    const std::size_t failures = sweep_allocation_failures([this, byte](std::size_t n) {
        RawStorage storage(type().size, byte);
        const bool fired = run_failing(n, [&] {return type().init(storage.get());});
        // A failed init holds nothing (the sweep sees no live block) and
        // leaves storage that can be initialised anew.
        if (fired) {
          EXPECT_TRUE(type().init(storage.get()));
        }
        type().fini(storage.get());
        return fired;
      });
    EXPECT_EQ(failures, type().init_allocations);
  }
}

TEST_P(CMessageAllocationFailure, CopyLeavesADestinationThatCanBeCopiedInto)
{
  // Destinations: fresh; with shorter content than the source; with longer.
  for (int prior : {0, 1, 6}) {
    SCOPED_TRACE("destination variant " + std::to_string(prior));
    sweep_allocation_failures([this, prior](std::size_t n) {
        Message source(type(), 3);
        Message destination(type(), prior);
        const bool fired = run_failing(n, [&] {
              return type().copy(source.get(), destination.get());
            });
        if (fired) {
          EXPECT_TRUE(type().copy(source.get(), destination.get()));
          EXPECT_TRUE(type().are_equal(source.get(), destination.get()));
        }
        return fired;
      });
  }
}

TEST_P(CMessageAllocationFailure, SequenceInitLeavesTheRecordUntouched)
{
  const std::size_t failures = sweep_allocation_failures([this](std::size_t n) {
      RawStorage storage(sizeof(AnySequence), kFreshByte);
      auto * sequence = static_cast<AnySequence *>(storage.get());
      const bool fired = run_failing(n, [&] {return type().sequence_init(sequence, 3);});
      if (fired) {
        EXPECT_TRUE(storage.holds_only(kFreshByte)) << "the record was written";
      } else {
        type().sequence_fini(sequence);
      }
      return fired;
    });
  EXPECT_EQ(failures, 1 + 3 * type().init_allocations);
}

TEST_P(CMessageAllocationFailure, SequenceCreateReturnsNull)
{
  const std::size_t failures = sweep_allocation_failures([this](std::size_t n) {
      AnySequence * created = nullptr;
      const bool fired = run_failing(n, [&] {
            return (created = type().sequence_create(3)) != nullptr;
          });
      type().sequence_destroy(created);
      return fired;
    });
  EXPECT_EQ(failures, 2 + 3 * type().init_allocations);
}

TEST_P(CMessageAllocationFailure, SequenceCopyKeepsWhatItPromises)
{
  // A copy of three elements into a destination that must grow. Its
  // allocating calls come in three phases: the reallocation of the block,
  // the init of each added element, then the element copies.
  struct Prior
  {
    std::size_t size;
    std::size_t capacity;
  };
  constexpr std::size_t kSourceSize = 3;
  constexpr int kOldVariant = 7;
  for (Prior prior : {Prior{0, 0}, Prior{1, 1}, Prior{1, 2}}) {
    SCOPED_TRACE("destination size " + std::to_string(prior.size) + ", capacity " +
      std::to_string(prior.capacity));
    const std::size_t growth_calls =
      1 + (kSourceSize - prior.capacity) * type().init_allocations;

    sweep_allocation_failures([&](std::size_t n) {
        Sequence source(type(), kSourceSize, 1);
        // Element i holds variant kOldVariant + i, spares included.
        Sequence destination(type(), prior.capacity, kOldVariant);
        {
          Sequence prefix(type(), prior.size, kOldVariant);
          EXPECT_TRUE(type().sequence_copy(prefix.get(), destination.get()));
        }
        const AnySequence before = *destination.get();
        const bool fired = run_failing(n, [&] {
              return type().sequence_copy(source.get(), destination.get());
            });
        if (!fired) {
          return false;
        }
        const AnySequence & after = *destination.get();
        EXPECT_EQ(after.data == nullptr, after.capacity == 0) << "block and capacity disagree";
        EXPECT_LE(after.size, after.capacity);
        if (n == 1) {
          SCOPED_TRACE("the block could not grow: nothing changes");
          EXPECT_EQ(after.data, before.data);
          EXPECT_EQ(after.size, before.size);
          EXPECT_EQ(after.capacity, before.capacity);
        } else if (n <= growth_calls) {
          SCOPED_TRACE("an added element failed to initialise: old size and capacity");
          EXPECT_EQ(after.size, before.size);
          EXPECT_EQ(after.capacity, before.capacity);
          if (before.capacity == 0) {
            // Nothing to keep: a block without capacity would break the
            // record's invariant, so there is no block at all.
            EXPECT_EQ(after.data, nullptr);
          } else {
            EXPECT_NE(after.data, nullptr);
          }
        } else {
          SCOPED_TRACE("an element failed to copy");
          EXPECT_EQ(after.size, kSourceSize);
          EXPECT_EQ(after.capacity, kSourceSize);
          std::size_t failed = 0;
          while (failed < kSourceSize &&
            type().are_equal(source.element(failed), element_of(type(), after.data, failed)))
          {
            ++failed;
          }
          EXPECT_LT(failed, kSourceSize) << "every element was copied";
          for (std::size_t i = failed + 1; i < kSourceSize; ++i) {
            // Later elements keep their content: the old one, or for an
            // added element what its init gave it on zero-filled memory
            // (reallocate hands out pattern-filled bytes).
            const int expected = i < before.capacity ? kOldVariant + static_cast<int>(i) : 0;
            EXPECT_TRUE(element_is(after, i, expected)) << "element " << i;
          }
        }
        if (n <= growth_calls) {
          for (std::size_t i = 0; i < before.capacity; ++i) {
            EXPECT_TRUE(element_is(after, i, kOldVariant + static_cast<int>(i)))
              << "old element " << i << " changed";
          }
        }
        // The destination is still a sequence that can be copied into.
        EXPECT_TRUE(type().sequence_copy(source.get(), destination.get()));
        EXPECT_TRUE(type().sequence_are_equal(source.get(), destination.get()));
        return true;
      });
  }
}

}  // namespace
}  // namespace qv_test
