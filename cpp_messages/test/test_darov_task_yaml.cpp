// The YAML text of the C++ messages (and of action_msgs'): read back by a YAML reader (PyYAML,
// through read_back_yaml.py), it gives the record's values, in both styles,
// for a table of records with hard texts, floats and sequences; and every
// way of asking for it (to_yaml, the stream operator, an indentation, the
// deprecated forms, a stream with odd format flags) gives the same text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iomanip>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "action_msgs/msg/goal_info.hpp"
#include "action_msgs/msg/goal_status.hpp"
#include "action_msgs/msg/goal_status_array.hpp"
#include "action_msgs/srv/cancel_goal.hpp"
#include "builtin_interfaces/msg/time.hpp"
#include "quorvel/action/darov_task.hpp"
#include "qv_test/record_builders.hpp"
#include "qv_test/types.hpp"
#include "qv_test/wire_types.hpp"
#include "qv_test/values.hpp"
#include "unique_identifier_msgs/msg/uuid.hpp"

namespace
{

using namespace quorvel::action;  // NOLINT: the record names
using unique_identifier_msgs::msg::UUID;
using builtin_interfaces::msg::Time;

// ---------------------------------------------------------------------------
// The expected values as JSON, walked from the record by its member list
// (not by the YAML code under test); see read_back_yaml.py for the form.

void append_hex(std::string & json, const void * data, size_t size)
{
  static const char hex[] = "0123456789abcdef";
  const auto * bytes = static_cast<const unsigned char *>(data);
  for (size_t i = 0; i < size; ++i) {
    json += hex[bytes[i] >> 4];
    json += hex[bytes[i] & 0xf];
  }
}

// A JSON string of `text`, whose bytes are UTF-8.
void append_json_string(std::string & json, const std::string & text)
{
  json += '"';
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (byte < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof(escape), "\\u%04x", byte);
      json += escape;
    } else {
      json += c;
    }
  }
  json += '"';
}

struct ExpectedJson
{
  std::string & json;

  void operator()(const std::string & text) const
  {
    json += "{\"$text\": \"";
    append_hex(json, text.data(), text.size());
    json += "\"}";
  }
  void operator()(float value) const
  {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    const unsigned char big_endian[] = {
      static_cast<unsigned char>(bits >> 24), static_cast<unsigned char>(bits >> 16),
      static_cast<unsigned char>(bits >> 8), static_cast<unsigned char>(bits)};
    json += "{\"$float32\": \"";
    append_hex(json, big_endian, sizeof(big_endian));
    json += "\"}";
  }
  void operator()(bool flag) const {json += flag ? "true" : "false";}
  template<class Integer>
  std::enable_if_t<std::is_integral_v<Integer>> operator()(Integer number) const
  {
    json += std::to_string(+number);
  }
  template<class Sequence>
  auto operator()(const Sequence & items) const -> decltype(items.begin(), void())
  {
    json += '[';
    const char * separator = "";
    for (const auto & item : items) {
      json += separator;
      (*this)(item);
      separator = ", ";
    }
    json += ']';
  }
  template<class Record>
  std::enable_if_t<qv_test::is_record<Record>> operator()(const Record & record) const
  {
    json += '{';
    const char * separator = "";
    qv_test::for_each_named_member(
      [this, &separator](const char * name, const auto & member) {
        json += separator;
        append_json_string(json, name);
        json += ": ";
        (*this)(member);
        separator = ", ";
      }, record);
    json += '}';
  }
};

template<class Record>
std::string expected_json(const Record & record)
{
  std::string json;
  ExpectedJson{json}(record);
  return json;
}

// ---------------------------------------------------------------------------
// The table: records of every type, each with the ways of writing it.

enum class Writing
{
  kFlow,            // to_yaml(msg, true)
  kBlock,           // to_yaml(msg)
  kFlowStream,      // to_flow_style_yaml(msg, out)
  kBlockStream,     // to_block_style_yaml(msg, out)
  kOperator,        // out << msg
  kIndented,        // to_block_style_yaml(msg, out, 3)
  kDeprecatedText,  // rosidl_generator_traits::to_yaml(msg)
  kDeprecatedStream,  // rosidl_generator_traits::to_yaml(msg, out, 3)
  kOddFlags,        // out << msg, out in hex with showpos, uppercase, width and fill
};

struct Row
{
  std::string name;
  std::string expected;  // JSON
  std::function<std::string(Writing)> write;
  // Whether the text ignores the stream's format flags: this package's
  // types do; the other packages' write numbers as the stream says, as
  // those packages do in ROS 2.
  bool ignores_format_flags;
};

