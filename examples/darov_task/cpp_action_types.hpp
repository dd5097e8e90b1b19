// The DarovTask action's types on the C++ side, as a C++ middleware finds
// them: the C++ action type support's members (C++ dispatch handles) asked
// for the FastRTPS C++ type support, with the C++ records of each. Used by
// the client and by the tests that talk to the server as a client.
#ifndef DAROV_TASK__CPP_ACTION_TYPES_HPP_
#define DAROV_TASK__CPP_ACTION_TYPES_HPP_

#include "quorvel/action/darov_task.hpp"
#include "quorvel_examples/action_endpoints.hpp"

namespace darov_task
{

namespace cpp
{
using DarovTask = quorvel::action::DarovTask;
using SendGoalRequest = DarovTask::Impl::SendGoalService::Request;
using SendGoalResponse = DarovTask::Impl::SendGoalService::Response;
using GetResultRequest = DarovTask::Impl::GetResultService::Request;
using GetResultResponse = DarovTask::Impl::GetResultService::Response;
using CancelRequest = DarovTask::Impl::CancelGoalService::Request;
using CancelResponse = DarovTask::Impl::CancelGoalService::Response;
using FeedbackMessage = DarovTask::Impl::FeedbackMessage;
using StatusMessage = DarovTask::Impl::GoalStatusMessage;
}  // namespace cpp

template<class Record>
quorvel_examples::TypeSpec cpp_type(const rosidl_message_type_support_t * handle)
{
  return quorvel_examples::TypeSpec{handle, quorvel_examples::cpp_sample_ops<Record>()};
}

// Throws std::runtime_error when a member does not resolve (the FastRTPS
// C++ libraries of the package or of action_msgs not on the search path).
inline quorvel_examples::ActionTypes cpp_action_types()
{
  using quorvel_examples::ActionService;
  const quorvel_examples::ActionHandles handles = quorvel_examples::resolve_action_handles(
    rosidl_typesupport_cpp::get_action_type_support_handle<cpp::DarovTask>(),
    "rosidl_typesupport_fastrtps_cpp");
  const auto at = [](ActionService service) {return static_cast<size_t>(service);};
  return quorvel_examples::ActionTypes{
    {{
      {cpp_type<cpp::SendGoalRequest>(handles.requests[at(ActionService::kSendGoal)]),
        cpp_type<cpp::SendGoalResponse>(handles.replies[at(ActionService::kSendGoal)])},
      {cpp_type<cpp::CancelRequest>(handles.requests[at(ActionService::kCancelGoal)]),
        cpp_type<cpp::CancelResponse>(handles.replies[at(ActionService::kCancelGoal)])},
      {cpp_type<cpp::GetResultRequest>(handles.requests[at(ActionService::kGetResult)]),
        cpp_type<cpp::GetResultResponse>(handles.replies[at(ActionService::kGetResult)])}}},
    cpp_type<cpp::FeedbackMessage>(handles.feedback),
    cpp_type<cpp::StatusMessage>(handles.status)};
}

}  // namespace darov_task

#endif  // DAROV_TASK__CPP_ACTION_TYPES_HPP_
