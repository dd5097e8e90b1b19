/*
 * Renders leaf values as text so tests can compare and print them: strings are quoted, floats show
 * their %g value and their bit pattern, and float vectors are bracketed.
 */
#include "qv_test/values.hpp"

#include <cstdio>

namespace qv_test
{

std::string leaf_text(const std::string & text) {return "\"" + text + "\"";}

std::string leaf_text(float value)
{
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof(bits));
  char text[40];
  // 1.5f gives 1.5(3fc00000), so floats that print alike but differ in bits still compare unequal.
  std::snprintf(text, sizeof(text), "%g(%08x)", static_cast<double>(value), bits);
  return text;
}

std::string leaf_text(const std::vector<float> & values)
{
  std::string text = "[";
  for (float value : values) {
    text += leaf_text(value) + " ";
  }
  return text + "]";
}

std::string leaf_text(bool value) {return value ? "true" : "false";}
std::string leaf_text(long long value) {return std::to_string(value);}
std::string leaf_text(unsigned long long value) {return std::to_string(value);}

}  // namespace qv_test
