// Maximum sizes and boundedness of every type from several start offsets,
// and the bounds_info summary of the callbacks records.
#include <gtest/gtest.h>

#include "fastrtps_c_test.hpp"

namespace qv_test
{
namespace
{

using MaxSizeFunction = size_t (*)(bool &, bool &, size_t);

// One expected result of a max-size function: the start offset, the size from there with its
// padding, and the two flags it must report.
struct MaxSizeRow
{
  const char * type;
  MaxSizeFunction max_size;
  // The stream offset the walk starts from, passed as the third argument.
  size_t alignment;
  size_t size;
  bool full_bounded;
  bool is_plain;
};

// Gives the binding's max_size of each record type one function pointer type, so rows of different
// types share the table.
template<typename Record>
MaxSizeFunction max_size_of() {return &Api<Record>::max_size;}

// Sizes count from the start offset, leading padding included. Goal: 20 from 0; from 1 three
// padding octets make 23, from 2 and 3 two and one make 22 and 21, from 4 no padding gives 20,
// from 7 one gives 21. SendGoal_Response: a one-octet bool, padding to 4, then the 8-octet Time: 1
// + 3 + 8 = 12 from 0; from 1 the bool ends at 2, padding 2 gives 11; from 3 it ends at 4 and no
// padding gives 9.
const MaxSizeRow kMaxSizes[] = {
  // Unbounded strings and sequences count as empty.
  {"Goal", max_size_of<quorvel__action__DarovTask_Goal>(), 0, 20, false, false},
  {"Goal", max_size_of<quorvel__action__DarovTask_Goal>(), 1, 23, false, false},
  {"Goal", max_size_of<quorvel__action__DarovTask_Goal>(), 2, 22, false, false},
  {"Goal", max_size_of<quorvel__action__DarovTask_Goal>(), 3, 21, false, false},
  {"Goal", max_size_of<quorvel__action__DarovTask_Goal>(), 4, 20, false, false},
  {"Goal", max_size_of<quorvel__action__DarovTask_Goal>(), 7, 21, false, false},
  {"Result", max_size_of<quorvel__action__DarovTask_Result>(), 0, 9, false, false},
  {"Result", max_size_of<quorvel__action__DarovTask_Result>(), 1, 12, false, false},
  {"Result", max_size_of<quorvel__action__DarovTask_Result>(), 3, 10, false, false},
  // Plain only where the int32 needs no padding in front.
  {"Feedback", max_size_of<quorvel__action__DarovTask_Feedback>(), 0, 4, true, true},
  {"Feedback", max_size_of<quorvel__action__DarovTask_Feedback>(), 1, 7, true, false},
  {"Feedback", max_size_of<quorvel__action__DarovTask_Feedback>(), 2, 6, true, false},
  {"Feedback", max_size_of<quorvel__action__DarovTask_Feedback>(), 8, 4, true, true},
  {"SendGoal_Request", max_size_of<quorvel__action__DarovTask_SendGoal_Request>(), 0, 36, false, false},
  {"SendGoal_Request", max_size_of<quorvel__action__DarovTask_SendGoal_Request>(), 1, 39, false, false},
  // Bounded but never plain: the Time's padding is counted in its maximum.
  {"SendGoal_Response", max_size_of<quorvel__action__DarovTask_SendGoal_Response>(), 0, 12, true, false},
  {"SendGoal_Response", max_size_of<quorvel__action__DarovTask_SendGoal_Response>(), 1, 11, true, false},
  {"SendGoal_Response", max_size_of<quorvel__action__DarovTask_SendGoal_Response>(), 3, 9, true, false},
  {"GetResult_Request", max_size_of<quorvel__action__DarovTask_GetResult_Request>(), 0, 16, true, true},
  {"GetResult_Request", max_size_of<quorvel__action__DarovTask_GetResult_Request>(), 3, 16, true, true},
  {"GetResult_Response", max_size_of<quorvel__action__DarovTask_GetResult_Response>(), 0, 13, false, false},
  {"GetResult_Response", max_size_of<quorvel__action__DarovTask_GetResult_Response>(), 1, 12, false, false},
  {"GetResult_Response", max_size_of<quorvel__action__DarovTask_GetResult_Response>(), 3, 10, false, false},
  {"FeedbackMessage", max_size_of<quorvel__action__DarovTask_FeedbackMessage>(), 0, 20, true, true},
  {"FeedbackMessage", max_size_of<quorvel__action__DarovTask_FeedbackMessage>(), 1, 23, true, false},
  {"FeedbackMessage", max_size_of<quorvel__action__DarovTask_FeedbackMessage>(), 4, 20, true, true},
  // action_msgs: plain where the stamp needs no padding; a sequence makes
  // a type unbounded and counts as empty.
  {"GoalInfo", max_size_of<action_msgs__msg__GoalInfo>(), 0, 24, true, true},
  {"GoalInfo", max_size_of<action_msgs__msg__GoalInfo>(), 1, 27, true, false},
  {"GoalStatus", max_size_of<action_msgs__msg__GoalStatus>(), 0, 25, true, true},
  {"GoalStatus", max_size_of<action_msgs__msg__GoalStatus>(), 1, 28, true, false},
  {"GoalStatusArray", max_size_of<action_msgs__msg__GoalStatusArray>(), 0, 4, false, false},
  {"GoalStatusArray", max_size_of<action_msgs__msg__GoalStatusArray>(), 1, 7, false, false},
  {"CancelGoal_Request", max_size_of<action_msgs__srv__CancelGoal_Request>(), 0, 24, true, true},
  {"CancelGoal_Response", max_size_of<action_msgs__srv__CancelGoal_Response>(), 0, 8, false,
    false},
  {"CancelGoal_Response", max_size_of<action_msgs__srv__CancelGoal_Response>(), 1, 7, false,
    false},
  // The nested types of other packages, as the stand-ins give them.
  {"UUID", &max_serialized_size_unique_identifier_msgs__msg__UUID, 0, 16, true, true},
  {"UUID", &max_serialized_size_unique_identifier_msgs__msg__UUID, 5, 16, true, true},
  {"Time", &max_serialized_size_builtin_interfaces__msg__Time, 0, 8, true, true},
  {"Time", &max_serialized_size_builtin_interfaces__msg__Time, 1, 11, true, false},
};

// GoalInfo from 1: a UUID of 16 ends at 17, three padding octets reach 20, the Time's 8 end at 28,
// so 27 octets; GoalStatus adds one octet after it, 25 from 0 and 28 from 1.
TEST(MaxSerializedSize, SizesAndFlagsFromSeveralOffsets)
{
  for (const MaxSizeRow & row : kMaxSizes) {
    SCOPED_TRACE(std::string(row.type) + " from offset " + std::to_string(row.alignment));
    // Both flags are written on every call, whatever they held.
    bool full_bounded = !row.full_bounded;
    bool is_plain = !row.is_plain;
    // Different offsets give different sizes, so the offset argument must be honoured and not
    // assumed to be 0.
    EXPECT_EQ(row.max_size(full_bounded, is_plain, row.alignment), row.size);
    EXPECT_EQ(full_bounded, row.full_bounded);
    EXPECT_EQ(is_plain, row.is_plain);
  }
}

// One callbacks record: its handle, the expected size from offset 0 and the expected bounds_info
// code.
struct BoundsInfoRow
{
  const rosidl_message_type_support_t * handle;
  size_t size;
  char bounds_info;
};

// The callbacks' max_serialized_size takes no offset, so each size matches the offset-0 row above,
// and bounds_info folds the two flags into one code: plain where is_plain, bounded where only
// full_bounded holds (SendGoal_Response), unbounded otherwise.
TEST(MaxSerializedSize, CallbacksSummariseTheBoundsFromOffsetZero)
{
  const BoundsInfoRow rows[] = {
    {Api<quorvel__action__DarovTask_Goal>::handle(), 20, ROSIDL_TYPESUPPORT_FASTRTPS_UNBOUNDED_TYPE},
    {Api<quorvel__action__DarovTask_Result>::handle(), 9, ROSIDL_TYPESUPPORT_FASTRTPS_UNBOUNDED_TYPE},
    {Api<quorvel__action__DarovTask_Feedback>::handle(), 4, ROSIDL_TYPESUPPORT_FASTRTPS_PLAIN_TYPE},
    {Api<quorvel__action__DarovTask_SendGoal_Request>::handle(), 36,
      ROSIDL_TYPESUPPORT_FASTRTPS_UNBOUNDED_TYPE},
    {Api<quorvel__action__DarovTask_SendGoal_Response>::handle(), 12,
      ROSIDL_TYPESUPPORT_FASTRTPS_BOUNDED_TYPE},
    {Api<quorvel__action__DarovTask_GetResult_Request>::handle(), 16,
      ROSIDL_TYPESUPPORT_FASTRTPS_PLAIN_TYPE},
    {Api<quorvel__action__DarovTask_GetResult_Response>::handle(), 13,
      ROSIDL_TYPESUPPORT_FASTRTPS_UNBOUNDED_TYPE},
    {Api<quorvel__action__DarovTask_FeedbackMessage>::handle(), 20,
      ROSIDL_TYPESUPPORT_FASTRTPS_PLAIN_TYPE},
    {Api<action_msgs__msg__GoalInfo>::handle(), 24, ROSIDL_TYPESUPPORT_FASTRTPS_PLAIN_TYPE},
    {Api<action_msgs__msg__GoalStatus>::handle(), 25, ROSIDL_TYPESUPPORT_FASTRTPS_PLAIN_TYPE},
    {Api<action_msgs__msg__GoalStatusArray>::handle(), 4,
      ROSIDL_TYPESUPPORT_FASTRTPS_UNBOUNDED_TYPE},
    {Api<action_msgs__srv__CancelGoal_Request>::handle(), 24,
      ROSIDL_TYPESUPPORT_FASTRTPS_PLAIN_TYPE},
    {Api<action_msgs__srv__CancelGoal_Response>::handle(), 8,
      ROSIDL_TYPESUPPORT_FASTRTPS_UNBOUNDED_TYPE},
    {rosidl_typesupport_fastrtps_c__get_message_type_support_handle__unique_identifier_msgs__msg__UUID(),
      16, ROSIDL_TYPESUPPORT_FASTRTPS_PLAIN_TYPE},
    {rosidl_typesupport_fastrtps_c__get_message_type_support_handle__builtin_interfaces__msg__Time(),
      8, ROSIDL_TYPESUPPORT_FASTRTPS_PLAIN_TYPE},
  };
  for (const BoundsInfoRow & row : rows) {
    // The callbacks record is reached through the handle's data, as the middleware does.
    const auto & type = *static_cast<const message_type_support_callbacks_t *>(row.handle->data);
    SCOPED_TRACE(type.message_name_);
    // A filler start value, so the check below passes only if the callback writes bounds_info.
    char bounds_info = 0x7f;
    EXPECT_EQ(type.max_serialized_size(bounds_info), row.size);
    EXPECT_EQ(bounds_info, row.bounds_info);
  }
}

}  // namespace
}  // namespace qv_test
