// The CDR wire rules of every member kind, written once, and the one walk
// over a record's members that the FastRTPS C and C++ type supports (the
// package's own and the stand-ins') are built from.
//
// A record is described to the walk as a compile-time list of its members
// (member pointer, kind, offset), made from qv/descriptions.h; each
// operation is a fold over that list, so that the walk is unrolled and
// inlined. What differs between the bindings is only how a kind's value is
// stored (C records with rosidl_runtime_c's strings and sequences, C++
// records with the standard library) and how a nested type of another
// library is reached: a binding is a struct of static functions named as
// below, the "storage adapter", that the rules call.
//
// Header only, compiled into each library that uses it: the libraries do
// not link each other.
#ifndef QV__CDR_CORE_HPP_
#define QV__CDR_CORE_HPP_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <utility>

#include "fastcdr/Cdr.h"
#include "fastcdr/exceptions/NotEnoughMemoryException.h"
#include "qv/descriptions.h"
#include "qv/members.hpp"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support.h"

namespace qv
{
namespace cdr
{

using eprosima::fastcdr::Cdr;

// Width of the word in front of a text (its length) or of a sequence (its
// element count).
constexpr size_t kLengthWordWidth = sizeof(uint32_t);
// The largest alignment CDR asks for: every size from an offset depends on
// the offset modulo this only.
constexpr size_t kLargestAlignment = 8;

using ::qv::Kind;

// Padding in front of an item of `width` octets at `offset`.
constexpr size_t padding(size_t offset, size_t width)
{
  return (width - (offset % width)) & (width - 1);
}

// The largest encoding from an offset: its octets (padding included),
// whether it has a fixed maximum, whether it is laid out on the wire as in
// memory, and what the plainness check counts for it as a record's last
// member.
struct Bound
{
  size_t octets;
  bool full_bounded;
  bool is_plain;
  size_t last_member_size;
};

// The bounds value of the callbacks records' maximum-size slot.
inline char bounds_info(bool full_bounded, bool is_plain)
{
  return is_plain ? ROSIDL_TYPESUPPORT_FASTRTPS_PLAIN_TYPE :
         full_bounded ? ROSIDL_TYPESUPPORT_FASTRTPS_BOUNDED_TYPE :
         ROSIDL_TYPESUPPORT_FASTRTPS_UNBOUNDED_TYPE;
}

// The bound of a nested type of another library, from its exported
// maximum-size function, asked with both flags set.
inline Bound bound_from_max_size(size_t (*max_size)(bool &, bool &, size_t), size_t offset)
{
  bool full_bounded = true;
  bool is_plain = true;
  const size_t octets = max_size(full_bounded, is_plain, offset);
  return {octets, full_bounded, is_plain, octets};
}

// ---------------------------------------------------------------------------
// Reading helpers.

// Moves the stream past `count` octets, or throws Fast-CDR's
// not-enough-memory exception with the stream put back to `restore_to`.
// Fast-CDR 1.x tells no reader how many octets are left, and moving its
// position by other means grows a growable buffer instead of refusing, so
// the octets are read once through a small scratch buffer. Decoders call
// this before they release or allocate anything for what a received length
// or count announces.
inline void skip_octets(Cdr & cdr, uint64_t count, Cdr::state & restore_to)
{
  char scratch[256];
  try {
    for (uint64_t left = count; left > 0; ) {
      const size_t piece = left < sizeof(scratch) ? static_cast<size_t>(left) : sizeof(scratch);
      cdr.deserializeArray(scratch, piece);
      left -= piece;
    }
  } catch (const eprosima::fastcdr::exception::NotEnoughMemoryException &) {
    cdr.setState(restore_to);
    throw;
  }
}

// A received text, in the stream's own buffer: every octet but a final NUL.
struct Text
{
  const char * data;
  size_t length;
};

// Reads a text item (length counting the NUL, the octets) without copying
// it out. A short stream throws with the stream back before the length.
inline Text read_text(Cdr & cdr)
{
  Cdr::state length_start(cdr);
  uint32_t length = 0;
  cdr.deserialize(length);
  if (length == 0) {
    return {"", 0};
  }
  const char * text = cdr.getCurrentPosition();
  skip_octets(cdr, length, length_start);
  return {text, text[length - 1] == '\0' ? length - 1 : length};
}

// Reads a sequence's element count and makes sure that the stream holds
// the `element_octets` octets each that it announces, before anything is
// released or allocated for them. Throws with the stream back before the
// count; on success the stream stands at the first element.
inline uint32_t read_checked_count(Cdr & cdr, size_t element_octets)
{
  Cdr::state count_start(cdr);
  uint32_t count = 0;
  cdr.deserialize(count);
  Cdr::state elements_start(cdr);
  skip_octets(cdr, uint64_t{count} * element_octets, count_start);
  cdr.setState(elements_start);
  return count;
}

// ---------------------------------------------------------------------------
// A record's members.

// One member: where it is (a member pointer and the offset of the member in
// the record) and what kind it is.
template<auto member_pointer, Kind member_kind, size_t member_offset>
struct Field
{
  static constexpr auto pointer = member_pointer;
  static constexpr Kind kind = member_kind;
  static constexpr size_t offset = member_offset;
};

template<class F>
using MemberType = MemberTypeOf<F::pointer>;

// The members of a record in declaration order (the first parameter lets
// the list be written with a leading comma before each member).
template<class Start, class... Fields>
struct FieldList
{
  static constexpr size_t count = sizeof...(Fields);
};

// Members<Record> describes the records whose walk a library holds itself
// (the package's own types): `package_namespace` ("package::subfolder") and
// `type_name`, `list`, a FieldList, and `names`, the member names in the
// same order. A nested record without it is another library's,
// reached through the binding's Foreign<Record>.
template<class Record>
struct Members;

template<class Record, class = void>
struct HasMembers: std::false_type {};
template<class Record>
struct HasMembers<Record, std::void_t<decltype(sizeof(Members<Record>))>>: std::true_type {};

template<class Binding, class Record>
struct Walk;

constexpr size_t round_up(size_t offset, size_t alignment)
{
  return offset + padding(offset, alignment);
}

// Whether a record holds exactly the listed members, in that order, one
// after the other as the platform lays them out (no member left out, none
// added), as the description says.
template<class Record, class Start, class... Fields>
constexpr bool laid_out_as_listed(FieldList<Start, Fields...>)
{
  size_t end = 0;
  bool in_place = true;
  ((in_place = in_place && Fields::offset == round_up(end, alignof(MemberType<Fields>)),
  end = Fields::offset + sizeof(MemberType<Fields>)), ...);
  return in_place && sizeof(Record) == round_up(end, alignof(Record));
}

// ---------------------------------------------------------------------------
// The rules of each kind: write, read (`field` names the member in the
// binding's refusals), size from an offset, and bound. Every rule returns
// false only for a binding's refusal; the stream throws when it runs out.

template<Kind kind, class Binding, class Member>
struct Rule;

// A number, aligned to its width: Fast-CDR's own item.
template<class Number>
struct NumberRule
{
  static constexpr size_t width = sizeof(Number);
  static bool write(Cdr & cdr, Number value)
  {
    cdr.serialize(value);
    return true;
  }
  static bool read(Cdr & cdr, Number & value, const char *)
  {
    cdr.deserialize(value);
    return true;
  }
  static size_t size(const Number &, size_t offset) {return padding(offset, width) + width;}
  static constexpr Bound bound(size_t offset) {return {padding(offset, width) + width, true, true, width};}
};

template<class Binding, class Member>
struct Rule<Kind::INT8, Binding, Member>: NumberRule<int8_t> {};
template<class Binding, class Member>
struct Rule<Kind::UINT8, Binding, Member>: NumberRule<uint8_t> {};
template<class Binding, class Member>
struct Rule<Kind::INT32, Binding, Member>: NumberRule<int32_t> {};
template<class Binding, class Member>
struct Rule<Kind::UINT32, Binding, Member>: NumberRule<uint32_t> {};
template<class Binding, class Member>
struct Rule<Kind::FLOAT32, Binding, Member>: NumberRule<float> {};

// Written as 1 or 0; any octet but 0 reads as true (Fast-CDR's own bool
// reader would refuse octets other than 0 and 1).
template<class Binding, class Member>
struct Rule<Kind::BOOL, Binding, Member>: NumberRule<bool>
{
  static bool read(Cdr & cdr, bool & value, const char *)
  {
    char octet = 0;
    cdr.deserialize(octet);
    value = octet != 0;
    return true;
  }
};

// uint8[N]: the octets back to back, no count, no alignment.
template<class Binding, class Member>
struct Rule<Kind::UINT8_ARRAY, Binding, Member>
{
  static constexpr size_t length = sizeof(Member);
  static bool write(Cdr & cdr, const Member & array)
  {
    cdr.serializeArray(std::data(array), length);
    return true;
  }
  static bool read(Cdr & cdr, Member & array, const char *)
  {
    cdr.deserializeArray(std::data(array), length);
    return true;
  }
  static size_t size(const Member &, size_t) {return length;}
  static constexpr Bound bound(size_t) {return {length, true, true, length};}
};

// An unbounded text: its length counting the NUL, the text, the NUL. The
// binding gives the text to write (or refuses the member), its length and
// stores a received text.
template<class Binding, class Member>
struct Rule<Kind::STRING, Binding, Member>
{
  static bool write(Cdr & cdr, const Member & string)
  {
    const char * text = Binding::text_to_write(string);
    if (text == nullptr) {
      return false;
    }
    cdr.serialize(text);
    return true;
  }
  static bool read(Cdr & cdr, Member & string, const char * field)
  {
    return Binding::store_text(string, read_text(cdr), field);
  }
  static size_t size(const Member & string, size_t offset)
  {
    return padding(offset, kLengthWordWidth) + kLengthWordWidth + Binding::text_length(string) + 1;
  }
  // Counted as the empty text.
  static constexpr Bound bound(size_t offset)
  {
    return {padding(offset, kLengthWordWidth) + kLengthWordWidth + 1, false, false, 0};
  }
};

// Count, then the elements; both aligned to 4 (a float's width). The
// binding writes them (Binding::write_floats: where the stream stands after
// a failed write differs between the bindings) and stores the received
// ones (Binding::read_floats).
template<class Binding, class Member>
struct Rule<Kind::FLOAT32_SEQUENCE, Binding, Member>
{
  static bool write(Cdr & cdr, const Member & sequence)
  {
    return Binding::write_floats(cdr, sequence);
  }
  static bool read(Cdr & cdr, Member & sequence, const char * field)
  {
    return Binding::read_floats(cdr, sequence, field);
  }
  static size_t size(const Member & sequence, size_t offset)
  {
    return padding(offset, kLengthWordWidth) + kLengthWordWidth +
           Binding::count(sequence) * sizeof(float);
  }
  // Counted as empty.
  static constexpr Bound bound(size_t offset)
  {
    return {padding(offset, kLengthWordWidth) + kLengthWordWidth, false, false, 0};
  }
};

// A nested message: the package's own types through their walk, inlined;
// other libraries' through the binding's Foreign<Member>. Its own leading
// padding counts as part of it, also for plainness.
template<class Binding, class Member>
using NestedOf = std::conditional_t<HasMembers<Member>::value,
    Walk<Binding, Member>, typename Binding::template Foreign<Member>>;

template<class Binding, class Member>
struct Rule<Kind::MESSAGE, Binding, Member>
{
  using Nested = NestedOf<Binding, Member>;
  static bool write(Cdr & cdr, const Member & nested) {return Nested::write(cdr, nested);}
  static bool read(Cdr & cdr, Member & nested, const char *) {return Nested::read(cdr, nested);}
  static size_t size(const Member & nested, size_t offset) {return Nested::size(nested, offset);}
  static Bound bound(size_t offset)
  {
    const Bound nested = Nested::bound(offset);
    return {nested.octets, nested.full_bounded, nested.is_plain, nested.octets};
  }
};

// An unbounded sequence of nested messages: count, then each element as
// the nested rule writes it. The binding gives the elements
// (Binding::elements, Binding::count) and, for reading, makes room for a
// received count with Binding::resize_messages after the count has been
// checked against the octets left: each element takes at least the octets
// of its smallest encoding, so that a count no stream could hold is
// refused before anything is released or allocated for it.
template<class Binding, class Member>
struct Rule<Kind::MESSAGE_SEQUENCE, Binding, Member>
{
  using Element =
    std::remove_pointer_t<decltype(Binding::elements(std::declval<Member &>()))>;
  using Nested = Rule<Kind::MESSAGE, Binding, Element>;
  static bool write(Cdr & cdr, const Member & sequence)
  {
    const size_t count = Binding::count(sequence);
    cdr.serialize(static_cast<uint32_t>(count));
    const Element * elements = Binding::elements(sequence);
    for (size_t i = 0; i < count; ++i) {
      if (!Nested::write(cdr, elements[i])) {
        return false;
      }
    }
    return true;
  }
  static bool read(Cdr & cdr, Member & sequence, const char * field)
  {
    const uint32_t count = read_checked_count(cdr, smallest_element());
    if (!Binding::resize_messages(sequence, count, field)) {
      return false;
    }
    Element * elements = Binding::elements(sequence);
    for (uint32_t i = 0; i < count; ++i) {
      if (!Nested::read(cdr, elements[i], field)) {
        return false;
      }
    }
    return true;
  }
  // The octets of an element's smallest encoding (texts and sequences
  // empty) from whichever offset it starts at; at least one. Found once:
  // every read of a sequence checks its count against it, and a nested
  // type of another library answers through a call into that library.
  static size_t smallest_element()
  {
    static const size_t smallest = [] {
        size_t found = Nested::bound(0).octets;
        for (size_t residue = 1; residue < kLargestAlignment; ++residue) {
          found = std::min(found, Nested::bound(residue).octets);
        }
        return std::max<size_t>(found, 1);
      }();
    return smallest;
  }
  static size_t size(const Member & sequence, size_t offset)
  {
    size_t current = offset + padding(offset, kLengthWordWidth) + kLengthWordWidth;
    const Element * elements = Binding::elements(sequence);
    for (size_t i = 0; i < Binding::count(sequence); ++i) {
      current += Nested::size(elements[i], current);
    }
    return current - offset;
  }
  // Counted as empty.
  static constexpr Bound bound(size_t offset)
  {
    return {padding(offset, kLengthWordWidth) + kLengthWordWidth, false, false, 0};
  }
};

template<class Binding, class F>
using RuleOf = Rule<F::kind, Binding, MemberType<F>>;

// ---------------------------------------------------------------------------
// The walk over a record's members. Writing and reading stop at the first
// refusal; items written or members read before it stay.

template<class Binding, class Record, class Start, class... Fields, size_t... index>
bool write_fields(Cdr & cdr, const Record & record, FieldList<Start, Fields...>, std::index_sequence<index...>)
{
  return (RuleOf<Binding, Fields>::write(cdr, record.*Fields::pointer) && ...);
}

template<class Binding, class Record, class Start, class... Fields, size_t... index>
bool read_fields(Cdr & cdr, Record & record, FieldList<Start, Fields...>, std::index_sequence<index...>)
{
  return (RuleOf<Binding, Fields>::read(cdr, record.*Fields::pointer, Members<Record>::names[index]) && ...);
}

template<class Binding, class Record, class Start, class... Fields>
size_t fields_size(const Record & record, size_t offset, FieldList<Start, Fields...>)
{
  size_t current = offset;
  ((current += RuleOf<Binding, Fields>::size(record.*Fields::pointer, current)), ...);
  return current - offset;
}

// Plain means the encoding from this offset is the record's memory image:
// every member plain, and the encoding ending where the last member ends.
template<class Binding, class Record, class Start, class... Fields>
Bound fields_bound(size_t offset, FieldList<Start, Fields...>)
{
  Bound total{0, true, true, 0};
  size_t last_offset = 0;
  const auto add = [&](const Bound & member, size_t member_offset) {
      total.octets += member.octets;
      total.full_bounded = total.full_bounded && member.full_bounded;
      total.is_plain = total.is_plain && member.is_plain;
      total.last_member_size = member.last_member_size;
      last_offset = member_offset;
    };
  (add(RuleOf<Binding, Fields>::bound(offset + total.octets), Fields::offset), ...);
  total.is_plain = total.is_plain && last_offset + total.last_member_size == total.octets;
  return total;
}

// The walk of one record type, and its bound computed once per start
// offset modulo the largest alignment (on first use: a nested type of
// another library answers only once that library is loaded).
template<class Binding, class Record>
struct Walk
{
  using List = typename Members<Record>::list;
  using Indices = std::make_index_sequence<List::count>;

