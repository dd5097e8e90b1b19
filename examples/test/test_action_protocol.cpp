// The DarovTask server's side of the action protocol, driven request by
// request: the test is a client made of the adapter's ActionClientEndpoints
// on the C++ binding and talks to a darov_task_server process over
// 127.0.0.1. Each case waits for messages with a generous bound only to
// fail instead of hanging; no case depends on how fast anything is.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "action_msgs/srv/cancel_goal.hpp"
#include "quorvel/action/darov_task.hpp"
#include "cpp_action_types.hpp"
#include "quorvel_examples/action_endpoints.hpp"

namespace
{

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
using GoalId = unique_identifier_msgs::msg::UUID;
using Time = builtin_interfaces::msg::Time;

constexpr auto kBound = std::chrono::seconds(20);  // only against a hang
constexpr int8_t kUnknown = 0, kExecuting = 2, kCanceling = 3, kSucceeded = 4, kCanceled = 5;
constexpr int8_t kErrorNone = 0, kErrorUnknownGoal = 2, kErrorTerminated = 3;


GoalId goal_id(uint8_t tag)
{
  GoalId id;
  id.uuid.fill(tag);
  return id;
}

// The server program, started with `arguments` on the test's domain and
// an action of its own; stopped (SIGTERM) at the end of the case.
class ServerProcess
{
public:
  ServerProcess(uint32_t domain_id, const std::string & action, std::vector<std::string> arguments)
  {
    arguments.insert(arguments.begin(), {QUORVEL_DAROV_TASK_SERVER, "--domain-id",
        std::to_string(domain_id), "--action", action, "--goals", "0", "--timeout", "60"});
    pid_ = fork();
    if (pid_ == 0) {
      std::vector<char *> argv;
      for (std::string & argument : arguments) {
        argv.push_back(argument.data());
      }
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
  }
  ~ServerProcess()
  {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }

private:
  pid_t pid_ = -1;
};

class ActionProtocol : public ::testing::Test
{
protected:
  // Starts the server with `arguments` and a client that waits for it.
  void start(std::vector<std::string> arguments)
  {
    const char * domain = std::getenv("QUORVEL_TEST_DOMAIN_ID");
    const uint32_t domain_id = domain != nullptr ? static_cast<uint32_t>(std::atoi(domain)) : 0;
    const std::string action =
      "protocol_" + std::to_string(getpid()) + "_" + std::to_string(++runs_);
    kept_replies_ = {};
    feedback_.clear();
    last_status_ = StatusMessage();
    server_ = std::make_unique<ServerProcess>(domain_id, action, std::move(arguments));
    client_ = std::make_unique<quorvel_examples::ActionClientEndpoints>(
      quorvel_examples::create_local_participant(domain_id, "protocol_test"), action,
      darov_task::cpp_action_types());
    ASSERT_TRUE(client_->wait_for_server(Clock::now() + kBound));
  }

  template<class Request>
  int64_t send(ActionService service, Request request)
  {
    return client_->send_request(service, &request);
  }

  int64_t send_goal(const GoalId & id)
  {
    SendGoalRequest request;
    request.goal_id = id;
    request.goal.arm2world_transform.assign(16, 1.0f);
    return send(ActionService::kSendGoal, request);
  }

  int64_t ask_result(const GoalId & id)
  {
    GetResultRequest request;
    request.goal_id = id;
    return send(ActionService::kGetResult, request);
  }

  int64_t cancel(const GoalId & id, const Time & stamp = Time())
  {
    CancelRequest request;
    request.goal_info.goal_id = id;
    request.goal_info.stamp = stamp;
    return send(ActionService::kCancelGoal, request);
  }

