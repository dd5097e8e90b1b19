/// \file
/// Builders of the action quorvel/action/DarovTask's C++ messages: a chain
/// that sets every member in declaration order and only then gives the
/// record, so that no member can be forgotten:
///
///     auto goal = quorvel::action::build<quorvel::action::DarovTask_Goal>()
///       .uuid("task-7").toilet_status("full").arm2world_transform({1.0f, 0.0f});
///
/// build<T>() gives the first step, quorvel::action::builder::Init_<T>_<member>;
/// each step takes its member's value and gives the next step; the last gives
/// the record. A chain of temporaries moves every value into place and the
/// record out (no text or sequence is copied); a step kept in a variable may
/// be used again, each use continuing from a copy of its record.
/// quorvel::build<T>() is the same, under the package's namespace.
#ifndef QUORVEL__ACTION__DETAIL__DAROV_TASK__BUILDER_HPP_
#define QUORVEL__ACTION__DETAIL__DAROV_TASK__BUILDER_HPP_

#include <utility>

#include "quorvel/action/detail/darov_task__struct.hpp"
#include "rosidl_runtime_cpp/message_initialization.hpp"

namespace quorvel
{
namespace action
{

namespace builder
{

// DarovTask_Goal

/// The last step of DarovTask_Goal: sets `arm2world_transform` and gives the record.
class Init_DarovTask_Goal_arm2world_transform
{
public:
  /// Continues building `msg`.
  explicit Init_DarovTask_Goal_arm2world_transform(::quorvel::action::DarovTask_Goal msg)
  : msg_(std::move(msg))
  {
  }

  /// Sets `arm2world_transform`, moving the record on.
  ::quorvel::action::DarovTask_Goal arm2world_transform(
    ::quorvel::action::DarovTask_Goal::_arm2world_transform_type arg) &&
  {
    msg_.arm2world_transform = std::move(arg);
    return std::move(msg_);
  }

  /// Sets `arm2world_transform` on a copy of the record: this step stays usable.
  ::quorvel::action::DarovTask_Goal arm2world_transform(
    ::quorvel::action::DarovTask_Goal::_arm2world_transform_type arg) const &
  {
    return Init_DarovTask_Goal_arm2world_transform(*this).arm2world_transform(std::move(arg));
  }

private:
  ::quorvel::action::DarovTask_Goal msg_;
};

/// A step of DarovTask_Goal: sets `toilet_status`.
class Init_DarovTask_Goal_toilet_status
{
public:
  /// Continues building `msg`.
  explicit Init_DarovTask_Goal_toilet_status(::quorvel::action::DarovTask_Goal msg)
  : msg_(std::move(msg))
  {
  }

  /// Sets `toilet_status`, moving the record on.
  Init_DarovTask_Goal_arm2world_transform toilet_status(
    ::quorvel::action::DarovTask_Goal::_toilet_status_type arg) &&
  {
    msg_.toilet_status = std::move(arg);
    return Init_DarovTask_Goal_arm2world_transform(std::move(msg_));
  }

  /// Sets `toilet_status` on a copy of the record: this step stays usable.
  Init_DarovTask_Goal_arm2world_transform toilet_status(
    ::quorvel::action::DarovTask_Goal::_toilet_status_type arg) const &
  {
    return Init_DarovTask_Goal_toilet_status(*this).toilet_status(std::move(arg));
  }

private:
  ::quorvel::action::DarovTask_Goal msg_;
};

/// The first step of DarovTask_Goal: sets `uuid`.
class Init_DarovTask_Goal_uuid
{
public:
  /// Every member is set by the chain: the record skips its own initialisation.
  Init_DarovTask_Goal_uuid()
  : msg_(::rosidl_runtime_cpp::MessageInitialization::SKIP)
  {
  }

  /// Sets `uuid`, moving the record on.
  Init_DarovTask_Goal_toilet_status uuid(::quorvel::action::DarovTask_Goal::_uuid_type arg) &&
  {
    msg_.uuid = std::move(arg);
    return Init_DarovTask_Goal_toilet_status(std::move(msg_));
  }

