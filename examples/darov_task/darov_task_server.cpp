// darov_task_server: serves the action quorvel/action/DarovTask over Fast
// DDS, on the C side: its type supports come from the C dispatch handles of
// the action, resolved at run time to the FastRTPS C type support, and it
// holds every message in the C records of the C message library.
//
// For each goal it answers whether it accepts it (a goal whose
// arm2world_transform is not a 4x4 matrix of 16 numbers is refused),
// publishes the run stages as feedback, and answers the result request
// with the goal's status and a DarovTask_Result.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "fastdds/dds/subscriber/SampleInfo.hpp"
#include "fastdds/rtps/common/WriteParams.h"
#include "program_support.hpp"
#include "quorvel/action/darov_task.h"
#include "quorvel/action/detail/darov_task__rosidl_typesupport_c.h"
#include "rcutils/error_handling.h"
#include "rosidl_runtime_c/string_functions.h"
#include "rosidl_typesupport_fastrtps_cpp/service_type_support.h"

namespace
{

using darov_task::complain;
using darov_task::goal_id_text;
using darov_task::say;
using eprosima::fastdds::dds::DataWriter;
using eprosima::fastdds::dds::SampleInfo;
using eprosima::fastrtps::rtps::SampleIdentity;
using eprosima::fastrtps::rtps::WriteParams;
using quorvel_examples::Clock;

constexpr const char * kWho = "server";
constexpr const char * kFastRtpsC = "rosidl_typesupport_fastrtps_c";
// A 4x4 homogeneous transform, row by row.
constexpr size_t kTransformLength = 16;

struct Settings
{
  darov_task::Endpoint endpoint;
  uint32_t goals = 1;
  uint32_t feedback_steps = 5;
  uint32_t step_ms = 200;
  uint32_t timeout_s = 30;
  int32_t result_status = 0;
  std::string result_message;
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

using GoalRequestPtr = C_RECORD_PTR(quorvel__action__DarovTask_SendGoal_Request);
using GoalResponsePtr = C_RECORD_PTR(quorvel__action__DarovTask_SendGoal_Response);
using ResultRequestPtr = C_RECORD_PTR(quorvel__action__DarovTask_GetResult_Request);
using ResultResponsePtr = C_RECORD_PTR(quorvel__action__DarovTask_GetResult_Response);
using FeedbackPtr = C_RECORD_PTR(quorvel__action__DarovTask_FeedbackMessage);
using ResultPtr = C_RECORD_PTR(quorvel__action__DarovTask_Result);

std::runtime_error resolution_error(const char * what)
{
  std::string message = std::string("no FastRTPS C type support for ") + what +
    " (is libquorvel__rosidl_typesupport_fastrtps_c on the library search path?)";
  if (rcutils_error_is_set()) {
    message += ": " + std::string(rcutils_get_error_string().str);
    rcutils_reset_error();
  }
  return std::runtime_error(message);
}

const rosidl_message_type_support_t * resolve_message(
  const rosidl_message_type_support_t * dispatch, const char * what)
{
  const rosidl_message_type_support_t * handle =
    get_message_typesupport_handle(dispatch, kFastRtpsC);
  if (handle == nullptr) {
    throw resolution_error(what);
  }
  return handle;
}

const service_type_support_callbacks_t & resolve_service(
  const rosidl_service_type_support_t * dispatch, const char * what)
{
  const rosidl_service_type_support_t * handle =
    get_service_typesupport_handle(dispatch, kFastRtpsC);
  if (handle == nullptr) {
    throw resolution_error(what);
  }
  return *static_cast<const service_type_support_callbacks_t *>(handle->data);
}

// The action's types as a C middleware finds them: the action type
// support's dispatch handles, each asked for the FastRTPS C type support.
darov_task::ActionTypes c_action_types()
{
  const rosidl_action_type_support_t * action =
    rosidl_typesupport_c__get_action_type_support_handle__quorvel__action__DarovTask();
  const service_type_support_callbacks_t & send_goal =
    resolve_service(action->goal_service_type_support, "the SendGoal service");
  const service_type_support_callbacks_t & get_result =
    resolve_service(action->result_service_type_support, "the GetResult service");
  return darov_task::ActionTypes{
    {send_goal.request_members_,
      QUORVEL_EXAMPLES_C_SAMPLE_OPS(quorvel__action__DarovTask_SendGoal_Request)},
    {send_goal.response_members_,
      QUORVEL_EXAMPLES_C_SAMPLE_OPS(quorvel__action__DarovTask_SendGoal_Response)},
    {get_result.request_members_,
      QUORVEL_EXAMPLES_C_SAMPLE_OPS(quorvel__action__DarovTask_GetResult_Request)},
    {get_result.response_members_,
      QUORVEL_EXAMPLES_C_SAMPLE_OPS(quorvel__action__DarovTask_GetResult_Response)},
    {resolve_message(action->feedback_message_type_support, "the feedback message"),
      QUORVEL_EXAMPLES_C_SAMPLE_OPS(quorvel__action__DarovTask_FeedbackMessage)}};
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

bool same_goal(const unique_identifier_msgs__msg__UUID & a, const unique_identifier_msgs__msg__UUID & b)
{
  return std::equal(std::begin(a.uuid), std::end(a.uuid), std::begin(b.uuid));
}

// A goal that ran to its end, kept to answer result requests for it.
struct FinishedGoal
{
  unique_identifier_msgs__msg__UUID goal_id;
  ResultPtr result;
  bool result_sent;
};

class Server
{
public:
  explicit Server(const Settings & settings)
  : settings_(settings), dds_(darov_task::open_server_endpoints(settings.endpoint, c_action_types()))
  {
  }

  int run()
  {
    say(kWho, "serving action '" + settings_.endpoint.action + "' on domain " +
      std::to_string(settings_.endpoint.domain_id) +
      " (Fast DDS over UDP on 127.0.0.1; messages in C records, FastRTPS C type support)");
    uint32_t answered = 0;
    while (settings_.goals == 0 || answered < settings_.goals || awaiting_result_request()) {
      if (!quorvel_examples::wait_for_data(
          {dds_.goal_requests, dds_.result_requests}, deadline()))
      {
        complain(kWho, answered < settings_.goals || settings_.goals == 0 ?
          "no goal arrived within " + std::to_string(settings_.timeout_s) + " s" :
          "no result request arrived within " + std::to_string(settings_.timeout_s) + " s");
        return darov_task::kExitFailure;
      }
      answered += take_goal_requests(
        settings_.goals == 0 ? UINT32_MAX : settings_.goals - answered);
      take_result_requests();
    }
    say(kWho, "done");
    return darov_task::kExitOk;
  }

private:
  Clock::time_point deadline() const {return darov_task::deadline_after(settings_.timeout_s);}

  bool awaiting_result_request() const
  {
    for (const FinishedGoal & goal : finished_) {
      if (!goal.result_sent) {
        return true;
      }
    }
    return false;
  }

  // Answers the goals that have arrived, `most` at the most: goals beyond
  // the number to serve stay unanswered.
  uint32_t take_goal_requests(uint32_t most)
  {
    uint32_t answered = 0;
    GoalRequestPtr request = CREATE_C_RECORD(quorvel__action__DarovTask_SendGoal_Request);
    SampleInfo info;
    while (answered < most &&
      quorvel_examples::take_next_valid(*dds_.goal_requests, request.get(), info))
    {
      handle_goal(*request, info.sample_identity);
      ++answered;
    }
    return answered;
  }

  void handle_goal(
    const quorvel__action__DarovTask_SendGoal_Request & request, const SampleIdentity & identity)
  {
    const quorvel__action__DarovTask_Goal & goal = request.goal;
    const std::string id = goal_id_text(request.goal_id.uuid);
    say(kWho, "goal " + id + ": uuid '" + darov_task::printable(goal.uuid.data) +
      "', toilet status '" + darov_task::printable(goal.toilet_status.data) +
      "', arm2world_transform " +
      darov_task::float_list_text(goal.arm2world_transform.data, goal.arm2world_transform.size));

    GoalResponsePtr response = CREATE_C_RECORD(quorvel__action__DarovTask_SendGoal_Response);
    response->stamp = now_stamp();
    response->accepted = goal.arm2world_transform.size == kTransformLength;
    if (!response->accepted) {
      say(kWho, "refusing goal " + id + ": its arm2world_transform has " +
        std::to_string(goal.arm2world_transform.size) + " elements, a 4x4 transform has " +
        std::to_string(kTransformLength));
      reply(*dds_.goal_replies, response.get(), identity);
      return;
    }
    say(kWho, "accepted goal " + id + " at " + stamp_text(response->stamp));
    reply(*dds_.goal_replies, response.get(), identity);
    execute(request.goal_id);
  }

  // Runs the task: one feedback message per stage, then the result.
  void execute(const unique_identifier_msgs__msg__UUID & goal_id)
  {
    const std::string id = goal_id_text(goal_id.uuid);
    if (!quorvel_examples::wait_for_matches({dds_.feedback}, {}, deadline())) {
      say(kWho, "warning: nobody subscribes to the feedback of goal " + id);
    }
    FeedbackPtr feedback = CREATE_C_RECORD(quorvel__action__DarovTask_FeedbackMessage);
    feedback->goal_id = goal_id;
    for (uint32_t stage = 1; stage <= settings_.feedback_steps; ++stage) {
      // The task's work: only time passes.
      std::this_thread::sleep_for(std::chrono::milliseconds(settings_.step_ms));
      feedback->feedback.run_stage = static_cast<int32_t>(stage);
      say(kWho, "goal " + id + ": run stage " + std::to_string(stage) + " of " +
        std::to_string(settings_.feedback_steps));
      publish(*dds_.feedback, feedback.get());
    }

    ResultPtr result = CREATE_C_RECORD(quorvel__action__DarovTask_Result);
    result->status = settings_.result_status;
    if (!rosidl_runtime_c__String__assign(&result->errmsg, settings_.result_message.c_str())) {
      throw std::bad_alloc();
    }
    say(kWho, "goal " + id + " succeeded");
    finished_.push_back(FinishedGoal{goal_id, std::move(result), false});
  }

  void take_result_requests()
  {
    ResultRequestPtr request = CREATE_C_RECORD(quorvel__action__DarovTask_GetResult_Request);
    SampleInfo info;
    while (quorvel_examples::take_next_valid(*dds_.result_requests, request.get(), info)) {
      answer_result_request(request->goal_id, info.sample_identity);
    }
  }

  void answer_result_request(
    const unique_identifier_msgs__msg__UUID & goal_id, const SampleIdentity & identity)
  {
    const std::string id = goal_id_text(goal_id.uuid);
    ResultResponsePtr response = CREATE_C_RECORD(quorvel__action__DarovTask_GetResult_Response);
    response->status = darov_task::kStatusUnknown;
    for (FinishedGoal & goal : finished_) {
      if (same_goal(goal.goal_id, goal_id)) {
        response->status = darov_task::kStatusSucceeded;
        if (!quorvel__action__DarovTask_Result__copy(goal.result.get(), &response->result)) {
          throw std::bad_alloc();
        }
        goal.result_sent = true;
      }
    }
    say(kWho, "result of goal " + id + ": goal status " +
      darov_task::goal_status_name(response->status) + ", task status " +
      std::to_string(response->result.status) + ", error message \"" +
      darov_task::printable(response->result.errmsg.data) + "\"");
    reply(*dds_.result_replies, response.get(), identity);
  }

  // Writes a reply that the client pairs with its request `identity`.
  void reply(DataWriter & writer, void * response, const SampleIdentity & identity)
  {
    WriteParams params;
    params.related_sample_identity(identity);
    if (!quorvel_examples::wait_for_matches({&writer}, {}, deadline())) {
      say(kWho, "warning: no client listens for this reply");
    }
    if (!writer.write(response, params)) {
      throw std::runtime_error("Fast DDS could not send a reply");
    }
    await_acknowledgment(writer);
  }

  void publish(DataWriter & writer, void * message)
  {
    if (!writer.write(message)) {
      throw std::runtime_error("Fast DDS could not send feedback");
    }
    await_acknowledgment(writer);
  }

  // Keeps the order the client sees (all feedback before the result) and
  // the last reply from being lost when the server exits right after it.
  void await_acknowledgment(DataWriter & writer)
  {
    const double seconds = settings_.timeout_s == 0 ? 3600.0 : settings_.timeout_s;
    if (writer.wait_for_acknowledgments(eprosima::fastrtps::Duration_t(seconds)) !=
      eprosima::fastrtps::types::ReturnCode_t::RETCODE_OK)
    {
      say(kWho, "warning: the client did not acknowledge within " +
        std::to_string(settings_.timeout_s) + " s");
    }
  }

  Settings settings_;
  darov_task::ServerEndpoints dds_;
  std::vector<FinishedGoal> finished_;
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
  darov_task::parse_command_line(argc, argv,
    "Serves the DarovTask action over Fast DDS on this machine (C records).", options);
  return settings;
}

}  // namespace

int main(int argc, char ** argv)
{
  return darov_task::run_program<Server>(kWho, parse_settings(argc, argv));
}