#if defined(__GNUC__)
# pragma GCC diagnostic push
# pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#endif
template<class Message>
std::string write(const Message & msg, Writing writing)
{
  std::ostringstream out;
  switch (writing) {
    case Writing::kFlow: return to_yaml(msg, true);
    case Writing::kBlock: return to_yaml(msg);
    case Writing::kFlowStream: to_flow_style_yaml(msg, out); break;
    case Writing::kBlockStream: to_block_style_yaml(msg, out); break;
    case Writing::kOperator: out << msg; break;
    case Writing::kIndented: to_block_style_yaml(msg, out, 3); break;
    case Writing::kDeprecatedText: return rosidl_generator_traits::to_yaml(msg);
    case Writing::kDeprecatedStream: rosidl_generator_traits::to_yaml(msg, out, 3); break;
    case Writing::kOddFlags:
      out << std::hex << std::showpos << std::uppercase << std::setfill('*') << std::setw(40)
          << msg;
      break;
  }
  return out.str();
}
#if defined(__GNUC__)
# pragma GCC diagnostic pop
#endif

template<class Message>
Row row(std::string name, const Message & msg)
{
  const bool own_type =
    std::string(rosidl_generator_traits::name<Message>()).rfind("quorvel/", 0) == 0;
  return {std::move(name), expected_json(msg),
    [msg](Writing writing) {return write(msg, writing);}, own_type};
}

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Texts a YAML writer gets wrong when it only quotes: indicators, escapes,
// line breaks, control characters, characters a reader folds or refuses,
// UTF-8, and bytes that are not UTF-8.
const std::string kHardTexts[] = {
  "key: value, - item # not a comment",
  "\"quoted\" and 'single' \\ backslash \\n not a newline",
  "line one\nline two\r\nline three\n",
  "\ttab\tinside\t",
  std::string("nul\0byte", 8),
  "\x01\x07\x08\x0b\x0c\x1b\x1f\x7f controls",
  "  leading and trailing spaces  ",
  "&anchor *alias !tag %directive @at `back` {[ ]} |> ?",
  "true", "null", "~", "123", "0x1f", ".nan", "-.inf", "1.0e+20", "---", "...",
  "caf\xc3\xa9 \xe4\xb8\xad\xe6\x96\x87 \xf0\x9f\x9a\xbd",
  "\xc2\x85 next line, \xe2\x80\xa8 line and \xe2\x80\xa9 paragraph separators",
  "\xef\xbb\xbf byte order mark, \xef\xbf\xbe non-character, \xc2\x9f C1 control",
  "\xff stray, \xe2\x82 cut, \xc0\xaf overlong, \xed\xa0\x80 surrogate, \xf4\x90\x80\x80 too high",
  "\xe2\x82",
};

std::vector<float> hard_floats()
{
  return {0.0f, -0.0f, 0.1f, 1.0f / 3.0f, -2.5f, 3.0f, 123456.0f, 16777216.0f, 1e20f, 1e-7f,
    std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
    std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(),
    kNan, kInf, -kInf};
}

UUID uuid_counting_from(uint8_t first)
{
  UUID id;
  for (size_t i = 0; i < id.uuid.size(); ++i) {
    id.uuid[i] = static_cast<uint8_t>(first + 17 * i);
  }
  return id;
}

Time time(int32_t sec, uint32_t nanosec)
{
  Time stamp;
  stamp.sec = sec;
  stamp.nanosec = nanosec;
  return stamp;
}

