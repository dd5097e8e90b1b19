// An independent encoder as the oracle of both FastRTPS bindings: it knows
// nothing of the message types but what the C++ introspection tables say
// (rows, type ids, offsets, nested handles, the sequence functions) and
// writes each value with Fast-CDR's primitive operations. On random
// messages of every type, at every start alignment, the C++ encoder and the
// C encoder (on an equal C record) must write exactly its octets.
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>

#include "action_msgs/msg/detail/goal_info__rosidl_typesupport_introspection_cpp.hpp"
#include "action_msgs/msg/detail/goal_status__rosidl_typesupport_introspection_cpp.hpp"
#include "action_msgs/msg/detail/goal_status_array__rosidl_typesupport_introspection_cpp.hpp"
#include "action_msgs/srv/detail/cancel_goal__rosidl_typesupport_introspection_cpp.hpp"
#include "quorvel/action/detail/darov_task__rosidl_typesupport_introspection_cpp.hpp"
#include "qv_test/octets.hpp"
#include "qv_test/streams.hpp"
#include "qv_test/typed_tests.hpp"
#include "qv_test/values.hpp"
#include "rosidl_typesupport_introspection_cpp/field_types.hpp"
#include "rosidl_typesupport_introspection_cpp/message_introspection.hpp"

namespace qv_test
{
namespace
{

namespace introspection = rosidl_typesupport_introspection_cpp;
using eprosima::fastcdr::Cdr;

void write_message(Cdr & cdr, const introspection::MessageMembers & members, const void * record);

// Octets of one element of a fixed array of the row's type.
size_t element_size(const introspection::MessageMember & row)
{
  switch (row.type_id_) {
    case introspection::ROS_TYPE_BOOLEAN:
    case introspection::ROS_TYPE_INT8:
    case introspection::ROS_TYPE_UINT8:
      return 1;
    case introspection::ROS_TYPE_INT32:
    case introspection::ROS_TYPE_UINT32:
    case introspection::ROS_TYPE_FLOAT:
      return 4;
    default:
      throw std::logic_error("no fixed arrays of type id " + std::to_string(row.type_id_));
  }
}

// One value of the row's type: numbers as they are, a text as its length
// (counting the NUL), its octets up to the first NUL and a NUL, a nested
// message through its own table.
void write_value(Cdr & cdr, const introspection::MessageMember & row, const void * value)
{
  switch (row.type_id_) {
    case introspection::ROS_TYPE_BOOLEAN:
      cdr.serialize(static_cast<uint8_t>(*static_cast<const bool *>(value) ? 1 : 0));
      break;
    case introspection::ROS_TYPE_INT8:
      cdr.serialize(*static_cast<const int8_t *>(value));
      break;
    case introspection::ROS_TYPE_UINT8:
      cdr.serialize(*static_cast<const uint8_t *>(value));
      break;
    case introspection::ROS_TYPE_INT32:
      cdr.serialize(*static_cast<const int32_t *>(value));
      break;
    case introspection::ROS_TYPE_UINT32:
      cdr.serialize(*static_cast<const uint32_t *>(value));
      break;
    case introspection::ROS_TYPE_FLOAT:
      cdr.serialize(*static_cast<const float *>(value));
      break;
    case introspection::ROS_TYPE_STRING: {
        const auto & text = *static_cast<const std::string *>(value);
        const size_t length = std::min(text.find('\0'), text.size());
        cdr.serialize(static_cast<uint32_t>(length + 1));
        cdr.serializeArray(text.data(), length);
        cdr.serialize('\0');
        break;
      }
    case introspection::ROS_TYPE_MESSAGE:
      write_message(
        cdr, *static_cast<const introspection::MessageMembers *>(row.members_->data), value);
      break;
    default:
      throw std::logic_error("unexpected type id " + std::to_string(row.type_id_));
  }
}

void write_message(Cdr & cdr, const introspection::MessageMembers & members, const void * record)
{
  for (uint32_t i = 0; i < members.member_count_; ++i) {
    const introspection::MessageMember & row = members.members_[i];
    const void * field = static_cast<const char *>(record) + row.offset_;
    if (!row.is_array_) {
      write_value(cdr, row, field);
    } else if (row.array_size_ > 0 && !row.is_upper_bound_) {
      // A fixed array: its elements in place, no count.
      for (size_t k = 0; k < row.array_size_; ++k) {
        write_value(cdr, row, static_cast<const char *>(field) + k * element_size(row));
      }
    } else {
      // A sequence: its count, then its elements as the row reaches them.
      const size_t count = row.size_function(field);
      cdr.serialize(static_cast<uint32_t>(count));
      for (size_t k = 0; k < count; ++k) {
        write_value(cdr, row, row.get_const_function(field, k));
      }
    }
  }
}

template<class Cpp>
Octets encode_by_introspection(const Cpp & record, size_t offset)
{
  const rosidl_message_type_support_t * handle =
    introspection::get_message_type_support_handle<Cpp>();
  // Room for more than the bindings write: a longer result must show.
  WriteStream stream(
    64 + CppRecordApi<Cpp>::size(record, offset), offset);
  write_message(
    stream.cdr(), *static_cast<const introspection::MessageMembers *>(handle->data), &record);
  return stream.written();
}

template<class Cpp>
class Oracle : public ::testing::Test {};

TYPED_TEST_SUITE(Oracle, WireCppRecords, WireTypeNames);

TYPED_TEST(Oracle, BothBindingsWriteTheOctetsTheTablesDescribe)
{
  std::mt19937 rng(0x5eed + static_cast<unsigned>(sizeof(TypeParam)));
  for (int round = 0; round < 200; ++round) {
    const TypeParam message = random_message<TypeParam>(rng);
    const size_t offset = std::uniform_int_distribution<size_t>(0, 7)(rng);
    SCOPED_TRACE("round " + std::to_string(round) + ", start offset " + std::to_string(offset));

    CMessage<TypeParam> c_message;
    ASSERT_TRUE(copy_to_c(message, c_message.record));
    const std::string expected = to_hex(encode_by_introspection(message, offset));
    ASSERT_EQ(to_hex(encode_cpp(message, offset)), expected);
    ASSERT_EQ(to_hex(encode_c<TypeParam>(c_message.record, offset)), expected);
  }
}

// A text with a NUL inside travels up to the NUL in every encoder.
TEST(OracleText, TextWithNulInsideEndsAtTheNul)
{
  quorvel::action::DarovTask_Result message;
  message.status = 3;
  message.errmsg = std::string("ab\0cd", 5);
  CMessage<quorvel::action::DarovTask_Result> c_message;
  ASSERT_TRUE(copy_to_c(message, c_message.record));
  const Octets expected = {3, 0, 0, 0, 3, 0, 0, 0, 'a', 'b', 0};
  EXPECT_EQ(to_hex(encode_by_introspection(message, 0)), to_hex(expected));
  EXPECT_EQ(to_hex(encode_cpp(message, 0)), to_hex(expected));
  EXPECT_EQ(
    to_hex(encode_c<quorvel::action::DarovTask_Result>(c_message.record, 0)), to_hex(expected));
}

}  // namespace
}  // namespace qv_test
