// Shared by the stand-ins' FastRTPS C++ type supports: the four functions
// of a message whose members are integers or fixed octet arrays, all of
// fixed size, made from the list of its members.
#ifndef QUORVEL_STANDIN_FASTRTPS_CPP_HPP_
#define QUORVEL_STANDIN_FASTRTPS_CPP_HPP_

#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>

#include "fastcdr/Cdr.h"
#include "rosidl_runtime_cpp/message_initialization.hpp"

namespace standin_fastrtps_cpp
{

using eprosima::fastcdr::Cdr;

// Each member kind: its alignment on the wire and its octets there.
template<class Member>
struct Wire
{
  static_assert(std::is_integral_v<Member>, "an integer or an octet array");
  static constexpr size_t alignment = sizeof(Member);
  static constexpr size_t octets = sizeof(Member);
  static void write(Cdr & cdr, Member value) {cdr << value;}
  static void read(Cdr & cdr, Member & value) {cdr >> value;}
};

// Octets go out one by one: no alignment, no length.
template<size_t N>
struct Wire<std::array<uint8_t, N>>
{
  static constexpr size_t alignment = 1;
  static constexpr size_t octets = N;
  static void write(Cdr & cdr, const std::array<uint8_t, N> & value)
  {
    cdr.serializeArray(value.data(), N);
  }
  static void read(Cdr & cdr, std::array<uint8_t, N> & value)
  {
    cdr.deserializeArray(value.data(), N);
  }
};

template<class Record, class Member>
Member member_type(Member Record::*);

template<auto member>
using WireOf = Wire<decltype(member_type(member))>;

// A message of the given members, in declaration order.
template<class Record, auto... members>
struct Message
{
  static bool serialize(const Record & message, Cdr & cdr)
  {
    (WireOf<members>::write(cdr, message.*members), ...);
    return true;
  }

  static bool deserialize(Cdr & cdr, Record & message)
  {
    (WireOf<members>::read(cdr, message.*members), ...);
    return true;
  }

  // The same for every value: only the padding depends on the offset.
  static size_t size(size_t current_alignment)
  {
    size_t current = current_alignment;
    ((current +=
    Cdr::alignment(current, WireOf<members>::alignment) + WireOf<members>::octets), ...);
    return current - current_alignment;
  }

  // Bounded always; plain when, from this offset, the encoding ends where
  // the record's last member ends in memory.
  static size_t max_size(bool & full_bounded, bool & is_plain, size_t current_alignment)
  {
    constexpr auto last = std::get<sizeof...(members) - 1>(std::make_tuple(members...));
    const size_t encoded = size(current_alignment);
    const Record probe(rosidl_runtime_cpp::MessageInitialization::SKIP);
    const size_t last_offset = static_cast<size_t>(
      reinterpret_cast<const char *>(&(probe.*last)) - reinterpret_cast<const char *>(&probe));
    full_bounded = true;
    is_plain = last_offset + WireOf<last>::octets == encoded;
    return encoded;
  }
};

}  // namespace standin_fastrtps_cpp

// Defines the four exported functions of PACKAGE/msg/TYPE, whose members
// are listed as member pointers (&TYPE::name) in declaration order.
#define STANDIN_FASTRTPS_CPP_FUNCTIONS(PACKAGE, TYPE, ...) \
  namespace PACKAGE { namespace msg { namespace typesupport_fastrtps_cpp { \
  using TYPE ## _wire = standin_fastrtps_cpp::Message<TYPE, __VA_ARGS__>; \
  bool cdr_serialize(const TYPE & ros_message, eprosima::fastcdr::Cdr & cdr) \
  { \
    return TYPE ## _wire::serialize(ros_message, cdr); \
  } \
  bool cdr_deserialize(eprosima::fastcdr::Cdr & cdr, TYPE & ros_message) \
  { \
    return TYPE ## _wire::deserialize(cdr, ros_message); \
  } \
  size_t get_serialized_size(const TYPE &, size_t current_alignment) \
  { \
    return TYPE ## _wire::size(current_alignment); \
  } \
  size_t max_serialized_size_ ## TYPE( \
    bool & full_bounded, bool & is_plain, size_t current_alignment) \
  { \
    return TYPE ## _wire::max_size(full_bounded, is_plain, current_alignment); \
  } \
  }}}

#endif  // QUORVEL_STANDIN_FASTRTPS_CPP_HPP_
