#include "fastrtps_c_test.hpp"

#include <cstdlib>

#include "rcutils/allocator.h"

namespace fastrtps_c_test
{

Allocations & Allocations::instance()
{
  static Allocations allocations;
  return allocations;
}

bool Allocations::should_fail(size_t size)
{
  largest_ = std::max(largest_, size);
  if (countdown_ == 0 || --countdown_ > 0) {
    return false;
  }
  fired_ = true;
  return true;
}

void * Allocations::allocate(size_t size, void *)
{
  return zero_allocate(1, size, nullptr);
}

void Allocations::deallocate(void * pointer, void *)
{
  if (pointer != nullptr) {
    --instance().live_;
  }
  std::free(pointer);
}

void * Allocations::reallocate(void * pointer, size_t size, void *)
{
  if (instance().should_fail(size)) {
    return nullptr;
  }
  void * moved = std::realloc(pointer, size);
  if (moved != nullptr && pointer == nullptr) {
    ++instance().live_;
  }
  return moved;
}

void * Allocations::zero_allocate(size_t count, size_t size, void *)
{
  if (instance().should_fail(count * size)) {
    return nullptr;
  }
  void * block = std::calloc(count, size);
  if (block != nullptr) {
    ++instance().live_;
  }
  return block;
}

}  // namespace fastrtps_c_test

// Takes the place of rcutils' own: rosidl_runtime_c and the C message
// library obtain every block of the records through it (the test binary
// exports it, so the libraries bind to this definition).
extern "C" rcutils_allocator_t rcutils_get_default_allocator(void)
{
  using fastrtps_c_test::Allocations;
  return {&Allocations::allocate, &Allocations::deallocate, &Allocations::reallocate,
    &Allocations::zero_allocate, nullptr};
}
