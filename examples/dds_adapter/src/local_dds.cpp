#include "quorvel_examples/local_dds.hpp"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "fastdds/dds/core/condition/WaitSet.hpp"
#include "fastdds/dds/domain/DomainParticipantFactory.hpp"
#include "fastdds/dds/domain/qos/DomainParticipantQos.hpp"
#include "fastdds/dds/publisher/Publisher.hpp"
#include "fastdds/dds/subscriber/Subscriber.hpp"
#include "fastdds/rtps/transport/UDPv4TransportDescriptor.h"
#include "fastrtps/attributes/LibrarySettingsAttributes.h"
#include "fastrtps/utils/IPLocator.h"
#include "fastrtps/xmlparser/XMLProfileManager.h"
#include "quorvel_examples/type_support_topic_type.hpp"

namespace quorvel_examples
{

namespace dds = eprosima::fastdds::dds;
using eprosima::fastrtps::rtps::IPLocator;
using eprosima::fastrtps::rtps::Locator_t;
using ReturnCode_t = eprosima::fastrtps::types::ReturnCode_t;

namespace
{

constexpr const char * kLoopbackAddress = "127.0.0.1";
constexpr uint32_t kLocalParticipantsSeen = 32;
constexpr double kLongestWaitSlice = 3600.0;  // seconds
const eprosima::fastrtps::Duration_t kHeartbeatPeriod(0, 50 * 1000 * 1000);

struct NetworkModeName
{
  NetworkMode mode;
  const char * name;
};
constexpr NetworkModeName kNetworkModeNames[] = {
  {NetworkMode::kLoopback, "loopback"},
  {NetworkMode::kUdp, "udp"},
  {NetworkMode::kDefaultDiscovery, "default"},
};

// `address` over UDPv4; port 0 lets Fast DDS put the well-known ports of
// the domain and participant in.
Locator_t udp_locator(const std::string & address)
{
  Locator_t locator;
  locator.kind = LOCATOR_KIND_UDPv4;
  IPLocator::setIPv4(locator, address);
  locator.port = 0;
  return locator;
}

// "lo 127.0.0.1, eth0 10.0.0.5 (not running)", for messages that name what
// there is.
std::string interface_list_text(const std::vector<InterfaceAddress> & interfaces)
{
  if (interfaces.empty()) {
    return "this machine has no interface with an IPv4 address";
  }
  std::string text = "there are: ";
  for (const InterfaceAddress & candidate : interfaces) {
    text += (&candidate == &interfaces.front() ? "" : ", ") + candidate.name + " " +
      candidate.address + (candidate.running ? "" : " (not running)");
  }
  return text;
}

// Samples travel through the transport even between participants of one
// process (the round-trip test has both ends in one), and the XML profiles
// that Fast DDS may load from the environment cannot bring it back.
void keep_samples_on_the_wire()
{
  dds::DomainParticipantFactory::get_instance()->load_profiles();
  eprosima::fastrtps::LibrarySettingsAttributes settings;
  settings.intraprocess_delivery = eprosima::fastrtps::INTRAPROCESS_OFF;
  eprosima::fastrtps::xmlparser::XMLProfileManager::library_settings(settings);
}

// UDPv4 on `address` only; discovery by unicast to `peers`, no multicast.
dds::DomainParticipantQos unicast_participant_qos(
  const std::string & name, const std::string & address, const std::vector<std::string> & peers)
{
  dds::DomainParticipantQos qos;
  qos.name(name);

  auto udp = std::make_shared<eprosima::fastdds::rtps::UDPv4TransportDescriptor>();
  udp->interfaceWhiteList.emplace_back(address);
  // Peers are found only through the initial peers: the ports of this many
  // participants of the domain at each peer (Fast DDS's default, 4, leaves
  // a server unseen by the clients that come after the fourth).
  udp->maxInitialPeersRange = kLocalParticipantsSeen;
  qos.transport().use_builtin_transports = false;  // no shared memory, no other interface
  qos.transport().user_transports.push_back(udp);

  auto & builtin = qos.wire_protocol().builtin;
  // An empty multicast list with a unicast one set keeps Fast DDS from
  // adding its multicast discovery address.
  builtin.metatrafficUnicastLocatorList.push_back(udp_locator(address));
  builtin.metatrafficMulticastLocatorList.clear();
  for (const std::string & peer : peers) {
    builtin.initialPeersList.push_back(udp_locator(peer));
  }
  builtin.avoid_builtin_multicast = true;
  qos.wire_protocol().default_unicast_locator_list.push_back(udp_locator(address));
  qos.wire_protocol().default_multicast_locator_list.clear();
  return qos;
}

// Fast DDS's own locators and multicast discovery on every interface, over
// UDPv4 only.
dds::DomainParticipantQos default_discovery_participant_qos(const std::string & name)
{
  dds::DomainParticipantQos qos;
  qos.name(name);
  qos.transport().use_builtin_transports = false;  // no shared memory
  qos.transport().user_transports.push_back(
    std::make_shared<eprosima::fastdds::rtps::UDPv4TransportDescriptor>());
  return qos;
}

// `address` is what checked_interface_address gave for `network`.
dds::DomainParticipantQos participant_qos(
  const std::string & name, const NetworkSettings & network, const std::string & address)
{
  switch (network.mode) {
    case NetworkMode::kUdp:
      return unicast_participant_qos(name, address, network.peers);
    case NetworkMode::kDefaultDiscovery:
      return default_discovery_participant_qos(name);
    case NetworkMode::kLoopback:
      break;
  }
  return unicast_participant_qos(name, kLoopbackAddress, {kLoopbackAddress});
}

// The entity that Fast DDS made, or a std::runtime_error naming `what` it
// refused to make.
template<class Entity>
Entity & refused_unless(Entity * entity, const std::string & what)
{
  if (entity == nullptr) {
    throw std::runtime_error("Fast DDS refused to make " + what);
  }
  return *entity;
}

template<class Qos>
void make_reliable(Qos & qos, int32_t depth)
{
  qos.reliability().kind = dds::RELIABLE_RELIABILITY_QOS;
  qos.durability().kind = dds::VOLATILE_DURABILITY_QOS;
  qos.history().kind = dds::KEEP_LAST_HISTORY_QOS;
  qos.history().depth = depth;
  qos.data_sharing().off();
}

// Waits on the status conditions of `entities` (with `mask` enabled) until
// `done` holds or the deadline passes.
template<class Entity, class Done>
bool wait_on_status(
  const std::vector<Entity *> & entities, const dds::StatusMask & mask,
  Clock::time_point deadline, Done done)
{
  dds::WaitSet wait_set;
  for (Entity * entity : entities) {
    entity->get_statuscondition().set_enabled_statuses(mask);
    wait_set.attach_condition(entity->get_statuscondition());
  }
  while (!done()) {
    const auto now = Clock::now();
    if (now >= deadline) {
      return false;
    }
    // In slices, so that a far deadline (time_point::max()) still fits
    // Fast DDS's duration.
    const auto left = std::min(
      std::chrono::duration<double>(deadline - now).count(), kLongestWaitSlice);
    dds::ConditionSeq active;
    wait_set.wait(active, eprosima::fastrtps::Duration_t(left));
  }
  return true;
}

template<class Entity>
bool all_matched(const std::vector<Entity *> & entities)
{
  return std::all_of(entities.begin(), entities.end(),
           [](Entity * entity) {return matched_peers(*entity) > 0;});
}

}  // namespace

void ParticipantDeleter::operator()(dds::DomainParticipant * participant) const
{
  if (participant != nullptr) {
    participant->delete_contained_entities();
    dds::DomainParticipantFactory::get_instance()->delete_participant(participant);
  }
}

const char * network_mode_name(NetworkMode mode)
{
  for (const NetworkModeName & known : kNetworkModeNames) {
    if (known.mode == mode) {
      return known.name;
    }
  }
  return "invalid";
}

bool parse_network_mode(const std::string & text, NetworkMode & mode)
{
  for (const NetworkModeName & known : kNetworkModeNames) {
    if (text == known.name) {
      mode = known.mode;
      return true;
    }
  }
  return false;
}

bool is_unicast_ipv4(const std::string & text)
{
  in_addr address{};
  // (c_str() would end a text with an embedded NUL early)
  if (text.find('\0') != std::string::npos || inet_pton(AF_INET, text.c_str(), &address) != 1) {
    return false;
  }
  const uint32_t host = ntohl(address.s_addr);
  return host != INADDR_ANY && host != INADDR_BROADCAST && !IN_MULTICAST(host);
}

std::vector<InterfaceAddress> local_ipv4_interfaces()
{
  ifaddrs * list = nullptr;
  if (getifaddrs(&list) != 0) {
    throw std::runtime_error(
      std::string("cannot list the network interfaces: ") + std::strerror(errno));
  }
  std::vector<InterfaceAddress> interfaces;
  for (const ifaddrs * entry = list; entry != nullptr; entry = entry->ifa_next) {
    if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET) {
      continue;
    }
    char address[INET_ADDRSTRLEN] = {};
    const auto * ipv4 = reinterpret_cast<const sockaddr_in *>(entry->ifa_addr);
    if (inet_ntop(AF_INET, &ipv4->sin_addr, address, sizeof address) != nullptr) {
      interfaces.push_back({entry->ifa_name, address, (entry->ifa_flags & IFF_RUNNING) != 0});
    }
  }
  freeifaddrs(list);
  return interfaces;
}

