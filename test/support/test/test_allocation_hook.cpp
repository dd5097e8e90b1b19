// The allocation hook's own promises that the suites and the benchmarks
// build on: an UncountedScope pauses the counts but keeps live() exact, a
// guarded arena's blocks fault once protected, and after count_only() the
// counts and live() still add up, also for blocks obtained before it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <stdexcept>

#include "qv_test/allocation_hook.hpp"

namespace
{

using qv_test::AllocationHook;
using qv_test::Side;

TEST(AllocationHook, UncountedScopePausesTheCountsButNotTheLiveBlocks)
{
  const rcutils_allocator_t c = AllocationHook::c_allocator();
  const size_t allocations = AllocationHook::allocations();
  const size_t releases = AllocationHook::releases();
  const long live_c = AllocationHook::live(Side::c);
  void * block = nullptr;
  {
    qv_test::UncountedScope uncounted;
    block = c.allocate(8, c.state);
    auto number = std::make_unique<int>(1);
    EXPECT_EQ(AllocationHook::live(Side::c), live_c + 1);
  }
  EXPECT_EQ(AllocationHook::allocations(), allocations);
  EXPECT_EQ(AllocationHook::releases(), releases);
  // A block obtained while uncounted is still known to the hook: its
  // counted release is no misuse.
  c.deallocate(block, c.state);
  EXPECT_EQ(AllocationHook::live(Side::c), live_c);
  EXPECT_EQ(AllocationHook::releases(), releases + 1);
}

TEST(AllocationHook, UncountedScopeHoldsBackAnArmedFailure)
{
  const rcutils_allocator_t c = AllocationHook::c_allocator();
  AllocationHook::fail_nth(Side::c, 1);
  void * block = nullptr;
  {
    qv_test::UncountedScope uncounted;
    block = c.allocate(8, c.state);
  }
  EXPECT_NE(block, nullptr);
  EXPECT_EQ(c.allocate(8, c.state), nullptr);
  EXPECT_TRUE(AllocationHook::disarm());
  c.deallocate(block, c.state);
}

// Runs `check` in a child process (death-test style); it must exit 0.
template<class Check>
void in_child(Check check)
{
  EXPECT_EXIT({check(); std::exit(0);}, testing::ExitedWithCode(0), "");
}

TEST(AllocationHookDeathTest, GuardedArenaBlocksFaultOnceProtected)
{
  const rcutils_allocator_t c = AllocationHook::c_allocator();
  in_child(
    [&] {
      qv_test::GuardedArena arena(size_t{1} << 20);
      auto * zeroed = static_cast<char *>(c.zero_allocate(4, 4, c.state));
      for (int i = 0; i < 16; ++i) {
        if (zeroed[i] != 0) {
          std::abort();
        }
      }
      // Released blocks stay mapped: the arena never reuses them.
      c.deallocate(zeroed, c.state);
    });
  EXPECT_DEATH(
    {
      qv_test::GuardedArena arena(size_t{1} << 20);
      auto * text = static_cast<char *>(c.allocate(8, c.state));
      arena.protect();
      [[maybe_unused]] const char first = *static_cast<volatile char *>(text);
    }, "");
  EXPECT_DEATH(
    {
      qv_test::GuardedArena arena(size_t{1} << 20);
      arena.protect();
      ::operator delete(::operator new(1));
    }, "allocation while the guarded arena is protected");
}

TEST(AllocationHookDeathTest, CountOnlyKeepsTheCountsAndLiveBlocksExact)
{
  const rcutils_allocator_t c = AllocationHook::c_allocator();
  in_child(
    [&] {
      void * before = c.allocate(8, c.state);  // remembered while checking
      const long live_c = AllocationHook::live(Side::c);
      const size_t allocations = AllocationHook::allocations();
      const size_t releases = AllocationHook::releases();
      AllocationHook::count_only();
      void * after = c.allocate(64, c.state);
      after = c.reallocate(after, 128, c.state);
      before = c.reallocate(before, 16, c.state);
      const bool counted = AllocationHook::allocations() == allocations + 3 &&
        AllocationHook::live(Side::c) == live_c + 1;
      c.deallocate(after, c.state);
      c.deallocate(before, c.state);
      const bool released = AllocationHook::releases() == releases + 2 &&
        AllocationHook::live(Side::c) == live_c - 1;
      if (!counted || !released) {
        std::abort();
      }
      try {
        // The arena needs the remembered block sizes.
        qv_test::GuardedArena arena(4096);
        std::abort();
      } catch (const std::logic_error &) {
      }
    });
}

}  // namespace
