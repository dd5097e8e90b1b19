// quorvel used the way ROS 2 Humble's C++ side uses an interface package:
// - rclcpp_action's client and server templates, instantiated with the
//   action (the member accesses, aliasing pointers and casts they make);
// - rclcpp's allocation of messages through rebound allocators;
// - rmw_fastrtps's resolution of a C++ handle by identifier through
//   rosidl_runtime_c, also on a by-value copy of the handle, and its use of
//   the FastRTPS C++ callbacks it gets;
// - rosbag2's loading of a type support library by path and its lookup of
//   the accessor by the type's name.
// Only installed headers and libraries are used.
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <numeric>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "action_msgs/msg/goal_status_array.hpp"
#include "action_msgs/srv/cancel_goal.hpp"
#include "fastcdr/Cdr.h"
#include "fastcdr/FastBuffer.h"
#include "quorvel/action/darov_task.hpp"
#include "rcutils/error_handling.h"
#include "rosidl_runtime_c/action_type_support_struct.h"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/service_type_support_struct.h"
#include "rosidl_runtime_cpp/traits.hpp"
#include "rosidl_typesupport_cpp/action_type_support.hpp"
#include "rosidl_typesupport_cpp/identifier.hpp"
#include "rosidl_typesupport_cpp/message_type_support.hpp"
#include "rosidl_typesupport_cpp/service_type_support.hpp"
#include "rosidl_typesupport_fastrtps_c/identifier.h"
#include "rosidl_typesupport_fastrtps_cpp/identifier.hpp"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support.h"
#include "rosidl_typesupport_introspection_c/identifier.h"
#include "rosidl_typesupport_introspection_cpp/identifier.hpp"

namespace
{

using quorvel::action::DarovTask;
namespace traits = rosidl_generator_traits;

// ---------------------------------------------------------------------------
// Compile time: what rclcpp and rclcpp_action require of the types.

template<class Message>
constexpr bool is_ros_message = traits::is_message<Message>::value &&
  std::is_same_v<typename Message::SharedPtr, std::shared_ptr<Message>> &&
  std::is_same_v<typename Message::ConstSharedPtr, std::shared_ptr<const Message>> &&
  std::is_default_constructible_v<Message> && std::is_copy_assignable_v<Message>;

template<class Service>
constexpr bool is_ros_service = traits::is_service<Service>::value &&
  is_ros_message<typename Service::Request> && is_ros_message<typename Service::Response> &&
  traits::is_service_request<typename Service::Request>::value &&
  traits::is_service_response<typename Service::Response>::value;

static_assert(traits::is_action<DarovTask>::value, "the action is an action");
static_assert(is_ros_message<DarovTask::Goal> && traits::is_action_goal<DarovTask::Goal>::value);
static_assert(
  is_ros_message<DarovTask::Result> && traits::is_action_result<DarovTask::Result>::value);
static_assert(
  is_ros_message<DarovTask::Feedback> && traits::is_action_feedback<DarovTask::Feedback>::value);
static_assert(is_ros_service<DarovTask::Impl::SendGoalService>);
static_assert(is_ros_service<DarovTask::Impl::GetResultService>);
static_assert(is_ros_service<DarovTask::Impl::CancelGoalService>);
static_assert(is_ros_message<DarovTask::Impl::FeedbackMessage>);
static_assert(is_ros_message<DarovTask::Impl::GoalStatusMessage>);
static_assert(!traits::is_message<std::string>::value, "only messages are messages");
static_assert(!traits::is_action<DarovTask::Goal>::value);

// The action's service and status types are action_msgs' own: rclcpp_action's
// server hard-codes them.
static_assert(std::is_same_v<DarovTask::Impl::CancelGoalService, action_msgs::srv::CancelGoal>);
static_assert(
  std::is_same_v<DarovTask::Impl::GoalStatusMessage, action_msgs::msg::GoalStatusArray>);

using SendGoalRequest = DarovTask::Impl::SendGoalService::Request;
using SendGoalResponse = DarovTask::Impl::SendGoalService::Response;
using GetResultResponse = DarovTask::Impl::GetResultService::Response;
using GoalUUID = std::array<uint8_t, 16>;
static_assert(std::is_same_v<decltype(SendGoalRequest::goal), DarovTask::Goal>);
static_assert(std::is_same_v<decltype(SendGoalRequest::goal_id.uuid), GoalUUID>);
static_assert(std::is_same_v<decltype(SendGoalResponse::accepted), bool>);
static_assert(
  std::is_same_v<decltype(SendGoalResponse::stamp), decltype(action_msgs::msg::GoalInfo::stamp)>);
static_assert(
  std::is_same_v<decltype(GetResultResponse::status), decltype(action_msgs::msg::GoalStatus::status)>);
static_assert(std::is_same_v<decltype(GetResultResponse::result), DarovTask::Result>);
static_assert(std::is_same_v<decltype(DarovTask::Impl::FeedbackMessage::feedback), DarovTask::Feedback>);
static_assert(std::is_same_v<decltype(DarovTask::Impl::FeedbackMessage::goal_id.uuid), GoalUUID>);

// ---------------------------------------------------------------------------
// Run time: one goal's messages as rclcpp_action's templates handle them.

// What the server and the client templates do with ActionT's messages for
// one goal that is accepted, gives feedback, is asked to cancel and ends.
template<class ActionT>
struct ActionExchange
{
  using Impl = typename ActionT::Impl;
  using GoalStatus = action_msgs::msg::GoalStatus;

