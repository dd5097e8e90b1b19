// Fast DDS entities for exchanges between processes: a participant whose
// traffic stays on the loopback interface unless it is asked to use a real
// network (one interface with unicast peers, or Fast DDS's own discovery),
// the QoS of ROS 2 services and feedback, topics made from type-support
// handles, and bounded waits for peers and samples.
#ifndef QUORVEL_EXAMPLES__LOCAL_DDS_HPP_
#define QUORVEL_EXAMPLES__LOCAL_DDS_HPP_

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fastdds/dds/domain/DomainParticipant.hpp"
#include "fastdds/dds/publisher/DataWriter.hpp"
#include "fastdds/dds/publisher/DataWriterListener.hpp"
#include "fastdds/dds/publisher/qos/DataWriterQos.hpp"
#include "fastdds/dds/subscriber/DataReader.hpp"
#include "fastdds/dds/subscriber/SampleInfo.hpp"
#include "fastdds/dds/subscriber/qos/DataReaderQos.hpp"
#include "fastdds/dds/topic/Topic.hpp"
#include "quorvel_examples/sample_ops.hpp"
#include "rosidl_runtime_c/message_type_support_struct.h"

namespace quorvel_examples
{

using Clock = std::chrono::steady_clock;

// The largest domain id whose ports fit the UDP port range.
constexpr uint32_t kMaxDomainId = 232;

// Deletes the participant together with everything it contains.
struct ParticipantDeleter
{
  void operator()(eprosima::fastdds::dds::DomainParticipant * participant) const;
};
using ParticipantPtr =
  std::unique_ptr<eprosima::fastdds::dds::DomainParticipant, ParticipantDeleter>;

// Where a participant's traffic may go.
enum class NetworkMode
{
  // UDPv4 on 127.0.0.1 only, peers found by unicast on 127.0.0.1.
  kLoopback,
  // UDPv4 on one interface, peers found by unicast to listed addresses; no
  // multicast. A side without peers is found by those that list it.
  kUdp,
  // UDPv4 on every interface with Fast DDS's multicast discovery, as a
  // ROS 2 node on Fast DDS finds its peers by default.
  kDefaultDiscovery,
};

struct NetworkSettings
{
  NetworkMode mode = NetworkMode::kLoopback;
  // kUdp only: an interface's name (eth0) or one of this machine's IPv4
  // addresses.
  std::string interface;
  // kUdp only: IPv4 unicast addresses of the hosts the peers run on.
  std::vector<std::string> peers;
};

// "loopback", "udp" or "default"; parse_network_mode gives false for any
// other text and leaves `mode` as it was.
const char * network_mode_name(NetworkMode mode);
bool parse_network_mode(const std::string & text, NetworkMode & mode);

// True for a dotted-quad IPv4 address that names one host (not 0.0.0.0,
// not multicast, not 255.255.255.255), such as 192.168.1.20.
bool is_unicast_ipv4(const std::string & text);

// An IPv4 address of one of this machine's interfaces.
struct InterfaceAddress
{
  std::string name;
  std::string address;
  // Up with a link (IFF_RUNNING). Fast DDS leaves other interfaces out
  // when it makes its transport, for good: a participant bound to one that
  // is not running never sends a packet.
  bool running = true;
};
// Those of this machine, in the order the system lists them.
std::vector<InterfaceAddress> local_ipv4_interfaces();

// The settings checked against `interfaces`: for kUdp the IPv4 address of
// the chosen interface (the first one of an interface that has several),
// otherwise the empty string. Throws std::invalid_argument saying what is
// wrong: an unknown interface or one that is not running, a malformed
// peer, an interface or peers outside kUdp.
std::string checked_interface_address(
  const NetworkSettings & network, const std::vector<InterfaceAddress> & interfaces);

// Where the traffic goes, for a program's transcript: "UDP on 127.0.0.1",
// "UDP on eth0, peers 10.0.0.2 10.0.0.3", "UDP on eth0, waiting to be
// found by peers", "UDP on every interface, multicast discovery".
std::string network_description(const NetworkSettings & network);

// A participant on `domain_id` with its traffic where `network` says; no
// shared-memory segments, no in-process shortcut, so every sample crosses
// the network stack as it would between machines. The settings are checked
// against local_ipv4_interfaces() before anything is made (throws
// std::invalid_argument then); throws std::runtime_error when Fast DDS
// refuses to create the participant.
ParticipantPtr create_participant(
  uint32_t domain_id, const std::string & name, const NetworkSettings & network);

// The loopback-only participant: create_participant with NetworkSettings{}.
ParticipantPtr create_local_participant(uint32_t domain_id, const std::string & name);

// Reliable, volatile, keep-last `depth`, as ROS 2 services and action
// feedback use by default; samples are always copied, never shared.
eprosima::fastdds::dds::DataWriterQos reliable_writer_qos(int32_t depth);
eprosima::fastdds::dds::DataReaderQos reliable_reader_qos(int32_t depth);

// The topic `topic_name` carrying the type of the FastRTPS message handle
// `handle`, whose samples `ops` make; registers the type with the
// participant on first use. Throws std::invalid_argument for a handle that
// is not a FastRTPS one and std::runtime_error when Fast DDS refuses.
eprosima::fastdds::dds::Topic & create_topic(
  eprosima::fastdds::dds::DomainParticipant & participant, const std::string & topic_name,
  const rosidl_message_type_support_t * handle, SampleOps ops);

// A writer (reader) of `topic` with `qos` (and `listener`), in a publisher
// (subscriber) of its own. Throws std::runtime_error when Fast DDS refuses.
eprosima::fastdds::dds::DataWriter & create_writer(
  eprosima::fastdds::dds::DomainParticipant & participant,
  eprosima::fastdds::dds::Topic & topic, const eprosima::fastdds::dds::DataWriterQos & qos,
  eprosima::fastdds::dds::DataWriterListener * listener = nullptr);
eprosima::fastdds::dds::DataReader & create_reader(
  eprosima::fastdds::dds::DomainParticipant & participant,
  eprosima::fastdds::dds::Topic & topic, const eprosima::fastdds::dds::DataReaderQos & qos);

// The same with reliable_writer_qos(depth) (reliable_reader_qos(depth)).
eprosima::fastdds::dds::DataWriter & create_writer(
  eprosima::fastdds::dds::DomainParticipant & participant,
  eprosima::fastdds::dds::Topic & topic, int32_t depth);
eprosima::fastdds::dds::DataReader & create_reader(
  eprosima::fastdds::dds::DomainParticipant & participant,
  eprosima::fastdds::dds::Topic & topic, int32_t depth);

// How many readers (writers) the writer (reader) matches now.
int32_t matched_peers(eprosima::fastdds::dds::DataWriter & writer);
int32_t matched_peers(eprosima::fastdds::dds::DataReader & reader);

// True once every writer and reader has matched at least one peer; false
// if the deadline passes first.
bool wait_for_matches(
  const std::vector<eprosima::fastdds::dds::DataWriter *> & writers,
  const std::vector<eprosima::fastdds::dds::DataReader *> & readers,
  Clock::time_point deadline);

// True as soon as one of the readers holds a sample not yet taken; false
// if the deadline passes first.
bool wait_for_data(
  const std::vector<eprosima::fastdds::dds::DataReader *> & readers,
  Clock::time_point deadline);

// Takes the next sample of `reader` that carries data into `sample` (a
// record of the reader's type and binding); false when none is left.
bool take_next_valid(
  eprosima::fastdds::dds::DataReader & reader, void * sample,
  eprosima::fastdds::dds::SampleInfo & info);

}  // namespace quorvel_examples

#endif  // QUORVEL_EXAMPLES__LOCAL_DDS_HPP_
