// The C++ records of action_msgs: laid out as described, constructed as
// the initialisation mode says, with the allocator rebound for their
// sequences, and the traits that rclcpp and rclcpp_action look up.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "action_msgs/msg/goal_info.hpp"
#include "action_msgs/msg/goal_status.hpp"
#include "action_msgs/msg/goal_status_array.hpp"
#include "action_msgs/srv/cancel_goal.hpp"

namespace qv_test
{
namespace
{

using action_msgs::msg::GoalInfo;
using action_msgs::msg::GoalStatus;
using action_msgs::msg::GoalStatusArray;
using action_msgs::srv::CancelGoal;
using rosidl_runtime_cpp::MessageInitialization;

// The octets of an object, read without reading it as its own type.
template<class T>
std::vector<unsigned char> octets_of(const T & value)
{
  std::vector<unsigned char> octets(sizeof(T));
  std::memcpy(octets.data(), &value, sizeof(T));
  return octets;
}

// What a constructor leaves in storage first filled with a pattern: ALL
// and ZERO clear the numbers, down into nested records, SKIP and
// DEFAULTS_ONLY (no member has a default) leave them; sequences start empty
// in every mode.
TEST(ActionMsgsCppRecords, ConstructionFollowsTheMode)
{
  constexpr unsigned char pattern = 0xA5;
  const std::pair<MessageInitialization, bool> modes[] = {
    {MessageInitialization::ALL, true}, {MessageInitialization::ZERO, true},
    {MessageInitialization::SKIP, false}, {MessageInitialization::DEFAULTS_ONLY, false}};
  for (const auto & [mode, writes_numbers] : modes) {
    SCOPED_TRACE(static_cast<int>(mode));
    const unsigned char expected = writes_numbers ? 0 : pattern;

    alignas(GoalStatus) unsigned char status_storage[sizeof(GoalStatus)];
    std::memset(status_storage, pattern, sizeof(status_storage));
    auto * status = new (status_storage) GoalStatus(mode);
    EXPECT_EQ(octets_of(status->status), std::vector<unsigned char>(1, expected));
    EXPECT_EQ(octets_of(status->goal_info.stamp), std::vector<unsigned char>(8, expected));
    EXPECT_EQ(octets_of(status->goal_info.goal_id), std::vector<unsigned char>(16, expected));
    status->~GoalStatus();

    alignas(CancelGoal::Response) unsigned char response_storage[sizeof(CancelGoal::Response)];
    std::memset(response_storage, pattern, sizeof(response_storage));
    auto * response = new (response_storage) CancelGoal::Response(mode);
    EXPECT_EQ(octets_of(response->return_code), std::vector<unsigned char>(1, expected));
    EXPECT_TRUE(response->goals_canceling.empty());
    response->~CancelGoal_Response_();

    EXPECT_TRUE(GoalStatusArray(mode).status_list.empty());
  }
}

// Equality compares every member, through the sequences' elements.
TEST(ActionMsgsCppRecords, EqualityNoticesEveryLeaf)
{
  GoalStatusArray base;
  base.status_list.resize(3);
  base.status_list[2].goal_info.goal_id.uuid[15] = 9;
  using Change = void (*)(GoalStatusArray &);
  const Change changes[] = {
    [](GoalStatusArray & a) {a.status_list[2].goal_info.goal_id.uuid[15] = 8;},
    [](GoalStatusArray & a) {a.status_list[1].goal_info.stamp.nanosec = 1;},
    [](GoalStatusArray & a) {a.status_list[0].status = GoalStatus::STATUS_ABORTED;},
    [](GoalStatusArray & a) {a.status_list.pop_back();},
  };
  for (Change change : changes) {
    GoalStatusArray changed = base;
    EXPECT_TRUE(changed == base);
    change(changed);
    EXPECT_TRUE(changed != base);
  }
}

// Setters chain and set.
TEST(ActionMsgsCppRecords, SettersChain)
{
  GoalInfo info;
  info.goal_id.uuid[0] = 1;
  CancelGoal::Response response;
  response.set__return_code(CancelGoal::Response::ERROR_REJECTED)
  .set__goals_canceling({info, info});
  EXPECT_EQ(response.return_code, 1);
  ASSERT_EQ(response.goals_canceling.size(), 2u);
  EXPECT_EQ(response.goals_canceling[1], info);
}

// A record over another allocator keeps its elements' storage with that
// allocator, rebound to the element type.
TEST(ActionMsgsCppRecords, SequencesRebindTheAllocator)
{
  using Alloc = std::allocator<int>;
  using Array = action_msgs::msg::GoalStatusArray_<Alloc>;
  using Response = action_msgs::srv::CancelGoal_Response_<Alloc>;
  static_assert(std::is_same_v<Array::_status_list_type::allocator_type,
    std::allocator<action_msgs::msg::GoalStatus_<Alloc>>>);
  static_assert(std::is_same_v<Response::_goals_canceling_type::allocator_type,
    std::allocator<action_msgs::msg::GoalInfo_<Alloc>>>);
  static_assert(std::is_same_v<GoalStatusArray::SharedPtr, std::shared_ptr<GoalStatusArray>>);
  static_assert(std::is_same_v<CancelGoal::Request::ConstSharedPtr,
    std::shared_ptr<const CancelGoal::Request>>);
  SUCCEED();
}

// The traits rclcpp reads: what is a message, a service and its parts, the
// names, and that a sequence makes a type neither fixed nor bounded.
TEST(ActionMsgsCppRecords, Traits)
{
  using namespace rosidl_generator_traits;
  struct Row
  {
    bool is_message;
    const char * name;
    const char * expected_name;
    const char * data_type;
    const char * expected_data_type;
  };
  const Row rows[] = {
    {is_message<GoalInfo>::value, name<GoalInfo>(), "action_msgs/msg/GoalInfo",
      data_type<GoalInfo>(), "action_msgs::msg::GoalInfo"},
    {is_message<GoalStatus>::value, name<GoalStatus>(), "action_msgs/msg/GoalStatus",
      data_type<GoalStatus>(), "action_msgs::msg::GoalStatus"},
    {is_message<GoalStatusArray>::value, name<GoalStatusArray>(),
      "action_msgs/msg/GoalStatusArray",
      data_type<GoalStatusArray>(), "action_msgs::msg::GoalStatusArray"},
    {is_message<CancelGoal::Request>::value, name<CancelGoal::Request>(),
      "action_msgs/srv/CancelGoal_Request",
      data_type<CancelGoal::Request>(), "action_msgs::srv::CancelGoal_Request"},
    {is_message<CancelGoal::Response>::value, name<CancelGoal::Response>(),
      "action_msgs/srv/CancelGoal_Response",
      data_type<CancelGoal::Response>(), "action_msgs::srv::CancelGoal_Response"},
    {!is_message<CancelGoal>::value, name<CancelGoal>(), "action_msgs/srv/CancelGoal",
      data_type<CancelGoal>(), "action_msgs::srv::CancelGoal"},
  };
  for (const Row & row : rows) {
    EXPECT_TRUE(row.is_message) << row.expected_name;
    EXPECT_STREQ(row.name, row.expected_name);
    EXPECT_STREQ(row.data_type, row.expected_data_type);
  }
  EXPECT_TRUE(is_service<CancelGoal>::value);
  EXPECT_TRUE(is_service_request<CancelGoal::Request>::value);
  EXPECT_TRUE(is_service_response<CancelGoal::Response>::value);
  EXPECT_FALSE(is_service<CancelGoal::Request>::value);
  EXPECT_FALSE(has_fixed_size<GoalStatusArray>::value);
  EXPECT_FALSE(has_bounded_size<GoalStatusArray>::value);
  EXPECT_FALSE(has_fixed_size<CancelGoal::Response>::value);
  EXPECT_FALSE(has_bounded_size<CancelGoal>::value);
  // Only numbers and octets: fixed and bounded, through the nested types'
  // own traits.
  EXPECT_TRUE(has_fixed_size<GoalInfo>::value);
  EXPECT_TRUE(has_bounded_size<GoalInfo>::value);
  EXPECT_TRUE(has_fixed_size<GoalStatus>::value);
  EXPECT_TRUE(has_bounded_size<GoalStatus>::value);
  EXPECT_TRUE(has_fixed_size<CancelGoal::Request>::value);
  EXPECT_TRUE(has_bounded_size<CancelGoal::Request>::value);
}

}  // namespace
}  // namespace qv_test