std::string checked_interface_address(
  const NetworkSettings & network, const std::vector<InterfaceAddress> & interfaces)
{
  const std::string mode = network_mode_name(network.mode);
  if (network.mode != NetworkMode::kUdp) {
    if (!network.interface.empty() || !network.peers.empty()) {
      throw std::invalid_argument("network '" + mode + "' takes no interface and no peers "
              "(they belong to network 'udp')");
    }
    return "";
  }
  for (const std::string & peer : network.peers) {
    if (!is_unicast_ipv4(peer)) {
      throw std::invalid_argument(
              "peer '" + peer + "' is not an IPv4 unicast address such as 192.168.1.20");
    }
  }
  if (network.interface.empty()) {
    throw std::invalid_argument("network 'udp' needs an interface, by name or IPv4 address (" +
            interface_list_text(interfaces) + ")");
  }
  for (const InterfaceAddress & candidate : interfaces) {
    if (candidate.name != network.interface && candidate.address != network.interface) {
      continue;
    }
    if (!candidate.running) {
      throw std::invalid_argument("interface '" + candidate.name + "' (" +
              candidate.address + ") is not running: it is down or has no link, and Fast DDS "
              "uses running interfaces only");
    }
    return candidate.address;
  }
  throw std::invalid_argument("no interface '" + network.interface +
          "' with an IPv4 address on this machine (" + interface_list_text(interfaces) + ")");
}

