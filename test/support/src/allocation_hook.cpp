#include "qv_test/allocation_hook.hpp"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <stdexcept>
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

// The guarded arena's region: [begin, end), handed out up to next while
// active. Its blocks are never given back to malloc.
struct Arena
{
  uintptr_t begin = 0;
  uintptr_t next = 0;
  uintptr_t end = 0;
  bool active = false;
  bool sealed = false;  // protected: no block may be taken any more

  bool holds(const void * block) const
  {
    const auto address = reinterpret_cast<uintptr_t>(block);
    return address >= begin && address < end;
  }
  void * take(size_t size)
  {
    const uintptr_t block = (next + alignof(std::max_align_t) - 1) &
      ~uintptr_t{alignof(std::max_align_t) - 1};
    if (block > end || end - block < size) {
      return nullptr;
    }
    next = block + (size == 0 ? 1 : size);
    return reinterpret_cast<void *>(block);
  }
};

struct State
{
  // Recursive: copying the log out allocates through operator new.
  std::recursive_mutex mutex;
  bool checking = true;  // until count_only()
  int uncounted = 0;  // UncountedScopes alive
  BlockSizes c_blocks;  // live C blocks and their sizes, while checking
  long unmapped_live_c = 0;  // live C blocks after count_only()
  Arena arena;
  size_t allocations = 0;  // since the process started, counted ones
  size_t releases = 0;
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
  if (s.uncounted > 0) {
    return false;
  }
  ++s.allocations;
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
  if (s.uncounted > 0) {
    return;
  }
  ++s.counts[static_cast<int>(kind)];
  if (s.logging) {
    s.log.push_back({kind, in, size, out});
  }
}

