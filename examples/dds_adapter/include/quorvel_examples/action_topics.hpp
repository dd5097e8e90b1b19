// The DDS topics of a ROS 2 action, named as ROS 2 names them: rq/ and rr/
// for the requests and replies of its services, rt/ for its topics.
#ifndef QUORVEL_EXAMPLES__ACTION_TOPICS_HPP_
#define QUORVEL_EXAMPLES__ACTION_TOPICS_HPP_

#include <string>

namespace quorvel_examples
{

struct ActionTopics
{
  std::string send_goal_request;
  std::string send_goal_reply;
  std::string get_result_request;
  std::string get_result_reply;
  std::string feedback;
};

// `action` is the action's name without a leading slash, e.g. "darov_task".
inline ActionTopics action_topics(const std::string & action)
{
  const std::string base = action + "/_action/";
  return ActionTopics{
    "rq/" + base + "send_goalRequest",
    "rr/" + base + "send_goalReply",
    "rq/" + base + "get_resultRequest",
    "rr/" + base + "get_resultReply",
    "rt/" + base + "feedback"};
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
