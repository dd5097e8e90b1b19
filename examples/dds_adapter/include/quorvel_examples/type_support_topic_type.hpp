// A Fast DDS topic type made from a FastRTPS type-support handle, as a
// ROS 2 middleware layer makes one: the handle's callbacks encode, decode
// and size the samples, and the binding's own operations create and
// destroy them. One class serves every message type and both bindings.
#ifndef QUORVEL_EXAMPLES__TYPE_SUPPORT_TOPIC_TYPE_HPP_
#define QUORVEL_EXAMPLES__TYPE_SUPPORT_TOPIC_TYPE_HPP_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "fastdds/dds/topic/TopicDataType.hpp"
#include "quorvel_examples/sample_ops.hpp"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support.h"

namespace quorvel_examples
{

// Octets of the CDR encapsulation header in front of every payload.
constexpr uint32_t kEncapsulationSize = 4;

// What the type reserves for a sample of a type without a fixed maximum
// size before the first sample tells it more.
constexpr uint32_t kUnboundedStartSize = 512;

// The DDS type name of a message, <namespace>::dds_::<name>_, e.g.
// quorvel::action::dds_::DarovTask_Goal_.
std::string dds_type_name(const message_type_support_callbacks_t & callbacks);

class TypeSupportTopicType : public eprosima::fastdds::dds::TopicDataType
{
public:
  // `handle` must be a concrete FastRTPS handle, of the C or the C++ type
  // support ("rosidl_typesupport_fastrtps_c" or "..._cpp"), whose data is
  // the type's callbacks record; anything else (a dispatch or introspection
  // handle, null) is refused with std::invalid_argument, since its data
  // would be misread as callbacks. `ops` must make records of the
  // handle's binding and type.
  TypeSupportTopicType(const rosidl_message_type_support_t * handle, SampleOps ops);

  // Writes the encapsulation header and the sample. False, never an
  // exception, when the sample cannot be encoded (a refusal of the type
  // support, or a payload too small).
  bool serialize(void * data, eprosima::fastrtps::rtps::SerializedPayload_t * payload) override;
  // Reads the encapsulation header and decodes into `data`, a sample made
  // by createData. False, never an exception, on a malformed payload.
  bool deserialize(eprosima::fastrtps::rtps::SerializedPayload_t * payload, void * data) override;
  // The payload size of `data`: its serialized size and the header.
  std::function<uint32_t()> getSerializedSizeProvider(void * data) override;

  void * createData() override;
  void deleteData(void * data) override;

  // The messages have no keys.
  bool getKey(void * data, eprosima::fastrtps::rtps::InstanceHandle_t * handle,
    bool force_md5 = false) override;

  bool is_bounded() const override {return bounded_;}
  bool is_plain() const override {return plain_;}

private:
  const message_type_support_callbacks_t * callbacks_;
  SampleOps ops_;
  bool bounded_;
  bool plain_;
};

}  // namespace quorvel_examples

#endif  // QUORVEL_EXAMPLES__TYPE_SUPPORT_TOPIC_TYPE_HPP_
