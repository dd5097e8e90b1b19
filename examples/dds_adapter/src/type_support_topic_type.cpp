#include "quorvel_examples/type_support_topic_type.hpp"

#include <cstring>
#include <exception>
#include <limits>
#include <stdexcept>
#include <utility>

#include "fastcdr/Cdr.h"
#include "fastcdr/FastBuffer.h"

namespace quorvel_examples
{

namespace
{

using eprosima::fastrtps::rtps::SerializedPayload_t;

// Compared by content: each type support library may hold its own copy.
bool is_fastrtps_identifier(const char * identifier)
{
  return identifier != nullptr &&
         (std::strcmp(identifier, "rosidl_typesupport_fastrtps_c") == 0 ||
         std::strcmp(identifier, "rosidl_typesupport_fastrtps_cpp") == 0);
}

const message_type_support_callbacks_t & callbacks_of(const rosidl_message_type_support_t * handle)
{
  if (handle == nullptr || !is_fastrtps_identifier(handle->typesupport_identifier) ||
    handle->data == nullptr)
  {
    throw std::invalid_argument(
            "not a FastRTPS message handle (identifier rosidl_typesupport_fastrtps_c or _cpp)");
  }
  return *static_cast<const message_type_support_callbacks_t *>(handle->data);
}

// A Fast-CDR stream over the payload's octets, in the encoding of DDS
// (with an encapsulation header).
eprosima::fastcdr::Cdr stream_over(eprosima::fastcdr::FastBuffer & buffer)
{
  return eprosima::fastcdr::Cdr(
    buffer, eprosima::fastcdr::Cdr::DEFAULT_ENDIAN, eprosima::fastcdr::Cdr::DDS_CDR);
}

}  // namespace

std::string dds_type_name(const message_type_support_callbacks_t & callbacks)
{
  return std::string(callbacks.message_namespace_) + "::dds_::" + callbacks.message_name_ + "_";
}

TypeSupportTopicType::TypeSupportTopicType(
  const rosidl_message_type_support_t * handle, SampleOps ops)
: callbacks_(&callbacks_of(handle)), ops_(std::move(ops))
{
  if (!ops_.create || !ops_.destroy) {
    throw std::invalid_argument("sample operations missing");
  }
  setName(dds_type_name(*callbacks_).c_str());
  // No type objects: peers match on the type name alone, as ROS 2 does.
  auto_fill_type_object(false);
  auto_fill_type_information(false);
  m_isGetKeyDefined = false;

  char bounds_info = ROSIDL_TYPESUPPORT_FASTRTPS_UNBOUNDED_TYPE;
  const size_t max_size = callbacks_->max_serialized_size(bounds_info);
  bounded_ = bounds_info != ROSIDL_TYPESUPPORT_FASTRTPS_UNBOUNDED_TYPE;
  plain_ = bounds_info == ROSIDL_TYPESUPPORT_FASTRTPS_PLAIN_TYPE;
  if (bounded_) {
    if (max_size > std::numeric_limits<uint32_t>::max() - kEncapsulationSize) {
      throw std::invalid_argument("maximum serialized size does not fit a DDS payload");
    }
    m_typeSize = static_cast<uint32_t>(max_size) + kEncapsulationSize;
  } else {
    // A first guess only: payloads of unbounded types are sized per sample.
    m_typeSize = kUnboundedStartSize;
  }
}

bool TypeSupportTopicType::serialize(void * data, SerializedPayload_t * payload)
{
  eprosima::fastcdr::FastBuffer buffer(reinterpret_cast<char *>(payload->data), payload->max_size);
  eprosima::fastcdr::Cdr cdr = stream_over(buffer);
  try {
    cdr.serialize_encapsulation();
    if (!callbacks_->cdr_serialize(data, cdr)) {
      return false;
    }
  } catch (const std::exception &) {
    // Fast-CDR's exceptions (a full payload, a short one) and the C++
    // binding's refusals must not unwind into Fast DDS.
    return false;
  }
  payload->encapsulation =
    cdr.endianness() == eprosima::fastcdr::Cdr::BIG_ENDIANNESS ? CDR_BE : CDR_LE;
  payload->length = static_cast<uint32_t>(cdr.getSerializedDataLength());
  return true;
}

bool TypeSupportTopicType::deserialize(SerializedPayload_t * payload, void * data)
{
  eprosima::fastcdr::FastBuffer buffer(reinterpret_cast<char *>(payload->data), payload->length);
  eprosima::fastcdr::Cdr cdr = stream_over(buffer);
  try {
    cdr.read_encapsulation();
    return callbacks_->cdr_deserialize(cdr, data);
  } catch (const std::exception &) {
    return false;
  }
}

std::function<uint32_t()> TypeSupportTopicType::getSerializedSizeProvider(void * data)
{
  const message_type_support_callbacks_t * callbacks = callbacks_;
  return [callbacks, data]() -> uint32_t {
           const uint32_t size = callbacks->get_serialized_size(data);
           // A size that leaves no room for the header cannot be sent;
           // the largest value makes the payload allocation fail cleanly.
           if (size > std::numeric_limits<uint32_t>::max() - kEncapsulationSize) {
             return std::numeric_limits<uint32_t>::max();
           }
           return size + kEncapsulationSize;
         };
}

void * TypeSupportTopicType::createData()
{
  try {
    return ops_.create();
  } catch (const std::exception &) {
    return nullptr;
  }
}

void TypeSupportTopicType::deleteData(void * data)
{
  ops_.destroy(data);
}

bool TypeSupportTopicType::getKey(
  void *, eprosima::fastrtps::rtps::InstanceHandle_t *, bool)
{
  return false;
}

}  // namespace quorvel_examples
