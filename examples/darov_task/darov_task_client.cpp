// darov_task_client: hands tasks to a DarovTask action server over Fast
// DDS, on the C++ side: its types come from the C++ action type support,
// whose members (C++ dispatch handles) are resolved at run time to the
// FastRTPS C++ type support, and it holds every message in C++ records.
//
// It waits until the server is available (as rcl_action judges it), sends
// its goals, asks for each goal's result once the server accepts it,
// prints the run stages that arrive as feedback and finally the results.
// A request that gets no answer within a second is sent again (the server
// answers a repeated goal id as it answered it first). Exits 0 when every
// result arrives, kExitGoalRefused when the server refuses a goal,
// kExitFailure on a time-out or any other failure.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "program_support.hpp"
#include "quorvel/action/darov_task.hpp"
#include "cpp_action_types.hpp"
#include "quorvel_examples/action_endpoints.hpp"

namespace
{

using darov_task::complain;
using darov_task::goal_id_text;
using darov_task::say;
using quorvel_examples::ActionService;
using quorvel_examples::Clock;
using darov_task::cpp::CancelRequest;
using darov_task::cpp::CancelResponse;
using darov_task::cpp::FeedbackMessage;
using darov_task::cpp::GetResultRequest;
using darov_task::cpp::GetResultResponse;
using darov_task::cpp::SendGoalRequest;
using darov_task::cpp::SendGoalResponse;
using darov_task::cpp::StatusMessage;

constexpr const char * kWho = "client";
// A request unanswered this long is sent again: a sample written just as
// the server discovers this client may be lost to it.
constexpr std::chrono::milliseconds kResendAfter(1000);

struct Settings
{
  darov_task::Endpoint endpoint;
  uint32_t timeout_s = 10;
  std::string uuid = darov_task::random_uuid_text();
  std::string toilet_status = "full";
  uint32_t transform_length = 16;
  uint32_t cancel_after_stage = 0;
  uint32_t concurrent = 1;
  uint32_t rounds = 1;
  bool report_timing = false;
};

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

bool is_terminal(int8_t status)
{
  return status == darov_task::kStatusSucceeded || status == darov_task::kStatusCanceled ||
         status == darov_task::kStatusAborted;
}

std::string status_text(int8_t status)
{
  return std::string(darov_task::goal_status_name(status)) + " (" + std::to_string(status) + ")";
}

// The exit status that says more: a failure over a refusal over success.
int graver(int a, int b)
{
  const auto rank = [](int status) {
      return status == darov_task::kExitFailure ? 2 : status == darov_task::kExitOk ? 0 : 1;
    };
  return rank(a) >= rank(b) ? a : b;
}

// One goal on its way: sent, accepted, waiting for its result, done.
struct GoalRun
{
  enum class Phase {kSending, kAwaitingResult, kDone};

  SendGoalRequest request;
  std::string id;
  Phase phase = Phase::kSending;
  Clock::time_point sent_at;      // first sending, for the round trip
  Clock::time_point last_sent;    // of the request that waits for an answer
  int8_t last_status = darov_task::kStatusUnknown;  // from the status topic
  Clock::time_point ended_at;     // when the status topic first said it ended
  bool cancel_sent = false;
  int exit_status = darov_task::kExitFailure;
};

class Client
{
public:
  explicit Client(const Settings & settings)
  : settings_(settings),
    dds_(quorvel_examples::create_participant(
        settings.endpoint.domain_id, "darov_task_client", settings.endpoint.network),
      settings.endpoint.action, darov_task::cpp_action_types())
  {
  }

  int run()
  {
    if (!find_server()) {
      return darov_task::kExitFailure;
    }
    const Clock::time_point start = Clock::now();
    int worst = darov_task::kExitOk;
    for (uint32_t round = 0; round < settings_.rounds && worst != darov_task::kExitFailure;
      ++round)
    {
      worst = graver(worst, run_round());
    }
    if (settings_.report_timing) {
      report_timing(std::chrono::duration<double>(Clock::now() - start).count());
    }
    return worst;
  }

private:
  std::string timeout_text() const {return std::to_string(settings_.timeout_s) + " s";}
  bool single() const {return settings_.concurrent == 1 && settings_.rounds == 1;}

