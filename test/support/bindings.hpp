// The two bindings of each message type side by side, for checks that
// decode or encode the same octets through both (the oracle tests and the
// fuzz targets, and the FastRTPS C++ binding's tests):
// - CBinding<Cpp>: the C record of a C++ record type and its operations
//   (CRecordApi in c_records.hpp); CMessage<Cpp>: such a record, initialised;
// - for_each_member<Cpp>(visit, records...): the members of records of one
//   type (C and C++ alike: both bindings use the same member names), in
//   declaration order (for_each_named_member: with each member's name);
// - copy_to_c / copy_to_cpp: one record's values into the other binding's;
// - cut_at_nul: the C++ record as every encoder writes it and as the C
//   decoder keeps it (texts end at their first NUL);
// - same_values: C++ records compared member by member, floats by bits;
// - with_type(index, f): f(Tag<Cpp>{}) for the index-th of the eight types;
// - ReadStream / WriteStream: little-endian Fast-CDR streams placed at a
//   start offset from the alignment origin; a read stream's buffer ends
//   exactly where its input does, so a read past it is an overflow that the
//   address sanitizer sees.
#ifndef QUORVEL_TEST_SUPPORT_BINDINGS_HPP_
#define QUORVEL_TEST_SUPPORT_BINDINGS_HPP_

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "c_records.hpp"
#include "fastcdr/Cdr.h"
#include "fastcdr/FastBuffer.h"
#include "quorvel/action/darov_task.hpp"
#include "quorvel/action/detail/darov_task__rosidl_typesupport_fastrtps_cpp.hpp"
#include "rosidl_runtime_c/primitives_sequence_functions.h"
#include "rosidl_runtime_c/string_functions.h"

namespace quorvel_check
{

using Octets = std::vector<uint8_t>;

// The C record and C binding of a C++ record type.
template<class Cpp>
struct CBinding;

#define QUORVEL_CHECK_C_BINDING(NAME) \
  template<> \
  struct CBinding<quorvel::action::NAME>: CRecordApi<quorvel__action__ ## NAME> {};
QUORVEL__ACTION__DAROV_TASK__MESSAGE_NAMES(QUORVEL_CHECK_C_BINDING)
#undef QUORVEL_CHECK_C_BINDING

// f(Tag<Cpp>{}) for the type at `index` (0 to 7) in the package's order.
template<class F>
void with_type(size_t index, F && f)
{
  size_t position = 0;
#define QUORVEL_CHECK_WITH_TYPE(NAME) \
  if (position++ == index) { \
    f(Tag<quorvel::action::NAME>{}); \
    return; \
  }
  QUORVEL__ACTION__DAROV_TASK__MESSAGE_NAMES(QUORVEL_CHECK_WITH_TYPE)
#undef QUORVEL_CHECK_WITH_TYPE
}

constexpr size_t kTypeCount = 8;

// An initialised C record of the C++ type Cpp that finalises itself.
template<class Cpp>
using CMessage = CRecordMessage<typename CBinding<Cpp>::Record>;

// visit("name", records.name...) per member of records of the C++ type Cpp
// (or its C record), in declaration order; for_each_member leaves out the
// name.
template<class Cpp, class Visit, class ... Records>
void for_each_named_member(Visit && visit, Records & ... records)
{
  members_of(Tag<typename CBinding<Cpp>::Record>{}, visit, records ...);
}

template<class Cpp, class Visit, class ... Records>
void for_each_member(Visit && visit, Records & ... records)
{
  for_each_named_member<Cpp>(
    [&visit](const char *, auto & ... members) {visit(members ...);}, records ...);
}

template<class T>
constexpr bool is_package_record = std::is_class_v<T> && !std::is_same_v<T, std::string> &&
  !std::is_same_v<T, std::vector<float>> && !std::is_same_v<T, unique_identifier_msgs::msg::UUID> &&
  !std::is_same_v<T, builtin_interfaces::msg::Time>;

// C++ member -> C member, the C record initialised.
struct CopyToC
{
  bool ok = true;

  void operator()(const std::string & cpp, rosidl_runtime_c__String & c)
  {
    ok = rosidl_runtime_c__String__assignn(&c, cpp.data(), cpp.size()) && ok;
  }
  void operator()(const std::vector<float> & cpp, rosidl_runtime_c__float__Sequence & c)
  {
    rosidl_runtime_c__float__Sequence__fini(&c);
    ok = rosidl_runtime_c__float__Sequence__init(&c, cpp.size()) && ok;
    if (c.data != nullptr) {
      std::copy(cpp.begin(), cpp.end(), c.data);
    }
  }
  void operator()(const unique_identifier_msgs::msg::UUID & cpp, unique_identifier_msgs__msg__UUID & c)
  {
    std::copy(cpp.uuid.begin(), cpp.uuid.end(), c.uuid);
  }
  void operator()(const builtin_interfaces::msg::Time & cpp, builtin_interfaces__msg__Time & c)
  {
    c.sec = cpp.sec;
    c.nanosec = cpp.nanosec;
  }
  template<class Number>
  std::enable_if_t<std::is_arithmetic_v<Number>> operator()(const Number & cpp, Number & c)
  {
    c = cpp;
  }
  template<class Cpp, class C>
  std::enable_if_t<is_package_record<Cpp>> operator()(const Cpp & cpp, C & c)
  {
    for_each_member<Cpp>(*this, cpp, c);
  }
};

// C member -> C++ member.
struct CopyToCpp
{
  void operator()(std::string & cpp, const rosidl_runtime_c__String & c) const
  {
    cpp = c.data == nullptr ? std::string() : std::string(c.data, c.size);
  }
  void operator()(std::vector<float> & cpp, const rosidl_runtime_c__float__Sequence & c) const
  {
    cpp.assign(c.data, c.data + c.size);
  }
  void operator()(unique_identifier_msgs::msg::UUID & cpp, const unique_identifier_msgs__msg__UUID & c) const
  {
    std::copy(std::begin(c.uuid), std::end(c.uuid), cpp.uuid.begin());
  }
  void operator()(builtin_interfaces::msg::Time & cpp, const builtin_interfaces__msg__Time & c) const
  {
    cpp.sec = c.sec;
    cpp.nanosec = c.nanosec;
  }
  template<class Number>
  std::enable_if_t<std::is_arithmetic_v<Number>> operator()(Number & cpp, const Number & c) const
  {
    cpp = c;
  }
  template<class Cpp, class C>
  std::enable_if_t<is_package_record<Cpp>> operator()(Cpp & cpp, const C & c) const
  {
    for_each_member<Cpp>(*this, cpp, c);
  }
};

// Texts end at their first NUL: what every encoder writes of a text and
// what the C decoder keeps of a received one.
struct CutAtNul
{
  void operator()(std::string & text) const {text.erase(std::min(text.find('\0'), text.size()));}
  template<class T>
  void operator()(T & member) const
  {
    if constexpr (is_package_record<T>) {
      for_each_member<T>(*this, member);
    }
  }
};

// Member equality by value, floats by their bits (a received NaN must
// compare equal to itself).
struct SameValues
{
  bool same = true;

