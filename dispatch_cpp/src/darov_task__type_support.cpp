// C++ dispatch handles of the package's message types and services, each
// built on its first call (qv/dispatch_cpp.hpp), and the action's C++ type
// support. This library loads nothing itself: rosidl_typesupport_cpp
// resolves a handle for a concrete identifier by loading
// lib<package>__<identifier>.so and calling the function the map lists.
#include "quorvel/action/detail/darov_task__type_support.hpp"

#include "action_msgs/msg/detail/goal_status_array__type_support.hpp"
#include "action_msgs/srv/detail/cancel_goal__type_support.hpp"
#include "qv/descriptions.h"
#include "qv/dispatch_cpp.hpp"

QV_QUORVEL_MESSAGES(QV_CPP_DISPATCH_MESSAGE)
QV_QUORVEL_SERVICES(QV_CPP_DISPATCH_SERVICE)

namespace
{

// The action's five parts, through the accessors of their types.
rosidl_action_type_support_t darov_task_action()
{
  using Impl = quorvel::action::DarovTask::Impl;
  rosidl_action_type_support_t action{};
  action.goal_service_type_support =
    rosidl_typesupport_cpp::get_service_type_support_handle<Impl::SendGoalService>();
  action.result_service_type_support =
    rosidl_typesupport_cpp::get_service_type_support_handle<Impl::GetResultService>();
  action.cancel_service_type_support =
    rosidl_typesupport_cpp::get_service_type_support_handle<Impl::CancelGoalService>();
  action.feedback_message_type_support =
    rosidl_typesupport_cpp::get_message_type_support_handle<Impl::FeedbackMessage>();
  action.status_message_type_support =
    rosidl_typesupport_cpp::get_message_type_support_handle<Impl::GoalStatusMessage>();
  return action;
}

}  // namespace

template<>
const rosidl_action_type_support_t *
rosidl_typesupport_cpp::get_action_type_support_handle<quorvel::action::DarovTask>()
{
  static const rosidl_action_type_support_t action = darov_task_action();
  return &action;
}

extern "C" const rosidl_action_type_support_t *
rosidl_typesupport_cpp__get_action_type_support_handle__quorvel__action__DarovTask()
{
  return rosidl_typesupport_cpp::get_action_type_support_handle<quorvel::action::DarovTask>();
}
