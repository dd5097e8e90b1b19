// The builders of the package's messages and of the nested types' packages:
// a complete chain gives the record with every value, moved into place; a
// chain cut short is a step, never a record; a step kept in a variable
// stays usable.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "action_msgs/msg/goal_info.hpp"
#include "action_msgs/msg/goal_status.hpp"
#include "action_msgs/msg/goal_status_array.hpp"
#include "action_msgs/srv/cancel_goal.hpp"
#include "builtin_interfaces/msg/time.hpp"
#include "qv/descriptions.h"
#include "quorvel/action/darov_task.hpp"
#include "qv_test/typed_tests.hpp"
#include "qv_test/values.hpp"
#include "unique_identifier_msgs/msg/uuid.hpp"

namespace
{

using namespace quorvel::action;  // NOLINT: the record names
namespace steps = quorvel::action::builder;

// ---------------------------------------------------------------------------
// Every type, built from random values member by member, equals a record
// holding them; through both namespaces' build.

template<class Record>
Record build_in_action_namespace(const Record & values);
// Only declared here; the macro below gives an explicit specialization per listed record type, so
// calling either function with a type that QV_QUORVEL_MESSAGES does not list fails at link time.
template<class Record>
Record build_in_package_namespace(const Record & values);

// Turns each member entry into one chained setter call that takes that member from values,
// ignoring KIND and ARGUMENTS; the calls come in the order QV_MEMBERS lists, and the chain only
// compiles if that order matches the builder's step order.
#define QV_TEST_STEP(NAME, KIND, ARGUMENTS) .NAME(values.NAME)
// Both specializations copy every member from values and differ only in where the chain starts:
// PACKAGE::SUBFOLDER::build or PACKAGE::build.
#define QV_TEST_BUILD(PACKAGE, SUBFOLDER, TYPE) \
  template<> \
  QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE) build_in_action_namespace( \
    const QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE) & values) \
  { \
    return ::PACKAGE::SUBFOLDER::build<QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE)>() \
           QV_MEMBERS(PACKAGE, SUBFOLDER, TYPE, QV_TEST_STEP); \
  } \
  template<> \
  QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE) build_in_package_namespace( \
    const QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE) & values) \
  { \
    return ::PACKAGE::build<QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE)>() \
           QV_MEMBERS(PACKAGE, SUBFOLDER, TYPE, QV_TEST_STEP); \
  }
// One pair of specializations for each record listed by QV_QUORVEL_MESSAGES.
QV_QUORVEL_MESSAGES(QV_TEST_BUILD)
#undef QV_TEST_BUILD

// The stand-ins' builders live in their package's namespace only.
template<class Record>
Record build_standin(const Record & values);
// Same chain as above, but only in the PACKAGE::build form.
#define QV_TEST_BUILD_STANDIN(PACKAGE, SUBFOLDER, TYPE) \
  template<> \
  QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE) build_standin( \
    const QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE) & values) \
  { \
    return ::PACKAGE::build<QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE)>() \
           QV_MEMBERS(PACKAGE, SUBFOLDER, TYPE, QV_TEST_STEP); \
  }
// The test further down calls build_standin with UUID and Time, so both must appear in
// QV_STANDIN_MESSAGES for it to link.
QV_STANDIN_MESSAGES(QV_TEST_BUILD_STANDIN)
#undef QV_TEST_BUILD_STANDIN
#undef QV_TEST_STEP

template<class Record>
class DarovTaskBuilders : public ::testing::Test {};
// The suite runs once per type in qv_test::CppRecords, and qv_test::TypeNames names each run.
TYPED_TEST_SUITE(DarovTaskBuilders, qv_test::CppRecords, qv_test::TypeNames);

