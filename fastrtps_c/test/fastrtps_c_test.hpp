// Helpers for the tests of the FastRTPS C type support:
// - Api<Record>: the C message operations and the type support's exported
//   functions of one record type (shared: c_records.hpp);
// - Message<Record>: an initialised C record that finalises itself;
// - Stream: a fixed-size little-endian Fast-CDR stream over zeroed storage;
// - RandomContent: fills any record with random values;
// - for_each_member and same(), to walk and compare records member by member;
// - Allocations: rcutils' default allocator, replaced in this binary, which
//   counts live blocks and can fail a chosen allocation.
#ifndef FASTRTPS_C_TEST_HPP_
#define FASTRTPS_C_TEST_HPP_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "builtin_interfaces/msg/detail/time__rosidl_typesupport_fastrtps_c.h"
#include "c_records.hpp"
#include "fastcdr/Cdr.h"
#include "fastcdr/FastBuffer.h"
#include "fastcdr/exceptions/NotEnoughMemoryException.h"
#include "rosidl_typesupport_fastrtps_cpp/service_type_support.h"
#include "unique_identifier_msgs/msg/detail/uuid__rosidl_typesupport_fastrtps_c.h"
#include "wire_vectors.hpp"

namespace fastrtps_c_test
{

using eprosima::fastcdr::Cdr;
using eprosima::fastcdr::exception::NotEnoughMemoryException;
using quorvel_wire::Octets;
using quorvel_wire::operator+;

// The C message operations and the type support's exported functions of
// one record type.
template<typename Record>
using Api = quorvel_check::CRecordApi<Record>;

template<typename Record>
const message_type_support_callbacks_t & callbacks()
{
  return Api<Record>::callbacks();
}

// An initialised C record that finalises itself.
template<typename Record>
using Message = quorvel_check::CRecordMessage<Record>;

class Stream
{
public:
  // An empty stream that holds at most `capacity` octets.
  explicit Stream(size_t capacity = 4096)
  : storage_(capacity + 1, 0), buffer_(storage_.data(), capacity), cdr_(buffer_, Cdr::LITTLE_ENDIANNESS)
  {
  }
  // A stream to read `octets` from.
  explicit Stream(const Octets & octets)
  : Stream(octets.size())
  {
    std::copy(octets.begin(), octets.end(), storage_.begin());
  }
  Stream(const Stream &) = delete;
  Stream & operator=(const Stream &) = delete;

  Cdr & cdr() {return cdr_;}
  // Octets written or read so far.
  size_t position() const {return cdr_.getSerializedDataLength();}
  Octets written() const
  {
    return Octets(storage_.begin(), storage_.begin() + static_cast<std::ptrdiff_t>(position()));
  }
  // Writes or skips `count` octets, so that what follows starts at that
  // offset from the stream's alignment origin.
  void advance(size_t count, char value = 0)
  {
    for (size_t i = 0; i < count; ++i) {
      cdr_ << value;
    }
  }

private:
  std::vector<char> storage_;
  eprosima::fastcdr::FastBuffer buffer_;
  Cdr cdr_;
};

// Calls visit(records.member...) for each member of the records (all of
// one type), in declaration order.
template<typename Visit, typename First, typename ... Rest>
void for_each_member(Visit && visit, First & first, Rest & ... rest)
{
  members_of(quorvel_check::Tag<std::remove_const_t<First>>{},
    [&visit](const char *, auto & ... members) {visit(members ...);}, first, rest ...);
}

inline std::string text(const rosidl_runtime_c__String & string)
{
  return string.data == nullptr ? std::string() : std::string(string.data, string.size);
}

inline std::vector<float> elements(const rosidl_runtime_c__float__Sequence & sequence)
{
  return std::vector<float>(sequence.data, sequence.data + sequence.size);
}

// Member equality by content, for every member kind.
inline bool same(const rosidl_runtime_c__String & a, const rosidl_runtime_c__String & b)
{
  return text(a) == text(b);
}
inline bool same(const rosidl_runtime_c__float__Sequence & a, const rosidl_runtime_c__float__Sequence & b)
{
  return elements(a) == elements(b);
}
inline bool same(int32_t a, int32_t b) {return a == b;}
inline bool same(int8_t a, int8_t b) {return a == b;}
inline bool same(bool a, bool b) {return a == b;}
inline bool same(const unique_identifier_msgs__msg__UUID & a, const unique_identifier_msgs__msg__UUID & b)
{
  return std::memcmp(a.uuid, b.uuid, sizeof(a.uuid)) == 0;
}
inline bool same(const builtin_interfaces__msg__Time & a, const builtin_interfaces__msg__Time & b)
{
  return a.sec == b.sec && a.nanosec == b.nanosec;
}
template<typename Record>
bool same(const Record & a, const Record & b)
{
  return Api<Record>::are_equal(a, b);
}

class RandomContent
{
public:
  explicit RandomContent(unsigned seed)
  : rng_(seed) {}

