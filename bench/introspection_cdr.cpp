/*
 * Walks an introspection MessageMembers table member by member, at each member's offset in the
 * record. One shared template does both directions, chosen by the constness of the pointer.
 * Primitive members are dispatched by type id to a Tag<T> visitor, strings go through Fast-CDR's
 * std::string operators, and nested messages recurse with the member's nested table. Arrays of
 * strings or messages, and any other type id, throw std::invalid_argument naming the field.
 */
#include "introspection_cdr.hpp"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "rosidl_typesupport_introspection_cpp/field_types.hpp"

namespace quorvel_bench
{
namespace
{

using eprosima::fastcdr::Cdr;
using rosidl_typesupport_introspection_cpp::MessageMember;
namespace ids = rosidl_typesupport_introspection_cpp;

// Carries a type through a generic lambda's argument, so the visitor can name T without holding a
// value of it.
template<typename T>
struct Tag
{
  using type = T;
};

// Calls visit(Tag<C++ type>) for a primitive type id; false for others.
template<typename Visit>
bool visit_primitive(uint8_t type_id, Visit && visit)
{
  switch (type_id) {
    case ids::ROS_TYPE_FLOAT: visit(Tag<float>{}); return true;
    case ids::ROS_TYPE_DOUBLE: visit(Tag<double>{}); return true;
    case ids::ROS_TYPE_BOOLEAN: visit(Tag<bool>{}); return true;
    case ids::ROS_TYPE_CHAR: visit(Tag<char>{}); return true;
    // ROS_TYPE_OCTET and ROS_TYPE_UINT8 both map to uint8_t, so either one moves one octet per
    // element.
    case ids::ROS_TYPE_OCTET: visit(Tag<uint8_t>{}); return true;
    case ids::ROS_TYPE_UINT8: visit(Tag<uint8_t>{}); return true;
    case ids::ROS_TYPE_INT8: visit(Tag<int8_t>{}); return true;
    case ids::ROS_TYPE_UINT16: visit(Tag<uint16_t>{}); return true;
    case ids::ROS_TYPE_INT16: visit(Tag<int16_t>{}); return true;
    case ids::ROS_TYPE_UINT32: visit(Tag<uint32_t>{}); return true;
    case ids::ROS_TYPE_INT32: visit(Tag<int32_t>{}); return true;
    case ids::ROS_TYPE_UINT64: visit(Tag<uint64_t>{}); return true;
    case ids::ROS_TYPE_INT64: visit(Tag<int64_t>{}); return true;
    default: return false;
  }
}

bool is_fixed_array(const MessageMember & member)
{
  // Bounded sequences (is_upper_bound_) and unbounded ones (array_size_ 0) both take the sequence
  // path, which writes a count.
  return member.is_array_ && member.array_size_ > 0 && !member.is_upper_bound_;
}

const IntrospectedType & nested_type(const MessageMember & member)
{
  // The member's members_ handle leads to the nested type's table, which its data is read as.
  return *static_cast<const IntrospectedType *>(member.members_->data);
}

[[noreturn]] void unsupported(const MessageMember & member)
{
  throw std::invalid_argument(
          std::string("introspection CDR: unsupported field '") + member.name_ + "'");
}

// A single value, a fixed array (its elements inline) or a sequence (a
// count, then the elements), of a primitive type.
template<typename T>
void write_primitive(Cdr & cdr, const MessageMember & member, const void * field)
{
  if (!member.is_array_) {
    cdr << *static_cast<const T *>(field);
  } else if (is_fixed_array(member)) {
    // A fixed array puts no count on the wire, only array_size_ elements; for example, 16 floats
    // give 64 octets.
    cdr.serializeArray(static_cast<const T *>(field), member.array_size_);
  } else {
    const size_t count = member.size_function(field);
    // The count goes as a uint32. With count 0 only those 4 octets are written, and
    // get_const_function is never called on an empty sequence.
    cdr << static_cast<uint32_t>(count);
    if (count > 0) {
      cdr.serializeArray(static_cast<const T *>(member.get_const_function(field, 0)), count);
    }
  }
}

// The octets read here are the benchmark's own, so a count is trusted.
template<typename T>
void read_primitive(Cdr & cdr, const MessageMember & member, void * field)
{
  if (!member.is_array_) {
    cdr >> *static_cast<T *>(field);
  } else if (is_fixed_array(member)) {
    cdr.deserializeArray(static_cast<T *>(field), member.array_size_);
  } else {
    uint32_t count = 0;
    cdr >> count;
    // Resized before the elements are read, so that get_function(field, 0) points at count
    // elements. This resize can allocate, and the counts of a decode include it.
    member.resize_function(field, count);
    if (count > 0) {
      cdr.deserializeArray(static_cast<T *>(member.get_function(field, 0)), count);
    }
  }
}

// One member in either direction: Field is `const void *` when writing,
// `void *` when reading.
template<typename Field>
void transfer_member(Cdr & cdr, const MessageMember & member, Field field)
{
  // The direction is fixed at compile time from Field, so each instantiation keeps only one of the
  // branches below.
  constexpr bool writing = std::is_const_v<std::remove_pointer_t<Field>>;
  const bool primitive = visit_primitive(
    member.type_id_, [&](auto tag) {
      using T = typename decltype(tag)::type;
      if constexpr (writing) {
        write_primitive<T>(cdr, member, field);
      } else {
        read_primitive<T>(cdr, member, field);
      }
    });
  if (primitive) {
    return;
  }
  // Reached only for non-primitive members, so an array of strings or of messages is refused here.
  if (member.is_array_) {
    unsupported(member);
  }
  if (member.type_id_ == ids::ROS_TYPE_STRING) {
    if constexpr (writing) {
      cdr << *static_cast<const std::string *>(field);
    } else {
      cdr >> *static_cast<std::string *>(field);
    }
  } else if (member.type_id_ == ids::ROS_TYPE_MESSAGE) {
    if constexpr (writing) {
      introspection_serialize(nested_type(member), field, cdr);
    } else {
      introspection_deserialize(nested_type(member), cdr, field);
    }
  } else {
    unsupported(member);
  }
}

// Every member of a record in either direction; Byte is `const char` when
// writing, `char` when reading.
template<typename Byte>
void transfer_members(const IntrospectedType & type, Cdr & cdr, Byte * record)
{
  for (uint32_t i = 0; i < type.member_count_; ++i) {
    const MessageMember & member = type.members_[i];
    using Field = std::conditional_t<std::is_const_v<Byte>, const void *, void *>;
    // offset_ counts octets from the start of the record, hence the char pointer arithmetic.
    transfer_member(cdr, member, static_cast<Field>(record + member.offset_));
  }
}

}  // namespace

void introspection_serialize(const IntrospectedType & type, const void * record, Cdr & cdr)
{
  transfer_members(type, cdr, static_cast<const char *>(record));
}

void introspection_deserialize(const IntrospectedType & type, Cdr & cdr, void * record)
{
  transfer_members(type, cdr, static_cast<char *>(record));
}

}  // namespace quorvel_bench
