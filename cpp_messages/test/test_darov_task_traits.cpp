// What ROS 2 C++ code (rclcpp, rclcpp_action, rosbag2) asks of the records
// beyond their members: the rosidl_generator_traits, the pointer aliases,
// the setters and operator!=.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "qv/descriptions.h"
#include "quorvel/action/darov_task.hpp"
#include "qv_test/typed_tests.hpp"
#include "qv_test/types.hpp"

namespace
{

using namespace quorvel::action;  // NOLINT: the record names
namespace traits = rosidl_generator_traits;

// ---------------------------------------------------------------------------
// Size traits, expected from the one description of the members: a text or
// a sequence makes a type unbounded; a nested record counts as its own trait.

template<template<class> class SizeTrait, class Record>
struct ExpectedSize;

#define QV_TEST_SIZE_BOOL() true
#define QV_TEST_SIZE_INT8() true
#define QV_TEST_SIZE_UINT8() true
#define QV_TEST_SIZE_INT32() true
#define QV_TEST_SIZE_UINT32() true
#define QV_TEST_SIZE_FLOAT32() true
#define QV_TEST_SIZE_UINT8_ARRAY(N) true
#define QV_TEST_SIZE_STRING() false
#define QV_TEST_SIZE_FLOAT32_SEQUENCE() false
#define QV_TEST_SIZE_MESSAGE(PACKAGE, SUBFOLDER, TYPE) \
  SizeTrait<QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE)>::value
#define QV_TEST_SIZE_MESSAGE_SEQUENCE(PACKAGE, SUBFOLDER, TYPE) false
#define QV_TEST_MEMBER_SIZE(NAME, KIND, ARGUMENTS) && QV_TEST_SIZE_ ## KIND ARGUMENTS
#define QV_TEST_EXPECTED_SIZE(PACKAGE, SUBFOLDER, TYPE) \
  template<template<class> class SizeTrait> \
  struct ExpectedSize<SizeTrait, QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE)> \
  { \
    static constexpr bool value = true QV_MEMBERS(PACKAGE, SUBFOLDER, TYPE, QV_TEST_MEMBER_SIZE); \
  };
QV_QUORVEL_MESSAGES(QV_TEST_EXPECTED_SIZE)
#undef QV_TEST_EXPECTED_SIZE
#undef QV_TEST_MEMBER_SIZE

#define QV_TEST_SIZE_OF_MESSAGE(PACKAGE, SUBFOLDER, TYPE) \
  static_assert(traits::has_fixed_size<QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE)>::value == \
    ExpectedSize<traits::has_fixed_size, QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE)>::value, #TYPE); \
  static_assert(traits::has_bounded_size<QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE)>::value == \
    ExpectedSize<traits::has_bounded_size, QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE)>::value, #TYPE);
QV_QUORVEL_MESSAGES(QV_TEST_SIZE_OF_MESSAGE)
#undef QV_TEST_SIZE_OF_MESSAGE

