// The FastRTPS C and C++ bindings and the introspection walker, as the
// middleware calls them: through their callbacks records, on a Fast-CDR
// stream over a buffer of the message's exact size.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "cases.hpp"
#include "fastcdr/Cdr.h"
#include "fastcdr/FastBuffer.h"
#include "subjects.hpp"

namespace quorvel_bench
{

void report(benchmark::State & state, size_t octets, const HeapCalls & before)
{
  using benchmark::Counter;
  const HeapCalls after = heap_calls();
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(octets));
  state.SetComplexityN(static_cast<int64_t>(std::max<size_t>(octets, 1)));
  state.counters["octets"] = Counter(static_cast<double>(octets));
  state.counters["allocs"] = Counter(
    static_cast<double>(after.allocations - before.allocations), Counter::kAvgIterations);
  state.counters["frees"] = Counter(
    static_cast<double>(after.releases - before.releases), Counter::kAvgIterations);
}

namespace
{

using eprosima::fastcdr::Cdr;
using eprosima::fastcdr::FastBuffer;

size_t encoded_octets(const Subject & subject, size_t floats)
{
  Record record(subject.record, floats);
  return encode(*subject.callbacks, record.get()).size();
}

// A Fast-CDR stream over a fixed buffer, made once per case. The timed
// loop only puts it back to its start, so that the figures are the type
// support's own work rather than the making of the stream object, which
// the middleware pays once per message whatever encodes it.
class Stream
{
public:
  explicit Stream(std::vector<char> & octets)
  : buffer_(octets.data(), octets.size()), cdr_(buffer_) {}
  Cdr & restart()
  {
    cdr_.reset();
    return cdr_;
  }

private:
  FastBuffer buffer_;
  Cdr cdr_;
};

void serialize(benchmark::State & state, const Subject & subject, size_t floats)
{
  Record record(subject.record, floats);
  std::vector<char> octets(encode(*subject.callbacks, record.get()).size());
  Stream stream(octets);
  measure(
    state, octets.size(), [&] {
      const bool written = subject.callbacks->cdr_serialize(record.get(), stream.restart());
      benchmark::ClobberMemory();
      return written;
    });
}

// Into a record that already holds a message of the same size.
void deserialize_warm(benchmark::State & state, const Subject & subject, size_t floats)
{
  Record record(subject.record, floats);
  std::vector<char> octets = encode(*subject.callbacks, record.get());
  Stream stream(octets);
  measure(
    state, octets.size(), [&] {
      return subject.callbacks->cdr_deserialize(stream.restart(), record.get());
    });
}

// Into a record made for the purpose and dropped after it, as a receiver
// that keeps no record between messages does; both are part of the cost.
void deserialize_fresh(benchmark::State & state, const Subject & subject, size_t floats)
{
  Record source(subject.record, floats);
  std::vector<char> octets = encode(*subject.callbacks, source.get());
  Stream stream(octets);
  Storage storage(subject.record.size);
  measure(
    state, octets.size(), [&] {
      subject.record.construct(storage.get());
      const bool read = subject.callbacks->cdr_deserialize(stream.restart(), storage.get());
      subject.record.destroy(storage.get());
      return read;
    });
}

void serialized_size(benchmark::State & state, const Subject & subject, size_t floats)
{
  Record record(subject.record, floats);
  const size_t octets = encode(*subject.callbacks, record.get()).size();
  measure(
    state, octets, [&] {
      benchmark::DoNotOptimize(subject.callbacks->get_serialized_size(record.get()));
      return true;
    });
}

// Depends on the type only; reports no octets.
void max_serialized_size(benchmark::State & state, const Subject & subject, size_t)
{
  measure(
    state, 0, [&] {
      char bounds_info = 0;
      benchmark::DoNotOptimize(subject.callbacks->max_serialized_size(bounds_info));
      benchmark::DoNotOptimize(bounds_info);
      return true;
    });
}

// The least that any encoder writing through the stream object spends:
// the message's octets handed over in one array call, on the same stream
// over the same buffer. Its gain over the introspection walker is the most
// that static code can gain.
template<bool kWriting>
void floor_transfer(benchmark::State & state, const Subject & subject, size_t floats)
{
  Record record(subject.record, floats);
  std::vector<char> octets = encode(*subject.callbacks, record.get());
  std::vector<char> other(octets.size());
  Stream stream(kWriting ? other : octets);
  measure(
    state, octets.size(), [&] {
      if constexpr (kWriting) {
        stream.restart().serializeArray(octets.data(), octets.size());
      } else {
        stream.restart().deserializeArray(other.data(), other.size());
      }
      benchmark::ClobberMemory();
      return true;
    });
}

struct Operation
{
  const char * name;
  void (* run)(benchmark::State &, const Subject &, size_t floats);
  bool per_payload;  // measured for every transform length, else once
  benchmark::BigO complexity;
};

const Operation kOperations[] = {
  {"serialize", serialize, true, benchmark::oN},
  {"deserialize_fresh", deserialize_fresh, true, benchmark::oN},
  {"deserialize_warm", deserialize_warm, true, benchmark::oN},
  // Reads only lengths and counts: constant in the payload.
  {"serialized_size", serialized_size, true, benchmark::o1},
  {"max_serialized_size", max_serialized_size, false, benchmark::o1},
};

const Operation kFloorOperations[] = {
  {"serialize", floor_transfer<true>, true, benchmark::oN},
  {"deserialize_warm", floor_transfer<false>, true, benchmark::oN},
};

// What the hand-written bounds are compared on.
const Operation kBoundOperations[] = {
  {"serialize", serialize, true, benchmark::oN},
  {"deserialize_warm", deserialize_warm, true, benchmark::oN},
};

bool offers(const Subject & subject, const Operation & operation)
{
  const std::string name = operation.name;
  if (name == "serialized_size") {
    return subject.callbacks->get_serialized_size != nullptr;
  }
  if (name == "max_serialized_size") {
    return subject.callbacks->max_serialized_size != nullptr;
  }
  return true;
}

void register_case(
  const std::string & binding, const Subject & subject, const Operation & operation)
{
  std::string name = binding + "/" + operation.name + "/" + subject.type;
  const auto run = operation.run;
  if (operation.per_payload && subject.float_counts.size() > 1) {
    // One family over the transform lengths, fitted against them.
    auto * family = benchmark::RegisterBenchmark(
      name.c_str(), [run, &subject](benchmark::State & state) {
        run(state, subject, static_cast<size_t>(state.range(0)));
      });
    for (size_t floats : subject.float_counts) {
      family->Arg(static_cast<int64_t>(floats));
    }
    family->Complexity(operation.complexity);
    return;
  }
  const size_t floats = operation.per_payload ? subject.float_counts.front() : 0;
  if (floats > 0) {
    name += "/" + std::to_string(floats);
  }
  benchmark::RegisterBenchmark(
    name.c_str(), [run, &subject, floats](benchmark::State & state) {
      run(state, subject, floats);
    });
}

}  // namespace

void register_typesupport_cases(std::set<size_t> & baseline_octets)
{
  for (const Subject & subject : subjects()) {
    for (const Operation & operation : kOperations) {
      if (offers(subject, operation)) {
        register_case(subject.binding, subject, operation);
      }
    }
    if (subject.binding == "C++") {
      for (const Operation & operation : kFloorOperations) {
        register_case("floor", subject, operation);
      }
    }
    for (size_t floats : subject.float_counts) {
      baseline_octets.insert(encoded_octets(subject, floats));
    }
  }
  for (const Subject & subject : bound_subjects()) {
    for (const Operation & operation : kBoundOperations) {
      register_case(subject.binding, subject, operation);
    }
  }
}

void register_memcpy_baselines(const std::set<size_t> & octets)
{
  for (size_t count : octets) {
    benchmark::RegisterBenchmark(
      ("memcpy/" + std::to_string(count)).c_str(), [count](benchmark::State & state) {
        std::vector<char> source(count, 'x');
        std::vector<char> destination(count);
        measure(
          state, count, [&] {
            std::memcpy(destination.data(), source.data(), count);
            benchmark::DoNotOptimize(destination.data());
            benchmark::ClobberMemory();
            return true;
          });
      });
  }
}

}  // namespace quorvel_bench