TYPED_TEST(DarovTaskBuilders, CompleteChainGivesTheValues)
{
  // A fixed seed makes the random values, and so any failure, repeat from run to run.
  std::mt19937 rng(7);
  for (int round = 0; round < 20; ++round) {
    const TypeParam values = qv_test::random_message<TypeParam>(rng);
    // Every member must come back unchanged through the chain, whichever namespace's build starts
    // it.
    EXPECT_TRUE(qv_test::same_values(build_in_action_namespace(values), values));
    EXPECT_TRUE(qv_test::same_values(build_in_package_namespace(values), values));
  }
}

TEST(DarovTaskBuilders, StandinsCompleteChainGivesTheValues)
{
  std::mt19937 rng(11);
  for (int round = 0; round < 20; ++round) {
    const auto id = qv_test::random_message<unique_identifier_msgs::msg::UUID>(rng);
    // These types are compared with == directly rather than through qv_test::same_values.
    EXPECT_TRUE(build_standin(id) == id);
    const auto stamp = qv_test::random_message<builtin_interfaces::msg::Time>(rng);
    EXPECT_TRUE(build_standin(stamp) == stamp);
  }
}

// ---------------------------------------------------------------------------
// The steps as ROS 2 names them; only the last gives the record, and no
// earlier step converts to it.

template<class Step, class Record>
constexpr bool is_unfinished_step = !std::is_convertible_v<Step, Record> &&
  !std::is_constructible_v<Record, Step> && !std::is_same_v<Step, Record>;

using GoalStart = decltype(build<DarovTask_Goal>());
using GoalAfterUuid = decltype(std::declval<GoalStart>().uuid(""));
using GoalAfterStatus = decltype(std::declval<GoalAfterUuid>().toilet_status(""));
using GoalDone = decltype(std::declval<GoalAfterStatus>().arm2world_transform({}));
// Each step type names the member it still expects: uuid, then toilet_status, then
// arm2world_transform.
static_assert(std::is_same_v<GoalStart, steps::Init_DarovTask_Goal_uuid>);
static_assert(std::is_same_v<GoalAfterUuid, steps::Init_DarovTask_Goal_toilet_status>);
static_assert(std::is_same_v<GoalAfterStatus, steps::Init_DarovTask_Goal_arm2world_transform>);
// Only the call for the last member yields DarovTask_Goal itself.
static_assert(std::is_same_v<GoalDone, DarovTask_Goal>);
// Because no intermediate step converts to the record or constructs it, a chain that leaves out a
// member fails to compile wherever a record is needed.
static_assert(is_unfinished_step<GoalStart, DarovTask_Goal>);
static_assert(is_unfinished_step<GoalAfterUuid, DarovTask_Goal>);
static_assert(is_unfinished_step<GoalAfterStatus, DarovTask_Goal>);

using RequestStart = decltype(build<DarovTask_SendGoal_Request>());
using RequestAfterId =
  decltype(std::declval<RequestStart>().goal_id(unique_identifier_msgs::msg::UUID()));
// The request has two members, goal_id and then goal; the nested goal is passed in as a finished
// DarovTask_Goal.
static_assert(std::is_same_v<RequestStart, steps::Init_DarovTask_SendGoal_Request_goal_id>);
static_assert(std::is_same_v<RequestAfterId, steps::Init_DarovTask_SendGoal_Request_goal>);
static_assert(std::is_same_v<decltype(std::declval<RequestAfterId>().goal(DarovTask_Goal())),
  DarovTask_SendGoal_Request>);
static_assert(is_unfinished_step<RequestStart, DarovTask_SendGoal_Request>);
static_assert(is_unfinished_step<RequestAfterId, DarovTask_SendGoal_Request>);

// Checks only the first step of every listed type, and #TYPE names the failing one in the
// assertion message.
#define QV_TEST_FIRST_STEP_UNFINISHED(PACKAGE, SUBFOLDER, TYPE) \
  static_assert(is_unfinished_step<decltype(::PACKAGE::SUBFOLDER::build< \
    QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE)>()), QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE)>, #TYPE);
