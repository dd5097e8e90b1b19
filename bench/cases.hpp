// The benchmark cases. Every case reports, beside its time, the octets it
// handles per operation ("octets", from which bytes per second follow) and
// the heap calls per operation ("allocs" and "frees").
#ifndef QUORVEL_BENCH__CASES_HPP_
#define QUORVEL_BENCH__CASES_HPP_

#include <cstddef>
#include <cstdint>
#include <set>

#include "benchmark/benchmark.h"
#include "qv_test/allocation_hook.hpp"

namespace quorvel_bench
{

// Allocating calls and releases of the process so far (the allocation
// hook's counts, both sides).
struct HeapCalls
{
  size_t allocations;
  size_t releases;
};

inline HeapCalls heap_calls()
{
  return {qv_test::AllocationHook::allocations(), qv_test::AllocationHook::releases()};
}

// Sets the counters of a finished loop; `before` are the counts taken
// just before it.
void report(benchmark::State & state, size_t octets, const HeapCalls & before);

// Runs `operation` (which returns false when refused) in the timed loop and
// reports octets and heap calls. The octet count is also the argument of
// the complexity fits: it grows with the transform, and unlike the float
// count it is never 0.
template<typename Operation>
void measure(benchmark::State & state, size_t octets, Operation && operation)
{
  const HeapCalls before = heap_calls();
  for (auto _ : state) {
    if (!operation()) {
      state.SkipWithError("the operation was refused");
      break;
    }
  }
  report(state, octets, before);
}

// The C and C++ FastRTPS bindings and the introspection walker on every
// subject; adds the octet counts that need a memcpy baseline.
void register_typesupport_cases(std::set<size_t> & baseline_octets);
// The C message library's copy and comparison, single and in sequences.
void register_c_message_cases(std::set<size_t> & baseline_octets);
// memcpy of each octet count: the physical limit that the cases are held to.
void register_memcpy_baselines(const std::set<size_t> & octets);

}  // namespace quorvel_bench

#endif  // QUORVEL_BENCH__CASES_HPP_
