#include "qv_test/allocation_hook.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <unordered_map>

namespace qv_test
{
namespace
{

// The hook's own bookkeeping takes its memory from malloc, never from the
// operator new it replaces.
template<class T>
struct MallocAllocator
{
  using value_type = T;
  MallocAllocator() = default;
  template<class U>
  MallocAllocator(const MallocAllocator<U> &) {}
  T * allocate(size_t count)
  {
    void * block = std::malloc(count * sizeof(T));
    if (block == nullptr) {
      throw std::bad_alloc();
    }
    return static_cast<T *>(block);
  }
  void deallocate(T * block, size_t) {std::free(block);}
  template<class U>
  bool operator==(const MallocAllocator<U> &) const {return true;}
  template<class U>
  bool operator!=(const MallocAllocator<U> &) const {return false;}
};

using BlockSizes = std::unordered_map<const void *, size_t, std::hash<const void *>,
    std::equal_to<const void *>, MallocAllocator<std::pair<const void * const, size_t>>>;
using CallLog = std::vector<AllocatorCall, MallocAllocator<AllocatorCall>>;

struct State
{
  // Recursive: copying the log out allocates through operator new.
  std::recursive_mutex mutex;
  BlockSizes c_blocks;  // live C blocks and their sizes
  long live_cpp = 0;
  size_t cpp_allocations = 0;  // since the process started
  size_t cpp_releases = 0;
  size_t largest = 0;
  size_t total = 0;
  Side failing_side = Side::c;
  size_t countdown = 0;  // 0: nothing armed
  bool fired = false;
  bool logging = false;
  CallLog log;
  size_t counts[4] = {0, 0, 0, 0};
  size_t null_deallocations = 0;
};

State & state()
{
  // Never destroyed: allocations may still come after main returns.
  static State * state = new (std::malloc(sizeof(State))) State();
  return *state;
}

[[noreturn]] void misuse(const char * what, const void * pointer)
{
  std::fprintf(stderr, "allocation hook: %s (%p)\n", what, pointer);
  std::abort();
}

// Notes a request; true when it is the one that must fail.
bool request(State & s, Side side, size_t size)
{
  s.largest = std::max(s.largest, size);
  s.total += size;
  if (s.countdown == 0 || s.failing_side != side || --s.countdown > 0) {
    return false;
  }
  s.fired = true;
  return true;
}

void note(State & s, CallKind kind, const void * in, size_t size, const void * out)
{
  ++s.counts[static_cast<int>(kind)];
  if (s.logging) {
    s.log.push_back({kind, in, size, out});
  }
}

// The state the C allocator hands out: every call must bring it back.
char c_allocator_state;

void check_state(void * given)
{
  if (given != &c_allocator_state) {
    misuse("allocator called with a state that is not its own", given);
  }
}

void * remember(State & s, void * block, size_t size)
{
  if (block != nullptr) {
    s.c_blocks[block] = size;
  }
  return block;
}

void * c_allocate(size_t size, void * given)
{
  check_state(given);
  State & s = state();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  void * block = nullptr;
  if (!request(s, Side::c, size)) {
    block = std::malloc(size == 0 ? 1 : size);
    std::memset(block, kFreshByte, size);
  }
  note(s, CallKind::allocate, nullptr, size, block);
  return remember(s, block, size);
}

void c_deallocate(void * block, void * given)
{
  check_state(given);
  State & s = state();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  note(s, CallKind::deallocate, block, 0, nullptr);
  if (block == nullptr) {
    ++s.null_deallocations;
    return;
  }
  if (s.c_blocks.erase(block) == 0) {
    misuse("deallocate of a pointer that is no live block", block);
  }
  std::free(block);
}

void * c_reallocate(void * block, size_t size, void * given)
{
  check_state(given);
  State & s = state();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  const auto old = s.c_blocks.find(block);
  if (block != nullptr && old == s.c_blocks.end()) {
    misuse("reallocate of a pointer that is no live block", block);
  }
  void * moved = nullptr;
  if (!request(s, Side::c, size)) {
    // Always a new address, the added part fresh-byte filled.
    moved = std::malloc(size == 0 ? 1 : size);
    std::memset(moved, kFreshByte, size);
    if (block != nullptr) {
      std::memcpy(moved, block, std::min(old->second, size));
      s.c_blocks.erase(old);
      std::free(block);
    }
  }
  note(s, CallKind::reallocate, block, size, moved);
  return remember(s, moved, size);
}

void * c_zero_allocate(size_t count, size_t size, void * given)
{
  check_state(given);
  State & s = state();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  void * block = nullptr;
  if (!request(s, Side::c, count * size)) {
    block = std::calloc(count == 0 ? 1 : count, size == 0 ? 1 : size);
  }
  note(s, CallKind::zero_allocate, nullptr, count * size, block);
  return remember(s, block, count * size);
}

void * cpp_allocate(size_t size)
{
  State & s = state();
  {
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    if (request(s, Side::cpp, size)) {
      throw std::bad_alloc();
    }
  }
  void * block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) {
    throw std::bad_alloc();
  }
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  ++s.live_cpp;
  ++s.cpp_allocations;
  return block;
}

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
  if (block != nullptr) {
    State & s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    --s.live_cpp;
    ++s.cpp_releases;
  }
  std::free(block);
}

}  // namespace