  bool find_server()
  {
    say(kWho, "looking for a DarovTask server: action '" + settings_.endpoint.action +
      "', domain " + std::to_string(settings_.endpoint.domain_id) +
      " (Fast DDS over " + quorvel_examples::network_description(settings_.endpoint.network) +
      "; messages in C++ records, FastRTPS C++ type support)");
    if (!dds_.wait_for_server(darov_task::deadline_after(settings_.timeout_s))) {
      complain(kWho, "no DarovTask server for action '" + settings_.endpoint.action +
        "' on domain " + std::to_string(settings_.endpoint.domain_id) + " within " +
        timeout_text());
      return false;
    }
    return true;
  }

  // Sends `concurrent` goals and follows them all to their ends.
  int run_round()
  {
    goals_.clear();
    goals_.resize(settings_.concurrent);
    pending_.clear();
    for (GoalRun & goal : goals_) {
      send_goal(goal);
    }
    last_heard_ = Clock::now();
    while (!all_done()) {
      quorvel_examples::wait_for_data(dds_.readers(), next_wake());
      take_messages();
      resend_unanswered();
      if (Clock::now() >= idle_deadline()) {
        complain_of_silence();
        return darov_task::kExitFailure;
      }
    }
    int worst = darov_task::kExitOk;
    for (const GoalRun & goal : goals_) {
      worst = graver(worst, goal.exit_status);
    }
    return worst;
  }

  bool all_done() const
  {
    return std::all_of(goals_.begin(), goals_.end(),
             [](const GoalRun & goal) {return goal.phase == GoalRun::Phase::kDone;});
  }

  Clock::time_point idle_deadline() const
  {
    return settings_.timeout_s == 0 ? Clock::time_point::max() :
           last_heard_ + std::chrono::seconds(settings_.timeout_s);
  }

  Clock::time_point next_wake() const
  {
    return std::min(idle_deadline(), Clock::now() + kResendAfter);
  }

  void complain_of_silence()
  {
    for (const GoalRun & goal : goals_) {
      if (goal.phase == GoalRun::Phase::kSending) {
        complain(kWho, "no answer to goal " + goal.id + " within " + timeout_text());
      } else if (goal.phase == GoalRun::Phase::kAwaitingResult) {
        complain(kWho, "neither feedback nor the result of goal " + goal.id + " arrived within " +
          timeout_text());
      }
    }
  }

  // ---- requests ----

  void send_goal(GoalRun & goal)
  {
    darov_task::fill_random(goal.request.goal_id.uuid.data(), goal.request.goal_id.uuid.size());
    goal.request.goal.uuid = settings_.uuid;
    goal.request.goal.toilet_status = settings_.toilet_status;
    goal.request.goal.arm2world_transform = transform_of_length(settings_.transform_length);
    goal.id = goal_id_text(goal.request.goal_id.uuid.data());
    say(kWho, "sending goal " + goal.id + ": uuid '" +
      darov_task::printable(goal.request.goal.uuid) + "', toilet status '" +
      darov_task::printable(goal.request.goal.toilet_status) + "', arm2world_transform of " +
      std::to_string(goal.request.goal.arm2world_transform.size()) + " elements");
    goal.sent_at = Clock::now();
    request(ActionService::kSendGoal, goal, &goal.request);
  }

  void request_result(GoalRun & goal)
  {
    GetResultRequest result_request;
    result_request.goal_id = goal.request.goal_id;
    request(ActionService::kGetResult, goal, &result_request);
  }

  void request(ActionService service, GoalRun & goal, void * message)
  {
    const int64_t key = dds_.send_request(service, message);
    pending_[{service, key}] = &goal;
    goal.last_sent = Clock::now();
  }

  // A goal request that got no answer is sent again, with the same goal
  // id; a result request only once the status topic says that the goal
  // has ended (before that the server holds it on purpose).
  void resend_unanswered()
  {
    const Clock::time_point due = Clock::now() - kResendAfter;
    for (GoalRun & goal : goals_) {
      if (goal.last_sent > due) {
        continue;
      }
      if (goal.phase == GoalRun::Phase::kSending) {
        say(kWho, "no answer to goal " + goal.id + " yet: sending it again");
        request(ActionService::kSendGoal, goal, &goal.request);
      } else if (goal.phase == GoalRun::Phase::kAwaitingResult && is_terminal(goal.last_status) &&
        goal.ended_at <= due)
      {
        say(kWho, "goal " + goal.id + " has ended but its result has not come: asking again");
        request_result(goal);
      }
    }
  }

