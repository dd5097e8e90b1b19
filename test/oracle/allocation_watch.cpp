/*
 * Replaces rcutils' default allocator and the global operator new and delete, so every C and C++
 * block of the process passes through one Counters record. Each request first goes through
 * request(), which records its size and counts down an armed failure. obtained() and released()
 * then adjust that side's live count for non-null blocks. AllocationWatch reads and arms the
 * record. RequestScope snapshots the live counts and clears the request sizes, so its readings
 * cover only what follows it. fail_nth must precede the allocation it targets, and disarm follows
 * it.
 */
#include "allocation_watch.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "rcutils/allocator.h"

namespace quorvel_check
{
namespace
{

struct Counters
{
  // Indexed by static_cast<int>(Side), so c uses slot 0 and cpp uses slot 1.
  long live[2] = {0, 0};
  size_t largest = 0;
  size_t total = 0;
  Side failing_side = Side::c;
  size_t countdown = 0;  // 0: nothing armed
  bool fired = false;
};

Counters & counters()
{
  // Never destroyed: allocations may still come after main returns.
  static Counters * counters = new (std::malloc(sizeof(Counters))) Counters();
  return *counters;
}


// Notes a request; true when it is the one that must fail.
bool request(Side side, size_t size)
{
  Counters & c = counters();
  c.largest = std::max(c.largest, size);
  c.total += size;
  // The countdown moves only when armed and on the failing side. With fail_nth(c, 2), the first C
  // request takes it to 1 and passes, and the second takes it to 0 and fails. Sizes are counted
  // even for the request that fails.
  if (c.countdown == 0 || c.failing_side != side || --c.countdown > 0) {
    return false;
  }
  c.fired = true;
  return true;
}

void obtained(Side side, const void * block)
{
  if (block != nullptr) {
    ++counters().live[static_cast<int>(side)];
  }
}

void released(Side side, const void * block)
{
  if (block != nullptr) {
    --counters().live[static_cast<int>(side)];
  }
}

// The state the C allocator hands out: every call must bring it back.
char c_allocator_state;

void check_state(void * state)
{
  if (state != &c_allocator_state) {
    std::fputs("allocator called without its own state\n", stderr);
    std::abort();
  }
}

void * c_allocate(size_t size, void * state)
{
  check_state(state);
  // A refused request returns null without calling malloc. obtained ignores null, so refused
  // requests never change live.
  void * block = request(Side::c, size) ? nullptr : std::malloc(size);
  obtained(Side::c, block);
  return block;
}

void c_deallocate(void * block, void * state)
{
  check_state(state);
  released(Side::c, block);
  std::free(block);
}

void * c_reallocate(void * block, size_t size, void * state)
{
  check_state(state);
  if (request(Side::c, size)) {
    return nullptr;
  }
  void * moved = std::realloc(block, size);
  // realloc adds a live block only when it starts from null. Moving an existing block keeps the
  // count unchanged.
  if (block == nullptr) {
    obtained(Side::c, moved);
  }
  return moved;
}

void * c_zero_allocate(size_t count, size_t size, void * state)
{
  check_state(state);
  // request sees the product count*size, while calloc receives the two factors.
  void * block = request(Side::c, count * size) ? nullptr : std::calloc(count, size);
  obtained(Side::c, block);
  return block;
}

void * cpp_allocate(size_t size)
{
  if (request(Side::cpp, size)) {
    throw std::bad_alloc();
  }
  // A zero-size request gets one byte, so a successful new never returns null.
  void * block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) {
    throw std::bad_alloc();
  }
  obtained(Side::cpp, block);
  return block;
}

// The nothrow forms turn the refusal, or a malloc failure, into a null return.
void * cpp_allocate_nothrow(size_t size) noexcept
{
  try {
    return cpp_allocate(size);
  } catch (const std::bad_alloc &) {
    return nullptr;
  }
}

void cpp_release(void * block) noexcept
{
  released(Side::cpp, block);
  std::free(block);
}

}  // namespace

long AllocationWatch::live(Side side) {return counters().live[static_cast<int>(side)];}
size_t AllocationWatch::largest_request() {return counters().largest;}
size_t AllocationWatch::total_requested() {return counters().total;}

void AllocationWatch::reset_requests()
{
  counters().largest = 0;
  counters().total = 0;
}

void AllocationWatch::fail_nth(Side side, size_t n)
{
  counters().failing_side = side;
  counters().countdown = n;
  counters().fired = false;
}

bool AllocationWatch::disarm()
{
  const bool fired = counters().fired;
  counters().countdown = 0;
  counters().fired = false;
  return fired;
}

// The live counts are taken before the reset, so left_live measures from the moment of
// construction.
RequestScope::RequestScope()
: live_c_(AllocationWatch::live(Side::c)), live_cpp_(AllocationWatch::live(Side::cpp))
{
  AllocationWatch::reset_requests();
}

size_t RequestScope::largest() const {return AllocationWatch::largest_request();}
size_t RequestScope::total() const {return AllocationWatch::total_requested();}

long RequestScope::left_live(Side side) const
{
  // For example, 3 C blocks live at construction and 5 now gives 2.
  return AllocationWatch::live(side) - (side == Side::c ? live_c_ : live_cpp_);
}

}  // namespace quorvel_check

// rosidl_runtime_c and the C message library fetch this allocator for every
// block of the C records.
extern "C" __attribute__((visibility("default")))
rcutils_allocator_t rcutils_get_default_allocator(void)
{
  using namespace quorvel_check;  // NOLINT
  // Each callback receives &c_allocator_state and checks it through check_state.
  return {&c_allocate, &c_deallocate, &c_reallocate, &c_zero_allocate, &c_allocator_state};
}

// Every C++ allocation of the process, the libraries' included. The
// aligned forms are left to the runtime: nothing here over-aligns.
void * operator new(size_t size) {return quorvel_check::cpp_allocate(size);}
void * operator new[](size_t size) {return quorvel_check::cpp_allocate(size);}
void * operator new(size_t size, const std::nothrow_t &) noexcept
{
  return quorvel_check::cpp_allocate_nothrow(size);
}
void * operator new[](size_t size, const std::nothrow_t &) noexcept
{
  return quorvel_check::cpp_allocate_nothrow(size);
}
// Every delete form ends in cpp_release, which decrements live only for non-null blocks.
void operator delete(void * block) noexcept {quorvel_check::cpp_release(block);}
void operator delete[](void * block) noexcept {quorvel_check::cpp_release(block);}
void operator delete(void * block, size_t) noexcept {quorvel_check::cpp_release(block);}
void operator delete[](void * block, size_t) noexcept {quorvel_check::cpp_release(block);}
void operator delete(void * block, const std::nothrow_t &) noexcept
{
  quorvel_check::cpp_release(block);
}
void operator delete[](void * block, const std::nothrow_t &) noexcept
{
  quorvel_check::cpp_release(block);
}
