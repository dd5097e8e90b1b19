// Helpers of the FastRTPS C++ tests: streams over fixed buffers, encoding
// and decoding at a start offset, and a walk over every leaf member of a
// record (its texts, sequences and numbers, nested records opened up) from
// which random, changed and printable records are made.
#ifndef QUORVEL_TEST_FASTRTPS_CPP_SUPPORT_HPP_
#define QUORVEL_TEST_FASTRTPS_CPP_SUPPORT_HPP_

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "fastcdr/Cdr.h"
#include "fastcdr/FastBuffer.h"
#include "hex.hpp"
#include "quorvel/action/darov_task.hpp"
#include "quorvel/action/detail/darov_task__struct.h"
#include "record_types.hpp"
#include "quorvel/action/detail/darov_task__rosidl_typesupport_fastrtps_cpp.hpp"

namespace quorvel_test
{

using namespace quorvel::action;  // NOLINT: the eight record names
using eprosima::fastcdr::Cdr;
using Bytes = std::vector<uint8_t>;

// A little-endian stream over a zero-filled buffer of fixed size: padding
// octets read 0 and the stream cannot grow, so running out of room throws.
struct Stream
{
  explicit Stream(size_t capacity, const Bytes & content = {})
  : storage(capacity, 0), buffer(storage.data(), capacity),
    cdr(buffer, Cdr::LITTLE_ENDIANNESS)
  {
    std::copy_n(content.begin(), std::min(capacity, content.size()), storage.begin());
  }

  size_t position() {return static_cast<size_t>(cdr.getCurrentPosition() - cdr.getBufferPointer());}
  Bytes written_from(size_t start)
  {
    return Bytes(storage.begin() + static_cast<std::ptrdiff_t>(start),
             storage.begin() + static_cast<std::ptrdiff_t>(position()));
  }

  std::vector<char> storage;
  eprosima::fastcdr::FastBuffer buffer;
  Cdr cdr;
};

constexpr size_t kRoom = 4096;

// The octets of a message written from `offset` octets behind the stream's
// alignment origin.
template<class Record>
Bytes encode(const Record & message, size_t offset = 0)
{
  Stream stream(kRoom);
  stream.cdr.jump(offset);
  quorvel::action::typesupport_fastrtps_cpp::cdr_serialize(message, stream.cdr);
  return stream.written_from(offset);
}

// Reads `bytes`, placed `offset` octets behind the origin, into `message`;
// returns the octets consumed.
template<class Record>
size_t decode_into(const Bytes & bytes, Record & message, size_t offset = 0)
{
  Bytes placed(offset, 0);
  placed.insert(placed.end(), bytes.begin(), bytes.end());
  Stream stream(placed.size(), placed);
  stream.cdr.jump(offset);
  quorvel::action::typesupport_fastrtps_cpp::cdr_deserialize(stream.cdr, message);
  return stream.position() - offset;
}

// Every leaf member of a record, in wire order, handed to `visit`. The
// records' members are listed by the C records' field lists: both bindings
// use the same names in the same order.
template<class Visit>
void for_each_leaf(unique_identifier_msgs::msg::UUID & m, Visit && visit) {visit(m.uuid);}
template<class Visit>
void for_each_leaf(builtin_interfaces::msg::Time & m, Visit && visit)
{
  visit(m.sec);
  visit(m.nanosec);
}

template<class Member, class Visit>
void visit_leaves(Member & member, Visit && visit);

#define QUORVEL_TEST_VISIT_LEAVES(CONTEXT, TYPE, NAME) visit_leaves(m.NAME, visit);
#define QUORVEL_TEST_FOR_EACH_LEAF(NAME) \
  template<class Visit> \
  void for_each_leaf(NAME & m, Visit && visit) \
  { \
    quorvel__action__ ## NAME ## __FIELDS(QUORVEL_TEST_VISIT_LEAVES, ~) \
  }
QUORVEL__ACTION__DAROV_TASK__MESSAGE_NAMES(QUORVEL_TEST_FOR_EACH_LEAF)
#undef QUORVEL_TEST_FOR_EACH_LEAF
#undef QUORVEL_TEST_VISIT_LEAVES

// A nested record is opened up; anything else is a leaf.
template<class Member, class Visit>
void visit_leaves(Member & member, Visit && visit)
{
  if constexpr (std::is_arithmetic_v<Member> || std::is_same_v<Member, std::string> ||
    std::is_same_v<Member, std::vector<float>> || std::is_same_v<Member, std::array<uint8_t, 16>>)
  {
    visit(member);
  } else {
    for_each_leaf(member, visit);
  }
}

// Random leaves: printable texts (no NUL: every binding keeps them whole)
// and sequences of 0 to 20 items, numbers over their whole range.
class RandomLeaf
{
public:
  explicit RandomLeaf(std::mt19937 & rng)
  : rng_(rng) {}

  void operator()(std::string & text)
  {
    text.resize(static_cast<size_t>(pick(0, 20)));
    for (char & c : text) {
      c = static_cast<char>(pick(' ', '~'));
    }
  }
  void operator()(std::vector<float> & values)
  {
    values.resize(static_cast<size_t>(pick(0, 20)));
    for (float & v : values) {
      v = std::uniform_real_distribution<float>(-1000.0f, 1000.0f)(rng_);
    }
  }
  void operator()(bool & value) {value = pick(0, 1) == 1;}
  void operator()(std::array<uint8_t, 16> & octets)
  {
    for (uint8_t & o : octets) {
      o = static_cast<uint8_t>(pick(0, 255));
    }
  }
  template<class Integer>
  void operator()(Integer & value)
  {
    value = std::uniform_int_distribution<Integer>(
      std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max())(rng_);
  }
  void operator()(int8_t & value) {value = static_cast<int8_t>(pick(-128, 127));}

private:
  int pick(int low, int high) {return std::uniform_int_distribution<int>(low, high)(rng_);}
  std::mt19937 & rng_;
};

template<class Record>
Record random_message(std::mt19937 & rng)
{
  Record message;
  for_each_leaf(message, RandomLeaf(rng));
  return message;
}

// Every leaf different from before, sequences keeping their length.
struct ChangeLeaf
{
  void operator()(std::string & text) const {text += 'x';}
  void operator()(std::vector<float> & values) const
  {
    for (float & v : values) {
      v += 1.0f;
    }
  }
  void operator()(bool & value) const {value = !value;}
  void operator()(std::array<uint8_t, 16> & octets) const
  {
    for (uint8_t & o : octets) {
      ++o;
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
struct PrintLeaf
{
  void operator()(const std::string & text) {leaves.push_back("\"" + text + "\"");}
  void operator()(const std::vector<float> & values)
  {
    std::string text = "[";
    for (float v : values) {
      text += std::to_string(v) + " ";
    }
    leaves.push_back(text + "]");
  }
  void operator()(const std::array<uint8_t, 16> & octets)
  {
    leaves.push_back(to_hex(Bytes(octets.begin(), octets.end())));
  }
  template<class Number>
  void operator()(const Number & value) {leaves.push_back(std::to_string(value));}

  std::vector<std::string> leaves;
};

template<class Record>
std::vector<std::string> leaves_of(Record message)
{
  PrintLeaf print;
  for_each_leaf(message, print);
  return print.leaves;
}

}  // namespace quorvel_test

#endif  // QUORVEL_TEST_FASTRTPS_CPP_SUPPORT_HPP_