  /// Sets `uuid` on a copy of the record: this step stays usable.
  Init_DarovTask_Goal_toilet_status uuid(::quorvel::action::DarovTask_Goal::_uuid_type arg) const &
  {
    return Init_DarovTask_Goal_uuid(*this).uuid(std::move(arg));
  }

private:
  ::quorvel::action::DarovTask_Goal msg_;
};

// DarovTask_Result

/// The last step of DarovTask_Result: sets `errmsg` and gives the record.
class Init_DarovTask_Result_errmsg
{
public:
  /// Continues building `msg`.
  explicit Init_DarovTask_Result_errmsg(::quorvel::action::DarovTask_Result msg)
  : msg_(std::move(msg))
  {
  }

  /// Sets `errmsg`, moving the record on.
  ::quorvel::action::DarovTask_Result errmsg(
    ::quorvel::action::DarovTask_Result::_errmsg_type arg) &&
  {
    msg_.errmsg = std::move(arg);
    return std::move(msg_);
  }

  /// Sets `errmsg` on a copy of the record: this step stays usable.
  ::quorvel::action::DarovTask_Result errmsg(
    ::quorvel::action::DarovTask_Result::_errmsg_type arg) const &
  {
    return Init_DarovTask_Result_errmsg(*this).errmsg(std::move(arg));
  }

private:
  ::quorvel::action::DarovTask_Result msg_;
};

/// The first step of DarovTask_Result: sets `status`.
class Init_DarovTask_Result_status
{
public:
  /// Every member is set by the chain: the record skips its own initialisation.
  Init_DarovTask_Result_status()
  : msg_(::rosidl_runtime_cpp::MessageInitialization::SKIP)
  {
  }

  /// Sets `status`, moving the record on.
  Init_DarovTask_Result_errmsg status(::quorvel::action::DarovTask_Result::_status_type arg) &&
  {
    msg_.status = std::move(arg);
    return Init_DarovTask_Result_errmsg(std::move(msg_));
  }

  /// Sets `status` on a copy of the record: this step stays usable.
  Init_DarovTask_Result_errmsg status(
    ::quorvel::action::DarovTask_Result::_status_type arg) const &
  {
    return Init_DarovTask_Result_status(*this).status(std::move(arg));
  }

private:
  ::quorvel::action::DarovTask_Result msg_;
};

// DarovTask_Feedback

/// The one step of DarovTask_Feedback: sets `run_stage` and gives the record.
class Init_DarovTask_Feedback_run_stage
{
public:
  /// Every member is set by the chain: the record skips its own initialisation.
  Init_DarovTask_Feedback_run_stage()
  : msg_(::rosidl_runtime_cpp::MessageInitialization::SKIP)
  {
  }

  /// Sets `run_stage`, moving the record on.
  ::quorvel::action::DarovTask_Feedback run_stage(
    ::quorvel::action::DarovTask_Feedback::_run_stage_type arg) &&
  {
    msg_.run_stage = std::move(arg);
    return std::move(msg_);
  }

  /// Sets `run_stage` on a copy of the record: this step stays usable.
  ::quorvel::action::DarovTask_Feedback run_stage(
    ::quorvel::action::DarovTask_Feedback::_run_stage_type arg) const &
  {
    return Init_DarovTask_Feedback_run_stage(*this).run_stage(std::move(arg));
  }

private:
  ::quorvel::action::DarovTask_Feedback msg_;
};

// DarovTask_SendGoal_Request

/// The last step of DarovTask_SendGoal_Request: sets `goal` and gives the record.
class Init_DarovTask_SendGoal_Request_goal
{
public:
  /// Continues building `msg`.
  explicit Init_DarovTask_SendGoal_Request_goal(::quorvel::action::DarovTask_SendGoal_Request msg)
  : msg_(std::move(msg))
  {
  }

  /// Sets `goal`, moving the record on.
  ::quorvel::action::DarovTask_SendGoal_Request goal(
    ::quorvel::action::DarovTask_SendGoal_Request::_goal_type arg) &&
  {
    msg_.goal = std::move(arg);
    return std::move(msg_);
  }

  /// Sets `goal` on a copy of the record: this step stays usable.
  ::quorvel::action::DarovTask_SendGoal_Request goal(
    ::quorvel::action::DarovTask_SendGoal_Request::_goal_type arg) const &
  {
    return Init_DarovTask_SendGoal_Request_goal(*this).goal(std::move(arg));
  }

private:
  ::quorvel::action::DarovTask_SendGoal_Request msg_;
};

/// The first step of DarovTask_SendGoal_Request: sets `goal_id`.
class Init_DarovTask_SendGoal_Request_goal_id
{
public:
  /// Every member is set by the chain: the record skips its own initialisation.
  Init_DarovTask_SendGoal_Request_goal_id()
  : msg_(::rosidl_runtime_cpp::MessageInitialization::SKIP)
  {
  }

