// Counts the heap allocations of the whole process: every C++ operator new
// and delete (replaced for the process by this binary) and every call of
// rcutils' default allocator (whose accessor this binary also replaces, so
// rosidl_runtime_c and the C libraries allocate through it).
#ifndef QUORVEL_BENCH__ALLOCATION_COUNTER_HPP_
#define QUORVEL_BENCH__ALLOCATION_COUNTER_HPP_

#include <cstddef>
#include <cstdint>

namespace quorvel_bench
{

struct AllocationCounts
{
  // Calls that obtain or resize a block: operator new, allocate,
  // zero_allocate, reallocate.
  uint64_t allocations = 0;
  // Calls that give a block back: operator delete, deallocate (not of null).
  uint64_t releases = 0;
};

// The totals since the process started.
AllocationCounts allocation_counts();

// Counting stops while one of these lives (for set-up work inside a timed
// loop whose clock is paused too).
class UncountedScope
{
public:
  UncountedScope();
  ~UncountedScope();
  UncountedScope(const UncountedScope &) = delete;
  UncountedScope & operator=(const UncountedScope &) = delete;
};

// While one of these lives, every counted allocation is carved from a
// private region and never given back; protect() then makes the whole
// region unreadable, so that any later read of such a block faults. Meant
// for a child process that checks what a function reads, then exits.
class GuardedArena
{
public:
  explicit GuardedArena(size_t size);
  ~GuardedArena();
  GuardedArena(const GuardedArena &) = delete;
  GuardedArena & operator=(const GuardedArena &) = delete;
  void protect();
};

}  // namespace quorvel_bench

#endif  // QUORVEL_BENCH__ALLOCATION_COUNTER_HPP_
