// The C and the C++ FastRTPS bindings side by side: the shared known
// encodings, and random messages written by one and read by the other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qv_test/wire_vectors.hpp"
#include "test_support.hpp"

namespace qv_test
{

using namespace quorvel::action;  // NOLINT: the record names
namespace
{


template<class Cpp>
void decode_with_c(const Octets & bytes, typename CBinding<Cpp>::Record & record, size_t offset)
{
  ReadStream stream(bytes, offset);
  EXPECT_TRUE(CBinding<Cpp>::callbacks().cdr_deserialize(stream.cdr(), &record));
  EXPECT_EQ(stream.consumed(), bytes.size());
}

template<class Cpp>
class CrossBinding : public ::testing::Test {};
TYPED_TEST_SUITE(CrossBinding, WireCppRecords, WireTypeNames);

// The known encodings shared with the C binding's tests: the C++ binding
// writes exactly those octets for the same values and reads them back.
TYPED_TEST(CrossBinding, KnownEncodings)
{
  using CRecord = typename CBinding<TypeParam>::Record;
  for (const auto & c : wire_cases<CRecord>()) {
    SCOPED_TRACE(c.name);
    CMessage<TypeParam> built;
    ASSERT_TRUE(built.initialised());
    c.build(built.record);
    const TypeParam message = copy_to_cpp<TypeParam>(built.record);
    EXPECT_EQ(to_hex(encode_cpp(message)), to_hex(c.octets));
    EXPECT_EQ(CppRecordApi<TypeParam>::size(message, 0), c.octets.size());
    TypeParam decoded = changed(message);
    EXPECT_EQ(decode_cpp(c.octets, decoded), c.octets.size());
    EXPECT_EQ(leaves_of(decoded), leaves_of(message));
  }
}

TYPED_TEST(CrossBinding, RandomMessagesAgreeAtEveryStartOffset)
{
  std::mt19937 rng(1234);
  for (int round = 0; round < 25; ++round) {
    const TypeParam message = random_message<TypeParam>(rng);
    CMessage<TypeParam> c_message;
    ASSERT_TRUE(c_message.initialised());
    ASSERT_TRUE(copy_to_c(message, c_message.record));
    for (size_t offset = 0; offset < 8; ++offset) {
      SCOPED_TRACE("round " + std::to_string(round) + ", offset " + std::to_string(offset));
      const Octets cpp_bytes = encode_cpp(message, offset);
      // Empty if the C binding refused the record.
      const Octets c_bytes = encode_c<TypeParam>(c_message.record, offset);
      ASSERT_EQ(to_hex(cpp_bytes), to_hex(c_bytes));
      EXPECT_EQ(CBinding<TypeParam>::size(c_message.record, offset),
        CppRecordApi<TypeParam>::size(message, offset));

      // Each reads what the other wrote, into a record that held other values.
      TypeParam read_by_cpp = changed(message);
      EXPECT_EQ(decode_cpp(c_bytes, read_by_cpp, offset), c_bytes.size());
      EXPECT_EQ(leaves_of(read_by_cpp), leaves_of(message));

      CMessage<TypeParam> read_by_c;
      ASSERT_TRUE(read_by_c.initialised());
      ASSERT_TRUE(copy_to_c(changed(message), read_by_c.record));
      decode_with_c<TypeParam>(cpp_bytes, read_by_c.record, offset);
      EXPECT_EQ(leaves_of(copy_to_cpp<TypeParam>(read_by_c.record)), leaves_of(message));
    }
  }
}

}  // namespace
}  // namespace qv_test