std::string network_description(const NetworkSettings & network)
{
  switch (network.mode) {
    case NetworkMode::kUdp: {
        std::string text = "UDP on " + network.interface;
        if (network.peers.empty()) {
          return text + ", waiting to be found by peers";
        }
        text += ", peers";
        for (const std::string & peer : network.peers) {
          text += " " + peer;
        }
        return text;
      }
    case NetworkMode::kDefaultDiscovery:
      return "UDP on every interface, multicast discovery";
    case NetworkMode::kLoopback:
      break;
  }
  return std::string("UDP on ") + kLoopbackAddress;
}

ParticipantPtr create_participant(
  uint32_t domain_id, const std::string & name, const NetworkSettings & network)
{
  if (domain_id > kMaxDomainId) {
    throw std::runtime_error("domain id " + std::to_string(domain_id) + " is above " +
            std::to_string(kMaxDomainId));
  }
  // Only mode udp looks at the interfaces; the others do not depend on
  // being able to list them.
  const std::string address = checked_interface_address(network,
      network.mode == NetworkMode::kUdp ? local_ipv4_interfaces() :
      std::vector<InterfaceAddress>{});
  // With this variable set Fast DDS turns a participant into the client of
  // the discovery servers it lists, wherever they are.
  unsetenv("ROS_DISCOVERY_SERVER");
  keep_samples_on_the_wire();
  return ParticipantPtr(&refused_unless(
             dds::DomainParticipantFactory::get_instance()->create_participant(
               domain_id, participant_qos(name, network, address)),
             "a participant on domain " + std::to_string(domain_id)));
}

