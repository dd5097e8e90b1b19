// Octets written by hand: little-endian numbers, texts as the encoders
// write them, concatenation, and hex text both ways (so that a failed
// comparison of encodings prints both sides readably).
#ifndef QV_TEST__OCTETS_HPP_
#define QV_TEST__OCTETS_HPP_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qv_test
{

using Octets = std::vector<uint8_t>;

inline Octets operator+(Octets head, const Octets & tail)
{
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// A little-endian uint32 (a length or a count) or float32.
Octets u32(uint32_t value);
Octets f32(float value);
inline Octets zeros(size_t count) {return Octets(count, 0);}
// A text as the encoders write it: length with the NUL, text, NUL.
Octets text(const std::string & value);

// "03 00 00 00 61 62" -> its octets; spaces and '|' only separate.
Octets from_hex(const std::string & text);
std::string to_hex(const Octets & octets);

}  // namespace qv_test

#endif  // QV_TEST__OCTETS_HPP_
