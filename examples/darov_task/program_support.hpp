// What the DarovTask server and client share besides DDS: their command
// lines, the transcript lines they print, goal identifiers as text and the
// goal status codes of action_msgs.
#ifndef DAROV_TASK__PROGRAM_SUPPORT_HPP_
#define DAROV_TASK__PROGRAM_SUPPORT_HPP_

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "quorvel_examples/local_dds.hpp"

namespace darov_task
{

// Exit statuses shared by both programs.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;         // a time-out, a missing peer, a DDS error
constexpr int kExitGoalRefused = 2;     // client: the server refused the goal
constexpr int kExitUsage = 64;          // a bad command line

// Goal status codes of action_msgs/GoalStatus.
enum GoalStatus : int8_t
{
  kStatusUnknown = 0,
  kStatusAccepted = 1,
  kStatusExecuting = 2,
  kStatusCanceling = 3,
  kStatusSucceeded = 4,
  kStatusCanceled = 5,
  kStatusAborted = 6,
};
// "SUCCEEDED" etc.; "invalid" for a code outside the list.
const char * goal_status_name(int8_t status);

// A command-line option --<name> <value> (or --<name>=<value>); `set`
// stores the value and returns false when it is not acceptable.
struct Option
{
  std::string name;
  std::string value_name;
  std::string help;
  std::function<bool(const std::string &)> set;
};

Option unsigned_option(
  const std::string & name, const std::string & help, uint32_t & target, uint32_t max);
Option signed_option(const std::string & name, const std::string & help, int32_t & target);
Option text_option(const std::string & name, const std::string & help, std::string & target);

// Options that both programs take: the domain id and the action name.
struct Endpoint
{
  uint32_t domain_id = 0;
  std::string action = "darov_task";
  quorvel_examples::NetworkSettings network;
};
std::vector<Option> endpoint_options(Endpoint & endpoint);
// --network, --interface and --peer, which endpoint_options includes.
std::vector<Option> network_options(quorvel_examples::NetworkSettings & network);

// Applies argv to the options. --help prints the usage and exits 0; an
// unknown option, a missing or bad value prints why and the usage to the
// standard error stream and exits with kExitUsage.
void parse_command_line(
  int argc, char ** argv, const std::string & summary, const std::vector<Option> & options);

// Builds Program from the settings and runs it; an exception on the way is
// reported as "<who>: error: <what>" and ends in kExitFailure.
template<class Program, class Settings>
int run_program(const char * who, const Settings & settings);

// Prints "<who>: <text>" as one line and flushes it at once, so that the
// transcripts of two processes on one terminal interleave by line.
void say(const char * who, const std::string & text);
// The same on the standard error stream, as "<who>: error: <text>".
void complain(const char * who, const std::string & text);

// `text` with control characters and backslashes written as \xNN and
// \\, so that a text from the network cannot steer the terminal.
std::string printable(const std::string & text);

// The 16 octets of a goal id as 8-4-4-4-12 hexadecimal digits.
std::string goal_id_text(const uint8_t * octets);
// Random octets from the system's entropy source.
void fill_random(uint8_t * octets, size_t count);
// A random version-4 UUID as text.
std::string random_uuid_text();

// "[a, b, c]" of at most `shown` values, with the number of values left out.
std::string float_list_text(const float * values, size_t count, size_t shown = 16);

// `seconds` from now; 0 means no deadline.
quorvel_examples::Clock::time_point deadline_after(uint32_t seconds);

template<class Program, class Settings>
int run_program(const char * who, const Settings & settings)
{
  try {
    Program program(settings);
    return program.run();
  } catch (const std::exception & error) {
    complain(who, error.what());
    return kExitFailure;
  }
}

}  // namespace darov_task

#endif  // DAROV_TASK__PROGRAM_SUPPORT_HPP_
