// Octets as hex text and back, so that a failed comparison of encodings
// prints both sides readably.
#ifndef QUORVEL_TEST_SUPPORT_HEX_HPP_
#define QUORVEL_TEST_SUPPORT_HEX_HPP_

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace quorvel_test
{

// "03 00 00 00 61 62" -> its octets; spaces and '|' only separate.
inline std::vector<uint8_t> from_hex(const std::string & text)
{
  std::vector<uint8_t> octets;
  std::string digits;
  for (char c : text) {
    if (c != ' ' && c != '|') {
      digits += c;
    }
  }
  for (size_t i = 0; i + 1 < digits.size(); i += 2) {
    octets.push_back(static_cast<uint8_t>(std::stoul(digits.substr(i, 2), nullptr, 16)));
  }
  return octets;
}

inline std::string to_hex(const std::vector<uint8_t> & octets)
{
  std::string text;
  char octet[4];
  for (uint8_t value : octets) {
    std::snprintf(octet, sizeof(octet), "%02x ", value);
    text += octet;
  }
  return text;
}

}  // namespace quorvel_test

#endif  // QUORVEL_TEST_SUPPORT_HEX_HPP_
