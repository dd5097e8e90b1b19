// Messages of random content of every type travel through Fast DDS
// between two participants, one holding C records (FastRTPS C type
// support), the other C++ records (FastRTPS C++ type support, records made
// through the introspection type support): written with one binding, read
// with the other, in both directions, and compared field by field.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gtest/gtest.h"

#include "binding_pairs.hpp"
#include "quorvel_examples/local_dds.hpp"

namespace
{

using eprosima::fastdds::dds::DataReader;
using eprosima::fastdds::dds::DataWriter;
using eprosima::fastdds::dds::SampleInfo;
using quorvel_examples::Clock;
using qv_test::BindingPair;
using qv_test::Mismatches;

constexpr int kRandomMessagesPerDirection = 12;
constexpr int32_t kDepth = 4;
constexpr std::chrono::seconds kPatience(20);

// The domain that ctest gives this test, so that parallel runs of other
// tests stay apart; topics carry the process id against a second run of
// this very test on the same machine.
uint32_t test_domain_id()
{
  const char * text = std::getenv("QUORVEL_TEST_DOMAIN_ID");
  return text == nullptr ? 0 : static_cast<uint32_t>(std::strtoul(text, nullptr, 10));
}

// A sample made, and in the end destroyed, by a binding's operations.
using Sample = std::unique_ptr<void, std::function<void(void *)>>;
Sample make_sample(const quorvel_examples::SampleOps & ops)
{
  return Sample(ops.create(), ops.destroy);
}

// One direction of one type: a writer in one participant, a reader in the
// other.
struct Lane
{
  DataWriter * writer;
  DataReader * reader;
};

struct TypeLanes
{
  const BindingPair * pair;
  Lane c_to_cpp;
  Lane cpp_to_c;
};

class RoundTripThroughFastDds : public ::testing::Test
{
protected:
  void SetUp() override
  {
    c_side_ = quorvel_examples::create_local_participant(test_domain_id(), "round_trip_c");
    cpp_side_ = quorvel_examples::create_local_participant(test_domain_id(), "round_trip_cpp");
    const std::string prefix = "rt/quorvel_round_trip_" + std::to_string(getpid()) + "/";
    for (const BindingPair & pair : qv_test::binding_pairs()) {
      const std::string base = prefix + pair.name;
      lanes_.push_back(TypeLanes{&pair,
          lane(*c_side_, {pair.c_handle, pair.c_ops}, *cpp_side_, {pair.cpp_handle, pair.cpp_ops},
          base + "/c_to_cpp"),
          lane(*cpp_side_, {pair.cpp_handle, pair.cpp_ops}, *c_side_, {pair.c_handle, pair.c_ops},
          base + "/cpp_to_c")});
    }
    std::vector<DataWriter *> writers;
    std::vector<DataReader *> readers;
    for (const TypeLanes & lanes : lanes_) {
      for (const Lane & lane : {lanes.c_to_cpp, lanes.cpp_to_c}) {
        writers.push_back(lane.writer);
        readers.push_back(lane.reader);
      }
    }
    ASSERT_TRUE(quorvel_examples::wait_for_matches(writers, readers, Clock::now() + kPatience))
      << "the two participants did not find each other";
  }

  struct Binding
  {
    const rosidl_message_type_support_t * handle;
    const quorvel_examples::SampleOps & ops;
  };

  static Lane lane(
    eprosima::fastdds::dds::DomainParticipant & from, Binding writing,
    eprosima::fastdds::dds::DomainParticipant & to, Binding reading, const std::string & topic)
  {
    return Lane{
      &quorvel_examples::create_writer(from,
        quorvel_examples::create_topic(from, topic, writing.handle, writing.ops), kDepth),
      &quorvel_examples::create_reader(to,
        quorvel_examples::create_topic(to, topic, reading.handle, reading.ops), kDepth)};
  }

  // Writes `sample` on the lane and takes what arrives into `received`.
  static void send(const Lane & lane, void * sample, void * received)
  {
    ASSERT_TRUE(lane.writer->write(sample));
    ASSERT_TRUE(quorvel_examples::wait_for_data({lane.reader}, Clock::now() + kPatience))
      << "nothing arrived";
    SampleInfo info;
    ASSERT_TRUE(quorvel_examples::take_next_valid(*lane.reader, received, info));
  }

  quorvel_examples::ParticipantPtr c_side_;
  quorvel_examples::ParticipantPtr cpp_side_;
  std::vector<TypeLanes> lanes_;
};

TEST_F(RoundTripThroughFastDds, EveryTypeCrossesBetweenTheBindingsInBothDirections)
{
  qv_test::Random random(20240607u);
  for (const TypeLanes & lanes : lanes_) {
    const BindingPair & pair = *lanes.pair;
    // One record of each binding receives every message of its lane, so
    // that decoding into a record that holds longer content is covered.
    Sample c_received = make_sample(pair.c_ops);
    Sample cpp_received = make_sample(pair.cpp_ops);
    // The first message is the freshly made one: empty texts and sequence.
    for (int i = 0; i <= kRandomMessagesPerDirection; ++i) {
      SCOPED_TRACE(std::string(pair.name) + ", message " + std::to_string(i));
      Sample c_sent = make_sample(pair.c_ops);
      if (i > 0) {
        pair.randomize_c(random, c_sent.get());
      }
      Sample cpp_sent = make_sample(pair.cpp_ops);
      pair.copy_to_cpp(c_sent.get(), cpp_sent.get());

      ASSERT_NO_FATAL_FAILURE(send(lanes.c_to_cpp, c_sent.get(), cpp_received.get()));
      Mismatches c_to_cpp;
      pair.compare(c_sent.get(), cpp_received.get(), c_to_cpp);
      EXPECT_EQ(c_to_cpp, Mismatches{}) << "written as C, read as C++";

      ASSERT_NO_FATAL_FAILURE(send(lanes.cpp_to_c, cpp_sent.get(), c_received.get()));
      Mismatches cpp_to_c;
      pair.compare(c_received.get(), cpp_sent.get(), cpp_to_c);
      EXPECT_EQ(cpp_to_c, Mismatches{}) << "written as C++, read as C";
    }
  }
}

}  // namespace