  // The goal that a reply of `service` answers; null for a reply to a
  // request this client no longer waits for (an answer to a repeat).
  GoalRun * answered_goal(ActionService service, int64_t key, GoalRun::Phase phase)
  {
    const auto found = pending_.find({service, key});
    if (found == pending_.end()) {
      return nullptr;
    }
    GoalRun * goal = found->second;
    pending_.erase(found);
    return goal->phase == phase ? goal : nullptr;
  }

  // ---- replies and topics ----

  void take_messages()
  {
    take_goal_replies();
    take_status();
    take_feedback();
    take_cancel_replies();
    take_result_replies();
  }

  void heard() {last_heard_ = Clock::now();}

  // Takes the replies of `service`; hands each that answers a request of a
  // goal still in `phase` to `handle`.
  template<class Response, class Handle>
  void take_replies(ActionService service, GoalRun::Phase phase, Handle handle)
  {
    Response response;
    int64_t key = 0;
    while (dds_.take_reply(service, &response, key)) {
      heard();
      if (GoalRun * goal = answered_goal(service, key, phase)) {
        handle(*goal, response);
      }
    }
  }

  void take_goal_replies()
  {
    take_replies<SendGoalResponse>(ActionService::kSendGoal, GoalRun::Phase::kSending,
      [this](GoalRun & goal, const SendGoalResponse & response) {
        if (!response.accepted) {
          complain(kWho, "the server refused goal " + goal.id + " (arm2world_transform of " +
            std::to_string(goal.request.goal.arm2world_transform.size()) + " elements)");
          goal.exit_status = darov_task::kExitGoalRefused;
          goal.phase = GoalRun::Phase::kDone;
          return;
        }
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "%d.%09u", response.stamp.sec, response.stamp.nanosec);
        say(kWho, "goal " + goal.id + " accepted at " + stamp + " (server's clock)");
        goal.phase = GoalRun::Phase::kAwaitingResult;
        request_result(goal);
      });
  }


  // One of this client's goals that has not ended. Its feedback and
  // status may come before the server's answer to the goal request: they
  // travel on other topics.
  GoalRun * running_goal(const unique_identifier_msgs::msg::UUID & id)
  {
    for (GoalRun & goal : goals_) {
      if (goal.phase != GoalRun::Phase::kDone && goal.request.goal_id == id) {
        return &goal;
      }
    }
    return nullptr;
  }

  void take_status()
  {
    StatusMessage message;
    while (dds_.take_status(&message)) {
      heard();
      for (const auto & entry : message.status_list) {
        if (GoalRun * goal = running_goal(entry.goal_info.goal_id)) {
          if (is_terminal(entry.status) && !is_terminal(goal->last_status)) {
            goal->ended_at = Clock::now();
          }
          goal->last_status = entry.status;
        }
      }
    }
  }

  void take_feedback()
  {
    FeedbackMessage message;
    while (dds_.take_feedback(&message)) {
      GoalRun * goal = running_goal(message.goal_id);
      if (goal == nullptr) {
        continue;  // another client's goal
      }
      heard();
      const std::string stage = std::to_string(message.feedback.run_stage);
      say(kWho, single() ? "feedback: run stage " + stage :
        "feedback of goal " + goal->id + ": run stage " + stage);
      if (settings_.cancel_after_stage != 0 && !goal->cancel_sent &&
        message.feedback.run_stage >= static_cast<int32_t>(settings_.cancel_after_stage))
      {
        cancel(*goal);
      }
    }
  }

  void cancel(GoalRun & goal)
  {
    say(kWho, "canceling goal " + goal.id);
    CancelRequest request;
    request.goal_info.goal_id = goal.request.goal_id;
    const int64_t key = dds_.send_request(ActionService::kCancelGoal, &request);
    pending_[{ActionService::kCancelGoal, key}] = &goal;
    goal.cancel_sent = true;
  }