  void operator()(const std::vector<float> & a, const std::vector<float> & b)
  {
    same = same && a.size() == b.size() &&
      (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0);
  }
  template<class T>
  void operator()(const T & a, const T & b)
  {
    if constexpr (is_package_record<T>) {
      for_each_member<T>(*this, a, b);
    } else {
      same = same && a == b;
    }
  }
};

template<class Cpp>
bool same_values(const Cpp & a, const Cpp & b)
{
  SameValues compare;
  compare(a, b);
  return compare.same;
}

template<class Cpp>
bool copy_to_c(const Cpp & cpp, typename CBinding<Cpp>::Record & c)
{
  CopyToC copy;
  copy(cpp, c);
  return copy.ok;
}

template<class Cpp>
Cpp copy_to_cpp(const typename CBinding<Cpp>::Record & c)
{
  Cpp cpp;
  CopyToCpp{}(cpp, c);
  return cpp;
}

template<class Cpp>
Cpp cut_at_nul(Cpp cpp)
{
  CutAtNul{}(cpp);
  return cpp;
}

// A stream to read `payload` from, placed `offset` octets behind the
// alignment origin. Its buffer holds exactly the offset and the payload.
class ReadStream
{
public:
  ReadStream(const uint8_t * payload, size_t size, size_t offset)
  : storage_(new char[offset + size]()), buffer_(storage_.get(), offset + size),
    cdr_(buffer_, eprosima::fastcdr::Cdr::LITTLE_ENDIANNESS), offset_(offset)
  {
    if (size > 0) {
      std::memcpy(storage_.get() + offset, payload, size);
    }
    cdr_.jump(offset);
  }
  ReadStream(const Octets & payload, size_t offset)
  : ReadStream(payload.data(), payload.size(), offset) {}
  ReadStream(const ReadStream &) = delete;
  ReadStream & operator=(const ReadStream &) = delete;

  eprosima::fastcdr::Cdr & cdr() {return cdr_;}
  // Octets of the payload read so far.
  size_t consumed() const {return cdr_.getSerializedDataLength() - offset_;}

private:
  std::unique_ptr<char[]> storage_;
  eprosima::fastcdr::FastBuffer buffer_;
  eprosima::fastcdr::Cdr cdr_;
  size_t offset_;
};

// A stream to write at most `room` octets into, from `offset` octets
// behind the alignment origin, over zeroed storage (padding octets, which
// the stream skips without writing, read 0).
class WriteStream
{
public:
  WriteStream(size_t offset, size_t room)
  : storage_(offset + room, 0), buffer_(storage_.data(), storage_.size()),
    cdr_(buffer_, eprosima::fastcdr::Cdr::LITTLE_ENDIANNESS), offset_(offset)
  {
    cdr_.jump(offset);
  }
  WriteStream(const WriteStream &) = delete;
  WriteStream & operator=(const WriteStream &) = delete;

  eprosima::fastcdr::Cdr & cdr() {return cdr_;}
  Octets written() const
  {
    return Octets(storage_.begin() + static_cast<std::ptrdiff_t>(offset_),
             storage_.begin() + static_cast<std::ptrdiff_t>(cdr_.getSerializedDataLength()));
  }

private:
  std::vector<char> storage_;
  eprosima::fastcdr::FastBuffer buffer_;
  eprosima::fastcdr::Cdr cdr_;
  size_t offset_;
};

// The octets that each binding writes for a record, from `offset`; the
// size functions tell how much room that takes (never less than it does).
template<class Cpp>
Octets encode_cpp(const Cpp & record, size_t offset)
{
  WriteStream stream(
    offset, quorvel::action::typesupport_fastrtps_cpp::get_serialized_size(record, offset));
  quorvel::action::typesupport_fastrtps_cpp::cdr_serialize(record, stream.cdr());
  return stream.written();
}

// Empty when the C binding refuses the record.
template<class Cpp>
Octets encode_c(const typename CBinding<Cpp>::Record & record, size_t offset)
{
  WriteStream stream(offset, CBinding<Cpp>::size(record, offset));
  if (!CBinding<Cpp>::callbacks().cdr_serialize(&record, stream.cdr())) {
    return {};
  }
  return stream.written();
}

}  // namespace quorvel_check

#endif  // QUORVEL_TEST_SUPPORT_BINDINGS_HPP_
