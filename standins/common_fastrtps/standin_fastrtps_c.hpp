// Shared by the stand-ins' FastRTPS C type supports (UUID, Time): encoding,
// sizes, callbacks record, handle and exported functions of a C message
// whose members are numbers or fixed arrays of numbers, listed as member
// pointers in declaration order.
#ifndef QUORVEL_STANDIN_FASTRTPS_C_HPP_
#define QUORVEL_STANDIN_FASTRTPS_C_HPP_

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <tuple>
#include <type_traits>
#include <utility>

#include "fastcdr/Cdr.h"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_typesupport_fastrtps_c/identifier.h"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support.h"
#include "rosidl_typesupport_interface/macros.h"

namespace quorvel_standin_fastrtps_c
{

using eprosima::fastcdr::Cdr;

// A number: one item aligned to its own width.
template<typename T>
void write(Cdr & cdr, const T & value) {cdr << value;}
template<typename T>
void read(Cdr & cdr, T & value) {cdr >> value;}

// A fixed array: its elements back to back, aligned to an element's width,
// with no count.
template<typename T, size_t N>
void write(Cdr & cdr, const T (&array)[N]) {cdr.serializeArray(array, N);}
template<typename T, size_t N>
void read(Cdr & cdr, T (&array)[N]) {cdr.deserializeArray(array, N);}

// Octets that a member of type T takes from offset `current`, padding
// included: a number or a fixed array is as long as it is in memory.
template<typename T>
size_t member_size(size_t current)
{
  return sizeof(T) + Cdr::alignment(current, sizeof(std::remove_all_extents_t<T>));
}

template<typename Record, typename T>
size_t offset_of(T Record::* member)
{
  static const Record probe{};
  return static_cast<size_t>(
    reinterpret_cast<const char *>(&(probe.*member)) - reinterpret_cast<const char *>(&probe));
}

template<auto Member>
struct MemberOf;
template<typename Record, typename T, T Record::* Member>
struct MemberOf<Member>
{
  using type = T;
};

template<typename Record, auto ... Members>
struct Message
{
  static bool serialize(const void * untyped_ros_message, Cdr & cdr)
  {
    if (untyped_ros_message == nullptr) {
      return refuse_null_record();
    }
    const auto & record = *static_cast<const Record *>(untyped_ros_message);
    (write(cdr, record.*Members), ...);
    return true;
  }

  static bool deserialize(Cdr & cdr, void * untyped_ros_message)
  {
    if (untyped_ros_message == nullptr) {
      return refuse_null_record();
    }
    auto & record = *static_cast<Record *>(untyped_ros_message);
    (read(cdr, record.*Members), ...);
    return true;
  }

  static size_t serialized_size(size_t initial_alignment)
  {
    size_t current = initial_alignment;
    ((current += member_size<typename MemberOf<Members>::type>(current)), ...);
    return current - initial_alignment;
  }

  // Every member has a fixed size, so the type is bounded; it is plain when
  // its encoding from `current_alignment` is its in-memory image.
  static size_t max_serialized_size(bool & full_bounded, bool & is_plain, size_t current_alignment)
  {
    const size_t size = serialized_size(current_alignment);
    constexpr auto last_member = std::get<sizeof...(Members) - 1>(std::make_tuple(Members ...));
    full_bounded = true;
    is_plain = offset_of(last_member) + sizeof(typename MemberOf<last_member>::type) == size;
    return size;
  }

  static uint32_t serialized_size_from_origin(const void *)
  {
    return static_cast<uint32_t>(serialized_size(0));
  }

  static size_t max_serialized_size_from_origin(char & bounds_info)
  {
    bool full_bounded = false;
    bool is_plain = false;
    const size_t size = max_serialized_size(full_bounded, is_plain, 0);
    bounds_info = is_plain ? ROSIDL_TYPESUPPORT_FASTRTPS_PLAIN_TYPE :
      full_bounded ? ROSIDL_TYPESUPPORT_FASTRTPS_BOUNDED_TYPE :
      ROSIDL_TYPESUPPORT_FASTRTPS_UNBOUNDED_TYPE;
    return size;
  }

private:
  static bool refuse_null_record()
  {
    std::fputs("ros message handle is null\n", stderr);
    return false;
  }
};

}  // namespace quorvel_standin_fastrtps_c

// Defines the type support of PACKAGE/msg/TYPE, whose C record has the
// members given as member pointers: its callbacks record and handle, and the
// exported handle, size and maximum-size functions that its header declares.
#define QUORVEL_STANDIN_FASTRTPS_C_MESSAGE(PACKAGE, TYPE, ...) \
  namespace \
  { \
  using TYPE ## _type_support = \
    quorvel_standin_fastrtps_c::Message<PACKAGE ## __msg__ ## TYPE, __VA_ARGS__>; \
  const message_type_support_callbacks_t TYPE ## _callbacks = { \
    #PACKAGE "::msg", #TYPE, \
    &TYPE ## _type_support::serialize, &TYPE ## _type_support::deserialize, \
    &TYPE ## _type_support::serialized_size_from_origin, \
    &TYPE ## _type_support::max_serialized_size_from_origin}; \
  const rosidl_message_type_support_t TYPE ## _handle = { \
    rosidl_typesupport_fastrtps_c__identifier, &TYPE ## _callbacks, \
    get_message_typesupport_handle_function}; \
  } \
  extern "C" size_t get_serialized_size_ ## PACKAGE ## __msg__ ## TYPE( \
    const void *, size_t current_alignment) \
  { \
    return TYPE ## _type_support::serialized_size(current_alignment); \
  } \
  extern "C" size_t max_serialized_size_ ## PACKAGE ## __msg__ ## TYPE( \
    bool & full_bounded, bool & is_plain, size_t current_alignment) \
  { \
    return TYPE ## _type_support::max_serialized_size(full_bounded, is_plain, current_alignment); \
  } \
  extern "C" const rosidl_message_type_support_t * \
  ROSIDL_TYPESUPPORT_INTERFACE__MESSAGE_SYMBOL_NAME( \
    rosidl_typesupport_fastrtps_c, PACKAGE, msg, TYPE)() \
  { \
    return &TYPE ## _handle; \
  }

#endif  // QUORVEL_STANDIN_FASTRTPS_C_HPP_