  static bool write(Cdr & cdr, const Record & record)
  {
    return write_fields<Binding>(cdr, record, List{}, Indices{});
  }
  static bool read(Cdr & cdr, Record & record)
  {
    return read_fields<Binding>(cdr, record, List{}, Indices{});
  }
  static size_t size(const Record & record, size_t offset)
  {
    return fields_size<Binding>(record, offset, List{});
  }
  static Bound bound(size_t offset)
  {
    struct Table
    {
      Bound from[kLargestAlignment];
    };
    static const Table table = [] {
        Table made{};
        for (size_t residue = 0; residue < kLargestAlignment; ++residue) {
          made.from[residue] = fields_bound<Binding, Record>(residue, List{});
        }
        return made;
      }();
    return table.from[offset % kLargestAlignment];
  }
  // The maximum-size functions' form: both flags written on every call.
  static size_t max_size(bool & full_bounded, bool & is_plain, size_t offset)
  {
    const Bound record = bound(offset);
    full_bounded = record.full_bounded;
    is_plain = record.is_plain;
    return record.octets;
  }
  // The callbacks records' size slots: from offset 0.
  static uint32_t size_from_origin(const void * untyped_record)
  {
    return static_cast<uint32_t>(size(*static_cast<const Record *>(untyped_record), 0));
  }
  static size_t max_size_from_origin(char & bounds)
  {
    const Bound record = bound(0);
    bounds = bounds_info(record.full_bounded, record.is_plain);
    return record.octets;
  }
};

// The callbacks record of Record in a FastRTPS type support whose untyped
// entry points are `serialize` and `deserialize`.
template<class Binding, class Record,
  bool (*serialize)(const void *, Cdr &), bool (*deserialize)(Cdr &, void *)>
constexpr message_type_support_callbacks_t callbacks_of()
{
  return {
    Members<Record>::package_namespace, Members<Record>::type_name, serialize, deserialize,
    &Walk<Binding, Record>::size_from_origin, &Walk<Binding, Record>::max_size_from_origin};
}

}  // namespace cdr
}  // namespace qv

