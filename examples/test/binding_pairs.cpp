#include "binding_pairs.hpp"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <sstream>

#include "quorvel/action/detail/darov_task__rosidl_typesupport_fastrtps_c.h"
#include "quorvel/action/detail/darov_task__rosidl_typesupport_fastrtps_cpp.hpp"
#include "quorvel/action/detail/darov_task__rosidl_typesupport_introspection_cpp.hpp"
#include "qv/legacy_lists.h"
#include "rosidl_runtime_c/primitives_sequence_functions.h"
#include "rosidl_runtime_c/string_functions.h"

namespace quorvel_examples_test
{

namespace
{

// Long enough to cross Fast DDS's first payload guess now and then.
constexpr size_t kMaxTextLength = 700;
constexpr size_t kMaxTransformLength = 40;

template<class Integer>
Integer random_integer(Random & random)
{
  return static_cast<Integer>(random());
}

// Lengths of 0 and the maximum turn up as often as any other.
size_t random_length(Random & random, size_t max)
{
  return std::uniform_int_distribution<size_t>(0, max)(random);
}

// Member kinds, C side: random content.

void randomize(Random & random, rosidl_runtime_c__String & text)
{
  // Any octet but NUL, which ends a text on the wire.
  std::string octets(random_length(random, kMaxTextLength), '\0');
  for (char & octet : octets) {
    octet = static_cast<char>(std::uniform_int_distribution<int>(1, 255)(random));
  }
  rosidl_runtime_c__String__assignn(&text, octets.data(), octets.size());
}

void randomize(Random & random, rosidl_runtime_c__float__Sequence & values)
{
  rosidl_runtime_c__float__Sequence__fini(&values);
  rosidl_runtime_c__float__Sequence__init(&values, random_length(random, kMaxTransformLength));
  for (size_t i = 0; i < values.size; ++i) {
    // Any bit pattern, NaNs and infinities included: the wire must carry
    // the bits unchanged.
    const uint32_t bits = random_integer<uint32_t>(random);
    std::memcpy(&values.data[i], &bits, sizeof bits);
  }
}

void randomize(Random & random, int32_t & value) {value = random_integer<int32_t>(random);}
void randomize(Random & random, int8_t & value) {value = random_integer<int8_t>(random);}
void randomize(Random & random, bool & value) {value = (random() & 1u) != 0;}

void randomize(Random & random, unique_identifier_msgs__msg__UUID & id)
{
  for (uint8_t & octet : id.uuid) {
    octet = random_integer<uint8_t>(random);
  }
}

void randomize(Random & random, builtin_interfaces__msg__Time & stamp)
{
  stamp.sec = random_integer<int32_t>(random);
  stamp.nanosec = random_integer<uint32_t>(random);
}

// Member kinds: a C member copied into its C++ counterpart.

template<class CppText>
void copy(const rosidl_runtime_c__String & from, CppText & to) {to.assign(from.data, from.size);}

template<class CppFloats>
void copy(const rosidl_runtime_c__float__Sequence & from, CppFloats & to)
{
  to.assign(from.data, from.data + from.size);
}

template<class Number>
void copy(const Number & from, Number & to) {to = from;}

void copy(const unique_identifier_msgs__msg__UUID & from, unique_identifier_msgs::msg::UUID & to)
{
  std::copy(std::begin(from.uuid), std::end(from.uuid), to.uuid.begin());
}

void copy(const builtin_interfaces__msg__Time & from, builtin_interfaces::msg::Time & to)
{
  to.sec = from.sec;
  to.nanosec = from.nanosec;
}

// Member kinds: a C member compared with its C++ counterpart.

template<class Value>
std::string text_of(const Value & value)
{
  std::ostringstream text;
  text << +value;
  return text.str();
}

void report(const std::string & path, const std::string & c, const std::string & cpp,
  Mismatches & mismatches)
{
  mismatches.push_back(path + ": C " + c + " / C++ " + cpp);
}

template<class CppText>
void compare(const rosidl_runtime_c__String & c, const CppText & cpp, const std::string & path,
  Mismatches & mismatches)
{
  if (std::string(c.data, c.size) != std::string(cpp.data(), cpp.size())) {
    report(path, "text of " + std::to_string(c.size) + " octets",
      "text of " + std::to_string(cpp.size()) + " octets", mismatches);
  }
}

template<class CppFloats>
void compare(const rosidl_runtime_c__float__Sequence & c, const CppFloats & cpp,
  const std::string & path, Mismatches & mismatches)
{
  // Bit by bit: a NaN must arrive as the same NaN.
  if (c.size != cpp.size() ||
    (c.size != 0 && std::memcmp(c.data, cpp.data(), c.size * sizeof(float)) != 0))
  {
    report(path, std::to_string(c.size) + " floats", std::to_string(cpp.size()) + " floats",
      mismatches);
  }
}

template<class Number>
void compare(const Number & c, const Number & cpp, const std::string & path,
  Mismatches & mismatches)
{
  if (c != cpp) {
    report(path, text_of(c), text_of(cpp), mismatches);
  }
}

void compare(const unique_identifier_msgs__msg__UUID & c,
  const unique_identifier_msgs::msg::UUID & cpp, const std::string & path,
  Mismatches & mismatches)
{
  for (size_t i = 0; i < cpp.uuid.size(); ++i) {
    compare(c.uuid[i], cpp.uuid[i], path + ".uuid[" + std::to_string(i) + "]", mismatches);
  }
}

void compare(const builtin_interfaces__msg__Time & c, const builtin_interfaces::msg::Time & cpp,
  const std::string & path, Mismatches & mismatches)
{
  compare(c.sec, cpp.sec, path + ".sec", mismatches);
  compare(c.nanosec, cpp.nanosec, path + ".nanosec", mismatches);
}

// The package's records, member by member; the nested ones come first in
// the package's order, so each is defined before a record that holds it.
#define QUORVEL_TEST_RANDOMIZE_MEMBER(CONTEXT, TYPE, NAME) randomize(random, record.NAME);
#define QUORVEL_TEST_COPY_MEMBER(CONTEXT, TYPE, NAME) copy(from.NAME, to.NAME);
#define QUORVEL_TEST_COMPARE_MEMBER(CONTEXT, TYPE, NAME) \
  compare(c.NAME, cpp.NAME, path + "." #NAME, mismatches);
#define QUORVEL_TEST_RECORD_OPERATIONS(NAME) \
  [[maybe_unused]] void randomize(Random & random, quorvel__action__ ## NAME & record) \
  { \
    quorvel__action__ ## NAME ## __FIELDS(QUORVEL_TEST_RANDOMIZE_MEMBER, ~) \
  } \
  [[maybe_unused]] void copy(const quorvel__action__ ## NAME & from, quorvel::action::NAME & to) \
  { \
    quorvel__action__ ## NAME ## __FIELDS(QUORVEL_TEST_COPY_MEMBER, ~) \
  } \
  [[maybe_unused]] void compare(const quorvel__action__ ## NAME & c, \
    const quorvel::action::NAME & cpp, const std::string & path, Mismatches & mismatches) \
  { \
    quorvel__action__ ## NAME ## __FIELDS(QUORVEL_TEST_COMPARE_MEMBER, ~) \
  }
QUORVEL__ACTION__DAROV_TASK__MESSAGE_NAMES(QUORVEL_TEST_RECORD_OPERATIONS)
#undef QUORVEL_TEST_RECORD_OPERATIONS

}  // namespace

const std::vector<BindingPair> & binding_pairs()
{
#define QUORVEL_TEST_BINDING_PAIR(NAME) \
  BindingPair{ \
    #NAME, \
    QUORVEL__HANDLE_FUNCTION(rosidl_typesupport_fastrtps_c, message, NAME)(), \
    QUORVEL_EXAMPLES_C_SAMPLE_OPS(quorvel__action__ ## NAME), \
    rosidl_typesupport_fastrtps_cpp::get_message_type_support_handle<quorvel::action::NAME>(), \
    quorvel_examples::introspection_sample_ops( \
      rosidl_typesupport_introspection_cpp::get_message_type_support_handle< \
        quorvel::action::NAME>()), \
    [](Random & random, void * c) { \
      randomize(random, *static_cast<quorvel__action__ ## NAME *>(c)); \
    }, \
    [](const void * c, void * cpp) { \
      copy(*static_cast<const quorvel__action__ ## NAME *>(c), \
        *static_cast<quorvel::action::NAME *>(cpp)); \
    }, \
    [](const void * c, const void * cpp, Mismatches & mismatches) { \
      compare(*static_cast<const quorvel__action__ ## NAME *>(c), \
        *static_cast<const quorvel::action::NAME *>(cpp), #NAME, mismatches); \
    }},
  static const std::vector<BindingPair> pairs{
    QUORVEL__ACTION__DAROV_TASK__MESSAGE_NAMES(QUORVEL_TEST_BINDING_PAIR)};
#undef QUORVEL_TEST_BINDING_PAIR
  return pairs;
}

}  // namespace quorvel_examples_test
