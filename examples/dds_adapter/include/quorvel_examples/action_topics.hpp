// The DDS topics of a ROS 2 action, named as ROS 2 names them: rq/ and rr/
// for the requests and replies of its three services, rt/ for its feedback
// and status topics.
#ifndef QUORVEL_EXAMPLES__ACTION_TOPICS_HPP_
#define QUORVEL_EXAMPLES__ACTION_TOPICS_HPP_

#include <array>
#include <cstddef>
#include <string>

namespace quorvel_examples
{

// The services of an action, in the order rcl_action creates them.
enum class ActionService : size_t
{
  kSendGoal = 0,
  kCancelGoal = 1,
  kGetResult = 2,
};
constexpr size_t kActionServiceCount = 3;
constexpr std::array<ActionService, kActionServiceCount> kActionServices = {
  ActionService::kSendGoal, ActionService::kCancelGoal, ActionService::kGetResult};

// "send_goal", "cancel_goal", "get_result".
inline const char * service_name(ActionService service)
{
  static const char * const names[kActionServiceCount] = {"send_goal", "cancel_goal", "get_result"};
  return names[static_cast<size_t>(service)];
}

struct ServiceTopics
{
  std::string request;
  std::string reply;
};

struct ActionTopics
{
  std::array<ServiceTopics, kActionServiceCount> services;
  std::string feedback;
  std::string status;

  const ServiceTopics & of(ActionService service) const
  {
    return services[static_cast<size_t>(service)];
  }
};

// `action` is the action's name without a leading slash, e.g. "darov_task".
inline ActionTopics action_topics(const std::string & action)
{
  const std::string base = action + "/_action/";
  ActionTopics topics;
  for (const ActionService service : kActionServices) {
    const std::string name = service_name(service);
    topics.services[static_cast<size_t>(service)] =
      ServiceTopics{"rq/" + base + name + "Request", "rr/" + base + name + "Reply"};
  }
  topics.feedback = "rt/" + base + "feedback";
  topics.status = "rt/" + base + "status";
  return topics;
}

// Whether `action` can name an action: one or more tokens of letters,
// digits and underscores, not starting with a digit, joined by single
// slashes.
inline bool is_valid_action_name(const std::string & action)
{
  bool token_start = true;
  for (const char c : action) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    const bool digit = c >= '0' && c <= '9';
    if (c == '/') {
      if (token_start) {
        return false;
      }
      token_start = true;
    } else if (letter || (digit && !token_start)) {
      token_start = false;
    } else {
      return false;
    }
  }
  return !token_start;
}

}  // namespace quorvel_examples

#endif  // QUORVEL_EXAMPLES__ACTION_TOPICS_HPP_
