// What a fuzz input means to the decoder targets, and how they report a
// broken property.
//
// The first octet chooses: its low kTypeBits bits the message type (in the
// package's order; with 8 types bits 0-2, a value past the last type wraps
// around), the next 2 bits the start offset from the stream's alignment
// origin (0 to 3; only the offset modulo 4 changes the padding), the bits
// above them an allocation to fail during the decode (0: none; n: the
// n-th). The remaining octets are the stream's payload.
#ifndef QV_TEST__FUZZ_INPUT_HPP_
#define QV_TEST__FUZZ_INPUT_HPP_

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "qv_test/streams.hpp"
#include "qv_test/values.hpp"

namespace qv_test
{

// Bits that tell the message types apart.
constexpr unsigned type_bits(size_t count) {return count <= 1 ? 0 : 1 + type_bits((count + 1) / 2);}
constexpr unsigned kTypeBits = type_bits(kTypeCount);
constexpr unsigned kOffsetShift = kTypeBits;
constexpr unsigned kAllocationShift = kTypeBits + 2;
static_assert(kAllocationShift < 8, "the selector octet has no room for the types");

struct FuzzInput
{
  size_t type;
  size_t offset;
  size_t failing_allocation;
  const uint8_t * payload;
  size_t size;
};

inline bool parse(const uint8_t * data, size_t size, FuzzInput & input)
{
  if (size == 0) {
    return false;
  }
  input.type = (data[0] & ((1u << kTypeBits) - 1u)) % kTypeCount;
  input.offset = (data[0] >> kOffsetShift) & 3u;
  input.failing_allocation = data[0] >> kAllocationShift;
  input.payload = data + 1;
  input.size = size - 1;
  return true;
}

inline uint8_t selector(size_t type, size_t offset, size_t failing_allocation = 0)
{
  return static_cast<uint8_t>(
    type | (offset << kOffsetShift) | (failing_allocation << kAllocationShift));
}

// Standard error closed for the duration of a decode whose refusal report
// is expected (the tests check the texts; here they would only flood the
// fuzzer's output).
class QuietStderr
{
public:
  QuietStderr()
  : saved_(dup(2))
  {
    std::fflush(stderr);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 2);
    close(null);
  }
  ~QuietStderr()
  {
    std::fflush(stderr);
    dup2(saved_, 2);
    close(saved_);
  }
  QuietStderr(const QuietStderr &) = delete;
  QuietStderr & operator=(const QuietStderr &) = delete;

private:
  int saved_;
};

}  // namespace qv_test

// A broken property is a finding: report it and stop, so that the fuzzer
// keeps the input.
#define QUORVEL_FUZZ_CHECK(condition) \
  do { \
    if (!(condition)) { \
      std::fprintf(stderr, "property broken: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
      std::abort(); \
    } \
  } while (0)

// The fuzzer's entry point: CHECK<C++ record type>(input) for the type the
// input chooses.
#define QUORVEL_FUZZ_TARGET(CHECK) \
  extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size) \
  { \
    qv_test::FuzzInput input; \
    if (qv_test::parse(data, size, input)) { \
      qv_test::with_type(input.type, [&input](auto tag) { \
          CHECK<typename decltype(tag)::type>(input); \
        }); \
    } \
    return 0; \
  }

#endif  // QV_TEST__FUZZ_INPUT_HPP_
