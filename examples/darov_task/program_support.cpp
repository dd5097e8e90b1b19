/*
 * Implements the command-line handling and transcript text helpers that the DarovTask programs
 * share. Each option builder returns an Option whose `set` lambda keeps a reference to the
 * caller's settings field, so those settings must outlive the option vector. parse_command_line
 * writes parsed values straight into those fields. It splits each argument into a name and value,
 * hands the value to the matching options, and exits with the usage text on any failure. The
 * remaining functions format goal ids, UUIDs, float lists and network text for printing, and turn
 * a seconds count into a deadline.
 */
#include "program_support.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <limits>
#include <random>
#include <sstream>
#include <utility>

#include "quorvel_examples/action_topics.hpp"

namespace darov_task
{

const char * goal_status_name(int8_t status)
{
  static const char * const names[] = {
    "UNKNOWN", "ACCEPTED", "EXECUTING", "CANCELING", "SUCCEEDED", "CANCELED", "ABORTED"};
  // kStatusAborted is the last index of `names`, so this bound keeps the lookup inside the seven
  // entries.
  if (status < 0 || status > kStatusAborted) {
    return "invalid";
  }
  return names[status];
}

namespace
{

// The whole of `text` as a base-10 integer within [min, max].
bool parse_integer(const std::string & text, long long min, long long max, long long & value)
{
  if (text.empty()) {
    return false;
  }
  // strtoll reports overflow only through errno, so errno is cleared first. The `*end` test
  // rejects trailing text such as "12x", and the range test rejects values like -1 when min is 0.
  errno = 0;
  char * end = nullptr;
  const long long parsed = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || parsed < min || parsed > max) {
    return false;
  }
  value = parsed;
  return true;
}

void print_usage(std::ostream & out, const char * program, const std::string & summary,
  const std::vector<Option> & options)
{
  out << "usage: " << program << " [options]\n" << summary << "\n\noptions:\n";
  for (const Option & option : options) {
    out << "  --" << option.name << " " << option.value_name << "\n      " << option.help << "\n";
  }
  out << "  --help\n      print this text\n";
}

}  // namespace

Option unsigned_option(
  const std::string & name, const std::string & help, uint32_t & target, uint32_t max)
{
  // The help text shows the range and the value the target holds when the option is built; with
  // max 10 and target 3 it ends "(0 to 10, now 3)".
  return Option{name, "N", help + " (0 to " + std::to_string(max) + ", now " +
           std::to_string(target) + ")",
    [&target, max](const std::string & text) {
      long long value = 0;
      if (!parse_integer(text, 0, max, value)) {
        return false;
      }
      // parse_integer has already limited the value to 0..max, so the cast to uint32_t cannot
      // wrap.
      target = static_cast<uint32_t>(value);
      return true;
    }};
}

Option signed_option(const std::string & name, const std::string & help, int32_t & target)
{
  return Option{name, "N", help + " (now " + std::to_string(target) + ")",
    [&target](const std::string & text) {
      long long value = 0;
      if (!parse_integer(text, std::numeric_limits<int32_t>::min(),
        std::numeric_limits<int32_t>::max(), value))
      {
        return false;
      }
      target = static_cast<int32_t>(value);
      return true;
    }};
}

Option text_option(const std::string & name, const std::string & help, std::string & target)
{
  return Option{name, "TEXT", help,
    [&target](const std::string & text) {
      target = text;
      return true;
    }};
}

std::vector<Option> endpoint_options(Endpoint & endpoint)
{
  Option action = text_option("action",
      "the action's name; its topics are rq|rr|rt/<name>/_action/... (now " +
      endpoint.action + ")", endpoint.action);
  // The help and value name come from text_option. `set` is then replaced so the name is checked
  // with is_valid_action_name before it is stored, and a rejected name leaves endpoint.action
  // unchanged.
  action.value_name = "NAME";
  action.set = [&endpoint](const std::string & text) {
      if (!quorvel_examples::is_valid_action_name(text)) {
        return false;
      }
      endpoint.action = text;
      return true;
    };
  std::vector<Option> options{
    unsigned_option("domain-id", "the DDS domain", endpoint.domain_id,
      quorvel_examples::kMaxDomainId),
    action};
  // The network options go after domain-id and action, which fixes the order in which print_usage
  // lists them.
  for (Option & option : network_options(endpoint.network)) {
    options.push_back(std::move(option));
  }
  return options;
}

