/*
 * Builds little-endian octet strings for tests and converts them to and from spaced hex text. f32
 * writes a float's bit pattern through u32. text writes a length that counts one trailing octet,
 * then the characters, then zeros(1).
 */
#include "qv_test/octets.hpp"

#include <cstdio>
#include <cstring>

namespace qv_test
{

Octets u32(uint32_t value)
{
  // Lowest byte first: 0x01020304 gives 04 03 02 01.
  return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
    static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
}

Octets f32(float value)
{
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof(bits));
  return u32(bits);
}

Octets text(const std::string & value)
{
  return u32(static_cast<uint32_t>(value.size() + 1)) + Octets(value.begin(), value.end()) +
         zeros(1);
}

Octets from_hex(const std::string & text)
{
  Octets octets;
  std::string digits;
  for (char c : text) {
    if (c != ' ' && c != '|') {
      digits += c;
    }
  }
  // Spaces and '|' were dropped before pairing, so "0a|0b" gives 0a 0b; an odd last digit is
  // ignored.
  for (size_t i = 0; i + 1 < digits.size(); i += 2) {
    octets.push_back(static_cast<uint8_t>(std::stoul(digits.substr(i, 2), nullptr, 16)));
  }
  return octets;
}

std::string to_hex(const Octets & octets)
{
  std::string text;
  char octet[4];
  for (uint8_t value : octets) {
    std::snprintf(octet, sizeof(octet), "%02x ", value);
    text += octet;
  }
  return text;
}

}  // namespace qv_test