  // The reply of `service` to the request `key`; fails the case when it
  // does not come. Replies to other requests are kept for later.
  template<class Reply>
  Reply reply_to(ActionService service, int64_t key)
  {
    const auto deadline = Clock::now() + kBound;
    auto & kept = kept_<Reply>();
    while (kept.count(key) == 0) {
      collect();
      Reply reply;
      int64_t answered = 0;
      while (client_->take_reply(service, &reply, answered)) {
        kept[answered] = reply;
      }
      if (kept.count(key) == 0 && !quorvel_examples::wait_for_data(client_->readers(), deadline)) {
        ADD_FAILURE() << "no reply to request " << key << " of " << service_name(service);
        return Reply();
      }
    }
    Reply reply = kept[key];
    kept.erase(key);
    return reply;
  }

  SendGoalResponse goal_answer(const GoalId & id)
  {
    return reply_to<SendGoalResponse>(ActionService::kSendGoal, send_goal(id));
  }

  GetResultResponse result_of(const GoalId & id)
  {
    return reply_to<GetResultResponse>(ActionService::kGetResult, ask_result(id));
  }

  CancelResponse cancel_answer(const GoalId & id, const Time & stamp = Time())
  {
    return reply_to<CancelResponse>(ActionService::kCancelGoal, cancel(id, stamp));
  }

  // Whether a reply to `key` has come by now (without waiting).
  template<class Reply>
  bool replied(ActionService service, int64_t key)
  {
    Reply reply;
    int64_t answered = 0;
    while (client_->take_reply(service, &reply, answered)) {
      kept_<Reply>()[answered] = reply;
    }
    return kept_<Reply>().count(key) > 0;
  }

  // Feedback and status that have arrived, kept for the case's checks.
  void collect()
  {
    FeedbackMessage feedback;
    while (client_->take_feedback(&feedback)) {
      feedback_.push_back(feedback);
    }
    StatusMessage status;
    while (client_->take_status(&status)) {
      last_status_ = status;
    }
  }

  // Waits until the last status the server published satisfies `wanted`.
  template<class Wanted>
  void await_status(Wanted wanted)
  {
    const auto deadline = Clock::now() + kBound;
    for (collect(); !wanted(last_status_); collect()) {
      if (!quorvel_examples::wait_for_data(client_->readers(), deadline)) {
        ADD_FAILURE() << "the status never became as expected";
        return;
      }
    }
  }

  // Replies taken while waiting for another, by the request they answer.
  template<class Reply>
  std::map<int64_t, Reply> & kept_()
  {
    return std::get<std::map<int64_t, Reply>>(kept_replies_);
  }
  std::tuple<std::map<int64_t, SendGoalResponse>, std::map<int64_t, CancelResponse>,
    std::map<int64_t, GetResultResponse>> kept_replies_;

  static int8_t status_of(const StatusMessage & message, const GoalId & id)
  {
    for (const auto & entry : message.status_list) {
      if (entry.goal_info.goal_id == id) {
        return entry.status;
      }
    }
    return -1;  // not listed
  }

