// The C++ type support of the action DarovTask: its five parts are C++
// dispatch handles (two of them action_msgs'), and each resolves, the way
// rmw implementations resolve it, to the concrete C++ handle of its own
// type. Which packages' concrete C++ libraries the search path offers may
// be set per test run: QUORVEL_CPP_TYPESUPPORT_PACKAGES lists them, and the
// parts of any other package must resolve to null; unset, it offers all.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <type_traits>
#include <vector>

#include "action_msgs/msg/goal_status_array.hpp"
#include "action_msgs/srv/cancel_goal.hpp"
#include "quorvel/action/darov_task.hpp"
#include "rcutils/error_handling.h"
#include "rosidl_typesupport_cpp/identifier.hpp"

namespace
{

bool offered(const std::string & package)
{
  const char * list = std::getenv("QUORVEL_CPP_TYPESUPPORT_PACKAGES");
  return !list || ("," + std::string(list) + ",").find("," + package + ",") != std::string::npos;
}

// One part of the action type support and the type it stands for.
struct ActionPart
{
  std::string member;
  std::string package;
  std::string subfolder;
  std::string type;
  bool is_service;
  const void * handle;
  // Topics need introspection too (middlewares register the topic type
  // from it); services need only the serialising type support.
  bool is_topic;
};

const void * resolve(const ActionPart & part, const char * identifier)
{
  if (part.is_service) {
    return get_service_typesupport_handle(
      static_cast<const rosidl_service_type_support_t *>(part.handle), identifier);
  }
  return get_message_typesupport_handle(
    static_cast<const rosidl_message_type_support_t *>(part.handle), identifier);
}

const char * identifier_of(const ActionPart & part)
{
  return part.is_service ?
         static_cast<const rosidl_service_type_support_t *>(part.handle)->typesupport_identifier :
         static_cast<const rosidl_message_type_support_t *>(part.handle)->typesupport_identifier;
}

// What the concrete library's own exported accessor returns, called through
// its own type; null when the library is not loaded.
const void * concrete_handle(const ActionPart & part, const std::string & identifier)
{
  const std::string file = "lib" + part.package + "__" + identifier + ".so";
  void * library = dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (!library) {
    return nullptr;
  }
  const std::string symbol = identifier + (part.is_service ? "__get_service" : "__get_message") +
    "_type_support_handle__" + part.package + "__" + part.subfolder + "__" + part.type;
  const void * handle = nullptr;
  if (part.is_service) {
    auto accessor = reinterpret_cast<const rosidl_service_type_support_t * (*)()>(
      dlsym(library, symbol.c_str()));
    handle = accessor ? accessor() : nullptr;
  } else {
    auto accessor = reinterpret_cast<const rosidl_message_type_support_t * (*)()>(
      dlsym(library, symbol.c_str()));
    handle = accessor ? accessor() : nullptr;
  }
  dlclose(library);
  return handle;
}

std::vector<ActionPart> action_parts(const rosidl_action_type_support_t * action)
{
  return {
    {"goal service", "quorvel", "action", "DarovTask_SendGoal", true,
      action->goal_service_type_support, false},
    {"result service", "quorvel", "action", "DarovTask_GetResult", true,
      action->result_service_type_support, false},
    {"cancel service", "action_msgs", "srv", "CancelGoal", true,
      action->cancel_service_type_support, false},
    {"feedback topic", "quorvel", "action", "DarovTask_FeedbackMessage", false,
      action->feedback_message_type_support, true},
    {"status topic", "action_msgs", "msg", "GoalStatusArray", false,
      action->status_message_type_support, true},
  };
}

TEST(ActionTypeSupportCpp, PartsAreTheCppDispatchHandlesOfTheirTypes)
{
  using quorvel::action::DarovTask;
  const rosidl_action_type_support_t * action =
    rosidl_typesupport_cpp::get_action_type_support_handle<DarovTask>();
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(rosidl_typesupport_cpp__get_action_type_support_handle__quorvel__action__DarovTask(),
    action);

  EXPECT_EQ(action->goal_service_type_support,
    rosidl_typesupport_cpp::get_service_type_support_handle<DarovTask::Impl::SendGoalService>());
  EXPECT_EQ(action->result_service_type_support,
    rosidl_typesupport_cpp::get_service_type_support_handle<DarovTask::Impl::GetResultService>());
  EXPECT_EQ(action->cancel_service_type_support,
    rosidl_typesupport_cpp::get_service_type_support_handle<DarovTask::Impl::CancelGoalService>());
  EXPECT_EQ(action->feedback_message_type_support,
    rosidl_typesupport_cpp::get_message_type_support_handle<DarovTask::Impl::FeedbackMessage>());
  EXPECT_EQ(action->status_message_type_support,
    rosidl_typesupport_cpp::get_message_type_support_handle<DarovTask::Impl::GoalStatusMessage>());
  for (const auto & part : action_parts(action)) {
    SCOPED_TRACE(part.member);
    EXPECT_EQ(identifier_of(part), rosidl_typesupport_cpp::typesupport_identifier);
  }
}

TEST(ActionTypeSupportCpp, PartsResolveToTheConcreteCppHandlesOfTheirTypes)
{
  const auto parts = action_parts(
    rosidl_typesupport_cpp::get_action_type_support_handle<quorvel::action::DarovTask>());
  for (const auto & part : parts) {
    SCOPED_TRACE(part.member);
    std::vector<std::string> identifiers = {"rosidl_typesupport_fastrtps_cpp"};
    if (part.is_topic) {
      identifiers.push_back("rosidl_typesupport_introspection_cpp");
    }
    for (const auto & identifier : identifiers) {
      SCOPED_TRACE(identifier);
      rcutils_reset_error();
      const void * concrete = resolve(part, identifier.c_str());
      if (offered(part.package)) {
        ASSERT_NE(concrete, nullptr) << rcutils_get_error_string().str;
        EXPECT_EQ(concrete, concrete_handle(part, identifier));
      } else {
        EXPECT_EQ(concrete, nullptr);
        EXPECT_TRUE(rcutils_error_is_set());
      }
    }
    // A C handle would read the C++ records as C ones.
    for (const char * identifier : {"rosidl_typesupport_fastrtps_c",
        "rosidl_typesupport_introspection_c"})
    {
      SCOPED_TRACE(identifier);
      rcutils_reset_error();
      EXPECT_EQ(resolve(part, identifier), nullptr);
      EXPECT_TRUE(rcutils_error_is_set());
    }
  }
  rcutils_reset_error();
}

TEST(ActionTypeSupportCpp, TheActionTypeAndItsTraits)
{
  using quorvel::action::DarovTask;
  static_assert(std::is_same_v<DarovTask::Goal, quorvel::action::DarovTask_Goal>);
  static_assert(std::is_same_v<DarovTask::Result, quorvel::action::DarovTask_Result>);
  static_assert(std::is_same_v<DarovTask::Feedback, quorvel::action::DarovTask_Feedback>);
  static_assert(std::is_same_v<DarovTask::Impl::CancelGoalService, action_msgs::srv::CancelGoal>);
  static_assert(std::is_same_v<DarovTask::Impl::GoalStatusMessage,
    action_msgs::msg::GoalStatusArray>);
  // The goal inside a goal request is the action's Goal itself, which
  // action servers alias from the request.
  static_assert(std::is_same_v<
      decltype(DarovTask::Impl::SendGoalService::Request::goal), DarovTask::Goal>);
  static_assert(std::is_same_v<
      decltype(DarovTask::Impl::FeedbackMessage::feedback), DarovTask::Feedback>);
  static_assert(std::is_same_v<
      decltype(DarovTask::Impl::GetResultService::Response::result), DarovTask::Result>);
  EXPECT_TRUE(rosidl_generator_traits::is_action<DarovTask>());
  EXPECT_FALSE(rosidl_generator_traits::is_action<quorvel::action::DarovTask_Goal>());
  EXPECT_FALSE(rosidl_generator_traits::is_message<DarovTask>());
}

}  // namespace