rcutils_allocator_t AllocationHook::c_allocator()
{
  return {&c_allocate, &c_deallocate, &c_reallocate, &c_zero_allocate, &c_allocator_state};
}

long AllocationHook::live(Side side)
{
  State & s = state();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  return side == Side::c ? static_cast<long>(s.c_blocks.size()) : s.live_cpp;
}

size_t AllocationHook::cpp_allocations() {return state().cpp_allocations;}
size_t AllocationHook::cpp_releases() {return state().cpp_releases;}

size_t AllocationHook::largest_request() {return state().largest;}
size_t AllocationHook::total_requested() {return state().total;}

void AllocationHook::reset_requests()
{
  state().largest = 0;
  state().total = 0;
}

void AllocationHook::fail_nth(Side side, size_t n)
{
  State & s = state();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  s.failing_side = side;
  s.countdown = n;
  s.fired = false;
}

bool AllocationHook::disarm()
{
  State & s = state();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  const bool fired = s.fired;
  s.countdown = 0;
  s.fired = false;
  return fired;
}

void AllocationHook::reset()
{
  State & s = state();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  std::fill(std::begin(s.counts), std::end(s.counts), 0);
  s.null_deallocations = 0;
  s.log.clear();
  s.logging = true;
  s.countdown = 0;
  s.fired = false;
}

size_t AllocationHook::calls(CallKind kind) {return state().counts[static_cast<int>(kind)];}

size_t AllocationHook::allocating_calls()
{
  return calls(CallKind::allocate) + calls(CallKind::reallocate) + calls(CallKind::zero_allocate);
}

size_t AllocationHook::null_deallocations() {return state().null_deallocations;}

std::vector<AllocatorCall> AllocationHook::log()
{
  State & s = state();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  return std::vector<AllocatorCall>(s.log.begin(), s.log.end());
}

RequestScope::RequestScope()
: live_c_(AllocationHook::live(Side::c)), live_cpp_(AllocationHook::live(Side::cpp))
{
  AllocationHook::reset_requests();
}

size_t RequestScope::largest() const {return AllocationHook::largest_request();}
size_t RequestScope::total() const {return AllocationHook::total_requested();}

long RequestScope::left_live(Side side) const
{
  return AllocationHook::live(side) - (side == Side::c ? live_c_ : live_cpp_);
}

}  // namespace qv_test

// rosidl_runtime_c and the C message libraries fetch this allocator for
// every block of the C records: the executable's dynamic symbol table comes
// first in the lookup.
extern "C" __attribute__((visibility("default")))
rcutils_allocator_t rcutils_get_default_allocator(void)
{
  return qv_test::AllocationHook::c_allocator();
}

// Every C++ allocation of the process, the libraries' included. The
// aligned forms are left to the runtime: nothing here over-aligns.
void * operator new(size_t size) {return qv_test::cpp_allocate(size);}
void * operator new[](size_t size) {return qv_test::cpp_allocate(size);}
void * operator new(size_t size, const std::nothrow_t &) noexcept
{
  return qv_test::cpp_allocate_nothrow(size);
}
void * operator new[](size_t size, const std::nothrow_t &) noexcept
{
  return qv_test::cpp_allocate_nothrow(size);
}
void operator delete(void * block) noexcept {qv_test::cpp_release(block);}
void operator delete[](void * block) noexcept {qv_test::cpp_release(block);}
void operator delete(void * block, size_t) noexcept {qv_test::cpp_release(block);}
void operator delete[](void * block, size_t) noexcept {qv_test::cpp_release(block);}
void operator delete(void * block, const std::nothrow_t &) noexcept {qv_test::cpp_release(block);}
void operator delete[](void * block, const std::nothrow_t &) noexcept {qv_test::cpp_release(block);}