  GoalUUID uuid{};
  typename Impl::SendGoalService::Request::SharedPtr goal_request =
    std::make_shared<typename Impl::SendGoalService::Request>();

  // Client: the request carries a copy of the user's goal.
  void client_sends(const typename ActionT::Goal & goal)
  {
    std::iota(uuid.begin(), uuid.end(), uint8_t{1});
    goal_request->goal_id.uuid = uuid;
    goal_request->goal = goal;
  }

  // Server: the user's callback gets the goal as an aliasing pointer into
  // the request.
  std::shared_ptr<const typename ActionT::Goal> server_goal() const
  {
    return std::shared_ptr<const typename ActionT::Goal>(goal_request, &goal_request->goal);
  }

  typename Impl::SendGoalService::Response::SharedPtr server_accepts() const
  {
    auto response = std::make_shared<typename Impl::SendGoalService::Response>();
    response->accepted = true;
    return response;
  }

  typename Impl::FeedbackMessage::SharedPtr server_feedback(
    const typename ActionT::Feedback & feedback) const
  {
    auto message = std::make_shared<typename Impl::FeedbackMessage>();
    message->goal_id.uuid = uuid;
    message->feedback = feedback;
    return message;
  }

  std::shared_ptr<typename Impl::GoalStatusMessage> server_status(int8_t status) const
  {
    auto message = std::make_shared<typename Impl::GoalStatusMessage>();
    GoalStatus goal_status;
    goal_status.goal_info.goal_id.uuid = uuid;
    goal_status.status = status;
    message->status_list.push_back(goal_status);
    return message;
  }

  typename Impl::GetResultService::Response::SharedPtr server_result(
    decltype(GoalStatus::status) status, typename ActionT::Result::SharedPtr result) const
  {
    auto response = std::make_shared<typename Impl::GetResultService::Response>();
    response->status = status;
    response->result = *result;
    return response;
  }

  // Client: a cancel request for every goal zeroes the id.
  typename Impl::CancelGoalService::Request::SharedPtr client_cancels_all() const
  {
    auto request = std::make_shared<typename Impl::CancelGoalService::Request>();
    std::fill(request->goal_info.goal_id.uuid.begin(), request->goal_info.goal_id.uuid.end(), 0u);
    request->goal_info.stamp.sec = 12;
    return request;
  }

