// Names the tests of the FastRTPS C type support use, over the shared test
// support (qv_test/): the binding's functions of a record type, records
// that finalise themselves, the streams, random content, and member
// contents as C++ values.
#ifndef FASTRTPS_C_TEST_HPP_
#define FASTRTPS_C_TEST_HPP_

#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "builtin_interfaces/msg/detail/time__rosidl_typesupport_fastrtps_c.h"
#include "fastcdr/exceptions/NotEnoughMemoryException.h"
#include "qv_test/allocation_hook.hpp"
#include "qv_test/octets.hpp"
#include "qv_test/streams.hpp"
#include "qv_test/typed_tests.hpp"
#include "qv_test/values.hpp"
#include "qv_test/wire_vectors.hpp"
#include "rosidl_typesupport_fastrtps_cpp/service_type_support.h"
#include "unique_identifier_msgs/msg/detail/uuid__rosidl_typesupport_fastrtps_c.h"

namespace qv_test
{

using eprosima::fastcdr::Cdr;
using eprosima::fastcdr::exception::NotEnoughMemoryException;

template<typename Record>
using Api = CRecordApi<Record>;

template<typename Record>
const message_type_support_callbacks_t & callbacks()
{
  return Api<Record>::callbacks();
}

template<typename Record>
using Message = CRecordMessage<Record>;

// Random content, the same for the same seed; float sequences up to 400
// elements, which the decoder reads through several scratch pieces.
template<typename Record>
void fill_randomly(unsigned seed, Record & record)
{
  std::mt19937 rng(seed);
  random_fill(rng, record, RandomLimits{64, 400});
}

inline std::string text(const rosidl_runtime_c__String & string)
{
  return string.data == nullptr ? std::string() : std::string(string.data, string.size);
}

inline std::vector<float> elements(const rosidl_runtime_c__float__Sequence & sequence)
{
  return std::vector<float>(sequence.data, sequence.data + sequence.size);
}

}  // namespace qv_test

#endif  // FASTRTPS_C_TEST_HPP_
