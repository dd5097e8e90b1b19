// The Fast DDS topic type made from a FastRTPS handle, without a network:
// its names and sizes, the payloads it writes and reads in either binding,
// and its refusals.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "gtest/gtest.h"

#include "binding_pairs.hpp"
#include "fastdds/rtps/common/SerializedPayload.h"
#include "quorvel/action/detail/darov_task__rosidl_typesupport_c.h"
#include "quorvel/action/detail/darov_task__rosidl_typesupport_fastrtps_cpp.hpp"
#include "quorvel/action/detail/darov_task__rosidl_typesupport_introspection_cpp.hpp"
#include "quorvel_examples/type_support_topic_type.hpp"

namespace
{

using eprosima::fastrtps::rtps::SerializedPayload_t;
using quorvel_examples::SampleOps;
using quorvel_examples::TypeSupportTopicType;
using qv_test::BindingPair;
using qv_test::Mismatches;
using Sample = std::unique_ptr<void, std::function<void(void *)>>;

// Both bindings of one type, as topic types.
struct TopicTypes
{
  // Both topic types are built from the pair's handle and operations. The constructor throws
  // std::invalid_argument for handles it refuses, as the last test shows.
  explicit TopicTypes(const BindingPair & pair)
  : c(pair.c_handle, pair.c_ops), cpp(pair.cpp_handle, pair.cpp_ops) {}
  TypeSupportTopicType c;
  TypeSupportTopicType cpp;
};

// The deleter holds `type` by reference, so the topic type must outlive the sample. The tests
// declare samples after their TopicTypes, so the samples are destroyed first.
Sample make_sample(TypeSupportTopicType & type)
{
  return Sample(type.createData(), [&type](void * sample) {type.deleteData(sample);});
}

// `sample` written by `type` into a payload of exactly the size it asks for.
std::unique_ptr<SerializedPayload_t> payload_of(TypeSupportTopicType & type, void * sample)
{
  // The payload gets exactly the size the provider reports. EXPECT is used here rather than ASSERT
  // because gtest's ASSERT macros need a function that returns void.
  auto payload = std::make_unique<SerializedPayload_t>(type.getSerializedSizeProvider(sample)());
  EXPECT_TRUE(type.serialize(sample, payload.get()));
  return payload;
}

std::vector<uint8_t> octets_of(const SerializedPayload_t & payload)
{
  // Only the first `length` octets are copied, so unused space in the payload does not affect
  // comparisons.
  return std::vector<uint8_t>(payload.data, payload.data + payload.length);
}

// Each test below runs once for every binding pair.
class TopicTypeOfEachType : public ::testing::TestWithParam<BindingPair> {};

TEST_P(TopicTypeOfEachType, BothBindingsGiveTheRos2TypeNameAndTheSameSizes)
{
  TopicTypes types(GetParam());
  // For example, a pair named X must give "quorvel::action::dds_::X_".
  const std::string expected = std::string("quorvel::action::dds_::") + GetParam().name + "_";
  EXPECT_EQ(types.c.getName(), expected);
  EXPECT_EQ(types.cpp.getName(), expected);
  EXPECT_EQ(types.c.is_bounded(), types.cpp.is_bounded());
  EXPECT_EQ(types.c.is_plain(), types.cpp.is_plain());
  EXPECT_EQ(types.c.m_typeSize, types.cpp.m_typeSize);
  EXPECT_FALSE(types.c.m_isGetKeyDefined);
}

TEST_P(TopicTypeOfEachType, PayloadsAreIdenticalInBothBindingsAndReadBackAcross)
{
  const BindingPair & pair = GetParam();
  TopicTypes types(pair);
  // Unlike the round-trip test, every one of these messages is randomized, including the first.
  qv_test::Random random(7u);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE("message " + std::to_string(i));
    Sample c_sent = make_sample(types.c);
    pair.randomize_c(random, c_sent.get());
    Sample cpp_sent = make_sample(types.cpp);
    pair.copy_to_cpp(c_sent.get(), cpp_sent.get());

    const auto c_payload = payload_of(types.c, c_sent.get());
    const auto cpp_payload = payload_of(types.cpp, cpp_sent.get());
    // The encapsulation header of little-endian CDR, then the message; the
    // size asked for is the size written.
    ASSERT_GE(c_payload->length, 4u);
    EXPECT_EQ(std::vector<uint8_t>(c_payload->data, c_payload->data + 4),
      (std::vector<uint8_t>{0x00, 0x01, 0x00, 0x00}));
    EXPECT_EQ(c_payload->length, types.c.getSerializedSizeProvider(c_sent.get())());
    EXPECT_EQ(c_payload->encapsulation, CDR_LE);
    // Equal octets are a stronger check than reading the message back: both bindings must encode
    // the same way, padding included.
    EXPECT_EQ(octets_of(*c_payload), octets_of(*cpp_payload));

    Sample cpp_received = make_sample(types.cpp);
    // Each binding reads the other's payload, and both comparisons add to one list of mismatches.
    ASSERT_TRUE(types.cpp.deserialize(c_payload.get(), cpp_received.get()));
    Sample c_received = make_sample(types.c);
    ASSERT_TRUE(types.c.deserialize(cpp_payload.get(), c_received.get()));
    Mismatches mismatches;
    pair.compare(c_sent.get(), cpp_received.get(), mismatches);
    pair.compare(c_received.get(), cpp_sent.get(), mismatches);
    EXPECT_EQ(mismatches, Mismatches{});
  }
}

