// Shared by the decoder tests: octets written by hand, and a decode through
// either binding that reports how it ended, what it wrote to standard
// error and how much it asked the allocators for.
#ifndef QUORVEL_CHECK__DECODER_CHECKS_HPP_
#define QUORVEL_CHECK__DECODER_CHECKS_HPP_

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "allocation_watch.hpp"
#include "bindings.hpp"
#include "fastcdr/exceptions/NotEnoughMemoryException.h"

namespace quorvel_check
{

inline Octets operator+(Octets head, const Octets & tail)
{
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// A little-endian uint32 (a length or a count) or float32.
inline Octets u32(uint32_t value)
{
  return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
    static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
}
inline Octets f32(float value)
{
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof(bits));
  return u32(bits);
}
inline Octets zeros(size_t count) {return Octets(count, 0);}
// A text as the encoders write it: length with the NUL, text, NUL.
inline Octets text(const std::string & value)
{
  return u32(static_cast<uint32_t>(value.size() + 1)) + Octets(value.begin(), value.end()) + zeros(1);
}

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
  AllocationWatch::fail_nth(failing_side, failing_allocation);
  try {
    if constexpr (std::is_same_v<Record, Cpp>) {
      quorvel::action::typesupport_fastrtps_cpp::cdr_deserialize(stream.cdr(), record);
    } else if (!CBinding<Cpp>::callbacks().cdr_deserialize(stream.cdr(), &record)) {
      result.ending = Ending::refused;
    }
  } catch (const eprosima::fastcdr::exception::NotEnoughMemoryException &) {
    result.ending = Ending::short_stream;
  } catch (const std::bad_alloc &) {
    result.ending = Ending::out_of_memory;
  }
  const bool failed = AllocationWatch::disarm();
  result.largest_request = requests.largest();
  result.total_requested = requests.total();
  result.report = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(failed, failing_allocation > 0 && result.ending != Ending::decoded &&
    result.ending != Ending::short_stream) << "the failed allocation and the ending disagree";
  return result;
}

}  // namespace quorvel_check

#endif  // QUORVEL_CHECK__DECODER_CHECKS_HPP_
