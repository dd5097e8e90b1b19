// Watches every allocation of the process that links allocation_watch.cpp:
// the blocks of the C records (rcutils' default allocator, which the binary
// replaces for rosidl_runtime_c and the C message library) and every C++
// allocation (the global operator new, replaced too). It counts the blocks
// still live on each side, keeps the largest and the total request since
// the last reset, and can make a chosen later allocation fail: the C
// allocator then returns null, operator new throws std::bad_alloc.
//
// The binary must export its symbols (ENABLE_EXPORTS) so that the libraries
// bind rcutils_get_default_allocator to this definition. Not thread-safe:
// for single-threaded checks.
#ifndef QUORVEL_CHECK__ALLOCATION_WATCH_HPP_
#define QUORVEL_CHECK__ALLOCATION_WATCH_HPP_

#include <cstddef>

namespace quorvel_check
{

enum class Side { c, cpp };

// What a refused decode may ask for beyond its input: Fast-CDR copies its
// exception's text onto the heap.
constexpr size_t kExceptionRoom = 128;

struct AllocationWatch
{
  // Blocks obtained and not yet given back, per side.
  static long live(Side side);
  // Largest single request and sum of all requests since reset_requests().
  static size_t largest_request();
  static size_t total_requested();
  static void reset_requests();
  // The n-th allocation on `side` from now on (1: the next) fails; only that one.
  static void fail_nth(Side side, size_t n);
  // Cancels a pending failure; true when one fired since fail_nth.
  static bool disarm();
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

}  // namespace quorvel_check

#endif  // QUORVEL_CHECK__ALLOCATION_WATCH_HPP_