// The result of the call just noted.
void noted_result(State & s, const void * out)
{
  if (s.uncounted == 0 && s.logging) {
    s.log.back().pointer_out = out;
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

// A block of either side: from the guarded arena while one lives, else
// from malloc.
void * take(State & s, size_t size)
{
  if (!s.arena.active) {
    return std::malloc(size == 0 ? 1 : size);
  }
  if (s.arena.sealed) {
    misuse("allocation while the guarded arena is protected", nullptr);
  }
  return s.arena.take(size);
}

void give_back(State & s, void * block)
{
  if (!s.arena.holds(block)) {
    std::free(block);
  }
}

void count_release(State & s)
{
  if (s.uncounted == 0) {
    ++s.releases;
  }
}

void count_cpp_allocation(State & s)
{
  ++s.live_cpp;
  if (s.uncounted == 0) {
    ++s.cpp_allocations;
  }
}

void count_cpp_release(State & s)
{
  --s.live_cpp;
  if (s.uncounted == 0) {
    ++s.cpp_releases;
  }
  count_release(s);
}

// After count_only(): the counts and live() only, no lock, no fill, no
// table of blocks (count_only() moves the remembered ones into the count).
// The callers keep these paths free of the checking hook's work, which
// lives out of line below.
namespace counting
{

void * obtained_c(State & s, void * block, CallKind kind)
{
  if (block != nullptr) {
    ++s.unmapped_live_c;
  }
  if (s.uncounted == 0) {
    ++s.allocations;
    ++s.counts[static_cast<int>(kind)];
  }
  return block;
}

void release_c(State & s, void * block)
{
  if (s.uncounted == 0) {
    ++s.counts[static_cast<int>(CallKind::deallocate)];
    s.null_deallocations += block == nullptr;
  }
  if (block != nullptr) {
    --s.unmapped_live_c;
    count_release(s);
    give_back(s, block);
  }
}

// In place when realloc can; a failure leaves the block as it was, live.
void * reallocate_c(State & s, void * block, size_t size)
{
  const bool had_block = block != nullptr;
  void * resized = std::realloc(block, size == 0 ? 1 : size);
  if (resized != nullptr && had_block) {
    --s.unmapped_live_c;  // the old block is gone
  }
  return obtained_c(s, resized, CallKind::reallocate);
}

void * allocate_cpp(State & s, size_t size)
{
  void * block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) {
    throw std::bad_alloc();
  }
  s.allocations += s.uncounted == 0;
  count_cpp_allocation(s);
  return block;
}

}  // namespace counting

// The checking hook's work.
namespace checking
{

[[gnu::noinline]] void * allocate_c(State & s, size_t size)
{
  const std::lock_guard<std::recursive_mutex> guard(s.mutex);
  void * block = nullptr;
  if (!request(s, Side::c, size)) {
    block = take(s, size);
    if (block != nullptr) {
      std::memset(block, kFreshByte, size);
    }
  }
  note(s, CallKind::allocate, nullptr, size, block);
  return remember(s, block, size);
}

[[gnu::noinline]] void release_c(State & s, void * block)
{
  const std::lock_guard<std::recursive_mutex> guard(s.mutex);
  note(s, CallKind::deallocate, block, 0, nullptr);
  if (block == nullptr) {
    if (s.uncounted == 0) {
      ++s.null_deallocations;
    }
    return;
  }
  if (s.c_blocks.erase(block) == 0) {
    misuse("deallocate of a pointer that is no live block", block);
  }
  count_release(s);
  give_back(s, block);
}

// Always a new address, the added part fresh-byte filled.
void * move_block(State & s, BlockSizes::iterator old, void * block, size_t size)
{
  void * moved = take(s, size);
  if (moved == nullptr) {
    return nullptr;
  }
  std::memset(moved, kFreshByte, size);
  if (block != nullptr) {
    std::memcpy(moved, block, std::min(old->second, size));
    s.c_blocks.erase(old);
    give_back(s, block);
  }
  return moved;
}

[[gnu::noinline]] void * reallocate_c(State & s, void * block, size_t size)
{
  const std::lock_guard<std::recursive_mutex> guard(s.mutex);
  const auto old = s.c_blocks.find(block);
  if (block != nullptr && old == s.c_blocks.end()) {
    misuse("reallocate of a pointer that is no live block", block);
  }
  // Noted while the old address is still a live block; the result follows.
  note(s, CallKind::reallocate, block, size, nullptr);
  void * moved = nullptr;
  if (!request(s, Side::c, size)) {
    moved = move_block(s, old, block, size);
  }
  noted_result(s, moved);
  return remember(s, moved, size);
}

[[gnu::noinline]] void * zero_allocate_c(State & s, size_t count, size_t size)
{
  const std::lock_guard<std::recursive_mutex> guard(s.mutex);
  void * block = nullptr;
  if (!request(s, Side::c, count * size)) {
    if (!s.arena.active) {
      block = std::calloc(count == 0 ? 1 : count, size == 0 ? 1 : size);
    } else if (size == 0 || count <= SIZE_MAX / size) {
      block = s.arena.take(count * size);  // its pages come zero-filled
    }
  }
  note(s, CallKind::zero_allocate, nullptr, count * size, block);
  return remember(s, block, count * size);
}

[[gnu::noinline]] void * allocate_cpp(State & s, size_t size)
{
  const std::lock_guard<std::recursive_mutex> guard(s.mutex);
  if (request(s, Side::cpp, size)) {  // counts it
    throw std::bad_alloc();
  }
  void * block = take(s, size);
  if (block == nullptr) {
    throw std::bad_alloc();
  }
  count_cpp_allocation(s);
  return block;
}

[[gnu::noinline]] void release_cpp(State & s, void * block)
{
  const std::lock_guard<std::recursive_mutex> guard(s.mutex);
  count_cpp_release(s);
  give_back(s, block);
}

}  // namespace checking

void * c_allocate(size_t size, void * given)
{
  check_state(given);
  State & s = state();
  if (s.checking) {
    return checking::allocate_c(s, size);
  }
  return counting::obtained_c(s, std::malloc(size == 0 ? 1 : size), CallKind::allocate);
}

void c_deallocate(void * block, void * given)
{
  check_state(given);
  State & s = state();
  if (s.checking) {
    checking::release_c(s, block);
    return;
  }
  counting::release_c(s, block);
}

void * c_reallocate(void * block, size_t size, void * given)
{
  check_state(given);
  State & s = state();
  if (s.checking) {
    return checking::reallocate_c(s, block, size);
  }
  return counting::reallocate_c(s, block, size);
}

void * c_zero_allocate(size_t count, size_t size, void * given)
{
  check_state(given);
  State & s = state();
  if (s.checking) {
    return checking::zero_allocate_c(s, count, size);
  }
  return counting::obtained_c(
    s, std::calloc(count == 0 ? 1 : count, size == 0 ? 1 : size), CallKind::zero_allocate);
}

void * cpp_allocate(size_t size)
{
  State & s = state();
  return s.checking ? checking::allocate_cpp(s, size) : counting::allocate_cpp(s, size);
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
  if (block == nullptr) {
    return;
  }
  State & s = state();
  if (s.checking) {
    checking::release_cpp(s, block);
    return;
  }
  count_cpp_release(s);
  give_back(s, block);
}

}  // namespace