std::vector<Row> rows()
{
  std::vector<Row> table;
  for (size_t i = 0; i < std::size(kHardTexts); ++i) {
    const std::string & text = kHardTexts[i];
    table.push_back(row("goal with hard text " + std::to_string(i),
      qv_test::goal(text, text + text, {1.5f})));
    table.push_back(row("result with hard text " + std::to_string(i),
      qv_test::result(-7, text)));
  }
  table.push_back(row("goal, all empty", qv_test::goal("", "", {})));
  table.push_back(row("goal with hard floats", qv_test::goal("f", "", hard_floats())));
  std::vector<float> many;
  for (int i = 0; i < 1000; ++i) {
    many.push_back(static_cast<float>(i) * 0.37f - 100.0f);
  }
  table.push_back(row("goal with a long sequence and a long text",
    qv_test::goal(std::string(10000, 'a') + "\n" + std::string(5000, '"'), "x", many)));
  table.push_back(row("result, extremes",
    qv_test::result(std::numeric_limits<int32_t>::min(), "")));
  table.push_back(row("result, maximum",
    qv_test::result(std::numeric_limits<int32_t>::max(), "ok")));
  DarovTask_Feedback feedback;
  feedback.run_stage = -42;
  table.push_back(row("feedback", feedback));

  DarovTask_SendGoal_Request send_goal;
  send_goal.goal_id = uuid_counting_from(3);
  send_goal.goal = qv_test::goal("id: \"7\"", "\xe2\x80\xa8", {kNan, -0.0f});
  table.push_back(row("send goal request", send_goal));
  table.push_back(row("send goal request, empty goal", DarovTask_SendGoal_Request()));
  DarovTask_SendGoal_Response accepted;
  accepted.accepted = true;
  accepted.stamp = time(std::numeric_limits<int32_t>::min(), std::numeric_limits<uint32_t>::max());
  table.push_back(row("send goal response, accepted", accepted));
  table.push_back(row("send goal response, refused", DarovTask_SendGoal_Response()));
  DarovTask_GetResult_Request get_result;
  get_result.goal_id.uuid.fill(0xff);
  table.push_back(row("get result request", get_result));
  for (int8_t status :
    {std::numeric_limits<int8_t>::min(), int8_t{4}, std::numeric_limits<int8_t>::max()})
  {
    DarovTask_GetResult_Response response;
    response.status = status;
    response.result = qv_test::result(status, "done:\n\tyes");
    table.push_back(row("get result response " + std::to_string(status), response));
  }
  DarovTask_FeedbackMessage feedback_message;
  feedback_message.goal_id = uuid_counting_from(250);
  feedback_message.feedback = feedback;
  table.push_back(row("feedback message", feedback_message));

  table.push_back(row("uuid", uuid_counting_from(0)));
  table.push_back(row("time", time(-1, 999999999u)));

  // action_msgs: nested records two levels down, sequences of records with
  // several items and with none.
  std::vector<action_msgs::msg::GoalInfo> infos;
  for (uint8_t i = 0; i < 3; ++i) {
    action_msgs::msg::GoalInfo info;
    info.goal_id = uuid_counting_from(static_cast<uint8_t>(40 * i));
    info.stamp = time(1700000000 + i, 250000000u * i);
    infos.push_back(info);
  }
  table.push_back(row("goal info", infos[1]));
  action_msgs::msg::GoalStatusArray statuses;
  for (int8_t code : {action_msgs::msg::GoalStatus::STATUS_EXECUTING,
      action_msgs::msg::GoalStatus::STATUS_SUCCEEDED, action_msgs::msg::GoalStatus::STATUS_ABORTED})
  {
    action_msgs::msg::GoalStatus status;
    status.goal_info = infos[statuses.status_list.size()];
    status.status = code;
    statuses.status_list.push_back(status);
  }
  table.push_back(row("goal status", statuses.status_list[2]));
  table.push_back(row("goal status array", statuses));
  table.push_back(row("goal status array, empty", action_msgs::msg::GoalStatusArray()));
  action_msgs::srv::CancelGoal_Request cancel;
  cancel.goal_info = infos[2];
  table.push_back(row("cancel goal request", cancel));
  action_msgs::srv::CancelGoal_Response canceling;
  canceling.return_code = action_msgs::srv::CancelGoal_Response::ERROR_NONE;
  canceling.goals_canceling = infos;
  table.push_back(row("cancel goal response", canceling));
  action_msgs::srv::CancelGoal_Response refused;
  refused.return_code = action_msgs::srv::CancelGoal_Response::ERROR_REJECTED;
  table.push_back(row("cancel goal response, none canceling", refused));

  // Random records of every type: texts of arbitrary bytes (mostly not
  // UTF-8), floats of arbitrary bits.
  std::mt19937 rng(20261213);
  for (size_t index = 0; index < qv_test::kTypeCount; ++index) {
    qv_test::with_type(index, [&](auto tag) {
      using Record = typename decltype(tag)::type;
      for (int i = 0; i < 8; ++i) {
        table.push_back(row(std::string("random ") + qv_test::kTypeNames[index] + " " +
          std::to_string(i), qv_test::random_message<Record>(rng)));
      }
    });
  }
  return table;
}

// ---------------------------------------------------------------------------
// Read back by PyYAML.

// Runs read_back_yaml.py on the table written as `writing`; returns what it
// printed, the differences, and sets `status` to its exit status.
std::string read_back(Writing writing, int & status)
{
  std::string cases = "[";
  const char * separator = "";
  for (const Row & row : rows()) {
    cases += separator;
    cases += "{\"name\": ";
    append_json_string(cases, row.name);
    const std::string yaml = row.write(writing);
    cases += ", \"yaml\": \"";
    append_hex(cases, yaml.data(), yaml.size());
    cases += "\", \"expected\": " + row.expected + "}";
    separator = ",\n";
  }
  cases += "]\n";
  const std::string path = ::testing::TempDir() + "darov_task_yaml_" +
    ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json";
  std::ofstream(path, std::ios::binary) << cases;

  const std::string command = std::string("'") + QV_TEST_PYTHON3 + "' '" + QV_TEST_READ_BACK_YAML +
    "' '" + path + "' 2>&1";
  FILE * pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    status = -1;
    return "could not run " + command;
  }
  std::string printed;
  char buffer[4096];
  size_t count;
  while ((count = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0) {
    printed.append(buffer, count);
  }
  status = pclose(pipe);
  std::remove(path.c_str());
  return printed;
}