  /// Sets `goal_id`, moving the record on.
  Init_DarovTask_SendGoal_Request_goal goal_id(
    ::quorvel::action::DarovTask_SendGoal_Request::_goal_id_type arg) &&
  {
    msg_.goal_id = std::move(arg);
    return Init_DarovTask_SendGoal_Request_goal(std::move(msg_));
  }

  /// Sets `goal_id` on a copy of the record: this step stays usable.
  Init_DarovTask_SendGoal_Request_goal goal_id(
    ::quorvel::action::DarovTask_SendGoal_Request::_goal_id_type arg) const &
  {
    return Init_DarovTask_SendGoal_Request_goal_id(*this).goal_id(std::move(arg));
  }

private:
  ::quorvel::action::DarovTask_SendGoal_Request msg_;
};

// DarovTask_SendGoal_Response

/// The last step of DarovTask_SendGoal_Response: sets `stamp` and gives the record.
class Init_DarovTask_SendGoal_Response_stamp
{
public:
  /// Continues building `msg`.
  explicit Init_DarovTask_SendGoal_Response_stamp(
    ::quorvel::action::DarovTask_SendGoal_Response msg)
  : msg_(std::move(msg))
  {
  }

  /// Sets `stamp`, moving the record on.
  ::quorvel::action::DarovTask_SendGoal_Response stamp(
    ::quorvel::action::DarovTask_SendGoal_Response::_stamp_type arg) &&
  {
    msg_.stamp = std::move(arg);
    return std::move(msg_);
  }

  /// Sets `stamp` on a copy of the record: this step stays usable.
  ::quorvel::action::DarovTask_SendGoal_Response stamp(
    ::quorvel::action::DarovTask_SendGoal_Response::_stamp_type arg) const &
  {
    return Init_DarovTask_SendGoal_Response_stamp(*this).stamp(std::move(arg));
  }

private:
  ::quorvel::action::DarovTask_SendGoal_Response msg_;
};

/// The first step of DarovTask_SendGoal_Response: sets `accepted`.
class Init_DarovTask_SendGoal_Response_accepted
{
public:
  /// Every member is set by the chain: the record skips its own initialisation.
  Init_DarovTask_SendGoal_Response_accepted()
  : msg_(::rosidl_runtime_cpp::MessageInitialization::SKIP)
  {
  }

  /// Sets `accepted`, moving the record on.
  Init_DarovTask_SendGoal_Response_stamp accepted(
    ::quorvel::action::DarovTask_SendGoal_Response::_accepted_type arg) &&
  {
    msg_.accepted = std::move(arg);
    return Init_DarovTask_SendGoal_Response_stamp(std::move(msg_));
  }

  /// Sets `accepted` on a copy of the record: this step stays usable.
  Init_DarovTask_SendGoal_Response_stamp accepted(
    ::quorvel::action::DarovTask_SendGoal_Response::_accepted_type arg) const &
  {
    return Init_DarovTask_SendGoal_Response_accepted(*this).accepted(std::move(arg));
  }

private:
  ::quorvel::action::DarovTask_SendGoal_Response msg_;
};

// DarovTask_GetResult_Request

/// The one step of DarovTask_GetResult_Request: sets `goal_id` and gives the record.
class Init_DarovTask_GetResult_Request_goal_id
{
public:
  /// Every member is set by the chain: the record skips its own initialisation.
  Init_DarovTask_GetResult_Request_goal_id()
  : msg_(::rosidl_runtime_cpp::MessageInitialization::SKIP)
  {
  }

  /// Sets `goal_id`, moving the record on.
  ::quorvel::action::DarovTask_GetResult_Request goal_id(
    ::quorvel::action::DarovTask_GetResult_Request::_goal_id_type arg) &&
  {
    msg_.goal_id = std::move(arg);
    return std::move(msg_);
  }

  /// Sets `goal_id` on a copy of the record: this step stays usable.
  ::quorvel::action::DarovTask_GetResult_Request goal_id(
    ::quorvel::action::DarovTask_GetResult_Request::_goal_id_type arg) const &
  {
    return Init_DarovTask_GetResult_Request_goal_id(*this).goal_id(std::move(arg));
  }

private:
  ::quorvel::action::DarovTask_GetResult_Request msg_;
};

// DarovTask_GetResult_Response

/// The last step of DarovTask_GetResult_Response: sets `result` and gives the record.
class Init_DarovTask_GetResult_Response_result
{
public:
  /// Continues building `msg`.
  explicit Init_DarovTask_GetResult_Response_result(
    ::quorvel::action::DarovTask_GetResult_Response msg)
  : msg_(std::move(msg))
  {
  }

