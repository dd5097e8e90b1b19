// The octets the C++ binding writes and reads, its sizes and maximum sizes,
// and how it treats short streams. (The known encodings of every type are
// checked against the C binding's table in test_cross_binding.cpp.)
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fastcdr/exceptions/NotEnoughMemoryException.h"
#include "builtin_interfaces/msg/detail/time__rosidl_typesupport_fastrtps_cpp.hpp"
#include "qv_test/record_builders.hpp"
#include "test_support.hpp"
#include "unique_identifier_msgs/msg/detail/uuid__rosidl_typesupport_fastrtps_cpp.hpp"

namespace qv_test
{

using namespace quorvel::action;  // NOLINT: the record names
namespace
{

using eprosima::fastcdr::exception::NotEnoughMemoryException;
namespace ts = quorvel::action::typesupport_fastrtps_cpp;

// A text travels up to its first NUL, but its size counts all of it: the
// size is then larger than the encoding, never smaller.
TEST(Wire, TextWithNulInsideTravelsUpToTheNul)
{
  const DarovTask_Result message = result(0, std::string("a\0b", 3));
  EXPECT_EQ(to_hex(encode_cpp(message)), to_hex(from_hex("00000000 02000000 6100")));
  EXPECT_EQ(ts::get_serialized_size(message, 0), 12u);
}

template<class Record>
class EveryType : public ::testing::Test {};
TYPED_TEST_SUITE(EveryType, WireCppRecords, WireTypeNames);

TYPED_TEST(EveryType, SizeIsTheOctetsWrittenAndTheyReadBack)
{
  std::mt19937 rng(20240601);
  for (int round = 0; round < 40; ++round) {
    const TypeParam message = random_message<TypeParam>(rng);
    for (size_t offset = 0; offset < 8; ++offset) {
      SCOPED_TRACE("round " + std::to_string(round) + ", offset " + std::to_string(offset));
      const Octets bytes = encode_cpp(message, offset);
      EXPECT_EQ(CppRecordApi<TypeParam>::size(message, offset), bytes.size());
      TypeParam decoded;
      EXPECT_EQ(decode_cpp(bytes, decoded, offset), bytes.size());
      EXPECT_TRUE(same_values(decoded, message));
    }
  }
}

// A stream that ends anywhere inside a message: Fast-CDR's exception
// reaches the caller, the leaves read before it hold the received values,
// and the rest keep their old ones.
TYPED_TEST(EveryType, StreamEndingAnywhereThrowsAndKeepsWhatWasRead)
{
  std::mt19937 rng(7);
  TypeParam received = random_message<TypeParam>(rng);
  // Sequences long enough to be cut inside.
  RandomFill three_records(rng, RandomLimits{64, 3});
  for_each_member([&three_records](auto & member) {
      if constexpr (is_cpp_record_sequence<std::decay_t<decltype(member)>>) {
        member.resize(3);
        for (auto & element : member) {
          three_records(element);
        }
      }
    }, received);
  for_each_leaf(received, [](auto & leaf) {
      if constexpr (std::is_same_v<std::decay_t<decltype(leaf)>, std::vector<float>>) {
        leaf.assign({1.0f, 2.0f, 3.0f, 4.0f, 5.0f});
      }
    });
  const TypeParam old = changed(received);
  const std::vector<std::string> new_leaves = leaves_of(received);
  const std::vector<std::string> old_leaves = leaves_of(old);
  const Octets bytes = encode_cpp(received);

  size_t leaves_read_before = 0;
  for (size_t length = 0; length < bytes.size(); ++length) {
    SCOPED_TRACE("stream of " + std::to_string(length) + " octets");
    TypeParam message = old;
    ReadStream stream(bytes.data(), length);
    EXPECT_THROW(
      CppRecordApi<TypeParam>::deserialize(stream.cdr(), message), NotEnoughMemoryException);

    const std::vector<std::string> leaves = leaves_of(message);
    size_t read = 0;
    while (read < leaves.size() && leaves[read] == new_leaves[read]) {
      ++read;
    }
    ASSERT_LT(read, leaves.size());
    for (size_t i = read; i < leaves.size(); ++i) {
      EXPECT_EQ(leaves[i], old_leaves[i]) << "leaf " << i;
    }
    EXPECT_GE(read, leaves_read_before);
    leaves_read_before = read;
  }
}

template<class Record>
void expect_decodes(const std::string & hex, const Record & expected)
{
  const Octets bytes = from_hex(hex);
  Record decoded = changed(expected);
  EXPECT_EQ(decode_cpp(bytes, decoded), bytes.size());
  EXPECT_EQ(leaves_of(decoded), leaves_of(expected));
}

TEST(Wire, DecodingRules)
{
  DarovTask_SendGoal_Response accepted;
  accepted.accepted = true;
  accepted.stamp.sec = 1;
  accepted.stamp.nanosec = 2;
  {
    SCOPED_TRACE("any octet other than 0 reads as true");
    expect_decodes("02 000000 01000000 02000000", accepted);
  }
  {
    SCOPED_TRACE("length 0 reads as the empty text and consumes nothing more");
    expect_decodes("00000000 02000000 7100 0000 00000000", goal("", "q", {}));
  }
  {
    SCOPED_TRACE("a last octet other than NUL is text");
    expect_decodes("00000000 03000000 616263", result(0, "abc"));
  }
  {
    SCOPED_TRACE("NULs inside the text are kept, the final one dropped");
    expect_decodes("00000000 04000000 61006200", result(0, std::string("a\0b", 3)));
  }
}

// Reading a sequence reuses the vector's storage.
TEST(Wire, SequenceReadKeepsStorage)
{
  struct Case
  {
    const char * name;
    size_t held;
    std::vector<float> received;
  };
  const Case cases[] = {
    {"count 0 into 5 elements", 5, {}},
    {"count 3 into 10 elements", 10, {7.0f, 8.0f, 9.0f}},
    {"count equal to the present size", 3, {7.0f, 8.0f, 9.0f}},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.name);
    DarovTask_Goal message = goal("", "", std::vector<float>(c.held, 1.0f));
    const float * storage = message.arm2world_transform.data();
    const size_t capacity = message.arm2world_transform.capacity();
    decode_cpp(encode_cpp(goal("", "", c.received)), message);
    EXPECT_EQ(message.arm2world_transform, c.received);
    EXPECT_EQ(message.arm2world_transform.capacity(), capacity);
    EXPECT_EQ(message.arm2world_transform.data(), storage);
  }
}

// The sequence puts the stream back to where it began (its count, with the
// padding in front of it) when it fails.
TEST(Wire, ShortSequenceRewindsToItsStart)
{
  const std::string strings_and_count_of_8 = "03000000 616200 00 | 01000000 00 000000 | 08000000";
  const size_t sequence_at = 13;  // behind the NUL, before the count's padding
  struct Case
  {
    const char * name;
    std::string elements;
    size_t vector_size_after;
  };
  // Fast-CDR checks the count against the octets left (not four times the
  // count) before it resizes: with 12 octets left 8 elements pass that check.
  const Case cases[] = {
    {"4 octets left: refused before the vector changes", "00000000", 3},
    {"12 octets left: resized, then the elements are refused", "00000000 00000000 00000000", 8},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.name);
    const Octets bytes = from_hex(strings_and_count_of_8 + c.elements);
    ReadStream stream(bytes);
    DarovTask_Goal message = goal("old", "old", {1.0f, 2.0f, 3.0f});
    try {
      ts::cdr_deserialize(stream.cdr(), message);
      ADD_FAILURE() << "no exception";
    } catch (const NotEnoughMemoryException & e) {
      EXPECT_STREQ(e.what(), NotEnoughMemoryException::NOT_ENOUGH_MEMORY_MESSAGE_DEFAULT);
    }
    EXPECT_EQ(stream.consumed(), sequence_at);
    EXPECT_EQ(message.uuid, "ab");
    EXPECT_EQ(message.toilet_status, "");
    ASSERT_EQ(message.arm2world_transform.size(), c.vector_size_after);
    EXPECT_EQ(message.arm2world_transform[2], 3.0f);
  }
}

