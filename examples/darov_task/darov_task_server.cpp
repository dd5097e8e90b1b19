// darov_task_server: serves the action quorvel/action/DarovTask over Fast
// DDS, on the C side: its types come from the C action type support, whose
// members (C dispatch handles) are resolved at run time to the FastRTPS C
// type support, and it holds every message in the C records of the C
// message libraries.
//
// It speaks ROS 2's action protocol (the adapter's ActionServerEndpoints):
// it answers whether it accepts a goal (a goal whose arm2world_transform is
// not a 4x4 matrix of 16 numbers is refused), runs accepted goals side by
// side, each publishing its run stages as feedback, publishes the status of
// every goal on each change, cancels goals on request and answers result
// requests: at once for an unknown goal, at the goal's end otherwise.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <list>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "action_msgs/msg/detail/goal_status_array__struct.h"
#include "action_msgs/srv/cancel_goal.h"
#include "program_support.hpp"
#include "quorvel/action/darov_task.h"
#include "quorvel/action/detail/darov_task__rosidl_typesupport_c.h"
#include "quorvel_examples/action_endpoints.hpp"
#include "rosidl_runtime_c/string_functions.h"

// action_msgs' C message library exports these; its headers declare only
// the service's functions.
extern "C" {
action_msgs__msg__GoalStatusArray * action_msgs__msg__GoalStatusArray__create(void);
void action_msgs__msg__GoalStatusArray__destroy(action_msgs__msg__GoalStatusArray * message);
bool action_msgs__msg__GoalStatus__Sequence__init(
  action_msgs__msg__GoalStatus__Sequence * sequence, size_t size);
bool action_msgs__msg__GoalInfo__Sequence__init(
  action_msgs__msg__GoalInfo__Sequence * sequence, size_t size);
}

