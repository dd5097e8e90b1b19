// inject_malformed: writes malformed samples on every request topic of a
// DarovTask action server, under the request types' own DDS type names, and
// waits until the server has acknowledged them all. The cases are those a
// faulty or hostile peer sends: too short, garbage, counts that promise far
// more than the sample holds. The server must drop them and keep serving;
// the test then runs an ordinary exchange against it.
//
// usage: inject_malformed <domain id> <action>
// Exits 0 once every sample is sent, 1 when there is no server.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fastdds/dds/domain/DomainParticipant.hpp"
#include "fastdds/dds/publisher/Publisher.hpp"
#include "fastdds/dds/topic/TopicDataType.hpp"
#include "quorvel/action/darov_task.hpp"
#include "quorvel_examples/action_endpoints.hpp"
#include "quorvel_examples/type_support_topic_type.hpp"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support.h"

namespace
{

namespace fdds = eprosima::fastdds::dds;
using eprosima::fastrtps::rtps::SerializedPayload_t;
using Octets = std::vector<uint8_t>;

// A topic type that sends the octets it is given as they are.
class RawTopicType : public fdds::TopicDataType
{
public:
  explicit RawTopicType(const std::string & name)
  {
    setName(name.c_str());
    m_typeSize = 1024;
    m_isGetKeyDefined = false;
    auto_fill_type_object(false);
    auto_fill_type_information(false);
  }

