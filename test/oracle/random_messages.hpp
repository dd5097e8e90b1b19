// Random C++ records of the eight types for the oracle tests: texts of 0 to
// 64 octets (any value but NUL), float sequences of 0, 16, fewer than 16
// or more than 16 elements with arbitrary bit patterns (NaNs included),
// numbers over their whole range.
#ifndef QUORVEL_CHECK__RANDOM_MESSAGES_HPP_
#define QUORVEL_CHECK__RANDOM_MESSAGES_HPP_

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "bindings.hpp"

namespace quorvel_check
{

class RandomFill
{
public:
  explicit RandomFill(std::mt19937 & rng)
  : rng_(rng) {}

  void operator()(std::string & text)
  {
    text.resize(pick(0, 64));
    for (char & octet : text) {
      octet = static_cast<char>(pick(1, 255));
    }
  }
  void operator()(std::vector<float> & values)
  {
    const size_t lengths[] = {0, 16, pick(1, 15), pick(17, 80)};
    values.resize(lengths[pick(0, 3)]);
    for (float & value : values) {
      const uint32_t bits = static_cast<uint32_t>(rng_());
      std::memcpy(&value, &bits, sizeof(value));
    }
  }
  void operator()(bool & value) {value = pick(0, 1) == 1;}
  void operator()(int8_t & value) {value = static_cast<int8_t>(rng_());}
  void operator()(int32_t & value) {value = static_cast<int32_t>(rng_());}
  void operator()(unique_identifier_msgs::msg::UUID & id)
  {
    for (uint8_t & octet : id.uuid) {
      octet = static_cast<uint8_t>(rng_());
    }
  }
  void operator()(builtin_interfaces::msg::Time & time)
  {
    time.sec = static_cast<int32_t>(rng_());
    time.nanosec = static_cast<uint32_t>(rng_());
  }
  template<class Record>
  std::enable_if_t<is_package_record<Record>> operator()(Record & record)
  {
    for_each_member<Record>(*this, record);
  }

private:
  size_t pick(size_t low, size_t high)
  {
    return std::uniform_int_distribution<size_t>(low, high)(rng_);
  }
  std::mt19937 & rng_;
};

template<class Cpp>
Cpp random_message(std::mt19937 & rng)
{
  Cpp message;
  RandomFill{rng}(message);
  return message;
}

}  // namespace quorvel_check

#endif  // QUORVEL_CHECK__RANDOM_MESSAGES_HPP_
