// darov_task_client: hands one task to a DarovTask action server over Fast
// DDS, on the C++ side: its type supports are the FastRTPS C++ handles and
// it holds every message in the C++ records.
//
// It sends a goal, asks for its result once the server accepts it, prints
// the run stages that arrive as feedback and finally the result. Exits 0
// when the result arrives, kExitGoalRefused when the server refuses the
// goal, kExitFailure on a time-out or any other failure.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "fastdds/dds/subscriber/SampleInfo.hpp"
#include "fastdds/rtps/common/WriteParams.h"
#include "program_support.hpp"
#include "quorvel/action/darov_task.hpp"
#include "quorvel/action/detail/darov_task__rosidl_typesupport_fastrtps_cpp.hpp"

namespace
{

using darov_task::complain;
using darov_task::goal_id_text;
using darov_task::say;
using eprosima::fastdds::dds::DataReader;
using eprosima::fastdds::dds::DataWriter;
using eprosima::fastdds::dds::SampleInfo;
using eprosima::fastrtps::rtps::SampleIdentity;
using eprosima::fastrtps::rtps::WriteParams;
using quorvel::action::DarovTask_FeedbackMessage;
using quorvel::action::DarovTask_GetResult_Request;
using quorvel::action::DarovTask_GetResult_Response;
using quorvel::action::DarovTask_SendGoal_Request;
using quorvel::action::DarovTask_SendGoal_Response;

constexpr const char * kWho = "client";

struct Settings
{
  darov_task::Endpoint endpoint;
  uint32_t timeout_s = 10;
  std::string uuid = darov_task::random_uuid_text();
  std::string toilet_status = "full";
  uint32_t transform_length = 16;
};

template<class Record>
darov_task::TypeSpec cpp_type()
{
  return darov_task::TypeSpec{
    rosidl_typesupport_fastrtps_cpp::get_message_type_support_handle<Record>(),
    quorvel_examples::cpp_sample_ops<Record>()};
}

darov_task::ActionTypes cpp_action_types()
{
  return darov_task::ActionTypes{
    cpp_type<DarovTask_SendGoal_Request>(), cpp_type<DarovTask_SendGoal_Response>(),
    cpp_type<DarovTask_GetResult_Request>(), cpp_type<DarovTask_GetResult_Response>(),
    cpp_type<DarovTask_FeedbackMessage>()};
}

// The arm-to-world transform that the goal carries: a 4x4 homogeneous
// matrix row by row (a quarter turn about z, then a shift), cut or
// repeated to `length` numbers so that a bad goal can be sent on purpose.
std::vector<float> transform_of_length(size_t length)
{
  static const float matrix[16] = {
    0.0f, -1.0f, 0.0f, 0.40f,
    1.0f, 0.0f, 0.0f, -0.25f,
    0.0f, 0.0f, 1.0f, 0.75f,
    0.0f, 0.0f, 0.0f, 1.0f};
  std::vector<float> transform(length);
  for (size_t i = 0; i < length; ++i) {
    transform[i] = matrix[i % 16];
  }
  return transform;
}

class Client
{
public:
  explicit Client(const Settings & settings)
  : settings_(settings), dds_(darov_task::open_client_endpoints(settings.endpoint, cpp_action_types()))
  {
  }

  int run()
  {
    if (!find_server()) {
      return darov_task::kExitFailure;
    }
    DarovTask_SendGoal_Request request;
    darov_task::fill_random(request.goal_id.uuid.data(), request.goal_id.uuid.size());
    request.goal.uuid = settings_.uuid;
    request.goal.toilet_status = settings_.toilet_status;
    request.goal.arm2world_transform = transform_of_length(settings_.transform_length);
    goal_id_ = goal_id_text(request.goal_id.uuid.data());

    say(kWho, "sending goal " + goal_id_ + ": uuid '" + darov_task::printable(request.goal.uuid) +
      "', toilet status '" + darov_task::printable(request.goal.toilet_status) +
      "', arm2world_transform of " +
      std::to_string(request.goal.arm2world_transform.size()) + " elements");
    DarovTask_SendGoal_Response response;
    if (!call(*dds_.goal_requests, &request, *dds_.goal_replies, &response)) {
      complain(kWho, "no answer to goal " + goal_id_ + " within " + timeout_text());
      return darov_task::kExitFailure;
    }
    if (!response.accepted) {
      complain(kWho, "the server refused goal " + goal_id_ + " (arm2world_transform of " +
        std::to_string(request.goal.arm2world_transform.size()) + " elements)");
      return darov_task::kExitGoalRefused;
    }
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%d.%09u", response.stamp.sec, response.stamp.nanosec);
    say(kWho, "goal " + goal_id_ + " accepted at " + stamp + " (server's clock)");

    DarovTask_GetResult_Request result_request;
    result_request.goal_id = request.goal_id;
    return await_result(result_request);
  }

private:
  std::string timeout_text() const {return std::to_string(settings_.timeout_s) + " s";}