  /// Sets `result`, moving the record on.
  ::quorvel::action::DarovTask_GetResult_Response result(
    ::quorvel::action::DarovTask_GetResult_Response::_result_type arg) &&
  {
    msg_.result = std::move(arg);
    return std::move(msg_);
  }

  /// Sets `result` on a copy of the record: this step stays usable.
  ::quorvel::action::DarovTask_GetResult_Response result(
    ::quorvel::action::DarovTask_GetResult_Response::_result_type arg) const &
  {
    return Init_DarovTask_GetResult_Response_result(*this).result(std::move(arg));
  }

private:
  ::quorvel::action::DarovTask_GetResult_Response msg_;
};

/// The first step of DarovTask_GetResult_Response: sets `status`.
class Init_DarovTask_GetResult_Response_status
{
public:
  /// Every member is set by the chain: the record skips its own initialisation.
  Init_DarovTask_GetResult_Response_status()
  : msg_(::rosidl_runtime_cpp::MessageInitialization::SKIP)
  {
  }

  /// Sets `status`, moving the record on.
  Init_DarovTask_GetResult_Response_result status(
    ::quorvel::action::DarovTask_GetResult_Response::_status_type arg) &&
  {
    msg_.status = std::move(arg);
    return Init_DarovTask_GetResult_Response_result(std::move(msg_));
  }

  /// Sets `status` on a copy of the record: this step stays usable.
  Init_DarovTask_GetResult_Response_result status(
    ::quorvel::action::DarovTask_GetResult_Response::_status_type arg) const &
  {
    return Init_DarovTask_GetResult_Response_status(*this).status(std::move(arg));
  }

private:
  ::quorvel::action::DarovTask_GetResult_Response msg_;
};

// DarovTask_FeedbackMessage

/// The last step of DarovTask_FeedbackMessage: sets `feedback` and gives the record.
class Init_DarovTask_FeedbackMessage_feedback
{
public:
  /// Continues building `msg`.
  explicit Init_DarovTask_FeedbackMessage_feedback(
    ::quorvel::action::DarovTask_FeedbackMessage msg)
  : msg_(std::move(msg))
  {
  }

  /// Sets `feedback`, moving the record on.
  ::quorvel::action::DarovTask_FeedbackMessage feedback(
    ::quorvel::action::DarovTask_FeedbackMessage::_feedback_type arg) &&
  {
    msg_.feedback = std::move(arg);
    return std::move(msg_);
  }

  /// Sets `feedback` on a copy of the record: this step stays usable.
  ::quorvel::action::DarovTask_FeedbackMessage feedback(
    ::quorvel::action::DarovTask_FeedbackMessage::_feedback_type arg) const &
  {
    return Init_DarovTask_FeedbackMessage_feedback(*this).feedback(std::move(arg));
  }

private:
  ::quorvel::action::DarovTask_FeedbackMessage msg_;
};

/// The first step of DarovTask_FeedbackMessage: sets `goal_id`.
class Init_DarovTask_FeedbackMessage_goal_id
{
public:
  /// Every member is set by the chain: the record skips its own initialisation.
  Init_DarovTask_FeedbackMessage_goal_id()
  : msg_(::rosidl_runtime_cpp::MessageInitialization::SKIP)
  {
  }

  /// Sets `goal_id`, moving the record on.
  Init_DarovTask_FeedbackMessage_feedback goal_id(
    ::quorvel::action::DarovTask_FeedbackMessage::_goal_id_type arg) &&
  {
    msg_.goal_id = std::move(arg);
    return Init_DarovTask_FeedbackMessage_feedback(std::move(msg_));
  }