TEST(Wire, ElementsThatDoNotFitRewindTheWriterToTheSequence)
{
  const DarovTask_Goal message = goal("ab", "", {1.0f, 2.0f});
  WriteStream stream(24);  // the strings and the count (20 octets), one element
  EXPECT_THROW(ts::cdr_serialize(message, stream.cdr()), NotEnoughMemoryException);
  EXPECT_EQ(stream.length(), 13u);  // behind the NUL, before the count's padding
}

struct MaximumCase
{
  const char * name;
  std::function<size_t(bool &, bool &, size_t)> function;
  // The size at offset a, and whether the type is plain there.
  std::function<size_t(size_t)> size;
  bool full_bounded;
  std::function<bool(size_t)> plain;
};

size_t pad4(size_t offset) {return (4 - offset % 4) % 4;}

const MaximumCase kMaximumCases[] = {
  {"Goal", ts::max_serialized_size_DarovTask_Goal,
    [](size_t a) {return 20 + pad4(a);}, false, [](size_t) {return false;}},
  {"Result", ts::max_serialized_size_DarovTask_Result,
    [](size_t a) {return 9 + pad4(a);}, false, [](size_t) {return false;}},
  {"Feedback", ts::max_serialized_size_DarovTask_Feedback,
    [](size_t a) {return 4 + pad4(a);}, true, [](size_t a) {return a % 4 == 0;}},
  {"SendGoal_Request", ts::max_serialized_size_DarovTask_SendGoal_Request,
    [](size_t a) {return 36 + pad4(a);}, false, [](size_t) {return false;}},
  {"SendGoal_Response", ts::max_serialized_size_DarovTask_SendGoal_Response,
    [](size_t a) {return 9 + pad4(a + 1);}, true, [](size_t) {return false;}},
  {"GetResult_Request", ts::max_serialized_size_DarovTask_GetResult_Request,
    [](size_t) {return size_t{16};}, true, [](size_t) {return true;}},
  {"GetResult_Response", ts::max_serialized_size_DarovTask_GetResult_Response,
    [](size_t a) {return 10 + pad4(a + 1);}, false, [](size_t) {return false;}},
  {"FeedbackMessage", ts::max_serialized_size_DarovTask_FeedbackMessage,
    [](size_t a) {return 20 + pad4(a);}, true, [](size_t a) {return a % 4 == 0;}},
  {"UUID", unique_identifier_msgs::msg::typesupport_fastrtps_cpp::max_serialized_size_UUID,
    [](size_t) {return size_t{16};}, true, [](size_t) {return true;}},
  {"Time", builtin_interfaces::msg::typesupport_fastrtps_cpp::max_serialized_size_Time,
    [](size_t a) {return 8 + pad4(a);}, true, [](size_t a) {return a % 4 == 0;}},
};

TEST(Wire, MaximumSizeTable)
{
  for (const MaximumCase & c : kMaximumCases) {
    for (size_t a = 0; a < 8; ++a) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(a));
      // Both flags are written whatever they held.
      for (bool held : {false, true}) {
        bool full_bounded = held;
        bool is_plain = held;
        EXPECT_EQ(c.function(full_bounded, is_plain, a), c.size(a));
        EXPECT_EQ(full_bounded, c.full_bounded);
        EXPECT_EQ(is_plain, c.plain(a));
      }
    }
  }
}

}  // namespace
}  // namespace qv_test
