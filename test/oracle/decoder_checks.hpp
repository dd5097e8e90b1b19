// Shared by the decoder tests: octets written by hand, and a decode through
// either binding that reports how it ended, what it wrote to standard
// error and how much it asked the allocators for.
#ifndef QV_TEST__DECODER_CHECKS_HPP_
#define QV_TEST__DECODER_CHECKS_HPP_

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "fastcdr/exceptions/NotEnoughMemoryException.h"
#include "qv_test/allocation_hook.hpp"
#include "qv_test/octets.hpp"
#include "qv_test/streams.hpp"
#include "qv_test/values.hpp"

namespace qv_test
{

// How a decode ended.
enum class Ending { decoded, short_stream, refused, out_of_memory };

inline const char * ending_name(Ending ending)
{
  switch (ending) {
    case Ending::decoded: return "decoded";
    case Ending::short_stream: return "not-enough-memory exception";
    case Ending::refused: return "false";
    case Ending::out_of_memory: return "std::bad_alloc";
  }
  return "?";
}

struct Decode
{
  Ending ending;
  std::string report;  // what it wrote to standard error
  size_t largest_request;
  size_t total_requested;
};

// Decodes `payload` from offset 0 into `record` with the C binding (C
// record) or the C++ binding, the n-th allocation of `failing_side` failing
// (n 0: none).
template<class Cpp, class Record>
Decode decode_with(
  const Octets & payload, Record & record, Side failing_side = Side::c, size_t failing_allocation = 0)
{
  ReadStream stream(payload, 0);
  Decode result{Ending::decoded, "", 0, 0};
  ::testing::internal::CaptureStderr();
  RequestScope requests;
  AllocationHook::fail_nth(failing_side, failing_allocation);
  try {
    if constexpr (std::is_same_v<Record, Cpp>) {
      CppRecordApi<Cpp>::deserialize(stream.cdr(), record);
    } else if (!CBinding<Cpp>::callbacks().cdr_deserialize(stream.cdr(), &record)) {
      result.ending = Ending::refused;
    }
  } catch (const eprosima::fastcdr::exception::NotEnoughMemoryException &) {
    result.ending = Ending::short_stream;
  } catch (const std::bad_alloc &) {
    result.ending = Ending::out_of_memory;
  }
  const bool failed = AllocationHook::disarm();
  result.largest_request = requests.largest();
  result.total_requested = requests.total();
  result.report = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(failed, failing_allocation > 0 && result.ending != Ending::decoded &&
    result.ending != Ending::short_stream) << "the failed allocation and the ending disagree";
  return result;
}

}  // namespace qv_test

#endif  // QV_TEST__DECODER_CHECKS_HPP_