QV_QUORVEL_MESSAGES(QV_TEST_FIRST_STEP_UNFINISHED)
#undef QV_TEST_FIRST_STEP_UNFINISHED
static_assert(is_unfinished_step<decltype(builtin_interfaces::build<builtin_interfaces::msg::Time>()
  .sec(1)), builtin_interfaces::msg::Time>);

// ---------------------------------------------------------------------------
// Moved, not copied: the storage of texts and sequences handed to a chain of
// temporaries ends up in the record, through nesting too.

TEST(DarovTaskBuilders, ChainMovesTextsAndSequences)
{
  // Lengths of 100, 200 and 50 take the texts past typical small-string buffers, so each data()
  // points at a heap buffer that keeps its address through a move but not through a copy.
  std::string uuid(100, 'u');
  std::string status(200, 's');
  std::vector<float> transform(50, 1.5f);
  // The addresses are taken before the moves; equal addresses afterwards show that no step copied
  // the buffer.
  const char * uuid_storage = uuid.data();
  const char * status_storage = status.data();
  const float * transform_storage = transform.data();

  // Each step is a temporary, so every rvalue argument is handed on into the record.
  DarovTask_Goal goal = build<DarovTask_Goal>()
    .uuid(std::move(uuid)).toilet_status(std::move(status))
    .arm2world_transform(std::move(transform));
  EXPECT_EQ(goal.uuid.data(), uuid_storage);
  EXPECT_EQ(goal.toilet_status.data(), status_storage);
  EXPECT_EQ(goal.arm2world_transform.data(), transform_storage);

  // Moving goal into the nested member keeps the same buffers one level deeper.
  DarovTask_SendGoal_Request request = build<DarovTask_SendGoal_Request>()
    .goal_id(unique_identifier_msgs::msg::UUID()).goal(std::move(goal));
  EXPECT_EQ(request.goal.uuid.data(), uuid_storage);
  EXPECT_EQ(request.goal.toilet_status.data(), status_storage);
  EXPECT_EQ(request.goal.arm2world_transform.data(), transform_storage);

  std::string errmsg(300, 'e');
  const char * errmsg_storage = errmsg.data();
  // A finished inner chain serves as the argument, so the DarovTask_Result temporary is moved in
  // and errmsg's buffer ends up inside response.result.
  DarovTask_GetResult_Response response = build<DarovTask_GetResult_Response>()
    .status(2).result(build<DarovTask_Result>().status(5).errmsg(std::move(errmsg)));
  EXPECT_EQ(response.result.errmsg.data(), errmsg_storage);
  EXPECT_EQ(response.status, 2);
  EXPECT_EQ(response.result.status, 5);
}

// A step kept in a variable gives the same values each time it is used:
// using it must not empty the record it holds.
TEST(DarovTaskBuilders, KeptStepStaysUsable)
{
  const std::string long_text(100, 'k');
  // after_uuid is an lvalue that is used twice below. A call on it must copy what it holds,
  // because if the call moved the uuid out, the second use would see an emptied string.
  auto after_uuid = build<DarovTask_Goal>().uuid(long_text);
  const DarovTask_Goal first = after_uuid.toilet_status("one").arm2world_transform({1.0f});
  // The second use of after_uuid, which must still carry long_text.
  auto after_status = after_uuid.toilet_status("two");
  const DarovTask_Goal second = after_status.arm2world_transform({2.0f});
  // after_status is used a second time, so third must see both the long uuid and "two".
  const DarovTask_Goal third = after_status.arm2world_transform({3.0f});
  EXPECT_EQ(first.uuid, long_text);
  EXPECT_EQ(second.uuid, long_text);
  EXPECT_EQ(third.uuid, long_text);
  EXPECT_EQ(first.toilet_status, "one");
  EXPECT_EQ(second.toilet_status, "two");
  EXPECT_EQ(third.toilet_status, "two");
  EXPECT_EQ(second.arm2world_transform, std::vector<float>{2.0f});
  EXPECT_EQ(third.arm2world_transform, std::vector<float>{3.0f});
}

// ---------------------------------------------------------------------------
// action_msgs' builders, in their package's namespace: the values given,
// sequences of records moved in.

