// What a fuzz input means to the decoder targets, and how they report a
// broken property.
//
// The first octet chooses: bits 0-2 the message type (in the package's
// order), bits 3-4 the start offset from the stream's alignment origin
// (0 to 3; only the offset modulo 4 changes the padding), bits 5-7 an
// allocation to fail during the decode (0: none; n: the n-th). The
// remaining octets are the stream's payload.
#ifndef QUORVEL_FUZZ__FUZZ_INPUT_HPP_
#define QUORVEL_FUZZ__FUZZ_INPUT_HPP_

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "bindings.hpp"

namespace quorvel_fuzz
{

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
  input.type = data[0] & 7u;
  input.offset = (data[0] >> 3) & 3u;
  input.failing_allocation = data[0] >> 5;
  input.payload = data + 1;
  input.size = size - 1;
  return true;
}

inline uint8_t selector(size_t type, size_t offset, size_t failing_allocation = 0)
{
  return static_cast<uint8_t>(type | (offset << 3) | (failing_allocation << 5));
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

}  // namespace quorvel_fuzz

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
    quorvel_fuzz::FuzzInput input; \
    if (quorvel_fuzz::parse(data, size, input)) { \
      quorvel_check::with_type(input.type, [&input](auto tag) { \
          CHECK<typename decltype(tag)::type>(input); \
        }); \
    } \
    return 0; \
  }

#endif  // QUORVEL_FUZZ__FUZZ_INPUT_HPP_
