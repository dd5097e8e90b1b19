#include "allocation_counter.hpp"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "rcutils/allocator.h"

// The benchmarks run on one thread, so plain counters do: atomics would add
// their own cost to every allocation that is measured.
namespace
{

quorvel_bench::AllocationCounts counts;
bool counting = true;

// The guarded arena, when one is active: [begin, end), filled up to next.
char * arena_begin = nullptr;
char * arena_next = nullptr;
char * arena_end = nullptr;

bool in_arena(const void * block)
{
  return block >= arena_begin && block < arena_end;
}

// A block of the arena, with its size kept in the word before it; the
// arena's pages arrive zero-filled and are never reused.
void * arena_take(std::size_t size, std::size_t alignment = alignof(std::max_align_t))
{
  const std::size_t align = std::max(alignment, sizeof(std::size_t));
  const auto first = reinterpret_cast<std::uintptr_t>(arena_next) + sizeof(std::size_t);
  char * block = reinterpret_cast<char *>((first + align - 1) / align * align);
  if (block + size > arena_end) {
    return nullptr;
  }
  std::memcpy(block - sizeof(std::size_t), &size, sizeof(size));
  arena_next = block + size;
  return block;
}

std::size_t arena_size_of(const void * block)
{
  std::size_t size = 0;
  std::memcpy(&size, static_cast<const char *>(block) - sizeof(size), sizeof(size));
  return size;
}

void count_allocation()
{
  if (counting) {
    ++counts.allocations;
  }
}

void * allocate(std::size_t size)
{
  count_allocation();
  return arena_next ? arena_take(size) : std::malloc(size ? size : 1);
}

void * allocate_or_throw(std::size_t size)
{
  void * block = allocate(size);
  if (block == nullptr) {
    throw std::bad_alloc();
  }
  return block;
}

void * aligned_allocate_or_throw(std::size_t size, std::align_val_t alignment)
{
  count_allocation();
  const std::size_t align = static_cast<std::size_t>(alignment);
  // aligned_alloc wants a size that is a multiple of the alignment.
  const std::size_t rounded = ((size ? size : 1) + align - 1) / align * align;
  void * block = arena_next ? arena_take(rounded, align) : std::aligned_alloc(align, rounded);
  if (block == nullptr) {
    throw std::bad_alloc();
  }
  return block;
}

void release(void * block) noexcept
{
  if (counting && block != nullptr) {
    ++counts.releases;
  }
  if (!in_arena(block)) {
    std::free(block);
  }
}

void * rcutils_allocate(size_t size, void *)
{
  return allocate(size);
}

void rcutils_deallocate(void * pointer, void *)
{
  release(pointer);
}

void * rcutils_reallocate(void * pointer, size_t size, void *)
{
  count_allocation();
  if (!arena_next) {
    return std::realloc(pointer, size);
  }
  void * block = arena_take(size);
  if (block != nullptr && pointer != nullptr) {
    const std::size_t old_size = in_arena(pointer) ? arena_size_of(pointer) : size;
    std::memcpy(block, pointer, std::min(old_size, size));
  }
  return block;
}

void * rcutils_zero_allocate(size_t count, size_t size, void *)
{
  count_allocation();
  if (!arena_next) {
    return std::calloc(count, size);
  }
  return count > SIZE_MAX / std::max<size_t>(size, 1) ? nullptr : arena_take(count * size);
}

}  // namespace

namespace quorvel_bench
{

AllocationCounts allocation_counts()
{
  return counts;
}

UncountedScope::UncountedScope()
{
  counting = false;
}

UncountedScope::~UncountedScope()
{
  counting = true;
}

GuardedArena::GuardedArena(size_t size)
{
  void * region = mmap(nullptr, size, PROT_READ | PROT_WRITE,
      MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (region == MAP_FAILED) {
    throw std::bad_alloc();
  }
  arena_begin = arena_next = static_cast<char *>(region);
  arena_end = arena_begin + size;
}

GuardedArena::~GuardedArena()
{
  // Its blocks stay mapped: records made in it may still be dropped.
  arena_next = nullptr;
}

void GuardedArena::protect()
{
  mprotect(arena_begin, static_cast<size_t>(arena_end - arena_begin), PROT_NONE);
}

}  // namespace quorvel_bench

// Every caller in the process, rosidl_runtime_c and the package's C
// libraries included, finds this definition before rcutils' own: the
// executable's dynamic symbol table comes first in the lookup.
extern "C" __attribute__((visibility("default")))
rcutils_allocator_t rcutils_get_default_allocator(void)
{
  rcutils_allocator_t allocator;
  allocator.allocate = rcutils_allocate;
  allocator.deallocate = rcutils_deallocate;
  allocator.reallocate = rcutils_reallocate;
  allocator.zero_allocate = rcutils_zero_allocate;
  allocator.state = nullptr;
  return allocator;
}

// The replaceable global allocation functions, exported for the same
// reason: the shared libraries' calls of operator new land here.
#define QUORVEL_BENCH_EXPORT __attribute__((visibility("default")))

QUORVEL_BENCH_EXPORT void * operator new(std::size_t size)
{
  return allocate_or_throw(size);
}

QUORVEL_BENCH_EXPORT void * operator new[](std::size_t size)
{
  return allocate_or_throw(size);
}

QUORVEL_BENCH_EXPORT void * operator new(std::size_t size, const std::nothrow_t &) noexcept
{
  return allocate(size);
}

QUORVEL_BENCH_EXPORT void * operator new[](std::size_t size, const std::nothrow_t &) noexcept
{
  return allocate(size);
}

QUORVEL_BENCH_EXPORT void * operator new(std::size_t size, std::align_val_t alignment)
{
  return aligned_allocate_or_throw(size, alignment);
}

QUORVEL_BENCH_EXPORT void * operator new[](std::size_t size, std::align_val_t alignment)
{
  return aligned_allocate_or_throw(size, alignment);
}

QUORVEL_BENCH_EXPORT void operator delete(void * block) noexcept {release(block);}
QUORVEL_BENCH_EXPORT void operator delete[](void * block) noexcept {release(block);}
QUORVEL_BENCH_EXPORT void operator delete(void * block, std::size_t) noexcept {release(block);}
QUORVEL_BENCH_EXPORT void operator delete[](void * block, std::size_t) noexcept {release(block);}
QUORVEL_BENCH_EXPORT void operator delete(void * block, const std::nothrow_t &) noexcept
{
  release(block);
}
QUORVEL_BENCH_EXPORT void operator delete[](void * block, const std::nothrow_t &) noexcept
{
  release(block);
}
QUORVEL_BENCH_EXPORT void operator delete(void * block, std::align_val_t) noexcept
{
  release(block);
}
QUORVEL_BENCH_EXPORT void operator delete[](void * block, std::align_val_t) noexcept
{
  release(block);
}
QUORVEL_BENCH_EXPORT void operator delete(void * block, std::size_t, std::align_val_t) noexcept
{
  release(block);
}
QUORVEL_BENCH_EXPORT void operator delete[](void * block, std::size_t, std::align_val_t) noexcept
{
  release(block);
}
