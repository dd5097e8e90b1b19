// Names the FastRTPS C++ tests use, over the shared test support (qv_test/):
// the streams and encodings, random records, and records compared leaf by
// leaf: every leaf member (texts, sequences, numbers, octet arrays; nested
// records opened up) changed, or printed.
#ifndef QV_TEST__FASTRTPS_CPP_SUPPORT_HPP_
#define QV_TEST__FASTRTPS_CPP_SUPPORT_HPP_

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "qv_test/octets.hpp"
#include "qv_test/streams.hpp"
#include "qv_test/typed_tests.hpp"
#include "qv_test/values.hpp"
#include "quorvel/action/darov_task.hpp"

namespace qv_test
{

using eprosima::fastcdr::Cdr;

// Every leaf different from before, sequences keeping their length; a
// float gets another bit pattern (adding to it may change nothing).
struct ChangeLeaf
{
  void operator()(std::string & text) const {text += 'x';}
  void operator()(std::vector<float> & values) const
  {
    for (float & value : values) {
      uint32_t bits;
      std::memcpy(&bits, &value, sizeof(bits));
      bits ^= 1u;
      std::memcpy(&value, &bits, sizeof(bits));
    }
  }
  void operator()(bool & value) const {value = !value;}
  void operator()(std::array<uint8_t, 16> & octets) const
  {
    for (uint8_t & octet : octets) {
      ++octet;
    }
  }
  template<class Integer>
  void operator()(Integer & value) const {value = static_cast<Integer>(value ^ 1);}
};

template<class Record>
Record changed(Record message)
{
  for_each_leaf(message, ChangeLeaf{});
  return message;
}

// Each leaf as text, for comparing records leaf by leaf.
template<class Record>
std::vector<std::string> leaves_of(const Record & message)
{
  std::vector<std::string> leaves;
  for_each_leaf(message, [&leaves](const auto & leaf) {leaves.push_back(leaf_text(leaf));});
  return leaves;
}

}  // namespace qv_test

#endif  // QV_TEST__FASTRTPS_CPP_SUPPORT_HPP_