  bool find_server()
  {
    say(kWho, "looking for a DarovTask server: action '" + settings_.endpoint.action +
      "', domain " + std::to_string(settings_.endpoint.domain_id) +
      " (Fast DDS over UDP on 127.0.0.1; messages in C++ records, FastRTPS C++ type support)");
    if (!quorvel_examples::wait_for_matches(
        {dds_.goal_requests, dds_.result_requests},
        {dds_.goal_replies, dds_.result_replies, dds_.feedback},
        darov_task::deadline_after(settings_.timeout_s)))
    {
      complain(kWho, "no DarovTask server for action '" + settings_.endpoint.action +
        "' on domain " + std::to_string(settings_.endpoint.domain_id) + " within " +
        timeout_text());
      return false;
    }
    return true;
  }

  // Sends `request` and waits for the reply that answers it.
  bool call(DataWriter & requests, void * request, DataReader & replies, void * reply)
  {
    const SampleIdentity identity = send(requests, request);
    const auto deadline = darov_task::deadline_after(settings_.timeout_s);
    while (quorvel_examples::wait_for_data({&replies}, deadline)) {
      if (take_reply(replies, identity, reply)) {
        return true;
      }
    }
    return false;
  }

  SampleIdentity send(DataWriter & requests, void * request)
  {
    WriteParams params;
    if (!requests.write(request, params)) {
      throw std::runtime_error("Fast DDS could not send a request");
    }
    return params.sample_identity();
  }

  // Takes replies until the one to `identity`; replies to other clients'
  // requests share the topic and are passed over.
  bool take_reply(DataReader & replies, const SampleIdentity & identity, void * reply)
  {
    SampleInfo info;
    while (quorvel_examples::take_next_valid(replies, reply, info)) {
      if (info.related_sample_identity == identity) {
        return true;
      }
    }
    return false;
  }

  // Prints the feedback of the goal until the result arrives; the time-out
  // counts from the last message.
  int await_result(DarovTask_GetResult_Request & result_request)
  {
    const SampleIdentity identity = send(*dds_.result_requests, &result_request);
    DarovTask_GetResult_Response response;
    while (quorvel_examples::wait_for_data(
        {dds_.feedback, dds_.result_replies}, darov_task::deadline_after(settings_.timeout_s)))
    {
      print_feedback(result_request.goal_id);
      if (take_reply(*dds_.result_replies, identity, &response)) {
        // The server sends the result once all feedback is acknowledged,
        // so the last run stages may still wait in the reader.
        print_feedback(result_request.goal_id);
        return report_result(response);
      }
    }
    complain(kWho, "neither feedback nor the result of goal " + goal_id_ + " arrived within " +
      timeout_text());
    return darov_task::kExitFailure;
  }

  void print_feedback(const unique_identifier_msgs::msg::UUID & goal_id)
  {
    DarovTask_FeedbackMessage message;
    SampleInfo info;
    while (quorvel_examples::take_next_valid(*dds_.feedback, &message, info)) {
      if (message.goal_id == goal_id) {
        say(kWho, "feedback: run stage " + std::to_string(message.feedback.run_stage));
      }
    }
  }

  int report_result(const DarovTask_GetResult_Response & response)
  {
    const std::string status = std::string(darov_task::goal_status_name(response.status)) +
      " (" + std::to_string(response.status) + ")";
    const bool terminal = response.status == darov_task::kStatusSucceeded ||
      response.status == darov_task::kStatusCanceled ||
      response.status == darov_task::kStatusAborted;
    if (!terminal) {
      complain(kWho, "the server has no result for goal " + goal_id_ + ": goal status " + status);
      return darov_task::kExitFailure;
    }
    say(kWho, "result of goal " + goal_id_ + ": goal status " + status + ", task status " +
      std::to_string(response.result.status) + ", error message \"" +
      darov_task::printable(response.result.errmsg) + "\"");
    return darov_task::kExitOk;
  }

  Settings settings_;
  darov_task::ClientEndpoints dds_;
  std::string goal_id_;
};

Settings parse_settings(int argc, char ** argv)
{
  Settings settings;
  std::vector<darov_task::Option> options = darov_task::endpoint_options(settings.endpoint);
  options.push_back(darov_task::unsigned_option("timeout",
    "seconds to wait for the server and for each of its answers; 0 waits forever",
    settings.timeout_s, 86400));
  options.push_back(darov_task::text_option("uuid",
    "the task's identifier (now a random UUID)", settings.uuid));
  options.push_back(darov_task::text_option("toilet-status",
    "the toilet's status text (now '" + settings.toilet_status + "')", settings.toilet_status));
  options.push_back(darov_task::unsigned_option("transform-length",
    "numbers in arm2world_transform; the server refuses any but 16",
    settings.transform_length, 1000000));
  darov_task::parse_command_line(argc, argv,
    "Sends one DarovTask goal over Fast DDS on this machine (C++ records) and prints "
    "its feedback and result.", options);
  return settings;
}

}  // namespace

int main(int argc, char ** argv)
{
  return darov_task::run_program<Client>(kWho, parse_settings(argc, argv));
}