  std::unique_ptr<ServerProcess> server_;
  std::unique_ptr<quorvel_examples::ActionClientEndpoints> client_;
  std::vector<FeedbackMessage> feedback_;
  StatusMessage last_status_;
  static inline int runs_ = 0;
};

TEST_F(ActionProtocol, ResultOfAnUnknownGoalIsAnsweredAtOnceWhileAnotherGoalRuns)
{
  start({"--feedback-steps", "1000", "--step-ms", "50"});
  const GoalId running = goal_id(1);
  ASSERT_TRUE(goal_answer(running).accepted);
  const int64_t held = ask_result(running);
  const auto unknown = result_of(goal_id(2));
  EXPECT_EQ(unknown.status, kUnknown);
  // The running goal's own result request is still held.
  EXPECT_FALSE(replied<GetResultResponse>(ActionService::kGetResult, held));
}

TEST_F(ActionProtocol, AGoalIdSentTwiceIsAnsweredAlikeAndRunOnce)
{
  start({"--feedback-steps", "3", "--step-ms", "100"});
  const GoalId id = goal_id(3);
  const auto first = goal_answer(id);
  const auto again = goal_answer(id);
  EXPECT_TRUE(first.accepted);
  EXPECT_EQ(again.accepted, first.accepted);
  EXPECT_EQ(again.stamp.sec, first.stamp.sec);
  EXPECT_EQ(again.stamp.nanosec, first.stamp.nanosec);
  const auto result = result_of(id);
  EXPECT_EQ(result.status, kSucceeded);
  collect();
  std::vector<int32_t> stages;
  for (const auto & message : feedback_) {
    if (message.goal_id == id) {
      stages.push_back(message.feedback.run_stage);
    }
  }
  EXPECT_EQ(stages, (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(ActionProtocol, CancelSelectsGoalsByIdStampOrAll)
{
  struct Case
  {
    const char * name;
    bool by_id;        // name goal A
    bool by_stamp;     // give goal A's acceptance stamp
    std::vector<bool> canceled;  // goals A, B
  };
  const Case cases[] = {
    {"by goal id", true, false, {true, false}},
    {"by stamp: goals accepted up to A's", false, true, {true, false}},
    {"all: neither id nor stamp", false, false, {true, true}},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.name);
    start({"--feedback-steps", "1000", "--step-ms", "50"});
    const GoalId a = goal_id(10), b = goal_id(11);
    const auto accepted_a = goal_answer(a);
    // B is sent once A is accepted, so B's stamp is later than A's.
    ASSERT_TRUE(goal_answer(b).accepted);
    const auto response =
      cancel_answer(c.by_id ? a : GoalId(), c.by_stamp ? accepted_a.stamp : Time());
    EXPECT_EQ(response.return_code, kErrorNone);
    size_t expected = 0;
    for (bool canceled : c.canceled) {
      expected += canceled ? 1 : 0;
    }
    EXPECT_EQ(response.goals_canceling.size(), expected);
    const GoalId goals[] = {a, b};
    for (size_t i = 0; i < 2; ++i) {
      if (c.canceled[i]) {
        EXPECT_EQ(result_of(goals[i]).status, kCanceled) << "goal " << i;
      }
    }
    collect();
    for (size_t i = 0; i < 2; ++i) {
      if (!c.canceled[i]) {
        EXPECT_EQ(status_of(last_status_, goals[i]), kExecuting) << "goal " << i;
      }
    }
    client_.reset();
    server_.reset();
  }
}

TEST_F(ActionProtocol, CancelRefusalsSayWhy)
{
  start({"--feedback-steps", "1", "--step-ms", "0"});
  const GoalId done = goal_id(20);
  ASSERT_TRUE(goal_answer(done).accepted);
  ASSERT_EQ(result_of(done).status,
    kSucceeded);
  struct Case
  {
    const char * name;
    GoalId id;
    int8_t return_code;
  };
  const Case cases[] = {
    {"a goal the server never had", goal_id(21), kErrorUnknownGoal},
    {"a goal that has ended", done, kErrorTerminated},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.name);
    const auto response = cancel_answer(c.id);
    EXPECT_EQ(response.return_code, c.return_code);
    EXPECT_TRUE(response.goals_canceling.empty());
  }
}

TEST_F(ActionProtocol, StatusFollowsEveryChangeAndResultsAreForgottenAfterTheirTime)
{
  start({"--feedback-steps", "1000", "--step-ms", "50", "--result-timeout", "1"});
  const GoalId id = goal_id(30);
  ASSERT_TRUE(goal_answer(id).accepted);
  await_status([&](const StatusMessage & s) {return status_of(s, id) == kExecuting;});
  cancel_answer(id);
  await_status([&](const StatusMessage & s) {
      const int8_t status = status_of(s, id);
      return status == kCanceling || status == kCanceled;
    });
  EXPECT_EQ(result_of(id).status, kCanceled);
  // Kept for a second after the goal ended, then gone from the list and
  // unknown to a result request.
  await_status([&](const StatusMessage & s) {return status_of(s, id) == -1;});
  EXPECT_EQ(result_of(id).status, kUnknown);
}

}  // namespace