TEST(DarovTaskBuilders, ActionMsgsChains)
{
  using action_msgs::msg::GoalInfo;
  using action_msgs::msg::GoalStatus;
  // The UUID's storage type is value-initialized, and two octets are set so that the comparison
  // with the built id covers them.
  unique_identifier_msgs::msg::UUID::_uuid_type octets{};
  octets[0] = 9;
  octets[15] = 200;
  const auto id = unique_identifier_msgs::build<unique_identifier_msgs::msg::UUID>().uuid(octets);
  // A negative sec and a small nanosec go through the two-step Time chain unchanged.
  const auto stamp = builtin_interfaces::build<builtin_interfaces::msg::Time>().sec(-3).nanosec(7);
  const GoalInfo info = action_msgs::build<GoalInfo>().goal_id(id).stamp(stamp);
  EXPECT_TRUE(info.goal_id == id);
  EXPECT_TRUE(info.stamp == stamp);

  // The status is set from the class's named constant.
  const GoalStatus status = action_msgs::build<GoalStatus>()
    .goal_info(info).status(GoalStatus::STATUS_CANCELED);
  EXPECT_TRUE(status.goal_info == info);
  EXPECT_EQ(status.status, GoalStatus::STATUS_CANCELED);

  // Three copies of status, plus the buffer address, which must survive the move into status_list.
  std::vector<GoalStatus> statuses(3, status);
  const GoalStatus * statuses_storage = statuses.data();
  const auto array = action_msgs::build<action_msgs::msg::GoalStatusArray>()
    .status_list(std::move(statuses));
  EXPECT_EQ(array.status_list.data(), statuses_storage);
  // The contents are compared with a fresh vector because statuses itself has been moved from.
  EXPECT_EQ(array.status_list, std::vector<GoalStatus>(3, status));

  // A single-member chain, so the goal_info step yields the request directly.
  const auto request = action_msgs::build<action_msgs::srv::CancelGoal_Request>().goal_info(info);
  EXPECT_TRUE(request.goal_info == info);

  std::vector<GoalInfo> infos(2, info);
  const GoalInfo * infos_storage = infos.data();
  // return_code comes first and goals_canceling last, and the vector's buffer is moved in.
  const auto response = action_msgs::build<action_msgs::srv::CancelGoal_Response>()
    .return_code(action_msgs::srv::CancelGoal_Response::ERROR_REJECTED)
    .goals_canceling(std::move(infos));
  EXPECT_EQ(response.return_code, action_msgs::srv::CancelGoal_Response::ERROR_REJECTED);
  EXPECT_EQ(response.goals_canceling.data(), infos_storage);
  EXPECT_EQ(response.goals_canceling, std::vector<GoalInfo>(2, info));
}

// A GoalInfo chain is unfinished both at its start and after goal_id alone.
static_assert(is_unfinished_step<decltype(action_msgs::build<action_msgs::msg::GoalInfo>()),
  action_msgs::msg::GoalInfo>);
static_assert(is_unfinished_step<decltype(action_msgs::build<action_msgs::msg::GoalInfo>()
  .goal_id(unique_identifier_msgs::msg::UUID())), action_msgs::msg::GoalInfo>);
// After return_code alone, the response still lacks goals_canceling.
static_assert(is_unfinished_step<
    decltype(action_msgs::build<action_msgs::srv::CancelGoal_Response>().return_code(0)),
    action_msgs::srv::CancelGoal_Response>);
// The step types live in msg::builder and srv::builder, even though build is reached through the
// action_msgs namespace.
static_assert(std::is_same_v<decltype(action_msgs::build<action_msgs::msg::GoalStatus>()),
  action_msgs::msg::builder::Init_GoalStatus_goal_info>);
static_assert(std::is_same_v<decltype(action_msgs::build<action_msgs::srv::CancelGoal_Request>()),
  action_msgs::srv::builder::Init_CancelGoal_Request_goal_info>);

}  // namespace
