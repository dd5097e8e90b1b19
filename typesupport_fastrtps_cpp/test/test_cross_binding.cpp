// The C and the C++ FastRTPS bindings side by side: the shared known
// encodings, and random messages written by one and read by the other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quorvel/action/detail/darov_task__functions.h"
#include "quorvel/action/detail/darov_task__rosidl_typesupport_fastrtps_c.h"
#include "rosidl_runtime_c/primitives_sequence_functions.h"
#include "rosidl_runtime_c/string_functions.h"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support.h"
#include "test_support.hpp"
#include "wire_vectors.hpp"

namespace quorvel_test
{
namespace
{

// Per C++ record: its C record, the C record's init and fini, and the C
// binding's callbacks.
template<class Cpp>
struct CBinding;

// Pastes one message name into the C record type and the C function names; the expansion below
// applies it to every name in MESSAGE_NAMES. callbacks() reads the FastRTPS C handle's data as its
// callback table.
#define QUORVEL_TEST_C_BINDING(NAME) \
  template<> \
  struct CBinding<NAME> \
  { \
    using Record = quorvel__action__ ## NAME; \
    static bool init(Record * record) {return quorvel__action__ ## NAME ## __init(record);} \
    static void fini(Record * record) {quorvel__action__ ## NAME ## __fini(record);} \
    static size_t size(const Record & record, size_t offset) \
    { \
      return QUORVEL__FASTRTPS_C__SIZE_FUNCTION(quorvel__action__ ## NAME)(&record, offset); \
    } \
    static const message_type_support_callbacks_t & callbacks() \
    { \
      return *static_cast<const message_type_support_callbacks_t *>( \
        QUORVEL__FASTRTPS_C__HANDLE_FUNCTION(quorvel__action__ ## NAME)()->data); \
    } \
  };
QUORVEL__ACTION__DAROV_TASK__MESSAGE_NAMES(QUORVEL_TEST_C_BINDING)
#undef QUORVEL_TEST_C_BINDING

// An initialised C record that finalises itself.
template<class Cpp>
struct CMessage
{
  using Record = typename CBinding<Cpp>::Record;
  // A failed init is reported but does not stop the test, and fini still runs in the destructor on
  // the zero-initialised record.
  CMessage() {EXPECT_TRUE(CBinding<Cpp>::init(&record));}
  ~CMessage() {CBinding<Cpp>::fini(&record);}
  // Copying is deleted so no two objects ever finalise the same record.
  CMessage(const CMessage &) = delete;
  CMessage & operator=(const CMessage &) = delete;
  Record record{};
};

// Calls visit(c.member, cpp.member) for each member, in declaration order:
// the members of the two bindings have the same names.
#define QUORVEL_TEST_VISIT_PAIR(CONTEXT, TYPE, NAME) visit(c.NAME, cpp.NAME);
// Defines one for_each_pair overload per C record type, chosen by enable_if on C with const
// removed. The same overload therefore serves a const source in CopyToCpp and a mutable target in
// CopyToC. The record's __FIELDS list expands to one visit call per member.
#define QUORVEL_TEST_FOR_EACH_PAIR(NAME) \
  template<class C, class Cpp, class Visit> \
  auto for_each_pair(C & c, Cpp & cpp, Visit && visit) \
  ->std::enable_if_t<std::is_same_v<std::remove_const_t<C>, quorvel__action__ ## NAME>> \
  { \
    quorvel__action__ ## NAME ## __FIELDS(QUORVEL_TEST_VISIT_PAIR, ~) \
  }
QUORVEL__ACTION__DAROV_TASK__MESSAGE_NAMES(QUORVEL_TEST_FOR_EACH_PAIR)
#undef QUORVEL_TEST_FOR_EACH_PAIR

// C record -> C++ record, leaf by leaf.
struct CopyToCpp
{
  void operator()(const rosidl_runtime_c__String & c, std::string & cpp) const
  {
    // Takes exactly size characters from data rather than reading up to a terminator.
    cpp.assign(c.data, c.size);
  }
  void operator()(const rosidl_runtime_c__float__Sequence & c, std::vector<float> & cpp) const
  {
    cpp.assign(c.data, c.data + c.size);
  }
  void operator()(
    const unique_identifier_msgs__msg__UUID & c, unique_identifier_msgs::msg::UUID & cpp) const
  {
    std::copy(std::begin(c.uuid), std::end(c.uuid), cpp.uuid.begin());
  }
  void operator()(
    const builtin_interfaces__msg__Time & c, builtin_interfaces::msg::Time & cpp) const
  {
    cpp.sec = c.sec;
    cpp.nanosec = c.nanosec;
  }
  template<class Number>
  auto operator()(const Number & c, Number & cpp) const
  ->std::enable_if_t<std::is_arithmetic_v<Number>>
  {
    cpp = c;
  }
  // Any other non-arithmetic pair is a nested record. It recurses with this same visitor, so
  // nested messages such as the goal inside a request are copied member by member. The
  // non-template overloads above still win for strings, sequences, UUIDs and times.
  template<class C, class Cpp>
  auto operator()(const C & c, Cpp & cpp) const->std::enable_if_t<!std::is_arithmetic_v<C>>
  {
    for_each_pair(c, cpp, *this);
  }
};

// C++ record -> initialised C record, leaf by leaf.
struct CopyToC
{
  void operator()(rosidl_runtime_c__String & c, const std::string & cpp) const
  {
    ASSERT_TRUE(rosidl_runtime_c__String__assignn(&c, cpp.data(), cpp.size()));
  }
  void operator()(rosidl_runtime_c__float__Sequence & c, const std::vector<float> & cpp) const
  {
    // The sequence's length is fixed by init, so the old storage is released and a new one of
    // cpp.size() elements is made before copying.
    rosidl_runtime_c__float__Sequence__fini(&c);
    ASSERT_TRUE(rosidl_runtime_c__float__Sequence__init(&c, cpp.size()));
    std::copy(cpp.begin(), cpp.end(), c.data);
  }
  void operator()(
    unique_identifier_msgs__msg__UUID & c, const unique_identifier_msgs::msg::UUID & cpp) const
  {
    std::copy(cpp.uuid.begin(), cpp.uuid.end(), c.uuid);
  }
  void operator()(
    builtin_interfaces__msg__Time & c, const builtin_interfaces::msg::Time & cpp) const
  {
    c.sec = cpp.sec;
    c.nanosec = cpp.nanosec;
  }
  template<class Number>
  auto operator()(Number & c, const Number & cpp) const
  ->std::enable_if_t<std::is_arithmetic_v<Number>>
  {
    c = cpp;
  }
  template<class C, class Cpp>
  auto operator()(C & c, const Cpp & cpp) const->std::enable_if_t<!std::is_arithmetic_v<C>>
  {
    for_each_pair(c, cpp, *this);
  }
};

// The C record as a C++ record, for comparing the two field by field.
template<class Cpp>
Cpp as_cpp(const typename CBinding<Cpp>::Record & c)
{
  Cpp cpp;
  CopyToCpp{}(c, cpp);
  return cpp;
}

// The stream is advanced by offset octets before writing, and only the octets from offset on are
// returned. Both bindings are thus compared when starting at the same position.
template<class Cpp>
Bytes encode_with_c(const typename CBinding<Cpp>::Record & record, size_t offset)
{
  Stream stream(kRoom);
  stream.cdr.jump(offset);
  EXPECT_TRUE(CBinding<Cpp>::callbacks().cdr_serialize(&record, stream.cdr));
  return stream.written_from(offset);
}

template<class Cpp>
void decode_with_c(const Bytes & bytes, typename CBinding<Cpp>::Record & record, size_t offset)
{
  // Prefixes offset zero octets so the bytes sit at the position they were written from. The check
  // below requires the reader to consume every octet to the end.
  Bytes placed(offset, 0);
  placed.insert(placed.end(), bytes.begin(), bytes.end());
  Stream stream(placed.size(), placed);
  stream.cdr.jump(offset);
  EXPECT_TRUE(CBinding<Cpp>::callbacks().cdr_deserialize(stream.cdr, &record));
  EXPECT_EQ(stream.position(), placed.size());
}

template<class Cpp>
class CrossBinding : public ::testing::Test {};
TYPED_TEST_SUITE(CrossBinding, Records, RecordNames);

// The known encodings shared with the C binding's tests: the C++ binding
// writes exactly those octets for the same values and reads them back.
TYPED_TEST(CrossBinding, KnownEncodings)
{
  using CRecord = typename CBinding<TypeParam>::Record;
  // Each case fills a C record through build and gives the octets the C binding is expected to
  // write.
  for (const auto & c : quorvel_wire::wire_cases<CRecord>()) {
    SCOPED_TRACE(c.name);
    CMessage<TypeParam> built;
    c.build(built.record);
    // The same values, moved into the C++ record, must yield the identical octets and the same
    // serialized size.
    const TypeParam message = as_cpp<TypeParam>(built.record);
    EXPECT_EQ(to_hex(encode(message)), to_hex(c.octets));
    EXPECT_EQ(quorvel::action::typesupport_fastrtps_cpp::get_serialized_size(message, 0),
      c.octets.size());
    // The target starts from changed values, so any field the reader leaves untouched shows up as
    // a difference. decode_into's result must equal the number of octets.
    TypeParam decoded = changed(message);
    EXPECT_EQ(decode_into(c.octets, decoded), c.octets.size());
    EXPECT_EQ(leaves_of(decoded), leaves_of(message));
  }
}

TYPED_TEST(CrossBinding, RandomMessagesAgreeAtEveryStartOffset)
{
  // A fixed seed keeps failures reproducible. Offsets 0 to 7 cover every start position modulo 8.
  std::mt19937 rng(1234);
  for (int round = 0; round < 25; ++round) {
    const TypeParam message = random_message<TypeParam>(rng);
    CMessage<TypeParam> c_message;
    CopyToC{}(c_message.record, message);
    for (size_t offset = 0; offset < 8; ++offset) {
      SCOPED_TRACE("round " + std::to_string(round) + ", offset " + std::to_string(offset));
      const Bytes cpp_bytes = encode(message, offset);
      const Bytes c_bytes = encode_with_c<TypeParam>(c_message.record, offset);
      // ASSERT ends the test at the first mismatch, since the remaining checks would read octets
      // already known to differ.
      ASSERT_EQ(to_hex(cpp_bytes), to_hex(c_bytes));
      EXPECT_EQ(CBinding<TypeParam>::size(c_message.record, offset),
        quorvel::action::typesupport_fastrtps_cpp::get_serialized_size(message, offset));

      // Each reads what the other wrote, into a record that held other values.
      TypeParam read_by_cpp = changed(message);
      EXPECT_EQ(decode_into(c_bytes, read_by_cpp, offset), c_bytes.size());
      EXPECT_EQ(leaves_of(read_by_cpp), leaves_of(message));

      CMessage<TypeParam> read_by_c;
      // The C reader's record is likewise filled with other values first, so stale fields would
      // not match the message.
      CopyToC{}(read_by_c.record, changed(message));
      decode_with_c<TypeParam>(cpp_bytes, read_by_c.record, offset);
      EXPECT_EQ(leaves_of(as_cpp<TypeParam>(read_by_c.record)), leaves_of(message));
    }
  }
}

}  // namespace
}  // namespace quorvel_test
