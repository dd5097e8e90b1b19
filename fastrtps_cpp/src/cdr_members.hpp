// The CDR code of the C++ records, written once per member kind and once
// per record: a record is described by the list of its members, and each
// operation walks that list in declaration order.
#ifndef QUORVEL__TYPESUPPORT_FASTRTPS_CPP__CDR_MEMBERS_HPP_
#define QUORVEL__TYPESUPPORT_FASTRTPS_CPP__CDR_MEMBERS_HPP_

#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "builtin_interfaces/msg/detail/time__rosidl_typesupport_fastrtps_cpp.hpp"
#include "fastcdr/Cdr.h"
#include "quorvel/action/detail/darov_task__rosidl_typesupport_fastrtps_cpp.hpp"
#include "qv/cdr_common.hpp"
#include "rosidl_runtime_cpp/message_initialization.hpp"
#include "unique_identifier_msgs/msg/detail/uuid__rosidl_typesupport_fastrtps_cpp.hpp"

namespace quorvel
{
namespace action
{
namespace typesupport_fastrtps_cpp
{
namespace detail
{

using eprosima::fastcdr::Cdr;

// A nested member is handled by its own type's exported functions, found
// among these overloads by its record type.
using quorvel::action::typesupport_fastrtps_cpp::cdr_deserialize;
using quorvel::action::typesupport_fastrtps_cpp::cdr_serialize;
using quorvel::action::typesupport_fastrtps_cpp::get_serialized_size;
using unique_identifier_msgs::msg::typesupport_fastrtps_cpp::cdr_deserialize;
using unique_identifier_msgs::msg::typesupport_fastrtps_cpp::cdr_serialize;
using unique_identifier_msgs::msg::typesupport_fastrtps_cpp::get_serialized_size;
using builtin_interfaces::msg::typesupport_fastrtps_cpp::cdr_deserialize;
using builtin_interfaces::msg::typesupport_fastrtps_cpp::cdr_serialize;
using builtin_interfaces::msg::typesupport_fastrtps_cpp::get_serialized_size;

// The maximum-size function carries the type in its name, so each type
// that can be nested names its own: MaxSizeFunction<Record>::value.
template<class Record>
struct MaxSizeFunction;

template<>
struct MaxSizeFunction<unique_identifier_msgs::msg::UUID>
{
  static constexpr auto value =
    &unique_identifier_msgs::msg::typesupport_fastrtps_cpp::max_serialized_size_UUID;
};

template<>
struct MaxSizeFunction<builtin_interfaces::msg::Time>
{
  static constexpr auto value =
    &builtin_interfaces::msg::typesupport_fastrtps_cpp::max_serialized_size_Time;
};

// What one member adds to a record's maximum size, from a given offset:
// its octets there (padding included), whether they have a fixed maximum,
// whether they lie on the wire as in memory, and what the plainness check
// counts for the member when it is the record's last.
struct MemberBound
{
  size_t octets;
  bool full_bounded;
  bool is_plain;
  size_t last_member_size;
};

// Integers and bool: fixed width, aligned to it.
template<class Value>
struct Primitive
{
  static constexpr size_t width = sizeof(Value);
  static size_t size(const Value &, size_t offset) {return Cdr::alignment(offset, width) + width;}
  static MemberBound bound(size_t offset)
  {
    return {Cdr::alignment(offset, width) + width, true, true, width};
  }
};

// One specialisation per member kind: write, read, size from an offset,
// and bound. The primary template is the nested record.
template<class Member>
struct Kind
{
  // The nested functions return true or throw; nothing to look at.
  static void write(Cdr & cdr, const Member & value) {cdr_serialize(value, cdr);}
  static void read(Cdr & cdr, Member & value) {cdr_deserialize(cdr, value);}
  static size_t size(const Member & value, size_t offset)
  {
    return get_serialized_size(value, offset);
  }
  // Its own leading padding counts as part of it, also for plainness.
  static MemberBound bound(size_t offset)
  {
    bool full_bounded = true;
    bool is_plain = true;
    const size_t octets = MaxSizeFunction<Member>::value(full_bounded, is_plain, offset);
    return {octets, full_bounded, is_plain, octets};
  }
};

template<>
struct Kind<int32_t>: Primitive<int32_t>
{
  static void write(Cdr & cdr, int32_t value) {cdr.serialize(value);}
  static void read(Cdr & cdr, int32_t & value) {cdr.deserialize(value);}
};

// One octet, through Fast-CDR's char.
template<>
struct Kind<int8_t>: Primitive<int8_t>
{
  static void write(Cdr & cdr, int8_t value) {cdr.serialize(static_cast<char>(value));}
  static void read(Cdr & cdr, int8_t & value)
  {
    char octet = 0;
    cdr.deserialize(octet);
    value = static_cast<int8_t>(octet);
  }
};

// Written as 1 or 0; any non-zero octet reads as true (Fast-CDR's own bool
// reader would refuse octets other than 0 and 1).
template<>
struct Kind<bool>: Primitive<bool>
{
  static void write(Cdr & cdr, bool value) {cdr.serialize(value);}
  static void read(Cdr & cdr, bool & value)
  {
    char octet = 0;
    cdr.deserialize(octet);
    value = octet != 0;
  }
};

// Length (text octets plus the NUL), text, NUL.
template<>
struct Kind<std::string>
{
  // Straight from the record's buffer; a NUL inside ends the text on the
  // wire, as in every other binding.
  static void write(Cdr & cdr, const std::string & value) {cdr.serialize(value.c_str());}
  // Keeps every received octet but a final NUL, embedded NULs included. A
  // short stream throws before the member changes, with the stream back
  // before the length. The text is assigned in place rather than through a
  // temporary string, so that a member whose capacity suffices (a record
  // read again and again) allocates nothing.
  static void read(Cdr & cdr, std::string & value)
  {
    const quorvel_cdr::Text received = quorvel_cdr::read_text(cdr);
    value.assign(received.data, received.length);
  }
  // Counts the whole text: never less than what is written.
  static size_t size(const std::string & value, size_t offset)
  {
    return Cdr::alignment(offset, 4) + 4 + value.size() + 1;
  }
  // Unbounded; counted as the empty text.
  static MemberBound bound(size_t offset)
  {
    return {Cdr::alignment(offset, 4) + 4 + 1, false, false, 0};
  }
};

// Count, then the elements, all aligned to 4.
template<>
struct Kind<std::vector<float>>
{
  // Fast-CDR writes the count and the elements as one array; when the
  // elements do not fit it puts the stream back to the count and re-raises.
  static void write(Cdr & cdr, const std::vector<float> & value) {cdr.serialize(value);}
  // Fast-CDR's sequence reader: a count of 0 clears the vector and keeps
  // its storage; a count beyond the octets left throws before the vector
  // changes; the vector is resized in place; any failure puts the stream
  // back to the count.
  static void read(Cdr & cdr, std::vector<float> & value) {cdr.deserialize(value);}
  static size_t size(const std::vector<float> & value, size_t offset)
  {
    const size_t count = Cdr::alignment(offset, 4) + 4;
    return count + Cdr::alignment(offset + count, 4) + 4 * value.size();
  }
  // Unbounded; counted as empty.
  static MemberBound bound(size_t offset) {return {Cdr::alignment(offset, 4) + 4, false, false, 0};}
};

// A record's members, as member pointers in declaration order:
// Members<Record>::list is a MemberList.
template<auto... members>
struct MemberList {};

template<class Record>
struct Members;

template<class Record, class Member>
Member member_type(Member Record::*);

template<auto member>
using KindOf = Kind<decltype(member_type(member))>;

template<class Record, auto... members>
bool write_members(const Record & record, Cdr & cdr, MemberList<members...>)
{
  (KindOf<members>::write(cdr, record.*members), ...);
  return true;
}

template<class Record, auto... members>
bool read_members(Cdr & cdr, Record & record, MemberList<members...>)
{
  (KindOf<members>::read(cdr, record.*members), ...);
  return true;
}

template<class Record, auto... members>
size_t members_size(const Record & record, size_t current_alignment, MemberList<members...>)
{
  size_t current = current_alignment;
  ((current += KindOf<members>::size(record.*members, current)), ...);
  return current - current_alignment;
}

// Where the last member lies in the record, as the platform lays it out.
template<class Record, auto... members>
size_t last_member_offset(MemberList<members...>)
{
  constexpr auto last = std::get<sizeof...(members) - 1>(std::make_tuple(members...));
  // Constructing in SKIP mode writes nothing and allocates nothing.
  const Record probe(rosidl_runtime_cpp::MessageInitialization::SKIP);
  return static_cast<size_t>(
    reinterpret_cast<const char *>(&(probe.*last)) - reinterpret_cast<const char *>(&probe));
}

// Plain means the encoding from this offset is the record's memory image:
// every member plain, and the encoding ending where the last member ends.
template<class Record, auto... members>
size_t members_max_size(
  bool & full_bounded, bool & is_plain, size_t current_alignment, MemberList<members...> list)
{
  full_bounded = true;
  is_plain = true;
  size_t current = current_alignment;
  size_t last_member_size = 0;
  const auto add = [&](const MemberBound & bound) {
      current += bound.octets;
      full_bounded = full_bounded && bound.full_bounded;
      is_plain = is_plain && bound.is_plain;
      last_member_size = bound.last_member_size;
    };
  (add(KindOf<members>::bound(current)), ...);
  const size_t octets = current - current_alignment;
  if (is_plain) {
    is_plain = last_member_offset<Record>(list) + last_member_size == octets;
  }
  return octets;
}

}  // namespace detail
}  // namespace typesupport_fastrtps_cpp
}  // namespace action
}  // namespace quorvel

#endif  // QUORVEL__TYPESUPPORT_FASTRTPS_CPP__CDR_MEMBERS_HPP_