// The body of Members<RECORD> made from the description of (PACKAGE,
// SUBFOLDER, Type), where RECORD is the binding's record type: the member
// list (with each member's offset) and the member names. Used as
//   template<> struct qv::cdr::Members<RECORD> QV_CDR_MEMBERS_BODY(...)
#define QV_CDR_FIELD(NAME, KIND, ARGUMENTS) \
  , ::qv::cdr::Field<&Record::NAME, ::qv::cdr::Kind::KIND, offsetof(Record, NAME)>
#define QV_CDR_FIELD_NAME(NAME, KIND, ARGUMENTS) #NAME,
#define QV_CDR_MEMBERS_BODY(RECORD, PACKAGE, SUBFOLDER, TYPE) \
  { \
    using Record = RECORD; \
    static constexpr const char * package_namespace = #PACKAGE "::" #SUBFOLDER; \
    static constexpr const char * type_name = #TYPE; \
    using list = ::qv::cdr::FieldList<void QV_MEMBERS(PACKAGE, SUBFOLDER, TYPE, QV_CDR_FIELD)>; \
    static constexpr const char * names[] = { \
      QV_MEMBERS(PACKAGE, SUBFOLDER, TYPE, QV_CDR_FIELD_NAME) nullptr}; \
  };

#endif  // QV__CDR_CORE_HPP_