  void take_cancel_replies()
  {
    take_replies<CancelResponse>(ActionService::kCancelGoal, GoalRun::Phase::kAwaitingResult,
      [](GoalRun & goal, const CancelResponse & response) {
        say(kWho, "cancel of goal " + goal.id + ": return code " +
          std::to_string(response.return_code) + ", " +
          std::to_string(response.goals_canceling.size()) + " goal(s) canceling");
      });
  }


  void take_result_replies()
  {
    take_replies<GetResultResponse>(ActionService::kGetResult, GoalRun::Phase::kAwaitingResult,
      [this](GoalRun & goal, const GetResultResponse & response) {
        // The server sends the result once its feedback is acknowledged,
        // so the last run stages may still wait in the reader.
        take_feedback();
        report_result(goal, response);
      });
  }


  void report_result(GoalRun & goal, const GetResultResponse & response)
  {
    goal.phase = GoalRun::Phase::kDone;
    round_trips_.push_back(std::chrono::duration<double, std::milli>(
        Clock::now() - goal.sent_at).count());
    if (!is_terminal(response.status)) {
      complain(kWho, "the server has no result for goal " + goal.id + ": goal status " +
        status_text(response.status));
      goal.exit_status = darov_task::kExitFailure;
      return;
    }
    say(kWho, "result of goal " + goal.id + ": goal status " + status_text(response.status) +
      ", task status " + std::to_string(response.result.status) + ", error message \"" +
      darov_task::printable(response.result.errmsg) + "\"");
    goal.exit_status = darov_task::kExitOk;
  }

  // Figures for a measurement run: goals per second and round trips.
  void report_timing(double seconds)
  {
    std::vector<double> sorted = round_trips_;
    std::sort(sorted.begin(), sorted.end());
    const auto percentile = [&sorted](double p) {
        if (sorted.empty()) {
          return 0.0;
        }
        const double last = static_cast<double>(sorted.size() - 1);
        const size_t index = static_cast<size_t>(p / 100.0 * last + 0.5);
        return sorted[index];
      };
    char text[256];
    std::snprintf(text, sizeof text,
      "timing: %zu goals in %.3f s, %.1f goals/s; goal round trip ms: p50 %.2f, p90 %.2f, "
      "p99 %.2f, max %.2f", sorted.size(), seconds,
      seconds > 0 ? static_cast<double>(sorted.size()) / seconds : 0.0,
      percentile(50), percentile(90), percentile(99), percentile(100));
    say(kWho, text);
  }

  Settings settings_;
  quorvel_examples::ActionClientEndpoints dds_;
  std::vector<GoalRun> goals_;
  std::map<std::pair<ActionService, int64_t>, GoalRun *> pending_;
  Clock::time_point last_heard_;
  std::vector<double> round_trips_;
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
  options.push_back(darov_task::unsigned_option("cancel-after-stage",
    "cancel each goal once its feedback reports this run stage; 0 never cancels",
    settings.cancel_after_stage, 1000000));
  options.push_back(darov_task::unsigned_option("concurrent",
    "goals sent at once, each with its own goal id and feedback (1 to 1000)",
    settings.concurrent, 1000));
  options.push_back(darov_task::unsigned_option("rounds",
    "times the goals are sent, one round after the other", settings.rounds, 1000000));
  darov_task::Option timing = darov_task::text_option("report-timing",
    "yes: print goals per second and round-trip percentiles at the end (now no)", settings.uuid);
  timing.value_name = "yes|no";
  timing.set = [&settings](const std::string & text) {
      if (text != "yes" && text != "no") {
        return false;
      }
      settings.report_timing = text == "yes";
      return true;
    };
  options.push_back(timing);
  darov_task::parse_command_line(argc, argv,
    "Sends DarovTask goals over Fast DDS on this machine (C++ records) and prints "
    "their feedback and results.", options);
  if (settings.concurrent == 0 || settings.rounds == 0) {
    std::fprintf(stderr, "%s: --concurrent and --rounds need at least 1\n", argv[0]);
    std::exit(darov_task::kExitUsage);
  }
  return settings;
}

}  // namespace

int main(int argc, char ** argv)
{
  return darov_task::run_program<Client>(kWho, parse_settings(argc, argv));
}