ParticipantPtr create_local_participant(uint32_t domain_id, const std::string & name)
{
  return create_participant(domain_id, name, NetworkSettings{});
}

dds::DataWriterQos reliable_writer_qos(int32_t depth)
{
  dds::DataWriterQos qos;
  make_reliable(qos, depth);
  // Readers acknowledge when the writer asks; asking often (only while
  // samples are unacknowledged) keeps waits for acknowledgment short.
  qos.reliable_writer_qos().times.heartbeatPeriod = kHeartbeatPeriod;
  return qos;
}

dds::DataReaderQos reliable_reader_qos(int32_t depth)
{
  dds::DataReaderQos qos;
  make_reliable(qos, depth);
  return qos;
}

dds::Topic & create_topic(
  dds::DomainParticipant & participant, const std::string & topic_name,
  const rosidl_message_type_support_t * handle, SampleOps ops)
{
  dds::TypeSupport type(new TypeSupportTopicType(handle, std::move(ops)));
  if (!participant.find_type(type.get_type_name()).empty()) {
    // Already registered (a second topic of the same type): keep that one.
  } else if (type.register_type(&participant) != ReturnCode_t::RETCODE_OK) {
    throw std::runtime_error("Fast DDS refused the type " + type.get_type_name());
  }
  return refused_unless(
    participant.create_topic(topic_name, type.get_type_name(), dds::TOPIC_QOS_DEFAULT),
    "the topic " + topic_name);
}

dds::DataWriter & create_writer(dds::DomainParticipant & participant, dds::Topic & topic,
  const dds::DataWriterQos & qos, dds::DataWriterListener * listener)
{
  dds::Publisher & publisher = refused_unless(
    participant.create_publisher(dds::PUBLISHER_QOS_DEFAULT), "a publisher");
  return refused_unless(publisher.create_datawriter(&topic, qos, listener),
           "a writer of " + topic.get_name());
}

dds::DataReader & create_reader(dds::DomainParticipant & participant, dds::Topic & topic,
  const dds::DataReaderQos & qos)
{
  dds::Subscriber & subscriber = refused_unless(
    participant.create_subscriber(dds::SUBSCRIBER_QOS_DEFAULT), "a subscriber");
  return refused_unless(subscriber.create_datareader(&topic, qos),
           "a reader of " + topic.get_name());
}

dds::DataWriter & create_writer(dds::DomainParticipant & participant, dds::Topic & topic,
  int32_t depth)
{
  return create_writer(participant, topic, reliable_writer_qos(depth));
}

dds::DataReader & create_reader(dds::DomainParticipant & participant, dds::Topic & topic,
  int32_t depth)
{
  return create_reader(participant, topic, reliable_reader_qos(depth));
}

int32_t matched_peers(dds::DataWriter & writer)
{
  dds::PublicationMatchedStatus status;
  writer.get_publication_matched_status(status);
  return status.current_count;
}

int32_t matched_peers(dds::DataReader & reader)
{
  dds::SubscriptionMatchedStatus status;
  reader.get_subscription_matched_status(status);
  return status.current_count;
}

bool wait_for_matches(
  const std::vector<dds::DataWriter *> & writers, const std::vector<dds::DataReader *> & readers,
  Clock::time_point deadline)
{
  return wait_on_status(writers, dds::StatusMask::publication_matched(), deadline,
           [&writers] {return all_matched(writers);}) &&
         wait_on_status(readers, dds::StatusMask::subscription_matched(), deadline,
           [&readers] {return all_matched(readers);});
}

bool wait_for_data(const std::vector<dds::DataReader *> & readers, Clock::time_point deadline)
{
  return wait_on_status(readers, dds::StatusMask::data_available(), deadline, [&readers]() {
             for (dds::DataReader * reader : readers) {
               if (reader->get_unread_count() > 0) {
                 return true;
               }
             }
             return false;
           });
}

bool take_next_valid(dds::DataReader & reader, void * sample, dds::SampleInfo & info)
{
  while (reader.take_next_sample(sample, &info) == ReturnCode_t::RETCODE_OK) {
    if (info.valid_data) {
      return true;
    }
  }
  return false;
}

}  // namespace quorvel_examples
