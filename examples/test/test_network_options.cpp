// The network options of the DarovTask programs and the checks that the
// DDS adapter makes of them before it creates anything.
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "fastdds/dds/domain/DomainParticipantFactory.hpp"
#include "program_support.hpp"
#include "quorvel_examples/local_dds.hpp"

namespace
{

using quorvel_examples::InterfaceAddress;
using quorvel_examples::NetworkMode;
using quorvel_examples::NetworkSettings;

// Runs the programs' option parser over `arguments` (without argv[0]).
void parse(const std::vector<std::string> & arguments, darov_task::Endpoint & endpoint)
{
  // The parser is given "program" as argv[0], so that `arguments` start at argv[1] as on a real
  // command line. `storage` owns the strings and `argv` points into them, so `storage` must
  // outlive the parse call.
  std::vector<std::string> storage{"program"};
  storage.insert(storage.end(), arguments.begin(), arguments.end());
  std::vector<char *> argv;
  for (std::string & argument : storage) {
    argv.push_back(argument.data());
  }
  // The options from endpoint_options write what they parse into `endpoint`, which the caller then
  // inspects.
  darov_task::parse_command_line(static_cast<int>(argv.size()), argv.data(), "test",
    darov_task::endpoint_options(endpoint));
}

// One command line and the network settings it must leave in the endpoint.
struct AcceptedLine
{
  std::vector<std::string> arguments;
  NetworkMode mode;
  std::string interface;
  std::vector<std::string> peers;
};

TEST(NetworkOptions, AcceptedLinesSetTheNetwork)
{
  // An empty line gives loopback with no interface and no peers. --peer may be spaced or joined
  // with "=", and repeats keep the order given. The interface may be a name or an address, and it
  // may come before --network.
  const AcceptedLine cases[] = {
    {{}, NetworkMode::kLoopback, "", {}},
    {{"--network", "loopback", "--domain-id", "3"}, NetworkMode::kLoopback, "", {}},
    {{"--network=default"}, NetworkMode::kDefaultDiscovery, "", {}},
    {{"--network", "udp", "--interface", "eth0", "--peer", "10.213.0.2", "--peer=192.168.1.20"},
      NetworkMode::kUdp, "eth0", {"10.213.0.2", "192.168.1.20"}},
    {{"--interface=10.213.0.1", "--network", "udp"}, NetworkMode::kUdp, "10.213.0.1", {}},
    // The last word counts, as for every option.
    {{"--network", "udp", "--network", "loopback"}, NetworkMode::kLoopback, "", {}},
  };
  // Each case parses into a fresh Endpoint, so one case's settings cannot carry over into the
  // next.
  for (const AcceptedLine & line : cases) {
    SCOPED_TRACE(::testing::PrintToString(line.arguments));
    darov_task::Endpoint endpoint;
    parse(line.arguments, endpoint);
    EXPECT_EQ(endpoint.network.mode, line.mode);
    EXPECT_EQ(endpoint.network.interface, line.interface);
    EXPECT_EQ(endpoint.network.peers, line.peers);
  }
}

// A command line the parser must refuse, with the message expected on standard error.
struct RefusedLine
{
  std::vector<std::string> arguments;
  std::string refusal;  // a regular expression for the standard error stream
};

TEST(NetworkOptionsDeathTest, MalformedValuesEndTheProgramWithAUsageError)
{
  // In the threadsafe style, gtest runs each death test by starting the test binary again, which
  // avoids forking a process that may already have threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Values are case sensitive ("UDP" is refused). An empty --interface is refused. Peers are
  // checked even when --network is not given, as the last two cases show. Host names and multicast
  // addresses are refused as peers.
  const RefusedLine cases[] = {
    {{"--network", "wifi"}, "bad value 'wifi' for --network"},
    {{"--network", "UDP"}, "bad value 'UDP' for --network"},
    {{"--network"}, "option --network needs a value"},
    {{"--interface="}, "bad value '' for --interface"},
    {{"--network", "udp", "--peer", "10.213.0"}, "bad value '10.213.0' for --peer"},
    {{"--peer", "10.213.0.2", "--peer", "robot-2.local"}, "bad value 'robot-2.local' for --peer"},
    {{"--peer", "239.255.0.1"}, "bad value '239.255.0.1' for --peer"},
  };
  // EXPECT_EXIT runs parse in a child process and requires exit code kExitUsage and standard error
  // matching `refusal`. Because that is a regular expression, its dots match any character.
  for (const RefusedLine & line : cases) {
    SCOPED_TRACE(::testing::PrintToString(line.arguments));
    darov_task::Endpoint endpoint;
    EXPECT_EXIT(parse(line.arguments, endpoint),
      ::testing::ExitedWithCode(darov_task::kExitUsage), line.refusal);
  }
}

TEST(NetworkOptions, UnicastAddressesAreDottedQuadsOfOneHost)
{
  for (const char * accepted : {"10.213.0.2", "192.168.1.20", "127.0.0.1", "1.2.3.4"}) {
    EXPECT_TRUE(quorvel_examples::is_unicast_ipv4(accepted)) << accepted;
  }
  // The last entry is built with an explicit length of 15 so that it keeps the NUL and "junk".
  // Built from a plain char pointer it would stop at the NUL and be the valid 10.213.0.2.
  const std::string refused[] = {
    "", "10.213.0", "10.213.0.256", "10.213.0.2.", " 10.213.0.2", "10.213.0.2 ", "10.213.0.-2",
    "0x0a.0.0.1", "robot-2.local", "::1", "0.0.0.0", "255.255.255.255", "224.0.0.1",
    "239.255.0.1", std::string("10.213.0.2\0junk", 15),
  };
  for (const std::string & text : refused) {
    EXPECT_FALSE(quorvel_examples::is_unicast_ipv4(text)) << ::testing::PrintToString(text);
  }
}

// A machine with a second address on eth0 and a cable out of eth1, for
// the checks below.
const std::vector<InterfaceAddress> kMachine = {
  {"lo", "127.0.0.1"}, {"eth0", "10.0.0.5"}, {"eth0", "10.0.0.6"}, {"wlan0", "192.168.1.20"},
  {"eth1", "10.0.1.5", false}};

// Settings that pass the check against kMachine, with the address the check returns.
struct UsableSettings
{
  NetworkSettings network;
  std::string address;
};

TEST(NetworkSettingsCheck, UsableSettingsGiveTheInterfaceAddress)
{
  const UsableSettings cases[] = {
    {{NetworkMode::kLoopback, "", {}}, ""},
    {{NetworkMode::kDefaultDiscovery, "", {}}, ""},
    {{NetworkMode::kUdp, "eth0", {"10.0.0.9"}}, "10.0.0.5"},
    {{NetworkMode::kUdp, "10.0.0.6", {}}, "10.0.0.6"},
    {{NetworkMode::kUdp, "wlan0", {"192.168.1.21", "192.168.1.22"}}, "192.168.1.20"},
    {{NetworkMode::kUdp, "lo", {"127.0.0.1"}}, "127.0.0.1"},
  };
  // The trace shows the interface, which is empty for the first two cases.
  for (const UsableSettings & usable : cases) {
    SCOPED_TRACE(usable.network.interface);
    EXPECT_EQ(quorvel_examples::checked_interface_address(usable.network, kMachine),
      usable.address);
  }
}

// Each case carries its own interface list, so a machine with no IPv4 interface at all can be
// checked.
struct UnusableSettings
{
  NetworkSettings network;
  std::vector<InterfaceAddress> interfaces;
  std::string refusal;
};

TEST(NetworkSettingsCheck, UnusableSettingsAreRefusedWithTheReason)
{
  const UnusableSettings cases[] = {
    {{NetworkMode::kUdp, "", {"10.0.0.9"}}, kMachine,
      "network 'udp' needs an interface, by name or IPv4 address (there are: lo 127.0.0.1, "
      "eth0 10.0.0.5, eth0 10.0.0.6, wlan0 192.168.1.20, eth1 10.0.1.5 (not running))"},
    {{NetworkMode::kUdp, "eth9", {}}, kMachine,
      "no interface 'eth9' with an IPv4 address on this machine (there are: lo 127.0.0.1, "
      "eth0 10.0.0.5, eth0 10.0.0.6, wlan0 192.168.1.20, eth1 10.0.1.5 (not running))"},
    // Fast DDS would leave it out and the participant would never be heard.
    {{NetworkMode::kUdp, "eth1", {"10.0.1.9"}}, kMachine,
      "interface 'eth1' (10.0.1.5) is not running: it is down or has no link, and Fast DDS "
      "uses running interfaces only"},
    {{NetworkMode::kUdp, "10.0.1.5", {}}, kMachine, "interface 'eth1' (10.0.1.5) is not"},
    // An address of another machine is not an interface of this one.
    {{NetworkMode::kUdp, "10.0.0.7", {}}, kMachine, "no interface '10.0.0.7'"},
    {{NetworkMode::kUdp, "eth0", {}}, {},
      "no interface 'eth0' with an IPv4 address on this machine (this machine has no "
      "interface with an IPv4 address)"},
    {{NetworkMode::kUdp, "eth0", {"10.0.0.9", "10.0.0"}}, kMachine,
      "peer '10.0.0' is not an IPv4 unicast address such as 192.168.1.20"},
    // Left out, they would be ignored without a word.
    {{NetworkMode::kLoopback, "eth0", {}}, kMachine,
      "network 'loopback' takes no interface and no peers (they belong to network 'udp')"},
    {{NetworkMode::kLoopback, "", {"10.0.0.9"}}, kMachine, "network 'loopback' takes no"},
    {{NetworkMode::kDefaultDiscovery, "", {"10.0.0.9"}}, kMachine, "network 'default' takes no"},
  };
  // Only a std::invalid_argument is caught; any other exception escapes and fails the test.
  for (const UnusableSettings & unusable : cases) {
    SCOPED_TRACE(unusable.refusal);
    try {
      quorvel_examples::checked_interface_address(unusable.network, unusable.interfaces);
      // Reached only when the check returned instead of throwing.
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument & refusal) {
      // rfind with position 0 tests for a prefix, so the shorter expected texts check only the
      // start of the message.
      EXPECT_EQ(std::string(refusal.what()).rfind(unusable.refusal, 0), 0u) << refusal.what();
    }
  }
}

// Runs against the real machine, so it expects only what any host has: named entries, unicast
// addresses and the loopback address.
TEST(NetworkSettingsCheck, ThisMachineListsItsLoopbackAddress)
{
  bool found = false;
  for (const InterfaceAddress & candidate : quorvel_examples::local_ipv4_interfaces()) {
    EXPECT_FALSE(candidate.name.empty());
    EXPECT_TRUE(quorvel_examples::is_unicast_ipv4(candidate.address)) << candidate.address;
    // The loop keeps checking every entry after the loopback address is found.
    found = found || candidate.address == "127.0.0.1";
  }
  EXPECT_TRUE(found);
}

// Default-constructed settings are described as UDP on 127.0.0.1. Udp without peers is described
// as waiting to be found.
TEST(NetworkSettings, DescriptionsSayWhereTheTrafficGoes)
{
  const struct
  {
    NetworkSettings network;
    const char * description;
  } cases[] = {
    {{}, "UDP on 127.0.0.1"},
    {{NetworkMode::kUdp, "eth0", {"10.0.0.2", "10.0.0.3"}}, "UDP on eth0, peers 10.0.0.2 10.0.0.3"},
    {{NetworkMode::kUdp, "10.0.0.5", {}}, "UDP on 10.0.0.5, waiting to be found by peers"},
    {{NetworkMode::kDefaultDiscovery, "", {}}, "UDP on every interface, multicast discovery"},
  };
  for (const auto & row : cases) {
    EXPECT_EQ(quorvel_examples::network_description(row.network), row.description);
  }
}

// Settings that would not be checked would leave a participant behind.
// Only loopback ones here: were they let through, nothing would leave this
// machine (the namespace test refuses an unknown interface in a program).
TEST(NetworkSettingsCheck, ParticipantsAreNotMadeWithUnusableSettings)
{
  // std::stoul throws if the variable is not a number, which fails the test.
  const char * domain_text = std::getenv("QUORVEL_TEST_DOMAIN_ID");
  ASSERT_NE(domain_text, nullptr) << "set QUORVEL_TEST_DOMAIN_ID to a domain of this test";
  const auto domain_id = static_cast<uint32_t>(std::stoul(domain_text));
  // Each case is loopback with an interface or with peers, which the check refuses, as in the test
  // of unusable settings.
  const NetworkSettings unusable[] = {
    {NetworkMode::kLoopback, "lo", {}},
    {NetworkMode::kLoopback, "", {"127.0.0.2"}},
  };
  for (const NetworkSettings & network : unusable) {
    SCOPED_TRACE(network.interface);
    EXPECT_THROW(quorvel_examples::create_participant(domain_id, "refused", network),
      std::invalid_argument);
    // lookup_participant returns null only while no participant of this domain exists in the
    // factory, so a participant made before the refusal would show here.
    EXPECT_EQ(eprosima::fastdds::dds::DomainParticipantFactory::get_instance()
      ->lookup_participant(domain_id), nullptr);
  }
}

}  // namespace
