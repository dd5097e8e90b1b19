// The tests' one allocation hook. A test binary that links it (CMake:
// quorvel_add_gtest(... ALLOCATION_HOOK) or quorvel_use_allocation_hook)
// replaces, for the whole process, rcutils' default allocator (through
// which rosidl_runtime_c and the C message libraries obtain every block of
// the C records) and the global operator new and delete (every C++
// allocation, the libraries' included). The hook
// - counts the blocks still live on each side (C and C++), and keeps the
//   largest and the total request since reset_requests();
// - makes a chosen later allocation of one side fail: the C allocator then
//   returns null, operator new throws std::bad_alloc;
// - hands out C blocks filled with kFreshByte (allocate, and what
//   reallocate adds) and always moves a reallocated block, so that code that
//   relies on memory it did not zero, or that keeps using a block's old
//   address, is caught;
// - while logging (from reset() on), logs every call of the C allocator.
// A call with another allocator state, or a release of a block it did not
// hand out, aborts the process with a message.
//
// For the benchmarks, which want the counts but not the checks' own cost in
// their timings: count_only() turns the checks off for good, an
// UncountedScope pauses the counting, and a GuardedArena makes the blocks
// handed out while it lives unreadable on demand.
//
// The binary must export its symbols (ENABLE_EXPORTS) so that the libraries
// bind rcutils_get_default_allocator to this definition.
#ifndef QV_TEST__ALLOCATION_HOOK_HPP_
#define QV_TEST__ALLOCATION_HOOK_HPP_

#include <cstddef>
#include <vector>

#include "rcutils/allocator.h"

namespace qv_test
{

enum class Side { c, cpp };

enum class CallKind { allocate, deallocate, reallocate, zero_allocate };

// One call of the C allocator.
struct AllocatorCall
{
  CallKind kind;
  const void * pointer_in;  // deallocate, reallocate
  size_t size;  // bytes asked for (allocate, reallocate, zero_allocate)
  const void * pointer_out;  // allocate, reallocate, zero_allocate
};

// Fills every byte that allocate hands out and that reallocate adds.
constexpr unsigned char kFreshByte = 0xA5;

class AllocationHook
{
public:
  // What rcutils_get_default_allocator returns in this process.
  static rcutils_allocator_t c_allocator();

  // Blocks obtained and not yet given back, per side.
  static long live(Side side);
  // Blocks operator new handed out, and non-null blocks operator delete
  // took back, since the process started.
  static size_t cpp_allocations();
  static size_t cpp_releases();

  // Largest single request and sum of all requests (both sides) since
  // reset_requests().
  static size_t largest_request();
  static size_t total_requested();
  static void reset_requests();

  // The n-th allocating call on `side` from now on (1: the next) fails;
  // only that one. On the C side allocate, reallocate and zero_allocate
  // count.
  static void fail_nth(Side side, size_t n);
  // Cancels a pending failure; true when one fired since fail_nth.
  static bool disarm();

  // Clears the C allocator's counts and log, disarms any failure and logs
  // from now on; live blocks stay.
  static void reset();
  static size_t calls(CallKind kind);
  static size_t allocating_calls();
  static size_t null_deallocations();
  // The C allocator's calls since reset().
  static std::vector<AllocatorCall> log();

  // Allocating calls (operator new; allocate, reallocate, zero_allocate)
  // and releases of a block (operator delete, deallocate, both not of
  // null), both sides, since the process started; not while an
  // UncountedScope lives.
  static size_t allocations();
  static size_t releases();

  // From now on, for the rest of the process, the hook only counts:
  // allocations(), releases(), cpp_allocations(), cpp_releases() and
  // calls() go on and live() stays exact, but blocks come straight from
  // malloc, calloc and realloc (no fresh-byte fill, a reallocated block may
  // stay in place), no C block's address is remembered (a foreign release is
  // no longer caught), fail_nth, the log and the request sizes no longer
  // apply, and no lock is taken, so that only one thread may allocate.
  static void count_only();
};

// While one lives, allocations and releases are not counted (no calls, no
// requests, no log; fail_nth's countdown waits), though live() stays
// exact: for set-up work inside a measured loop.
class UncountedScope
{
public:
  UncountedScope();
  ~UncountedScope();
  UncountedScope(const UncountedScope &) = delete;
  UncountedScope & operator=(const UncountedScope &) = delete;
};

// While one lives, every block of either side is carved from a private
// region of `size` bytes (zero-filled pages, never reused; a block released
// there stays mapped); protect() makes the whole region unreadable, so that
// a later read of such a block faults, and a later allocation aborts the
// process with a message. Meant for a
// forked child that checks what a function touches, then exits. Only one at
// a time, and not after count_only() (std::logic_error).
class GuardedArena
{
public:
  explicit GuardedArena(size_t size);
  ~GuardedArena();
  GuardedArena(const GuardedArena &) = delete;
  GuardedArena & operator=(const GuardedArena &) = delete;
  void protect();
};

// Counts the requests made while it lives, and the blocks it leaves live.
class RequestScope
{
public:
  RequestScope();
  size_t largest() const;
  size_t total() const;
  // Blocks obtained in the scope and not given back, per side.
  long left_live(Side side) const;

private:
  long live_c_;
  long live_cpp_;
};

}  // namespace qv_test

#endif  // QV_TEST__ALLOCATION_HOOK_HPP_