std::vector<Option> network_options(quorvel_examples::NetworkSettings & network)
{
  return {
    Option{"network", "loopback|udp|default",
      "loopback: 127.0.0.1 only (the default); udp: the --interface with unicast to each "
      "--peer, no multicast; default: Fast DDS's multicast discovery on every interface",
      [&network](const std::string & text) {
        return quorvel_examples::parse_network_mode(text, network.mode);
      }},
    Option{"interface", "NAME|ADDRESS",
      "with --network udp: the interface to use, by name (eth0) or IPv4 address",
      [&network](const std::string & text) {
        if (text.empty()) {
          return false;
        }
        network.interface = text;
        return true;
      }},
    Option{"peer", "ADDRESS",
      "with --network udp: the IPv4 address of a host to find the other side on (repeatable); "
      "a side without peers waits to be found",
      [&network](const std::string & text) {
        if (!quorvel_examples::is_unicast_ipv4(text)) {
          return false;
        }
        network.peers.push_back(text);
        return true;
      }}};
}

void parse_command_line(
  int argc, char ** argv, const std::string & summary, const std::vector<Option> & options)
{
  // argv[0] is read only when argc shows it exists.
  const char * program = argc > 0 ? argv[0] : "program";
  const auto refuse = [&](const std::string & why) {
      std::cerr << program << ": " << why << "\n";
      print_usage(std::cerr, program, summary, options);
      std::exit(kExitUsage);
    };
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      print_usage(std::cout, program, summary, options);
      std::exit(kExitOk);
    }
    // Passing 0 as the start position makes rfind a prefix test.
    if (argument.rfind("--", 0) != 0) {
      refuse("unexpected argument '" + argument + "'");
    }
    std::string name = argument.substr(2);
    std::string value;
    const size_t equals = name.find('=');
    if (equals != std::string::npos) {
      value = name.substr(equals + 1);
      name.resize(equals);
    } else if (i + 1 < argc) {
      value = argv[++i];
    } else {
      refuse("option --" + name + " needs a value");
    }
    bool known = false;
    // The loop does not stop at the first match. Every option with this name gets the value;
    // --peer appends on each use, while other options keep the last value given.
    for (const Option & option : options) {
      if (option.name == name) {
        known = true;
        if (!option.set(value)) {
          refuse("bad value '" + value + "' for --" + name);
        }
      }
    }
    if (!known) {
      refuse("unknown option --" + name);
    }
  }
}

void say(const char * who, const std::string & text)
{
  std::cout << who << ": " << text << std::endl;
}

void complain(const char * who, const std::string & text)
{
  // Flushing standard output first makes lines already said appear before this error line.
  std::cout.flush();
  std::cerr << who << ": error: " << text << std::endl;
}

std::string printable(const std::string & text)
{
  std::string shown;
  for (const char c : text) {
    const auto octet = static_cast<unsigned char>(c);
    // Doubling the backslash keeps escapes unambiguous: a 0x1b byte shows as \x1b, while the
    // literal text \x1b shows as \\x1b.
    if (octet == '\\') {
      shown += "\\\\";
    } else if (octet < 0x20 || octet == 0x7f) {
      // Eight bytes hold "\xNN" and its terminating null.
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", octet);
      shown += escaped;
    } else {
      shown += c;
    }
  }
  return shown;
}

std::string goal_id_text(const uint8_t * octets)
{
  std::ostringstream text;
  text << std::hex << std::setfill('0');
  // Exactly 16 octets are read; dashes before octets 4, 6, 8 and 10 give the 8-4-4-4-12 grouping
  // of 32 digits.
  for (size_t i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) {
      text << '-';
    }
    text << std::setw(2) << static_cast<unsigned>(octets[i]);
  }
  return text.str();
}

void fill_random(uint8_t * octets, size_t count)
{
  // A fresh random_device is opened on each call, and every octet is drawn from it directly.
  std::random_device source;
  std::uniform_int_distribution<unsigned> octet(0, 255);
  for (size_t i = 0; i < count; ++i) {
    octets[i] = static_cast<uint8_t>(octet(source));
  }
}

std::string random_uuid_text()
{
  uint8_t octets[16];
  fill_random(octets, sizeof octets);
  octets[6] = static_cast<uint8_t>((octets[6] & 0x0f) | 0x40);  // version 4
  octets[8] = static_cast<uint8_t>((octets[8] & 0x3f) | 0x80);  // RFC 4122 variant
  return goal_id_text(octets);
}

std::string float_list_text(const float * values, size_t count, size_t shown)
{
  std::ostringstream text;
  text << '[';
  // With count 20 and shown 16, this prints sixteen values and then ", ... 4 more".
  for (size_t i = 0; i < count && i < shown; ++i) {
    text << (i == 0 ? "" : ", ") << values[i];
  }
  if (count > shown) {
    text << ", ... " << (count - shown) << " more";
  }
  text << ']';
  return text.str();
}

quorvel_examples::Clock::time_point deadline_after(uint32_t seconds)
{
  // time_point::max is returned instead of adding to now, so a deadline of 0 is never reached.
  if (seconds == 0) {
    return quorvel_examples::Clock::time_point::max();
  }
  return quorvel_examples::Clock::now() + std::chrono::seconds(seconds);
}

}  // namespace darov_task
