// FastRTPS C type support of quorvel/action/DarovTask: encodes the C
// records in CDR through Fast-CDR, decodes them back, computes their sizes,
// and hands out the handles that the Fast DDS middleware looks up.
//
// The records are walked member by member from their field lists (the
// FIELDS macros of darov_task__struct.h); everything a member kind needs is
// in one specialisation of Member<C member type> below.

#include "quorvel/action/detail/darov_task__rosidl_typesupport_fastrtps_c.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>

#include "builtin_interfaces/msg/detail/time__rosidl_typesupport_fastrtps_c.h"
#include "fastcdr/Cdr.h"
#include "quorvel/action/detail/darov_task__struct.h"
#include "qv/cdr_common.hpp"
#include "qv/legacy_lists.h"
#include "rosidl_runtime_c/primitives_sequence_functions.h"
#include "rosidl_runtime_c/string_functions.h"
#include "rosidl_typesupport_fastrtps_c/identifier.h"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support.h"
#include "rosidl_typesupport_fastrtps_cpp/service_type_support.h"
#include "unique_identifier_msgs/msg/detail/uuid__rosidl_typesupport_fastrtps_c.h"

namespace
{

using eprosima::fastcdr::Cdr;

const char kNamespace[] = "quorvel::action";

// Width of a string length or a sequence count, and of the numbers here.
constexpr size_t kWord = 4;

// A refusal: one fixed text on standard error, in a single write, and false.
bool refuse(const std::string & text)
{
  std::fputs(text.c_str(), stderr);
  return false;
}

// Running totals of the maximum-size computation.
struct MaxSize
{
  size_t current;
  bool full_bounded = true;
  bool is_plain = true;
  size_t last_member_size = 0;
};

template<typename T>
struct Tag
{
  using type = T;
};

// The FastRTPS C functions of a message type that may be nested in
// another: its callbacks (through its handle, looked up at every use, as the
// handle of another library is only known once that library is loaded) and
// its exported size functions.
template<typename Record>
struct TypeSupport;

#define QUORVEL_TYPE_SUPPORT_OF(RECORD) \
  template<> \
  struct TypeSupport<RECORD> \
  { \
    static const message_type_support_callbacks_t & callbacks() \
    { \
      return *static_cast<const message_type_support_callbacks_t *>( \
        QUORVEL__FASTRTPS_C__HANDLE_FUNCTION(RECORD)()->data); \
    } \
    static size_t size(const RECORD & record, size_t current_alignment) \
    { \
      return QUORVEL__FASTRTPS_C__SIZE_FUNCTION(RECORD)(&record, current_alignment); \
    } \
    static size_t max_size(bool & full_bounded, bool & is_plain, size_t current_alignment) \
    { \
      return QUORVEL__FASTRTPS_C__MAX_SIZE_FUNCTION(RECORD)( \
        full_bounded, is_plain, current_alignment); \
    } \
  };
#define QUORVEL_OWN_TYPE_SUPPORT_OF(NAME) QUORVEL_TYPE_SUPPORT_OF(quorvel__action__ ## NAME)

QUORVEL_TYPE_SUPPORT_OF(unique_identifier_msgs__msg__UUID)
QUORVEL_TYPE_SUPPORT_OF(builtin_interfaces__msg__Time)
QUORVEL__ACTION__DAROV_TASK__MESSAGE_NAMES(QUORVEL_OWN_TYPE_SUPPORT_OF)

// What each member kind does: write, read (`field` names the member in
// reports), size from an offset, and its share of the maximum size.
// The primary template is a nested message, handled by its own type support.
template<typename T>
struct Member
{
  static bool write(Cdr & cdr, const T & nested)
  {
    return TypeSupport<T>::callbacks().cdr_serialize(&nested, cdr);
  }
  static bool read(Cdr & cdr, T & nested, const char *)
  {
    return TypeSupport<T>::callbacks().cdr_deserialize(cdr, &nested);
  }
  static size_t size(const T & nested, size_t current)
  {
    return TypeSupport<T>::size(nested, current);
  }
  static void add_max(MaxSize & total)
  {
    bool full_bounded = true;
    bool is_plain = true;
    const size_t inner = TypeSupport<T>::max_size(full_bounded, is_plain, total.current);
    total.last_member_size = inner;
    total.current += inner;
    total.full_bounded = total.full_bounded && full_bounded;
    total.is_plain = total.is_plain && is_plain;
  }
};

// An unbounded string: a length counting the NUL, the text, the NUL.
template<>
struct Member<rosidl_runtime_c__String>
{
  static bool write(Cdr & cdr, const rosidl_runtime_c__String & string)
  {
    if (string.capacity == 0 || string.capacity <= string.size) {
      return refuse("string capacity not greater than size\n");
    }
    // A string without a buffer is refused like one without its NUL,
    // rather than read through a null pointer.
    if (string.data == nullptr || string.data[string.size] != '\0') {
      return refuse("string not null-terminated\n");
    }
    cdr << static_cast<const char *>(string.data);
    return true;
  }
  static bool read(Cdr & cdr, rosidl_runtime_c__String & string, const char * field)
  {
    const quorvel_cdr::Text received = quorvel_cdr::read_text(cdr);
    if (string.data == nullptr) {
      rosidl_runtime_c__String__init(&string);
    }
    // The text is stored NUL-terminated, so a NUL inside it ends it.
    if (!rosidl_runtime_c__String__assignn(
        &string, received.data, strnlen(received.data, received.length)))
    {
      return refuse(std::string("failed to assign string into field '") + field + "'\n");
    }
    return true;
  }
  static size_t size(const rosidl_runtime_c__String & string, size_t current)
  {
    return kWord + Cdr::alignment(current, kWord) + string.size + 1;
  }
  static void add_max(MaxSize & total)
  {
    total.full_bounded = false;
    total.is_plain = false;
    total.current += kWord + Cdr::alignment(total.current, kWord) + 1;
  }
};

// An unbounded float32 sequence: a count, then the elements.
template<>
struct Member<rosidl_runtime_c__float__Sequence>
{
  static bool write(Cdr & cdr, const rosidl_runtime_c__float__Sequence & sequence)
  {
    cdr << static_cast<uint32_t>(sequence.size);
    if (sequence.size > 0) {
      cdr.serializeArray(sequence.data, sequence.size);
    }
    return true;
  }
  static bool read(Cdr & cdr, rosidl_runtime_c__float__Sequence & sequence, const char * field)
  {
    Cdr::state count_start(cdr);
    uint32_t count = 0;
    cdr >> count;
    // Before the old array is released or a new one allocated: the stream
    // must hold the elements the count announces.
    Cdr::state elements_start(cdr);
    quorvel_cdr::skip_octets(cdr, uint64_t{count} * sizeof(float), count_start);
    cdr.setState(elements_start);
    // Re-created on every read, also for an unchanged count; a count of 0
    // leaves no storage at all.
    if (sequence.data != nullptr) {
      rosidl_runtime_c__float__Sequence__fini(&sequence);
    }
    if (!rosidl_runtime_c__float__Sequence__init(&sequence, count)) {
      return refuse(std::string("failed to create array for field '") + field + "'");
    }
    if (count > 0) {
      cdr.deserializeArray(sequence.data, count);
    }
    return true;
  }
  static size_t size(const rosidl_runtime_c__float__Sequence & sequence, size_t current)
  {
    const size_t count = kWord + Cdr::alignment(current, kWord);
    const size_t elements = current + count;
    return count + sequence.size * sizeof(float) + Cdr::alignment(elements, sizeof(float));
  }
  static void add_max(MaxSize & total)
  {
    total.full_bounded = false;
    total.is_plain = false;
    total.current += kWord + Cdr::alignment(total.current, kWord);
    // No elements are counted; after the count they would need no padding.
    total.current += Cdr::alignment(total.current, sizeof(float));
  }
};

template<>
struct Member<int32_t>
{
  static bool write(Cdr & cdr, int32_t value)
  {
    cdr << value;
    return true;
  }
  static bool read(Cdr & cdr, int32_t & value, const char *)
  {
    cdr >> value;
    return true;
  }
  static size_t size(int32_t, size_t current)
  {
    return sizeof(int32_t) + Cdr::alignment(current, sizeof(int32_t));
  }
  static void add_max(MaxSize & total)
  {
    total.last_member_size = sizeof(int32_t);
    total.current += size(0, total.current);
  }
};

// One octet, no alignment; shared by int8 and bool.
struct OctetMember
{
  static size_t size(int, size_t)
  {
    return 1;
  }
  static void add_max(MaxSize & total)
  {
    total.last_member_size = 1;
    total.current += 1;
  }
};

template<>
struct Member<int8_t>: OctetMember
{
  static bool write(Cdr & cdr, int8_t value)
  {
    cdr << static_cast<char>(value);
    return true;
  }
  static bool read(Cdr & cdr, int8_t & value, const char *)
  {
    char octet = 0;
    cdr >> octet;
    value = static_cast<int8_t>(octet);
    return true;
  }
};

template<>
struct Member<bool>: OctetMember
{
  static bool write(Cdr & cdr, bool value)
  {
    cdr << value;
    return true;
  }
  // Any octet but 0 is true (Fast-CDR's own bool reading refuses others).
  static bool read(Cdr & cdr, bool & value, const char *)
  {
    char octet = 0;
    cdr >> octet;
    value = octet != 0;
    return true;
  }
};

// The members of each record in declaration order:
// Fields<Record>::each(record, visit) calls visit(member, "name") and stops
// at the first false; each_type(visit) calls visit(Tag<member type>,
// offset of the member in the record).
template<typename Record>
struct Fields;

#define QUORVEL_VISIT_FIELD(RECORD, TYPE, NAME) && visit(record.NAME, #NAME)
#define QUORVEL_VISIT_FIELD_TYPE(RECORD, TYPE, NAME) && visit(Tag<TYPE>{}, offsetof(RECORD, NAME))
#define QUORVEL_FIELDS_OF(NAME) \
  template<> \
  struct Fields<quorvel__action__ ## NAME> \
  { \
    template<typename Record, typename Visit> \
    static bool each(Record & record, Visit && visit) \
    { \
      return true quorvel__action__ ## NAME ## __FIELDS( \
        QUORVEL_VISIT_FIELD, quorvel__action__ ## NAME); \
    } \
    template<typename Visit> \
    static void each_type(Visit && visit) \
    { \
      static_cast<void>(true quorvel__action__ ## NAME ## __FIELDS( \
        QUORVEL_VISIT_FIELD_TYPE, quorvel__action__ ## NAME)); \
    } \
  };
QUORVEL__ACTION__DAROV_TASK__MESSAGE_NAMES(QUORVEL_FIELDS_OF)

template<typename T>
using MemberOf = Member<std::remove_cv_t<std::remove_reference_t<T>>>;

bool refuse_null_record()
{
  return refuse("ros message handle is null\n");
}

// Writes the members in order; stops at the first refusal. Items written
// before a refusal stay in the stream.
template<typename Record>
bool serialize(const void * untyped_ros_message, Cdr & cdr)
{
  if (untyped_ros_message == nullptr) {
    return refuse_null_record();
  }
  const auto & record = *static_cast<const Record *>(untyped_ros_message);
  return Fields<Record>::each(
    record, [&cdr](const auto & member, const char *) {
      return MemberOf<decltype(member)>::write(cdr, member);
    });
}

// Reads the members in order into a record that the caller initialised;
// stops at the first refusal, keeping what was read before it.
template<typename Record>
bool deserialize(Cdr & cdr, void * untyped_ros_message)
{
  if (untyped_ros_message == nullptr) {
    return refuse_null_record();
  }
  auto & record = *static_cast<Record *>(untyped_ros_message);
  return Fields<Record>::each(
    record, [&cdr](auto & member, const char * field) {
      return MemberOf<decltype(member)>::read(cdr, member, field);
    });
}

template<typename Record>
size_t serialized_size(const void * untyped_ros_message, size_t initial_alignment)
{
  const auto & record = *static_cast<const Record *>(untyped_ros_message);
  size_t current = initial_alignment;
  Fields<Record>::each(
    record, [&current](const auto & member, const char *) {
      current += MemberOf<decltype(member)>::size(member, current);
      return true;
    });
  return current - initial_alignment;
}

template<typename Record>
size_t max_serialized_size(bool & full_bounded, bool & is_plain, size_t initial_alignment)
{
  MaxSize total{initial_alignment};
  size_t last_member_offset = 0;
  Fields<Record>::each_type(
    [&total, &last_member_offset](auto tag, size_t offset) {
      Member<typename decltype(tag)::type>::add_max(total);
      last_member_offset = offset;
      return true;
    });
  const size_t size = total.current - initial_alignment;
  // Plain only if the encoding also lines up with the record in memory.
  full_bounded = total.full_bounded;
  is_plain = total.is_plain && last_member_offset + total.last_member_size == size;
  return size;
}

// The callbacks record's size slots: the exported functions from offset 0.
template<typename Record>
uint32_t serialized_size_from_origin(const void * untyped_ros_message)
{
  return static_cast<uint32_t>(
    TypeSupport<Record>::size(*static_cast<const Record *>(untyped_ros_message), 0));
}

template<typename Record>
size_t max_serialized_size_from_origin(char & bounds_info)
{
  bool full_bounded = true;
  bool is_plain = true;
  const size_t size = TypeSupport<Record>::max_size(full_bounded, is_plain, 0);
  bounds_info = quorvel_cdr::bounds_info(full_bounded, is_plain);
  return size;
}

}  // namespace

// Per message type: its callbacks record, its handle (the identifier is
// filled at load, see below) and its three exported functions.
#define QUORVEL_DEFINE_MESSAGE_TYPE_SUPPORT(NAME) \
  namespace \
  { \
  const message_type_support_callbacks_t NAME ## _callbacks = { \
    kNamespace, #NAME, \
    &serialize<quorvel__action__ ## NAME>, \
    &deserialize<quorvel__action__ ## NAME>, \
    &serialized_size_from_origin<quorvel__action__ ## NAME>, \
    &max_serialized_size_from_origin<quorvel__action__ ## NAME>}; \
  rosidl_message_type_support_t NAME ## _handle = { \
    nullptr, &NAME ## _callbacks, get_message_typesupport_handle_function}; \
  } \
  extern "C" size_t QUORVEL__FASTRTPS_C__SIZE_FUNCTION(quorvel__action__ ## NAME)( \
    const void * untyped_ros_message, size_t current_alignment) \
  { \
    return serialized_size<quorvel__action__ ## NAME>(untyped_ros_message, current_alignment); \
  } \
  extern "C" size_t QUORVEL__FASTRTPS_C__MAX_SIZE_FUNCTION(quorvel__action__ ## NAME)( \
    bool & full_bounded, bool & is_plain, size_t current_alignment) \
  { \
    return max_serialized_size<quorvel__action__ ## NAME>( \
      full_bounded, is_plain, current_alignment); \
  } \
  extern "C" const rosidl_message_type_support_t * \
  QUORVEL__FASTRTPS_C__HANDLE_FUNCTION(quorvel__action__ ## NAME)(void) \
  { \
    return &NAME ## _handle; \
  }
QUORVEL__ACTION__DAROV_TASK__MESSAGE_NAMES(QUORVEL_DEFINE_MESSAGE_TYPE_SUPPORT)

// Per service: its callbacks record (request and response filled at load),
// its handle and its exported handle function.
#define QUORVEL_DEFINE_SERVICE_TYPE_SUPPORT(NAME, REQUEST, RESPONSE) \
  namespace \
  { \
  service_type_support_callbacks_t NAME ## _callbacks = {kNamespace, #NAME, nullptr, nullptr}; \
  rosidl_service_type_support_t NAME ## _handle = { \
    nullptr, &NAME ## _callbacks, get_service_typesupport_handle_function}; \
  } \
  extern "C" const rosidl_service_type_support_t * \
  QUORVEL__HANDLE_FUNCTION(rosidl_typesupport_fastrtps_c, service, NAME)(void) \
  { \
    return &NAME ## _handle; \
  }
QUORVEL__ACTION__DAROV_TASK__SERVICE_NAMES(QUORVEL_DEFINE_SERVICE_TYPE_SUPPORT)

namespace
{

// The identifier is a variable of another library, so the handles can only
// take its value once that library is loaded.
#define QUORVEL_COMPLETE_MESSAGE(NAME) \
  NAME ## _handle.typesupport_identifier = rosidl_typesupport_fastrtps_c__identifier;
#define QUORVEL_COMPLETE_SERVICE(NAME, REQUEST, RESPONSE) \
  NAME ## _callbacks.request_members_ = \
    QUORVEL__FASTRTPS_C__HANDLE_FUNCTION(quorvel__action__ ## REQUEST)(); \
  NAME ## _callbacks.response_members_ = \
    QUORVEL__FASTRTPS_C__HANDLE_FUNCTION(quorvel__action__ ## RESPONSE)(); \
  NAME ## _handle.typesupport_identifier = rosidl_typesupport_fastrtps_c__identifier;

// Runs once, as the library loads, before any of its functions can be
// called. Each service follows the messages it is made of.
__attribute__((constructor)) void complete_records()
{
  QUORVEL_COMPLETE_MESSAGE(DarovTask_Goal)
  QUORVEL_COMPLETE_MESSAGE(DarovTask_Result)
  QUORVEL_COMPLETE_MESSAGE(DarovTask_Feedback)
  QUORVEL_COMPLETE_MESSAGE(DarovTask_SendGoal_Request)
  QUORVEL_COMPLETE_MESSAGE(DarovTask_SendGoal_Response)
  QUORVEL_COMPLETE_SERVICE(DarovTask_SendGoal, DarovTask_SendGoal_Request, DarovTask_SendGoal_Response)
  QUORVEL_COMPLETE_MESSAGE(DarovTask_GetResult_Request)
  QUORVEL_COMPLETE_MESSAGE(DarovTask_GetResult_Response)
  QUORVEL_COMPLETE_SERVICE(DarovTask_GetResult, DarovTask_GetResult_Request, DarovTask_GetResult_Response)
  QUORVEL_COMPLETE_MESSAGE(DarovTask_FeedbackMessage)
}

}  // namespace