  // Texts of 0 to 11 letters, 0 to 6 elements (sometimes many more).
  void fill(rosidl_runtime_c__String & string)
  {
    std::string letters(pick(0, 11), 'a');
    for (char & letter : letters) {
      letter = static_cast<char>('a' + pick(0, 25));
    }
    quorvel_wire::set_string(string, letters.c_str());
  }
  void fill(rosidl_runtime_c__float__Sequence & sequence)
  {
    const size_t count = pick(0, 9) == 0 ? pick(100, 400) : pick(0, 6);
    rosidl_runtime_c__float__Sequence__fini(&sequence);
    if (!rosidl_runtime_c__float__Sequence__init(&sequence, count)) {
      throw std::bad_alloc();
    }
    std::uniform_real_distribution<float> value(-1000.0f, 1000.0f);
    for (size_t i = 0; i < count; ++i) {
      sequence.data[i] = value(rng_);
    }
  }
  void fill(int32_t & value) {value = static_cast<int32_t>(rng_());}
  void fill(int8_t & value) {value = static_cast<int8_t>(rng_());}
  void fill(bool & value) {value = pick(0, 1) == 1;}
  void fill(unique_identifier_msgs__msg__UUID & id)
  {
    for (uint8_t & octet : id.uuid) {
      octet = static_cast<uint8_t>(rng_());
    }
  }
  void fill(builtin_interfaces__msg__Time & time)
  {
    time.sec = static_cast<int32_t>(rng_());
    time.nanosec = static_cast<uint32_t>(rng_());
  }
  template<typename Record>
  void fill(Record & record)
  {
    for_each_member([this](auto & member) {this->fill(member);}, record);
  }

private:
  size_t pick(size_t low, size_t high)
  {
    return std::uniform_int_distribution<size_t>(low, high)(rng_);
  }
  std::mt19937 rng_;
};

class Allocations
{
public:
  static Allocations & instance();

  // Blocks handed out and not yet released.
  size_t live() const {return live_;}
  // The largest block asked for since the last reset_largest().
  size_t largest() const {return largest_;}
  void reset_largest() {largest_ = 0;}
  // The n-th allocating call from now (1: the next) returns null.
  void fail_nth(size_t n) {countdown_ = n;}
  // Cancels a pending failure; true if one was made since fail_nth.
  bool disarm()
  {
    const bool fired = fired_;
    countdown_ = 0;
    fired_ = false;
    return fired;
  }

  static void * allocate(size_t size, void * state);
  static void deallocate(void * pointer, void * state);
  static void * reallocate(void * pointer, size_t size, void * state);
  static void * zero_allocate(size_t count, size_t size, void * state);

private:
  bool should_fail(size_t size);

  size_t live_ = 0;
  size_t largest_ = 0;
  size_t countdown_ = 0;
  bool fired_ = false;
};

}  // namespace fastrtps_c_test

#endif  // FASTRTPS_C_TEST_HPP_