  // Client: the status of its goal in a status message.
  int8_t client_status_of_goal(const typename Impl::GoalStatusMessage & message) const
  {
    for (const GoalStatus & status : message.status_list) {
      if (status.goal_info.goal_id.uuid == uuid) {
        return status.status;
      }
    }
    return GoalStatus::STATUS_UNKNOWN;
  }
};

TEST(RclcppAction, OneGoalThroughTheTemplatesKeepsEveryValue)
{
  ActionExchange<DarovTask> exchange;
  DarovTask::Goal goal;
  goal.uuid = "task-7";
  goal.toilet_status = "full";
  goal.arm2world_transform = {1.0f, -2.5f};
  exchange.client_sends(goal);

  const auto server_goal = exchange.server_goal();
  EXPECT_EQ(*server_goal, goal);
  EXPECT_EQ(server_goal.get(), &exchange.goal_request->goal) << "aliases the request";

  const auto accepted = exchange.server_accepts();
  action_msgs::msg::GoalInfo goal_info;
  goal_info.goal_id.uuid = exchange.uuid;
  goal_info.stamp = accepted->stamp;
  EXPECT_TRUE(accepted->accepted);

  DarovTask::Feedback feedback;
  feedback.run_stage = 3;
  const auto feedback_message = exchange.server_feedback(feedback);
  auto client_feedback = std::make_shared<DarovTask::Feedback>();
  *client_feedback = feedback_message->feedback;
  EXPECT_EQ(client_feedback->run_stage, 3);
  EXPECT_EQ(feedback_message->goal_id.uuid, exchange.uuid);

  const auto status = exchange.server_status(action_msgs::msg::GoalStatus::STATUS_EXECUTING);
  EXPECT_EQ(exchange.client_status_of_goal(*status), action_msgs::msg::GoalStatus::STATUS_EXECUTING);

  const auto cancel = exchange.client_cancels_all();
  EXPECT_EQ(cancel->goal_info.goal_id.uuid, GoalUUID{});
  auto cancel_response = std::make_shared<DarovTask::Impl::CancelGoalService::Response>();
  cancel_response->return_code = action_msgs::srv::CancelGoal::Response::ERROR_NONE;
  cancel_response->goals_canceling.push_back(goal_info);
  EXPECT_EQ(cancel_response->goals_canceling.front().goal_id.uuid, exchange.uuid);

  auto result = std::make_shared<DarovTask::Result>();
  result->status = -4;
  result->errmsg = "lid stuck";
  const auto result_response =
    exchange.server_result(action_msgs::msg::GoalStatus::STATUS_ABORTED, result);
  auto client_result = std::make_shared<DarovTask::Result>();
  *client_result = result_response->result;
  EXPECT_EQ(*client_result, *result);
  EXPECT_EQ(static_cast<int>(result_response->status), 6);
}

// rclcpp allocates and copies messages through allocators rebound from
// std::allocator<void>.
TEST(Rclcpp, MessagesAreMadeAndCopiedThroughReboundAllocators)
{
  using Message = DarovTask::Impl::GoalStatusMessage;
  using Allocator = std::allocator_traits<std::allocator<void>>::rebind_alloc<Message>;
  using Traits = std::allocator_traits<Allocator>;
  Allocator allocator;
  auto made = std::allocate_shared<Message>(allocator);
  made->status_list.resize(2);
  made->status_list[1].status = action_msgs::msg::GoalStatus::STATUS_SUCCEEDED;

  Message * copy = Traits::allocate(allocator, 1);
  Traits::construct(allocator, copy, *made);
  EXPECT_EQ(*copy, *made);
  Traits::destroy(allocator, copy);
  Traits::deallocate(allocator, copy, 1);
}

// ---------------------------------------------------------------------------
// Handles as rmw_fastrtps and rosbag2 find them.

std::string library_path(const std::string & package, const std::string & type_support)
{
  const std::string file = "lib" + package + "__" + type_support + ".so";
  // quorvel's own by the path rosbag2 builds from its prefix; the other
  // packages' through the library search path.
  return package == "quorvel" ? std::string(QUORVEL_PREFIX) + "/lib/" + file : file;
}

// The accessor a type support library exports for a type, found the way
// rosbag2 finds it: the library by the package's name, the symbol from the
// type's name ("pkg/subfolder/Type").
template<class Handle>
const Handle * handle_by_name(
  const std::string & type_name, const std::string & type_support, const char * kind)
{
  const auto first = type_name.find('/');
  const auto last = type_name.rfind('/');
  const std::string package = type_name.substr(0, first);
  void * library = dlopen(library_path(package, type_support).c_str(), RTLD_NOW | RTLD_LOCAL);
  EXPECT_NE(library, nullptr) << dlerror();
  if (library == nullptr) {
    return nullptr;
  }
  const std::string symbol = type_support + "__get_" + kind + "_type_support_handle__" +
    package + "__" + type_name.substr(first + 1, last - first - 1) + "__" +
    type_name.substr(last + 1);
  void * accessor = dlsym(library, symbol.c_str());
  EXPECT_NE(accessor, nullptr) << symbol;
  return accessor == nullptr ? nullptr : reinterpret_cast<const Handle * (*)()>(accessor)();
}

// The C identifiers, which a C++ handle must refuse (a C type support would
// be handed a C++ record), and one nobody knows.
const char * const refused_identifiers[] = {
  rosidl_typesupport_fastrtps_c__identifier,
  rosidl_typesupport_introspection_c__identifier,
  "rosidl_typesupport_nobody",
};

// Resolution of a message dispatch handle, checked on the handle and on a
// by-value copy (rclcpp's publishers keep a copy).
void expect_message_resolution(
  const rosidl_message_type_support_t * handle, const std::string & name)
{
  ASSERT_NE(handle, nullptr) << name;
  EXPECT_EQ(handle->typesupport_identifier, rosidl_typesupport_cpp::typesupport_identifier) << name;
  const auto * fastrtps = handle_by_name<rosidl_message_type_support_t>(
    name, "rosidl_typesupport_fastrtps_cpp", "message");
  const auto * introspection = handle_by_name<rosidl_message_type_support_t>(
    name, "rosidl_typesupport_introspection_cpp", "message");
  ASSERT_NE(fastrtps, nullptr);
  ASSERT_NE(introspection, nullptr);
  EXPECT_EQ(fastrtps->typesupport_identifier, rosidl_typesupport_fastrtps_cpp::typesupport_identifier);
  EXPECT_EQ(
    introspection->typesupport_identifier, rosidl_typesupport_introspection_cpp::typesupport_identifier);

  const rosidl_message_type_support_t copy = *handle;
  for (const rosidl_message_type_support_t * asked : {handle, &copy}) {
    EXPECT_EQ(
      get_message_typesupport_handle(asked, rosidl_typesupport_fastrtps_cpp::typesupport_identifier),
      fastrtps) << name;
    EXPECT_EQ(
      get_message_typesupport_handle(
        asked, rosidl_typesupport_introspection_cpp::typesupport_identifier), introspection) << name;
    for (const char * identifier : refused_identifiers) {
      rcutils_reset_error();
      EXPECT_EQ(get_message_typesupport_handle(asked, identifier), nullptr) << name << identifier;
      EXPECT_TRUE(rcutils_error_is_set()) << name << " " << identifier;
      rcutils_reset_error();
    }
  }
}

// What rmw_fastrtps does with the FastRTPS C++ callbacks: a record written
// and read back through the handle that the dispatch resolved.
template<class Message>
void expect_round_trip_through_dispatch(const Message & message)
{
  const auto * fastrtps = get_message_typesupport_handle(
    rosidl_typesupport_cpp::get_message_type_support_handle<Message>(),
    rosidl_typesupport_fastrtps_cpp::typesupport_identifier);
  ASSERT_NE(fastrtps, nullptr);
  const auto * callbacks = static_cast<const message_type_support_callbacks_t *>(fastrtps->data);
  std::vector<char> octets(callbacks->get_serialized_size(&message) + 4);
  eprosima::fastcdr::FastBuffer buffer(octets.data(), octets.size());
  eprosima::fastcdr::Cdr writer(
    buffer, eprosima::fastcdr::Cdr::DEFAULT_ENDIAN, eprosima::fastcdr::Cdr::DDS_CDR);
  writer.serialize_encapsulation();
  ASSERT_TRUE(callbacks->cdr_serialize(&message, writer));
  EXPECT_EQ(writer.getSerializedDataLength(), octets.size());

  eprosima::fastcdr::Cdr reader(
    buffer, eprosima::fastcdr::Cdr::DEFAULT_ENDIAN, eprosima::fastcdr::Cdr::DDS_CDR);
  reader.read_encapsulation();
  Message decoded;
  ASSERT_TRUE(callbacks->cdr_deserialize(reader, &decoded));
  EXPECT_EQ(decoded, message);
}

template<class... Messages>
struct MessageList
{
  static void expect_resolution()
  {
    (expect_message_resolution(
      rosidl_typesupport_cpp::get_message_type_support_handle<Messages>(),
      traits::name<Messages>()), ...);
  }
};

using AllMessages = MessageList<
  quorvel::action::DarovTask_Goal, quorvel::action::DarovTask_Result,
  quorvel::action::DarovTask_Feedback, quorvel::action::DarovTask_SendGoal_Request,
  quorvel::action::DarovTask_SendGoal_Response, quorvel::action::DarovTask_GetResult_Request,
  quorvel::action::DarovTask_GetResult_Response, quorvel::action::DarovTask_FeedbackMessage,
  action_msgs::msg::GoalInfo, action_msgs::msg::GoalStatus, action_msgs::msg::GoalStatusArray,
  action_msgs::srv::CancelGoal_Request, action_msgs::srv::CancelGoal_Response>;

TEST(RmwFastrtps, EveryMessageHandleResolvesToTheCppTypeSupportsOnly)
{
  AllMessages::expect_resolution();
}

template<class Service>
void expect_service_resolution(const std::string & name)
{
  const auto * handle = rosidl_typesupport_cpp::get_service_type_support_handle<Service>();
  ASSERT_NE(handle, nullptr) << name;
  EXPECT_EQ(handle->typesupport_identifier, rosidl_typesupport_cpp::typesupport_identifier);
  const auto * fastrtps = handle_by_name<rosidl_service_type_support_t>(
    name, "rosidl_typesupport_fastrtps_cpp", "service");
  const rosidl_service_type_support_t copy = *handle;
  for (const rosidl_service_type_support_t * asked : {handle, &copy}) {
    EXPECT_EQ(
      get_service_typesupport_handle(asked, rosidl_typesupport_fastrtps_cpp::typesupport_identifier),
      fastrtps) << name;
    for (const char * identifier : refused_identifiers) {
      rcutils_reset_error();
      EXPECT_EQ(get_service_typesupport_handle(asked, identifier), nullptr) << name << identifier;
      EXPECT_TRUE(rcutils_error_is_set()) << name << " " << identifier;
      rcutils_reset_error();
    }
  }
}

TEST(RmwFastrtps, EveryServiceHandleResolvesToTheFastrtpsCppTypeSupport)
{
  expect_service_resolution<quorvel::action::DarovTask_SendGoal>("quorvel/action/DarovTask_SendGoal");
  expect_service_resolution<quorvel::action::DarovTask_GetResult>(
    "quorvel/action/DarovTask_GetResult");
  expect_service_resolution<action_msgs::srv::CancelGoal>("action_msgs/srv/CancelGoal");
}

TEST(RmwFastrtps, RecordsGoThroughTheResolvedCallbacksUnchanged)
{
  DarovTask::Impl::SendGoalService::Request request;
  request.goal_id.uuid.fill(9);
  request.goal.uuid = "task: \"quoted\"";
  request.goal.arm2world_transform.assign(16, 0.25f);
  expect_round_trip_through_dispatch(request);

  DarovTask::Impl::GoalStatusMessage status;
  status.status_list.resize(3);
  status.status_list[2].status = action_msgs::msg::GoalStatus::STATUS_CANCELED;
  status.status_list[2].goal_info.stamp.nanosec = 999999999u;
  expect_round_trip_through_dispatch(status);

  DarovTask::Impl::CancelGoalService::Response cancel;
  cancel.return_code = action_msgs::srv::CancelGoal::Response::ERROR_GOAL_TERMINATED;
  cancel.goals_canceling.resize(2);
  expect_round_trip_through_dispatch(cancel);
}

// rcl_action reads five members of the action's handle; the C++ client
// library writes C++ records through them.
TEST(RclAction, TheActionHandleHoldsTheCppDispatchHandles)
{
  const rosidl_action_type_support_t * action =
    rosidl_typesupport_cpp::get_action_type_support_handle<DarovTask>();
  ASSERT_NE(action, nullptr);
  using rosidl_typesupport_cpp::get_message_type_support_handle;
  using rosidl_typesupport_cpp::get_service_type_support_handle;
  EXPECT_EQ(
    action->goal_service_type_support,
    get_service_type_support_handle<DarovTask::Impl::SendGoalService>());
  EXPECT_EQ(
    action->result_service_type_support,
    get_service_type_support_handle<DarovTask::Impl::GetResultService>());
  EXPECT_EQ(
    action->cancel_service_type_support,
    get_service_type_support_handle<DarovTask::Impl::CancelGoalService>());
  EXPECT_EQ(
    action->feedback_message_type_support,
    get_message_type_support_handle<DarovTask::Impl::FeedbackMessage>());
  EXPECT_EQ(
    action->status_message_type_support,
    get_message_type_support_handle<DarovTask::Impl::GoalStatusMessage>());
  // A middleware registers the topics' types through introspection.
  expect_message_resolution(action->feedback_message_type_support, "quorvel/action/DarovTask_FeedbackMessage");
  expect_message_resolution(action->status_message_type_support, "action_msgs/msg/GoalStatusArray");
}

// rosbag2 writes a topic of type name<T>() and later loads the C++ dispatch
// library of its package by path and the accessor by name.
TEST(Rosbag2, TheFeedbackAccessorIsFoundByPathAndName)
{
  const std::string name = traits::name<DarovTask::Impl::FeedbackMessage>();
  EXPECT_EQ(name, "quorvel/action/DarovTask_FeedbackMessage");
  const auto * loaded =
    handle_by_name<rosidl_message_type_support_t>(name, "rosidl_typesupport_cpp", "message");
  EXPECT_EQ(
    loaded,
    rosidl_typesupport_cpp::get_message_type_support_handle<DarovTask::Impl::FeedbackMessage>());
  EXPECT_STREQ(
    traits::data_type<DarovTask::Impl::FeedbackMessage>(), "quorvel::action::DarovTask_FeedbackMessage");
}

}  // namespace