#define QV_TEST_SIZE_OF_SERVICE(PACKAGE, SUBFOLDER, SERVICE) \
  static_assert(traits::has_fixed_size<QV_CPP_NAME(PACKAGE, SUBFOLDER, SERVICE)>::value == \
    (traits::has_fixed_size<QV_CPP_NAME(PACKAGE, SUBFOLDER, SERVICE ## _Request)>::value && \
    traits::has_fixed_size<QV_CPP_NAME(PACKAGE, SUBFOLDER, SERVICE ## _Response)>::value), \
    #SERVICE); \
  static_assert(traits::has_bounded_size<QV_CPP_NAME(PACKAGE, SUBFOLDER, SERVICE)>::value == \
    (traits::has_bounded_size<QV_CPP_NAME(PACKAGE, SUBFOLDER, SERVICE ## _Request)>::value && \
    traits::has_bounded_size<QV_CPP_NAME(PACKAGE, SUBFOLDER, SERVICE ## _Response)>::value), \
    #SERVICE);
QV_QUORVEL_SERVICES(QV_TEST_SIZE_OF_SERVICE)
#undef QV_TEST_SIZE_OF_SERVICE

// What a ROS 2 user expects of each type, written out: UUID and Time are
// fixed, so the types that nest only them and numbers are fixed too. The
// traits read like std::integral_constant (rclcpp_action calls them).
template<class T>
constexpr bool fixed_and_bounded(bool expected)
{
  return traits::has_fixed_size<T>() == expected && traits::has_bounded_size<T>() == expected;
}
static_assert(fixed_and_bounded<DarovTask_Goal>(false));
static_assert(fixed_and_bounded<DarovTask_Result>(false));
static_assert(fixed_and_bounded<DarovTask_Feedback>(true));
static_assert(fixed_and_bounded<DarovTask_SendGoal_Request>(false));
static_assert(fixed_and_bounded<DarovTask_SendGoal_Response>(true));
static_assert(fixed_and_bounded<DarovTask_GetResult_Request>(true));
static_assert(fixed_and_bounded<DarovTask_GetResult_Response>(false));
static_assert(fixed_and_bounded<DarovTask_FeedbackMessage>(true));
static_assert(fixed_and_bounded<DarovTask_SendGoal>(false));
static_assert(fixed_and_bounded<DarovTask_GetResult>(false));
static_assert(fixed_and_bounded<unique_identifier_msgs::msg::UUID>(true));
static_assert(fixed_and_bounded<builtin_interfaces::msg::Time>(true));

// ---------------------------------------------------------------------------
// Kind traits and names: one row per type, messages then services.

struct KindRow
{
  const char * type;
  const char * name;
  const char * data_type;
  bool message, service, request, response, goal, result, feedback;
};

template<class T>
KindRow kind_row(const char * type)
{
  return {type, traits::name<T>(), traits::data_type<T>(),
    traits::is_message<T>::value, traits::is_service<T>::value,
    traits::is_service_request<T>::value, traits::is_service_response<T>::value,
    traits::is_action_goal<T>::value, traits::is_action_result<T>::value,
    traits::is_action_feedback<T>::value};
}

std::vector<KindRow> kind_rows()
{
  std::vector<KindRow> rows;
#define QV_TEST_KIND_ROW(PACKAGE, SUBFOLDER, TYPE) \
  rows.push_back(kind_row<QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE)>(#TYPE));
  QV_QUORVEL_MESSAGES(QV_TEST_KIND_ROW)
  QV_QUORVEL_SERVICES(QV_TEST_KIND_ROW)
#undef QV_TEST_KIND_ROW
  return rows;
}

TEST(DarovTaskTraits, KindsAndNamesOfEveryType)
{
  // type, message, service, request, response, goal, result, feedback
  const struct
  {
    const char * type;
    bool message, service, request, response, goal, result, feedback;
  } expected[] = {
    {"DarovTask_Goal", true, false, false, false, true, false, false},
    {"DarovTask_Result", true, false, false, false, false, true, false},
    {"DarovTask_Feedback", true, false, false, false, false, false, true},
    {"DarovTask_SendGoal_Request", true, false, true, false, false, false, false},
    {"DarovTask_SendGoal_Response", true, false, false, true, false, false, false},
    {"DarovTask_GetResult_Request", true, false, true, false, false, false, false},
    {"DarovTask_GetResult_Response", true, false, false, true, false, false, false},
    {"DarovTask_FeedbackMessage", true, false, false, false, false, false, false},
    {"DarovTask_SendGoal", false, true, false, false, false, false, false},
    {"DarovTask_GetResult", false, true, false, false, false, false, false},
  };
  const std::vector<KindRow> rows = kind_rows();
  ASSERT_EQ(rows.size(), std::size(expected));
  for (size_t i = 0; i < rows.size(); ++i) {
    const KindRow & row = rows[i];
    SCOPED_TRACE(row.type);
    EXPECT_STREQ(row.type, expected[i].type);
    EXPECT_EQ(std::string(row.name), std::string("quorvel/action/") + row.type);
    EXPECT_EQ(std::string(row.data_type), std::string("quorvel::action::") + row.type);
    EXPECT_EQ(row.message, expected[i].message);
    EXPECT_EQ(row.service, expected[i].service);
    EXPECT_EQ(row.request, expected[i].request);
    EXPECT_EQ(row.response, expected[i].response);
    EXPECT_EQ(row.goal, expected[i].goal);
    EXPECT_EQ(row.result, expected[i].result);
    EXPECT_EQ(row.feedback, expected[i].feedback);
  }
}

// The nested types of other packages are messages with their own names.
TEST(DarovTaskTraits, NestedTypesOfOtherPackages)
{
  EXPECT_TRUE(traits::is_message<unique_identifier_msgs::msg::UUID>());
  EXPECT_STREQ(traits::name<unique_identifier_msgs::msg::UUID>(),
    "unique_identifier_msgs/msg/UUID");
  EXPECT_STREQ(traits::data_type<unique_identifier_msgs::msg::UUID>(),
    "unique_identifier_msgs::msg::UUID");
  EXPECT_TRUE(traits::is_message<builtin_interfaces::msg::Time>());
  EXPECT_STREQ(traits::name<builtin_interfaces::msg::Time>(), "builtin_interfaces/msg/Time");
  EXPECT_STREQ(traits::data_type<builtin_interfaces::msg::Time>(), "builtin_interfaces::msg::Time");
}

// Other types keep the primary templates' false: rclcpp picks overloads by
// is_message, so nothing but messages may say true.
static_assert(!traits::is_message<std::string>::value);
static_assert(!traits::is_service<std::string>::value);
static_assert(!traits::is_service<unique_identifier_msgs::msg::UUID>::value);
// Only the standard-allocator records are named, as in ROS 2.
static_assert(!traits::is_message<DarovTask_Goal_<std::allocator<char>>>::value);

// ---------------------------------------------------------------------------
// Pointer aliases: exactly the std types, so that rclcpp may mix them with
// its own std::shared_ptr<T>.

struct NoopDeleter
{
  template<class T>
  void operator()(T *) const {}
};

template<class T>
constexpr bool has_ros_aliases()
{
  return std::is_same_v<typename T::Type, T> &&
         std::is_same_v<typename T::RawPtr, T *> &&
         std::is_same_v<typename T::ConstRawPtr, const T *> &&
         std::is_same_v<typename T::SharedPtr, std::shared_ptr<T>> &&
         std::is_same_v<typename T::ConstSharedPtr, std::shared_ptr<const T>> &&
         std::is_same_v<typename T::UniquePtr, std::unique_ptr<T>> &&
         // As in ROS 2 messages, the default deleter of both unique forms
         // is that of the non-const type.
         std::is_same_v<typename T::ConstUniquePtr,
    std::unique_ptr<const T, std::default_delete<T>>> &&
         std::is_same_v<typename T::template UniquePtrWithDeleter<NoopDeleter>,
    std::unique_ptr<T, NoopDeleter>> &&
         std::is_same_v<typename T::template ConstUniquePtrWithDeleter<NoopDeleter>,
    std::unique_ptr<const T, NoopDeleter>> &&
         std::is_same_v<typename T::WeakPtr, std::weak_ptr<T>> &&
         std::is_same_v<typename T::ConstWeakPtr, std::weak_ptr<const T>>;
}

#define QV_TEST_ALIASES(PACKAGE, SUBFOLDER, TYPE) \
  static_assert(has_ros_aliases<QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE)>(), #TYPE);
QV_QUORVEL_MESSAGES(QV_TEST_ALIASES)
QV_STANDIN_MESSAGES(QV_TEST_ALIASES)
#undef QV_TEST_ALIASES
// With another allocator, Type is that record, not the standard one.
static_assert(has_ros_aliases<DarovTask_FeedbackMessage_<std::allocator<char>>>());
// The member type aliases are the members' types.
static_assert(std::is_same_v<DarovTask_Goal::_uuid_type, std::string>);
static_assert(std::is_same_v<DarovTask_Goal::_arm2world_transform_type, std::vector<float>>);
static_assert(std::is_same_v<DarovTask_GetResult_Response::_status_type, int8_t>);
static_assert(std::is_same_v<DarovTask_SendGoal_Request::_goal_type, DarovTask_Goal>);

// ---------------------------------------------------------------------------
// Setters and operator!=.

// Makes a member differ from what it held.
struct Change
{
  void operator()(std::string & text) const {text += 'x';}
  void operator()(std::vector<float> & values) const {values.push_back(1.5f);}
  void operator()(bool & flag) const {flag = !flag;}
  template<size_t N>
  void operator()(std::array<uint8_t, N> & octets) const {octets[N - 1] ^= 0x5a;}
  template<class Number>
  std::enable_if_t<std::is_arithmetic_v<Number>> operator()(Number & number) const
  {
    number = static_cast<Number>(number + 1);
  }
  template<class Record>
  std::enable_if_t<qv_test::is_record<Record>> operator()(Record & record) const
  {
    qv_test::for_each_member(*this, record);
  }
};

template<class Record>
void expect_not_equal_is_negated_equal(const Record & a, const Record & b)
{
  EXPECT_EQ(a != b, !(a == b));
  EXPECT_EQ(b != a, !(b == a));
}

// One setter: it returns the record it was called on and changes exactly
// its member.
template<class Record, class Member>
void check_setter(
  const char * name, Member Record::* member,
  Record & (Record::* setter)(const Member &))
{
  SCOPED_TRACE(name);
  const Record before;
  Record expected = before;
  Change{}(expected.*member);
  Record record = before;
  Record & returned = (record.*setter)(expected.*member);
  EXPECT_EQ(&returned, &record);
  EXPECT_TRUE(record == expected);
  EXPECT_TRUE(record != before);
  expect_not_equal_is_negated_equal(record, before);
  expect_not_equal_is_negated_equal(record, expected);
}

template<class Record>
class DarovTaskSetters : public ::testing::Test {};
TYPED_TEST_SUITE(DarovTaskSetters, qv_test::CppRecords, qv_test::TypeNames);

template<class Record>
void check_every_setter();
template<class Record>
Record & set_every_member(Record & record, const Record & values);

#define QV_TEST_CHECK_SETTER(NAME, KIND, ARGUMENTS) \
  check_setter<Record>(#NAME, &Record::NAME, &Record::set__ ## NAME);
#define QV_TEST_CHAIN_SETTER(NAME, KIND, ARGUMENTS) .set__ ## NAME(values.NAME)
#define QV_TEST_SETTERS(PACKAGE, SUBFOLDER, TYPE) \
  template<> \
  void check_every_setter<QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE)>() \
  { \
    using Record = QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE); \
    QV_MEMBERS(PACKAGE, SUBFOLDER, TYPE, QV_TEST_CHECK_SETTER) \
  } \
  template<> \
  QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE) & set_every_member( \
    QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE) & record, \
    const QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE) & values) \
  { \
    return record QV_MEMBERS(PACKAGE, SUBFOLDER, TYPE, QV_TEST_CHAIN_SETTER); \
  }
QV_QUORVEL_MESSAGES(QV_TEST_SETTERS)
QV_STANDIN_MESSAGES(QV_TEST_SETTERS)
#undef QV_TEST_SETTERS
#undef QV_TEST_CHAIN_SETTER
#undef QV_TEST_CHECK_SETTER

TYPED_TEST(DarovTaskSetters, EachChangesExactlyItsMember)
{
  check_every_setter<TypeParam>();
}

template<class Record>
void check_setter_chain()
{
  Record values;
  Change{}(values);
  Record record;
  Record & chained = set_every_member(record, values);
  EXPECT_EQ(&chained, &record);
  EXPECT_TRUE(record == values);
  EXPECT_FALSE(record != values);
  expect_not_equal_is_negated_equal(record, Record{});
}

TYPED_TEST(DarovTaskSetters, ChainOnOneRecord)
{
  check_setter_chain<TypeParam>();
}

// The nested types of other packages have the same setters and !=.
TEST(DarovTaskTraits, SettersOfNestedTypes)
{
  check_every_setter<unique_identifier_msgs::msg::UUID>();
  check_every_setter<builtin_interfaces::msg::Time>();
  check_setter_chain<unique_identifier_msgs::msg::UUID>();
  check_setter_chain<builtin_interfaces::msg::Time>();
}

// ---------------------------------------------------------------------------
// The types used the way rclcpp and rclcpp_action use them.

// A service client and server: requests and responses made and passed
// around as their SharedPtr, the response type-erased and cast back.
template<class Service>
std::string serve_like_rclcpp()
{
  using Request = typename Service::Request;
  using Response = typename Service::Response;
  static_assert(traits::is_service_request<Request>::value);
  static_assert(traits::is_service_response<Response>::value);
  typename Request::SharedPtr request = std::make_shared<Request>();
  typename Response::SharedPtr response(new Response());
  std::shared_ptr<void> erased = response;
  typename Response::SharedPtr received = std::static_pointer_cast<Response>(erased);
  EXPECT_TRUE(*received == Response());
  EXPECT_TRUE(*request == Request());
  return traits::name<Service>();
}

// A publisher of messages: selected by is_message, messages taken as
// UniquePtr and shared as ConstSharedPtr; rosbag2 records the name.
template<class Message>
std::enable_if_t<traits::is_message<Message>::value, std::string>
publish_like_rclcpp(const Message & message)
{
  typename Message::UniquePtr owned = std::make_unique<Message>(message);
  typename Message::ConstSharedPtr shared = std::move(owned);
  typename Message::ConstWeakPtr watched = shared;
  EXPECT_FALSE(watched.expired());
  EXPECT_TRUE(*watched.lock() == message);
  return traits::name<Message>();
}

TEST(DarovTaskTraits, ServicesServeAsRclcppUsesThem)
{
  EXPECT_EQ(serve_like_rclcpp<DarovTask_SendGoal>(), "quorvel/action/DarovTask_SendGoal");
  EXPECT_EQ(serve_like_rclcpp<DarovTask_GetResult>(), "quorvel/action/DarovTask_GetResult");
}

TEST(DarovTaskTraits, FeedbackPublishedAsRclcppActionDoes)
{
  // The server's goal handle: the feedback wrapped with the goal's id.
  DarovTask_Feedback feedback;
  feedback.set__run_stage(3);
  auto message = std::make_shared<DarovTask_FeedbackMessage>();
  message->goal_id.uuid.fill(7);
  message->feedback = feedback;
  EXPECT_EQ(publish_like_rclcpp(*message), "quorvel/action/DarovTask_FeedbackMessage");

  // The server hands the goal out of the request without a copy.
  auto request = std::make_shared<DarovTask_SendGoal::Request>();
  request->goal.set__uuid("task-1");
  std::shared_ptr<DarovTask_Goal> goal(request, &request->goal);
  EXPECT_EQ(goal->uuid, "task-1");
}

}  // namespace