TEST_P(TopicTypeOfEachType, ShortPayloadsAreRefusedWithoutAnException)
{
  const BindingPair & pair = GetParam();
  TopicTypes types(pair);
  qv_test::Random random(11u);
  for (TypeSupportTopicType * type : {&types.c, &types.cpp}) {
    Sample sample = make_sample(*type);
    // The random filler writes only C records, so the C++ sample is a copy of a random C record.
    if (type == &types.c) {
      pair.randomize_c(random, sample.get());
    } else {
      Sample c_record = make_sample(types.c);
      pair.randomize_c(random, c_record.get());
      pair.copy_to_cpp(c_record.get(), sample.get());
    }
    const uint32_t size = type->getSerializedSizeProvider(sample.get())();

    // The payload's capacity is one octet less than the reported size, and serialize must report
    // failure instead of overrunning it.
    SerializedPayload_t too_small(size - 1);
    EXPECT_FALSE(type->serialize(sample.get(), &too_small)) << "an octet short to write";

    const auto payload = payload_of(*type, sample.get());
    Sample received = make_sample(*type);
    // The payload is cut to one octet short, to the 4-octet header alone, and to half the header.
    // Only `length` changes; the data stay in place, and one received sample is reused for all
    // three cuts.
    for (uint32_t cut : {size - 1, 4u, 2u}) {
      payload->length = cut;
      EXPECT_FALSE(type->deserialize(payload.get(), received.get()))
        << "read from the first " << cut << " of " << size << " octets";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
  EveryType, TopicTypeOfEachType, ::testing::ValuesIn(qv_test::binding_pairs()),
  [](const ::testing::TestParamInfo<BindingPair> & info) {return std::string(info.param.name);});

TEST(TopicType, KnownBoundsOfBoundedAndUnboundedTypes)
{
  struct Expected
  {
    // A position in binding_pairs(), so the cases depend on that list's order.
    size_t pair;
    bool bounded;
    bool plain;
    uint32_t type_size;
  };
  // Feedback: one int32; GetResult request: one UUID; Goal: texts and a
  // sequence without bounds.
  const Expected cases[] = {
    {2, true, true, 4 + 4},
    {5, true, true, 4 + 16},
    {0, false, false, quorvel_examples::kUnboundedStartSize},
  };
  for (const Expected & expected : cases) {
    const BindingPair & pair = qv_test::binding_pairs()[expected.pair];
    SCOPED_TRACE(pair.name);
    TopicTypes types(pair);
    for (const TypeSupportTopicType * type : {&types.c, &types.cpp}) {
      EXPECT_EQ(type->is_bounded(), expected.bounded);
      EXPECT_EQ(type->is_plain(), expected.plain);
      EXPECT_EQ(type->m_typeSize, expected.type_size);
    }
  }
}

TEST(TopicType, RefusesHandlesWhoseDataAreNotFastRtpsCallbacks)
{
  const SampleOps ops = quorvel_examples::cpp_sample_ops<quorvel::action::DarovTask_Goal>();
  // Null, the generic C handle and the introspection C++ handle are all refused, since none of
  // them carries FastRTPS callbacks.
  const rosidl_message_type_support_t * not_fastrtps[] = {
    nullptr,
    rosidl_typesupport_c__get_message_type_support_handle__quorvel__action__DarovTask_Goal(),
    rosidl_typesupport_introspection_cpp::get_message_type_support_handle<
      quorvel::action::DarovTask_Goal>(),
  };
  for (const rosidl_message_type_support_t * handle : not_fastrtps) {
    EXPECT_THROW(TypeSupportTopicType(handle, ops), std::invalid_argument);
  }
  const rosidl_message_type_support_t * fastrtps_cpp =
    rosidl_typesupport_fastrtps_cpp::get_message_type_support_handle<
    quorvel::action::DarovTask_Goal>();
  // A valid FastRTPS handle is still refused when it comes with empty sample operations.
  EXPECT_THROW(TypeSupportTopicType(fastrtps_cpp, SampleOps{}), std::invalid_argument);
  // introspection_sample_ops accepts only introspection handles, so it refuses both a FastRTPS
  // handle and null.
  EXPECT_THROW(quorvel_examples::introspection_sample_ops(fastrtps_cpp), std::invalid_argument);
  EXPECT_THROW(quorvel_examples::introspection_sample_ops(nullptr), std::invalid_argument);
}

}  // namespace