namespace
{

using darov_task::complain;
using darov_task::goal_id_text;
using darov_task::say;
using quorvel_examples::ActionService;
using quorvel_examples::Clock;
using quorvel_examples::ReplyAddress;

constexpr const char * kWho = "server";
constexpr const char * kFastRtpsC = "rosidl_typesupport_fastrtps_c";
// A 4x4 homogeneous transform, row by row.
constexpr size_t kTransformLength = 16;
// How long a reply waits for the client's reply reader to be matched, and
// the last feedback of a goal for its acknowledgment before the result.
constexpr std::chrono::seconds kReplyMatchBound(2);
constexpr std::chrono::seconds kFeedbackAckBound(1);
constexpr std::chrono::seconds kFeedbackMatchBound(2);
constexpr std::chrono::milliseconds kFeedbackMatchPoll(10);
constexpr std::chrono::milliseconds kLongestSleep(500);

struct Settings
{
  darov_task::Endpoint endpoint;
  uint32_t goals = 1;
  uint32_t feedback_steps = 5;
  uint32_t step_ms = 200;
  uint32_t timeout_s = 30;
  int32_t result_status = 0;
  std::string result_message;
  uint32_t abort_at_stage = 0;
  uint32_t result_timeout_s = 900;
};

// Owns a C record and destroys it with its own destroy operation.
template<class Record, void (* Destroy)(Record *)>
struct CRecordDestroyer
{
  void operator()(Record * record) const {Destroy(record);}
};
#define C_RECORD_PTR(RECORD) std::unique_ptr<RECORD, CRecordDestroyer<RECORD, RECORD ## __destroy>>

// A new record of RECORD from its create operation; throws on failure.
#define CREATE_C_RECORD(RECORD) \
  [] { \
    C_RECORD_PTR(RECORD) record(RECORD ## __create()); \
    if (!record) {throw std::bad_alloc();} \
    return record; \
  } ()

#define C_TYPE_SPEC(HANDLE, RECORD) \
  quorvel_examples::TypeSpec{HANDLE, QUORVEL_EXAMPLES_C_SAMPLE_OPS(RECORD)}

using GoalRequestPtr = C_RECORD_PTR(quorvel__action__DarovTask_SendGoal_Request);
using GoalResponsePtr = C_RECORD_PTR(quorvel__action__DarovTask_SendGoal_Response);
using ResultRequestPtr = C_RECORD_PTR(quorvel__action__DarovTask_GetResult_Request);
using ResultResponsePtr = C_RECORD_PTR(quorvel__action__DarovTask_GetResult_Response);
using CancelRequestPtr = C_RECORD_PTR(action_msgs__srv__CancelGoal_Request);
using CancelResponsePtr = C_RECORD_PTR(action_msgs__srv__CancelGoal_Response);
using FeedbackPtr = C_RECORD_PTR(quorvel__action__DarovTask_FeedbackMessage);
using StatusArrayPtr = C_RECORD_PTR(action_msgs__msg__GoalStatusArray);
using ResultPtr = C_RECORD_PTR(quorvel__action__DarovTask_Result);

// The action's types as a C middleware finds them: the C action type
// support's members asked for the FastRTPS C type support.
quorvel_examples::ActionTypes c_action_types()
{
  const quorvel_examples::ActionHandles handles = quorvel_examples::resolve_action_handles(
    rosidl_typesupport_c__get_action_type_support_handle__quorvel__action__DarovTask(),
    kFastRtpsC);
  const auto service = [](ActionService which) {
      return static_cast<size_t>(which);
    };
  return quorvel_examples::ActionTypes{
    {{
      {C_TYPE_SPEC(handles.requests[service(ActionService::kSendGoal)],
          quorvel__action__DarovTask_SendGoal_Request),
        C_TYPE_SPEC(handles.replies[service(ActionService::kSendGoal)],
          quorvel__action__DarovTask_SendGoal_Response)},
      {C_TYPE_SPEC(handles.requests[service(ActionService::kCancelGoal)],
          action_msgs__srv__CancelGoal_Request),
        C_TYPE_SPEC(handles.replies[service(ActionService::kCancelGoal)],
          action_msgs__srv__CancelGoal_Response)},
      {C_TYPE_SPEC(handles.requests[service(ActionService::kGetResult)],
          quorvel__action__DarovTask_GetResult_Request),
        C_TYPE_SPEC(handles.replies[service(ActionService::kGetResult)],
          quorvel__action__DarovTask_GetResult_Response)}}},
    C_TYPE_SPEC(handles.feedback, quorvel__action__DarovTask_FeedbackMessage),
    C_TYPE_SPEC(handles.status, action_msgs__msg__GoalStatusArray)};
}

builtin_interfaces__msg__Time now_stamp()
{
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  builtin_interfaces__msg__Time stamp;
  stamp.sec = static_cast<int32_t>(now.tv_sec);
  stamp.nanosec = static_cast<uint32_t>(now.tv_nsec);
  return stamp;
}

std::string stamp_text(const builtin_interfaces__msg__Time & stamp)
{
  char text[32];
  snprintf(text, sizeof text, "%d.%09u", stamp.sec, stamp.nanosec);
  return text;
}

bool is_zero(const builtin_interfaces__msg__Time & stamp)
{
  return stamp.sec == 0 && stamp.nanosec == 0;
}

// Whether `a` is not later than `b`.
bool not_later(const builtin_interfaces__msg__Time & a, const builtin_interfaces__msg__Time & b)
{
  return a.sec < b.sec || (a.sec == b.sec && a.nanosec <= b.nanosec);
}

bool same_goal(
  const unique_identifier_msgs__msg__UUID & a, const unique_identifier_msgs__msg__UUID & b)
{
  return std::equal(std::begin(a.uuid), std::end(a.uuid), std::begin(b.uuid));
}

bool is_zero(const unique_identifier_msgs__msg__UUID & id)
{
  return std::all_of(
    std::begin(id.uuid), std::end(id.uuid), [](uint8_t octet) {return octet == 0;});
}

bool is_terminal(int8_t status)
{
  return status == darov_task::kStatusSucceeded || status == darov_task::kStatusCanceled ||
         status == darov_task::kStatusAborted;
}

// A goal the server has answered: refused ones are kept only to give a
// repeated request the same answer.
struct Goal
{
  unique_identifier_msgs__msg__UUID id;
  std::string id_text;
  builtin_interfaces__msg__Time stamp;
  bool accepted;
  int8_t status;
  uint32_t stage;
  Clock::time_point next_step;
  ReplyAddress client;                  // where the goal's request came from
  Clock::time_point feedback_wait_end;  // see ready_for_feedback
  ResultPtr result;
  std::vector<ReplyAddress> result_requests;  // held until the goal ends
  bool result_delivered;
  Clock::time_point forget_at;
};

class Server
{
public:
  explicit Server(const Settings & settings)
  : settings_(settings),
    dds_(quorvel_examples::create_participant(
        settings.endpoint.domain_id, "darov_task_server", settings.endpoint.network),
      settings.endpoint.action, c_action_types())
  {
  }

  int run()
  {
    say(kWho, "serving action '" + settings_.endpoint.action + "' on domain " +
      std::to_string(settings_.endpoint.domain_id) +
      " (Fast DDS over " + quorvel_examples::network_description(settings_.endpoint.network) +
      "; messages in C records, FastRTPS C type support)");
    publish_status();  // an empty list: late clients see the server's state
    last_activity_ = Clock::now();
    while (!finished()) {
      quorvel_examples::wait_for_data(dds_.request_readers(), next_wake());
      handle_requests();
      advance_goals();
      forget_expired_results();
      if (idle_too_long()) {
        complain(kWho, idle_complaint());
        return darov_task::kExitFailure;
      }
    }
    dds_.wait_for_acknowledgments(idle_deadline());
    say(kWho, "done");
    return darov_task::kExitOk;
  }

private:
  // ---- the loop ----

  bool finished() const
  {
    if (settings_.goals == 0 || answered_ < settings_.goals) {
      return false;
    }
    return std::all_of(goals_.begin(), goals_.end(), [](const Goal & goal) {
               return !goal.accepted || (is_terminal(goal.status) && goal.result_delivered);
             });
  }

  Clock::time_point idle_deadline() const
  {
    return settings_.timeout_s == 0 ? Clock::time_point::max() :
           last_activity_ + std::chrono::seconds(settings_.timeout_s);
  }

  bool idle_too_long() const {return Clock::now() >= idle_deadline();}

  std::string idle_complaint() const
  {
    const std::string within = " within " + std::to_string(settings_.timeout_s) + " s";
    if (settings_.goals == 0 || answered_ < settings_.goals) {
      return "no goal arrived" + within;
    }
    return "no result request arrived" + within;
  }

  // The loop also looks at its readers at least every kLongestSleep, so a
  // wake-up that never comes (a request that arrives as the wait begins)
  // delays a request by that much at most: a ROS 2 client never sends a
  // request twice.
  Clock::time_point next_wake() const
  {
    Clock::time_point wake = std::min(idle_deadline(), Clock::now() + kLongestSleep);
    for (const Goal & goal : goals_) {
      if (goal.accepted && !is_terminal(goal.status)) {
        wake = std::min(wake, goal.next_step);
      } else if (goal.forget_at != Clock::time_point{}) {
        wake = std::min(wake, goal.forget_at);
      }
    }
    return wake;
  }

  void handle_requests()
  {
    take_goal_requests();
    take_cancel_requests();
    take_result_requests();
  }

  Goal * find(const unique_identifier_msgs__msg__UUID & id)
  {
    for (Goal & goal : goals_) {
      if (same_goal(goal.id, id)) {
        return &goal;
      }
    }
    return nullptr;
  }

  Clock::time_point reply_deadline() const {return Clock::now() + kReplyMatchBound;}

  void send_reply(ActionService service, void * reply, const ReplyAddress & to)
  {
    if (!dds_.send_reply(service, reply, to, reply_deadline())) {
      say(kWho, std::string("warning: the client of a ") + quorvel_examples::service_name(service) +
        " request did not appear; its reply is not sent");
    }
  }

  // ---- goals ----

  void take_goal_requests()
  {
    GoalRequestPtr request = CREATE_C_RECORD(quorvel__action__DarovTask_SendGoal_Request);
    ReplyAddress to;
    while (dds_.take_request(ActionService::kSendGoal, request.get(), to)) {
      last_activity_ = Clock::now();
      if (Goal * known = find(request->goal_id)) {
        // A repeated request (the client sent it again, its answer was
        // late): the first answer again, and the goal runs once.
        say(kWho, "goal " + known->id_text + " again: answering as before");
        answer_goal(*known, to);
      } else if (settings_.goals != 0 && answered_ >= settings_.goals) {
        say(kWho, "goal " + goal_id_text(request->goal_id.uuid) +
          " left unanswered: the server has served its goals");
      } else {
        ++answered_;
        answer_goal(admit(*request, to), to);
      }
    }
  }

  Goal & admit(
    const quorvel__action__DarovTask_SendGoal_Request & request, const ReplyAddress & client)
  {
    const quorvel__action__DarovTask_Goal & goal = request.goal;
    Goal admitted{};
    admitted.id = request.goal_id;
    admitted.id_text = goal_id_text(request.goal_id.uuid);
    admitted.stamp = now_stamp();
    admitted.accepted = goal.arm2world_transform.size == kTransformLength;
    admitted.status = darov_task::kStatusUnknown;
    admitted.client = client;
    admitted.feedback_wait_end = Clock::now() + kFeedbackMatchBound;
    say(kWho, "goal " + admitted.id_text + ": uuid '" + darov_task::printable(goal.uuid.data) +
      "', toilet status '" + darov_task::printable(goal.toilet_status.data) +
      "', arm2world_transform " +
      darov_task::float_list_text(goal.arm2world_transform.data, goal.arm2world_transform.size));
    if (!admitted.accepted) {
      say(kWho, "refusing goal " + admitted.id_text + ": its arm2world_transform has " +
        std::to_string(goal.arm2world_transform.size) + " elements, a 4x4 transform has " +
        std::to_string(kTransformLength));
      admitted.forget_at = Clock::now() + result_keep_time();
    }
    goals_.push_back(std::move(admitted));
    Goal & stored = goals_.back();
    if (stored.accepted) {
      say(kWho, "accepted goal " + stored.id_text + " at " + stamp_text(stored.stamp));
      set_status(stored, darov_task::kStatusAccepted);
      start(stored);
    }
    return stored;
  }

  void answer_goal(const Goal & goal, const ReplyAddress & to)
  {
    GoalResponsePtr response = CREATE_C_RECORD(quorvel__action__DarovTask_SendGoal_Response);
    response->accepted = goal.accepted;
    response->stamp = goal.stamp;
    send_reply(ActionService::kSendGoal, response.get(), to);
  }

  void start(Goal & goal)
  {
    set_status(goal, darov_task::kStatusExecuting);
    goal.stage = 0;
    goal.next_step = Clock::now();
    if (settings_.feedback_steps == 0) {
      finish(goal, darov_task::kStatusSucceeded, settings_.result_message);
    } else {
      goal.next_step += std::chrono::milliseconds(settings_.step_ms);
    }
  }

  // One run stage of every goal whose time has come.
  void advance_goals()
  {
    const Clock::time_point now = Clock::now();
    for (Goal & goal : goals_) {
      if (goal.accepted && !is_terminal(goal.status) && goal.next_step <= now) {
        last_activity_ = now;
        step(goal);
      }
    }
  }

  // A goal's first run stage waits until the feedback writer reaches its
  // client (at most kFeedbackMatchBound), so that no run stage is lost to a
  // client that this server has not discovered completely yet.
  bool ready_for_feedback(Goal & goal)
  {
    if (goal.stage > 0 || dds_.feedback_reaches(goal.client) ||
      Clock::now() >= goal.feedback_wait_end)
    {
      return true;
    }
    goal.next_step = Clock::now() + kFeedbackMatchPoll;
    return false;
  }

  void step(Goal & goal)
  {
    if (!ready_for_feedback(goal)) {
      return;
    }
    const uint32_t stage = goal.stage + 1;
    if (goal.status == darov_task::kStatusCanceling) {
      say(kWho, "goal " + goal.id_text + " canceled before run stage " + std::to_string(stage));
      finish(goal, darov_task::kStatusCanceled,
        "canceled before run stage " + std::to_string(stage));
      return;
    }
    if (stage == settings_.abort_at_stage) {
      say(kWho, "goal " + goal.id_text + " aborted at run stage " + std::to_string(stage));
      finish(goal, darov_task::kStatusAborted, "aborted at run stage " + std::to_string(stage));
      return;
    }
    goal.stage = stage;
    say(kWho, "goal " + goal.id_text + ": run stage " + std::to_string(stage) + " of " +
      std::to_string(settings_.feedback_steps));
    FeedbackPtr feedback = CREATE_C_RECORD(quorvel__action__DarovTask_FeedbackMessage);
    feedback->goal_id = goal.id;
    feedback->feedback.run_stage = static_cast<int32_t>(stage);
    dds_.publish_feedback(feedback.get(), kFeedbackAckBound);
    if (stage >= settings_.feedback_steps) {
      say(kWho, "goal " + goal.id_text + " succeeded");
      finish(goal, darov_task::kStatusSucceeded, settings_.result_message);
    } else {
      goal.next_step += std::chrono::milliseconds(settings_.step_ms);
    }
  }

  void finish(Goal & goal, int8_t status, const std::string & message)
  {
    goal.result = CREATE_C_RECORD(quorvel__action__DarovTask_Result);
    goal.result->status = settings_.result_status;
    if (!rosidl_runtime_c__String__assign(&goal.result->errmsg, message.c_str())) {
      throw std::bad_alloc();
    }
    goal.forget_at = Clock::now() + result_keep_time();
    set_status(goal, status);
    // The client sees every run stage before the result, as long as it
    // keeps acknowledging; a client that is gone does not hold others up
    // for more than the bound.
    dds_.feedback_acknowledged(Clock::now() + kFeedbackAckBound);
    for (const ReplyAddress & to : goal.result_requests) {
      answer_result(goal, to);
    }
    goal.result_requests.clear();
  }

  std::chrono::seconds result_keep_time() const
  {
    return std::chrono::seconds(settings_.result_timeout_s);
  }

  void forget_expired_results()
  {
    const Clock::time_point now = Clock::now();
    const size_t before = goals_.size();
    goals_.remove_if([now](const Goal & goal) {
        return goal.forget_at != Clock::time_point{} && goal.forget_at <= now;
      });
    if (goals_.size() != before) {
      publish_status();  // the forgotten goals leave the list
    }
  }

  // ---- status ----

  void set_status(Goal & goal, int8_t status)
  {
    goal.status = status;
    publish_status();
  }

  void publish_status()
  {
    StatusArrayPtr message = CREATE_C_RECORD(action_msgs__msg__GoalStatusArray);
    const size_t count = static_cast<size_t>(std::count_if(goals_.begin(), goals_.end(),
        [](const Goal & goal) {return goal.accepted;}));
    if (!action_msgs__msg__GoalStatus__Sequence__init(&message->status_list, count)) {
      throw std::bad_alloc();
    }
    size_t index = 0;
    for (const Goal & goal : goals_) {
      if (goal.accepted) {
        action_msgs__msg__GoalStatus & entry = message->status_list.data[index++];
        entry.goal_info.goal_id = goal.id;
        entry.goal_info.stamp = goal.stamp;
        entry.status = goal.status;
      }
    }
    dds_.publish_status(message.get());
  }

  // ---- cancel ----

  void take_cancel_requests()
  {
    CancelRequestPtr request = CREATE_C_RECORD(action_msgs__srv__CancelGoal_Request);
    ReplyAddress to;
    while (dds_.take_request(ActionService::kCancelGoal, request.get(), to)) {
      last_activity_ = Clock::now();
      CancelResponsePtr response = CREATE_C_RECORD(action_msgs__srv__CancelGoal_Response);
      cancel(request->goal_info, *response);
      send_reply(ActionService::kCancelGoal, response.get(), to);
    }
  }

  // A zero goal id and a zero stamp cancel every goal; a stamp cancels the
  // goals accepted at or before it; a goal id cancels that goal (and, with
  // a stamp, those too). Only goals that have not ended are canceled.
  void cancel(
    const action_msgs__msg__GoalInfo & which, action_msgs__srv__CancelGoal_Response & response)
  {
    const bool by_id = !is_zero(which.goal_id);
    const bool by_stamp = !is_zero(which.stamp);
    std::vector<Goal *> canceling;
    for (Goal & goal : goals_) {
      const bool named = by_id && same_goal(goal.id, which.goal_id);
      const bool selected = named || (!by_id && !by_stamp) ||
        (by_stamp && not_later(goal.stamp, which.stamp));
      if (goal.accepted && selected && !is_terminal(goal.status)) {
        canceling.push_back(&goal);
      }
    }
    if (!action_msgs__msg__GoalInfo__Sequence__init(&response.goals_canceling, canceling.size())) {
      throw std::bad_alloc();
    }
    for (size_t i = 0; i < canceling.size(); ++i) {
      Goal & goal = *canceling[i];
      response.goals_canceling.data[i].goal_id = goal.id;
      response.goals_canceling.data[i].stamp = goal.stamp;
      if (goal.status != darov_task::kStatusCanceling) {
        set_status(goal, darov_task::kStatusCanceling);
      }
    }
    response.return_code = cancel_return_code(which, by_id, !canceling.empty());
    say(kWho, "cancel request for " +
      (by_id ? "goal " + goal_id_text(which.goal_id.uuid) :
      by_stamp ? "goals accepted up to " + stamp_text(which.stamp) : std::string("all goals")) +
      ": " + std::to_string(canceling.size()) + " goal(s) canceling, return code " +
      std::to_string(response.return_code));
  }

  int8_t cancel_return_code(
    const action_msgs__msg__GoalInfo & which, bool by_id, bool any_canceling)
  {
    if (any_canceling) {
      return action_msgs__srv__CancelGoal_Response__ERROR_NONE;
    }
    if (by_id) {
      const Goal * named = find(which.goal_id);
      if (named == nullptr || !named->accepted) {
        return action_msgs__srv__CancelGoal_Response__ERROR_UNKNOWN_GOAL_ID;
      }
      return action_msgs__srv__CancelGoal_Response__ERROR_GOAL_TERMINATED;
    }
    return action_msgs__srv__CancelGoal_Response__ERROR_REJECTED;
  }

  // ---- results ----

  void take_result_requests()
  {
    ResultRequestPtr request = CREATE_C_RECORD(quorvel__action__DarovTask_GetResult_Request);
    ReplyAddress to;
    while (dds_.take_request(ActionService::kGetResult, request.get(), to)) {
      last_activity_ = Clock::now();
      Goal * goal = find(request->goal_id);
      if (goal == nullptr || !goal->accepted) {
        answer_unknown_result(request->goal_id, to);
      } else if (is_terminal(goal->status)) {
        answer_result(*goal, to);
      } else {
        goal->result_requests.push_back(to);  // answered when the goal ends
      }
    }
  }

  void answer_unknown_result(const unique_identifier_msgs__msg__UUID & id, const ReplyAddress & to)
  {
    ResultResponsePtr response = CREATE_C_RECORD(quorvel__action__DarovTask_GetResult_Response);
    response->status = darov_task::kStatusUnknown;
    say(kWho, "result of goal " + goal_id_text(id.uuid) + ": goal status UNKNOWN");
    send_reply(ActionService::kGetResult, response.get(), to);
  }

  void answer_result(Goal & goal, const ReplyAddress & to)
  {
    ResultResponsePtr response = CREATE_C_RECORD(quorvel__action__DarovTask_GetResult_Response);
    response->status = goal.status;
    if (!quorvel__action__DarovTask_Result__copy(goal.result.get(), &response->result)) {
      throw std::bad_alloc();
    }
    say(kWho, "result of goal " + goal.id_text + ": goal status " +
      darov_task::goal_status_name(response->status) + ", task status " +
      std::to_string(response->result.status) + ", error message \"" +
      darov_task::printable(response->result.errmsg.data) + "\"");
    send_reply(ActionService::kGetResult, response.get(), to);
    goal.result_delivered = true;
  }

  Settings settings_;
  quorvel_examples::ActionServerEndpoints dds_;
  std::list<Goal> goals_;  // stable addresses while goals come and go
  uint32_t answered_ = 0;
  Clock::time_point last_activity_;
};

Settings parse_settings(int argc, char ** argv)
{
  Settings settings;
  std::vector<darov_task::Option> options = darov_task::endpoint_options(settings.endpoint);
  options.push_back(darov_task::unsigned_option("goals",
    "goals to answer before exiting; 0 serves until killed", settings.goals, 1000000));
  options.push_back(darov_task::unsigned_option("feedback-steps",
    "run stages published as feedback per goal", settings.feedback_steps, 1000000));
  options.push_back(darov_task::unsigned_option("step-ms",
    "milliseconds that each run stage takes", settings.step_ms, 60000));
  options.push_back(darov_task::unsigned_option("timeout",
    "seconds to wait for a goal, a result request or a client; 0 waits forever",
    settings.timeout_s, 86400));
  options.push_back(darov_task::signed_option("result-status",
    "the status code of the task's result", settings.result_status));
  options.push_back(darov_task::text_option("result-message",
    "the error message of the task's result (now empty)", settings.result_message));
  options.push_back(darov_task::unsigned_option("abort-at-stage",
    "abort every goal when it reaches this run stage; 0 never aborts",
    settings.abort_at_stage, 1000000));
  options.push_back(darov_task::unsigned_option("result-timeout",
    "seconds that a goal's result is kept after the goal ends (rcl_action keeps it 900)",
    settings.result_timeout_s, 86400));
  darov_task::parse_command_line(argc, argv,
    "Serves the DarovTask action over Fast DDS on this machine (C records).", options);
  return settings;
}

}  // namespace

int main(int argc, char ** argv)
{
  return darov_task::run_program<Server>(kWho, parse_settings(argc, argv));
}