  bool serialize(void * data, SerializedPayload_t * payload) override
  {
    const auto & octets = *static_cast<const Octets *>(data);
    if (octets.size() > payload->max_size) {
      return false;
    }
    // An empty sample has no storage to copy from (memcpy wants a pointer
    // even for no octets).
    if (!octets.empty()) {
      std::memcpy(payload->data, octets.data(), octets.size());
    }
    payload->length = static_cast<uint32_t>(octets.size());
    return true;
  }
  bool deserialize(SerializedPayload_t *, void *) override {return false;}
  std::function<uint32_t()> getSerializedSizeProvider(void * data) override
  {
    const auto size = static_cast<uint32_t>(static_cast<const Octets *>(data)->size());
    return [size] {return size;};
  }
  void * createData() override {return new Octets();}
  void deleteData(void * data) override {delete static_cast<Octets *>(data);}
  bool getKey(void *, eprosima::fastrtps::rtps::InstanceHandle_t *, bool) override {return false;}
};

// The CDR encapsulation header of little-endian plain CDR.
const Octets kHeader = {0x00, 0x01, 0x00, 0x00};

Octets with_header(const Octets & body)
{
  Octets octets = kHeader;
  octets.insert(octets.end(), body.begin(), body.end());
  return octets;
}

Octets little_endian(uint32_t value)
{
  return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
    static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
}

Octets concat(std::initializer_list<Octets> parts)
{
  Octets all;
  for (const Octets & part : parts) {
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

struct Case
{
  const char * name;
  Octets payload;
};

// Every request starts with a 16-octet goal id (CancelGoal's with its goal
// info); what follows is a string length or a stamp.
std::vector<Case> malformed_cases()
{
  const Octets goal_id(16, 0xab);
  Octets garbage(61);
  for (size_t i = 0; i < garbage.size(); ++i) {
    garbage[i] = static_cast<uint8_t>(i * 73 + 41);
  }
  return {
    {"empty", {}},
    {"shorter than the header", {0x00, 0x01}},
    {"header only", kHeader},
    {"unknown encapsulation", concat({{0x7f, 0x7f, 0x00, 0x00}, goal_id})},
    {"goal id cut short", with_header(Octets(7, 0x11))},
    {"garbage", with_header(garbage)},
    {"string length far beyond the sample",
      with_header(concat({goal_id, little_endian(0xfffffff0u)}))},
    {"string without its terminating zero",
      with_header(concat({goal_id, little_endian(4), {'a', 'b', 'c', 'd'}}))},
    {"sequence count far beyond the sample",
      with_header(concat({goal_id, little_endian(1), {0}, {0, 0, 0}, little_endian(1), {0},
          {0, 0, 0}, little_endian(0x40000000u)}))},
  };
}

}  // namespace

int main(int argc, char ** argv)
{
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <domain id> <action>\n", argv[0]);
    return 64;
  }
  const auto domain_id = static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10));
  const std::string action = argv[2];
  try {
    const quorvel_examples::ActionHandles handles = quorvel_examples::resolve_action_handles(
      rosidl_typesupport_cpp::get_action_type_support_handle<quorvel::action::DarovTask>(),
      "rosidl_typesupport_fastrtps_cpp");
    quorvel_examples::ParticipantPtr participant =
      quorvel_examples::create_local_participant(domain_id, "inject_malformed");
    const quorvel_examples::ActionTopics topics = quorvel_examples::action_topics(action);
    // One writer per sample: a reader delivers a writer's samples in order,
    // so one it cannot store (larger than its type allows) would hold back
    // the others of that writer.
    struct Injection
    {
      std::string topic;
      Case malformed;
      fdds::DataWriter * writer;
    };
    std::vector<Injection> injections;
    for (const auto service : quorvel_examples::kActionServices) {
      const auto * callbacks = static_cast<const message_type_support_callbacks_t *>(
        handles.requests[static_cast<size_t>(service)]->data);
      fdds::TypeSupport type(new RawTopicType(quorvel_examples::dds_type_name(*callbacks)));
      type.register_type(participant.get());
      const std::string & name = topics.of(service).request;
      fdds::Topic * topic =
        participant->create_topic(name, type.get_type_name(), fdds::TOPIC_QOS_DEFAULT);
      if (topic == nullptr) {
        throw std::runtime_error("Fast DDS refused the topic " + name);
      }
      for (Case & malformed : malformed_cases()) {
        fdds::Publisher * publisher = participant->create_publisher(fdds::PUBLISHER_QOS_DEFAULT);
        fdds::DataWriter * writer = publisher == nullptr ? nullptr :
          publisher->create_datawriter(topic, quorvel_examples::reliable_writer_qos(1));
        if (writer == nullptr) {
          throw std::runtime_error("Fast DDS refused a writer of " + name);
        }
        injections.push_back({name, malformed, writer});
      }
    }
    std::vector<fdds::DataWriter *> writers;
    for (const Injection & injection : injections) {
      writers.push_back(injection.writer);
    }
    const auto deadline = quorvel_examples::Clock::now() + std::chrono::seconds(20);
    if (!quorvel_examples::wait_for_matches(writers, {}, deadline)) {
      std::fprintf(stderr, "inject_malformed: no server on the request topics\n");
      return 1;
    }
    for (Injection & injection : injections) {
      const bool sent = injection.writer->write(&injection.malformed.payload);
      std::printf("inject_malformed: %s: %s (%zu octets): %s\n", injection.topic.c_str(),
        injection.malformed.name, injection.malformed.payload.size(),
        // Fast DDS itself keeps some of them (an empty payload) off the wire.
        sent ? "sent" : "refused by Fast DDS");
    }
    // A sample that the server's reader stores is acknowledged; one larger
    // than the request type allows is refused by the reader and stays
    // unacknowledged. Either way the server must live on.
    for (Injection & injection : injections) {
      const bool stored = injection.writer->wait_for_acknowledgments(
        eprosima::fastrtps::Duration_t(1, 0)) ==
        eprosima::fastrtps::types::ReturnCode_t::RETCODE_OK;
      std::printf("inject_malformed: %s: %s: %s\n", injection.topic.c_str(),
        injection.malformed.name, stored ? "stored by the server" : "not stored by the server");
    }
    return 0;
  } catch (const std::exception & error) {
    std::fprintf(stderr, "inject_malformed: %s\n", error.what());
    return 1;
  }
}