  /// Sets `goal_id` on a copy of the record: this step stays usable.
  Init_DarovTask_FeedbackMessage_feedback goal_id(
    ::quorvel::action::DarovTask_FeedbackMessage::_goal_id_type arg) const &
  {
    return Init_DarovTask_FeedbackMessage_goal_id(*this).goal_id(std::move(arg));
  }

private:
  ::quorvel::action::DarovTask_FeedbackMessage msg_;
};

}  // namespace builder

/// The first step of the builder of MessageType, one of the action's
/// message types.
template<class MessageType>
auto build();

/// Builds a DarovTask_Goal, starting with `uuid`.
template<>
inline auto build<::quorvel::action::DarovTask_Goal>()
{
  return ::quorvel::action::builder::Init_DarovTask_Goal_uuid();
}

/// Builds a DarovTask_Result, starting with `status`.
template<>
inline auto build<::quorvel::action::DarovTask_Result>()
{
  return ::quorvel::action::builder::Init_DarovTask_Result_status();
}

/// Builds a DarovTask_Feedback, starting with `run_stage`.
template<>
inline auto build<::quorvel::action::DarovTask_Feedback>()
{
  return ::quorvel::action::builder::Init_DarovTask_Feedback_run_stage();
}

/// Builds a DarovTask_SendGoal_Request, starting with `goal_id`.
template<>
inline auto build<::quorvel::action::DarovTask_SendGoal_Request>()
{
  return ::quorvel::action::builder::Init_DarovTask_SendGoal_Request_goal_id();
}

/// Builds a DarovTask_SendGoal_Response, starting with `accepted`.
template<>
inline auto build<::quorvel::action::DarovTask_SendGoal_Response>()
{
  return ::quorvel::action::builder::Init_DarovTask_SendGoal_Response_accepted();
}

/// Builds a DarovTask_GetResult_Request, starting with `goal_id`.
template<>
inline auto build<::quorvel::action::DarovTask_GetResult_Request>()
{
  return ::quorvel::action::builder::Init_DarovTask_GetResult_Request_goal_id();
}

/// Builds a DarovTask_GetResult_Response, starting with `status`.
template<>
inline auto build<::quorvel::action::DarovTask_GetResult_Response>()
{
  return ::quorvel::action::builder::Init_DarovTask_GetResult_Response_status();
}

/// Builds a DarovTask_FeedbackMessage, starting with `goal_id`.
template<>
inline auto build<::quorvel::action::DarovTask_FeedbackMessage>()
{
  return ::quorvel::action::builder::Init_DarovTask_FeedbackMessage_goal_id();
}

}  // namespace action

/// The first step of the builder of MessageType, as quorvel::action::build.
template<class MessageType>
auto build();

/// Builds a DarovTask_Goal, starting with `uuid`.
template<>
inline auto build<::quorvel::action::DarovTask_Goal>()
{
  return ::quorvel::action::build<::quorvel::action::DarovTask_Goal>();
}

/// Builds a DarovTask_Result, starting with `status`.
template<>
inline auto build<::quorvel::action::DarovTask_Result>()
{
  return ::quorvel::action::build<::quorvel::action::DarovTask_Result>();
}

/// Builds a DarovTask_Feedback, starting with `run_stage`.
template<>
inline auto build<::quorvel::action::DarovTask_Feedback>()
{
  return ::quorvel::action::build<::quorvel::action::DarovTask_Feedback>();
}

/// Builds a DarovTask_SendGoal_Request, starting with `goal_id`.
template<>
inline auto build<::quorvel::action::DarovTask_SendGoal_Request>()
{
  return ::quorvel::action::build<::quorvel::action::DarovTask_SendGoal_Request>();
}

/// Builds a DarovTask_SendGoal_Response, starting with `accepted`.
template<>
inline auto build<::quorvel::action::DarovTask_SendGoal_Response>()
{
  return ::quorvel::action::build<::quorvel::action::DarovTask_SendGoal_Response>();
}

/// Builds a DarovTask_GetResult_Request, starting with `goal_id`.
template<>
inline auto build<::quorvel::action::DarovTask_GetResult_Request>()
{
  return ::quorvel::action::build<::quorvel::action::DarovTask_GetResult_Request>();
}

/// Builds a DarovTask_GetResult_Response, starting with `status`.
template<>
inline auto build<::quorvel::action::DarovTask_GetResult_Response>()
{
  return ::quorvel::action::build<::quorvel::action::DarovTask_GetResult_Response>();
}

/// Builds a DarovTask_FeedbackMessage, starting with `goal_id`.
template<>
inline auto build<::quorvel::action::DarovTask_FeedbackMessage>()
{
  return ::quorvel::action::build<::quorvel::action::DarovTask_FeedbackMessage>();
}

}  // namespace quorvel

#endif  // QUORVEL__ACTION__DETAIL__DAROV_TASK__BUILDER_HPP_