TEST(DarovTaskYaml, FlowStyleReadsBackAsTheValues)
{
  int status = 0;
  const std::string differences = read_back(Writing::kFlow, status);
  EXPECT_EQ(status, 0) << differences;
  EXPECT_EQ(differences, "");
}

TEST(DarovTaskYaml, BlockStyleReadsBackAsTheValues)
{
  int status = 0;
  const std::string differences = read_back(Writing::kBlock, status);
  EXPECT_EQ(status, 0) << differences;
  EXPECT_EQ(differences, "");
}

// ---------------------------------------------------------------------------
// Every way of asking gives the same text.

// `text` with `indent` before each of its lines.
std::string indented(const std::string & text, const std::string & indent)
{
  std::string result;
  size_t begin = 0;
  while (begin < text.size()) {
    size_t end = text.find('\n', begin);
    end = end == std::string::npos ? text.size() : end + 1;
    result += indent + text.substr(begin, end - begin);
    begin = end;
  }
  return result;
}

TEST(DarovTaskYaml, EveryWayOfWritingAgrees)
{
  for (const Row & row : rows()) {
    SCOPED_TRACE(row.name);
    const std::string flow = row.write(Writing::kFlow);
    const std::string block = row.write(Writing::kBlock);
    EXPECT_EQ(flow.find('\n'), std::string::npos);
    EXPECT_EQ(block.back(), '\n');
    EXPECT_EQ(row.write(Writing::kFlowStream), flow);
    EXPECT_EQ(row.write(Writing::kBlockStream), block);
    EXPECT_EQ(row.write(Writing::kOperator), block);
    EXPECT_EQ(row.write(Writing::kDeprecatedText), block);
    EXPECT_EQ(row.write(Writing::kIndented), indented(block, "   "));
    EXPECT_EQ(row.write(Writing::kDeprecatedStream), indented(block, "   "));
    if (row.ignores_format_flags) {
      EXPECT_EQ(row.write(Writing::kOddFlags), block);
    }
  }
}

// Writing a message leaves the stream's format as the caller set it.
TEST(DarovTaskYaml, StreamFormatSurvives)
{
  std::ostringstream out;
  out << std::hex << std::showpos;
  out << qv_test::result(31, "x") << 31;
  EXPECT_EQ(out.str(), "status: 31\nerrmsg: \"x\"\n1f");
}

// The shape of the text, for the record a user sees most: nested records
// as nested mappings, sequences as [] in flow and - items in block style.
TEST(DarovTaskYaml, NestedShape)
{
  DarovTask_SendGoal_Request request;
  request.goal_id.uuid[0] = 1;
  request.goal = qv_test::goal("a", "", {1.0f, 0.5f});
  EXPECT_EQ(to_yaml(request, true),
    "{goal_id: {uuid: [1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]}, "
    "goal: {uuid: \"a\", toilet_status: \"\", arm2world_transform: [1.0, 0.5]}}");
  std::string expected_block = "goal_id:\n  uuid:\n  - 1\n";
  for (int i = 1; i < 16; ++i) {
    expected_block += "  - 0\n";
  }
  expected_block += "goal:\n  uuid: \"a\"\n  toilet_status: \"\"\n  arm2world_transform:\n"
    "  - 1.0\n  - 0.5\n";
  EXPECT_EQ(to_yaml(request), expected_block);
  EXPECT_EQ(to_yaml(qv_test::goal("", "", {})),
    "uuid: \"\"\ntoilet_status: \"\"\narm2world_transform: []\n");

  // A sequence of records: each item a `-` line, its record further in.
  action_msgs::msg::GoalStatusArray statuses;
  EXPECT_EQ(to_yaml(statuses, true), "{status_list: []}");
  EXPECT_EQ(to_yaml(statuses), "status_list: []\n");
  statuses.status_list.resize(2);
  statuses.status_list[1].status = 4;
  const std::string block = to_yaml(statuses);
  EXPECT_EQ(block.rfind(
      "status_list:\n-\n  goal_info:\n    goal_id:\n      uuid:\n      - 0\n", 0), 0u) << block;
  EXPECT_NE(block.find("      nanosec: 0\n  status: 0\n-\n  goal_info:\n"), std::string::npos)
    << block;
  EXPECT_EQ(block.substr(block.size() - 12), "  status: 4\n");
}

}  // namespace