rcutils_allocator_t AllocationHook::c_allocator()
{
  return {&c_allocate, &c_deallocate, &c_reallocate, &c_zero_allocate, &c_allocator_state};
}

long AllocationHook::live(Side side)
{
  State & s = state();
  const std::lock_guard<std::recursive_mutex> guard(s.mutex);
  return side == Side::c ? static_cast<long>(s.c_blocks.size()) + s.unmapped_live_c : s.live_cpp;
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
  const std::lock_guard<std::recursive_mutex> guard(s.mutex);
  s.failing_side = side;
  s.countdown = n;
  s.fired = false;
}

bool AllocationHook::disarm()
{
  State & s = state();
  const std::lock_guard<std::recursive_mutex> guard(s.mutex);
  const bool fired = s.fired;
  s.countdown = 0;
  s.fired = false;
  return fired;
}

void AllocationHook::reset()
{
  State & s = state();
  const std::lock_guard<std::recursive_mutex> guard(s.mutex);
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
  const std::lock_guard<std::recursive_mutex> guard(s.mutex);
  return std::vector<AllocatorCall>(s.log.begin(), s.log.end());
}

size_t AllocationHook::allocations() {return state().allocations;}
size_t AllocationHook::releases() {return state().releases;}

void AllocationHook::count_only()
{
  State & s = state();
  const std::lock_guard<std::recursive_mutex> guard(s.mutex);
  s.checking = false;
  // From here on the live C blocks are only counted.
  s.unmapped_live_c += static_cast<long>(s.c_blocks.size());
  s.c_blocks.clear();
}

UncountedScope::UncountedScope() {++state().uncounted;}
UncountedScope::~UncountedScope() {--state().uncounted;}

GuardedArena::GuardedArena(size_t size)
{
  State & s = state();
  if (!s.checking || s.arena.end != 0) {
    throw std::logic_error("a guarded arena needs the checking hook, and only one at a time");
  }
  void * region = mmap(nullptr, size, PROT_READ | PROT_WRITE,
      MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (region == MAP_FAILED) {
    throw std::bad_alloc();
  }
  const std::lock_guard<std::recursive_mutex> guard(s.mutex);
  s.arena.begin = s.arena.next = reinterpret_cast<uintptr_t>(region);
  s.arena.end = s.arena.begin + size;
  s.arena.active = true;
}

GuardedArena::~GuardedArena()
{
  // The region stays mapped and known: its blocks may still be released.
  state().arena.active = false;
  state().arena.sealed = false;
}

void GuardedArena::protect()
{
  Arena & arena = state().arena;
  arena.sealed = true;
  mprotect(reinterpret_cast<void *>(arena.begin), arena.end - arena.begin, PROT_NONE);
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
