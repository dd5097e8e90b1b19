// Introspection tables of the C++ records. Each table is made from the
// record's member list below; what a row says about a member follows from
// the member's C++ type alone (Field below), so the tables need no
// per-type code.
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "quorvel/action/detail/darov_task__rosidl_typesupport_introspection_cpp.hpp"
#include "qv/legacy_lists.h"

#include "builtin_interfaces/msg/detail/time__rosidl_typesupport_introspection_cpp.hpp"
#include "rosidl_typesupport_introspection_cpp/field_types.hpp"
#include "rosidl_typesupport_introspection_cpp/identifier.hpp"
#include "rosidl_typesupport_introspection_cpp/message_introspection.hpp"
#include "rosidl_typesupport_introspection_cpp/service_introspection.hpp"
#include "unique_identifier_msgs/msg/detail/uuid__rosidl_typesupport_introspection_cpp.hpp"

// The members of each C++ record, in declaration order, as MEMBER(record, name).
#define QUORVEL__MEMBERS_DarovTask_Goal(MEMBER) \
  MEMBER(DarovTask_Goal, uuid) \
  MEMBER(DarovTask_Goal, toilet_status) \
  MEMBER(DarovTask_Goal, arm2world_transform)
#define QUORVEL__MEMBERS_DarovTask_Result(MEMBER) \
  MEMBER(DarovTask_Result, status) \
  MEMBER(DarovTask_Result, errmsg)
#define QUORVEL__MEMBERS_DarovTask_Feedback(MEMBER) \
  MEMBER(DarovTask_Feedback, run_stage)
#define QUORVEL__MEMBERS_DarovTask_SendGoal_Request(MEMBER) \
  MEMBER(DarovTask_SendGoal_Request, goal_id) \
  MEMBER(DarovTask_SendGoal_Request, goal)
#define QUORVEL__MEMBERS_DarovTask_SendGoal_Response(MEMBER) \
  MEMBER(DarovTask_SendGoal_Response, accepted) \
  MEMBER(DarovTask_SendGoal_Response, stamp)
#define QUORVEL__MEMBERS_DarovTask_GetResult_Request(MEMBER) \
  MEMBER(DarovTask_GetResult_Request, goal_id)
#define QUORVEL__MEMBERS_DarovTask_GetResult_Response(MEMBER) \
  MEMBER(DarovTask_GetResult_Response, status) \
  MEMBER(DarovTask_GetResult_Response, result)
#define QUORVEL__MEMBERS_DarovTask_FeedbackMessage(MEMBER) \
  MEMBER(DarovTask_FeedbackMessage, goal_id) \
  MEMBER(DarovTask_FeedbackMessage, feedback)

namespace quorvel
{
namespace action
{
namespace rosidl_typesupport_introspection_cpp
{

namespace introspection = ::rosidl_typesupport_introspection_cpp;
using introspection::MessageMember;
using introspection::MessageMembers;
using introspection::ServiceMembers;

// Construction and destruction in caller storage.
#define QUORVEL__DEFINE_INIT_FINI(NAME) \
  void NAME ## _init_function(void * message_memory, rosidl_runtime_cpp::MessageInitialization init) \
  { \
    new (message_memory) NAME(init); \
  } \
  void NAME ## _fini_function(void * message_memory) \
  { \
    static_cast<NAME *>(message_memory)->~NAME(); \
  }
QUORVEL__ACTION__DAROV_TASK__MESSAGE_NAMES(QUORVEL__DEFINE_INIT_FINI)

namespace
{

template<typename T>
struct IsVector: std::false_type {};
template<typename Element, typename Allocator>
struct IsVector<std::vector<Element, Allocator>>: std::true_type {};

template<typename T>
struct IsString: std::false_type {};
template<typename Traits, typename Allocator>
struct IsString<std::basic_string<char, Traits, Allocator>>: std::true_type {};

template<typename T>
constexpr uint8_t type_id_of()
{
  if constexpr (IsString<T>::value) {
    return introspection::ROS_TYPE_STRING;
  } else if constexpr (IsVector<T>::value) {
    static_assert(std::is_same_v<typename T::value_type, float>, "only float sequences");
    return introspection::ROS_TYPE_FLOAT;
  } else if constexpr (std::is_same_v<T, bool>) {
    return introspection::ROS_TYPE_BOOLEAN;
  } else if constexpr (std::is_same_v<T, int8_t>) {
    return introspection::ROS_TYPE_INT8;
  } else if constexpr (std::is_same_v<T, int32_t>) {
    return introspection::ROS_TYPE_INT32;
  } else {
    static_assert(std::is_class_v<T>, "a nested record");
    return introspection::ROS_TYPE_MESSAGE;
  }
}

// The element functions of the sequence field at MemberPointer; defined
// with the field's exported accessors.
template<auto MemberPointer>
struct SequenceFunctions;

template<typename Record, typename T>
T member_type_of(T Record::*);

// The row of one member. Nested rows get their nested handle when the
// library loads (see NestedHandles).
template<auto MemberPointer>
MessageMember row_of(const char * name, size_t offset)
{
  using T = decltype(member_type_of(MemberPointer));
  MessageMember row = {name, type_id_of<T>(), 0, nullptr, false, 0, false,
    static_cast<uint32_t>(offset), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  if constexpr (IsVector<T>::value) {
    using Functions = SequenceFunctions<MemberPointer>;
    row.is_array_ = true;
    row.size_function = Functions::size;
    row.get_const_function = Functions::get_const;
    row.get_function = Functions::get;
    row.fetch_function = Functions::fetch;
    row.assign_function = Functions::assign;
    row.resize_function = Functions::resize;
  }
  return row;
}

using HandleAccessor = const rosidl_message_type_support_t * (*)();

// The accessor of a member's nested handle, or null for other members.
template<auto MemberPointer>
constexpr HandleAccessor nested_accessor_of()
{
  using T = decltype(member_type_of(MemberPointer));
  if constexpr (type_id_of<T>() == introspection::ROS_TYPE_MESSAGE) {
    return &introspection::get_message_type_support_handle<T>;
  } else {
    return nullptr;
  }
}

}  // namespace

// The element accessors of a sequence field, exported under their own
// names; fetch and assign reach the element through the exported address
// functions.
#define QUORVEL__DEFINE_SEQUENCE_ACCESSORS(TYPE, FIELD) \
  using TYPE ## __ ## FIELD ## __sequence = decltype(TYPE::FIELD); \
  size_t size_function__ ## TYPE ## __ ## FIELD(const void * untyped_member) \
  { \
    return static_cast<const TYPE ## __ ## FIELD ## __sequence *>(untyped_member)->size(); \
  } \
  const void * get_const_function__ ## TYPE ## __ ## FIELD(const void * untyped_member, size_t index) \
  { \
    return static_cast<const TYPE ## __ ## FIELD ## __sequence *>(untyped_member)->data() + index; \
  } \
  void * get_function__ ## TYPE ## __ ## FIELD(void * untyped_member, size_t index) \
  { \
    return static_cast<TYPE ## __ ## FIELD ## __sequence *>(untyped_member)->data() + index; \
  } \
  void fetch_function__ ## TYPE ## __ ## FIELD(const void * untyped_member, size_t index, \
    void * untyped_value) \
  { \
    std::memcpy(untyped_value, get_const_function__ ## TYPE ## __ ## FIELD(untyped_member, index), \
      sizeof(TYPE ## __ ## FIELD ## __sequence::value_type)); \
  } \
  void assign_function__ ## TYPE ## __ ## FIELD(void * untyped_member, size_t index, \
    const void * untyped_value) \
  { \
    std::memcpy(get_function__ ## TYPE ## __ ## FIELD(untyped_member, index), untyped_value, \
      sizeof(TYPE ## __ ## FIELD ## __sequence::value_type)); \
  } \
  void resize_function__ ## TYPE ## __ ## FIELD(void * untyped_member, size_t size) \
  { \
    static_cast<TYPE ## __ ## FIELD ## __sequence *>(untyped_member)->resize(size); \
  } \
  namespace { \
  template<> \
  struct SequenceFunctions<&TYPE::FIELD> \
  { \
    static constexpr auto size = size_function__ ## TYPE ## __ ## FIELD; \
    static constexpr auto get_const = get_const_function__ ## TYPE ## __ ## FIELD; \
    static constexpr auto get = get_function__ ## TYPE ## __ ## FIELD; \
    static constexpr auto fetch = fetch_function__ ## TYPE ## __ ## FIELD; \
    static constexpr auto assign = assign_function__ ## TYPE ## __ ## FIELD; \
    static constexpr auto resize = resize_function__ ## TYPE ## __ ## FIELD; \
  }; \
  }
QUORVEL__DEFINE_SEQUENCE_ACCESSORS(DarovTask_Goal, arm2world_transform)

namespace
{

const char * const message_namespace = "quorvel::action";

#define QUORVEL__ROW(TYPE, NAME) row_of<&TYPE::NAME>(#NAME, offsetof(TYPE, NAME)),
#define QUORVEL__NESTED_ACCESSOR(TYPE, NAME) nested_accessor_of<&TYPE::NAME>(),

// The rows, table and handle of one type. The rows' nested handles and the
// handle's identifier come from other libraries, known once they are loaded.
#define QUORVEL__DEFINE_MESSAGE_TABLE(NAME) \
  MessageMember NAME ## _rows[] = {QUORVEL__MEMBERS_ ## NAME(QUORVEL__ROW)}; \
  constexpr HandleAccessor NAME ## _nested[] = {QUORVEL__MEMBERS_ ## NAME(QUORVEL__NESTED_ACCESSOR)}; \
  const MessageMembers NAME ## _members = { \
    message_namespace, #NAME, sizeof(NAME ## _rows) / sizeof(MessageMember), sizeof(NAME), \
    NAME ## _rows, NAME ## _init_function, NAME ## _fini_function}; \
  rosidl_message_type_support_t NAME ## _handle = { \
    nullptr, &NAME ## _members, get_message_typesupport_handle_function};
QUORVEL__ACTION__DAROV_TASK__MESSAGE_NAMES(QUORVEL__DEFINE_MESSAGE_TABLE)

// The request and response tables of a service are filled by the first
// call of its accessor.
#define QUORVEL__DEFINE_SERVICE_TABLE(NAME, REQUEST, RESPONSE) \
  ServiceMembers NAME ## _members = {message_namespace, #NAME, nullptr, nullptr}; \
  rosidl_service_type_support_t NAME ## _handle = { \
    nullptr, &NAME ## _members, get_service_typesupport_handle_function}; \
  std::once_flag NAME ## _completed;
QUORVEL__ACTION__DAROV_TASK__SERVICE_NAMES(QUORVEL__DEFINE_SERVICE_TABLE)

}  // namespace
}  // namespace rosidl_typesupport_introspection_cpp
}  // namespace action
}  // namespace quorvel

namespace rosidl_typesupport_introspection_cpp
{

#define QUORVEL__DEFINE_MESSAGE_ACCESSOR(NAME) \
  template<> \
  const rosidl_message_type_support_t * get_message_type_support_handle<quorvel::action::NAME>() \
  { \
    return &quorvel::action::rosidl_typesupport_introspection_cpp::NAME ## _handle; \
  }
QUORVEL__ACTION__DAROV_TASK__MESSAGE_NAMES(QUORVEL__DEFINE_MESSAGE_ACCESSOR)

// Completes the service's record once; concurrent first callers wait for
// it, so every caller sees a complete record.
#define QUORVEL__DEFINE_SERVICE_ACCESSOR(NAME, REQUEST, RESPONSE) \
  template<> \
  const rosidl_service_type_support_t * get_service_type_support_handle<quorvel::action::NAME>() \
  { \
    namespace tables = quorvel::action::rosidl_typesupport_introspection_cpp; \
    std::call_once(tables::NAME ## _completed, [] { \
        auto * members = static_cast<ServiceMembers *>( \
          const_cast<void *>(tables::NAME ## _handle.data)); \
        if (!members->request_members_ || !members->response_members_) { \
          members->request_members_ = static_cast<const MessageMembers *>( \
            get_message_type_support_handle<quorvel::action::REQUEST>()->data); \
          members->response_members_ = static_cast<const MessageMembers *>( \
            get_message_type_support_handle<quorvel::action::RESPONSE>()->data); \
        } \
      }); \
    return &tables::NAME ## _handle; \
  }
QUORVEL__ACTION__DAROV_TASK__SERVICE_NAMES(QUORVEL__DEFINE_SERVICE_ACCESSOR)

}  // namespace rosidl_typesupport_introspection_cpp

extern "C" {

#define QUORVEL__DEFINE_MESSAGE_FUNCTION(NAME) \
  const rosidl_message_type_support_t * \
  QUORVEL__HANDLE_FUNCTION(rosidl_typesupport_introspection_cpp, message, NAME)() \
  { \
    return rosidl_typesupport_introspection_cpp::get_message_type_support_handle< \
      quorvel::action::NAME>(); \
  }
#define QUORVEL__DEFINE_SERVICE_FUNCTION(NAME, REQUEST, RESPONSE) \
  const rosidl_service_type_support_t * \
  QUORVEL__HANDLE_FUNCTION(rosidl_typesupport_introspection_cpp, service, NAME)() \
  { \
    return rosidl_typesupport_introspection_cpp::get_service_type_support_handle< \
      quorvel::action::NAME>(); \
  }
QUORVEL__ACTION__DAROV_TASK__MESSAGE_NAMES(QUORVEL__DEFINE_MESSAGE_FUNCTION)
QUORVEL__ACTION__DAROV_TASK__SERVICE_NAMES(QUORVEL__DEFINE_SERVICE_FUNCTION)

}  // extern "C"

namespace quorvel
{
namespace action
{
namespace rosidl_typesupport_introspection_cpp
{
namespace
{

// At load: first the identifier of every handle, then the nested handles
// of the message rows, through the exported accessors.
template<size_t RowCount>
void fill_nested(MessageMember (& rows)[RowCount], const HandleAccessor (& nested)[RowCount])
{
  for (size_t i = 0; i < RowCount; ++i) {
    if (nested[i]) {
      rows[i].members_ = nested[i]();
    }
  }
}

#define QUORVEL__FILL_IDENTIFIER(NAME) \
  NAME ## _handle.typesupport_identifier = introspection::typesupport_identifier;
#define QUORVEL__FILL_SERVICE_IDENTIFIER(NAME, REQUEST, RESPONSE) QUORVEL__FILL_IDENTIFIER(NAME)
#define QUORVEL__FILL_NESTED(NAME) fill_nested(NAME ## _rows, NAME ## _nested);

const bool loaded = [] {
    QUORVEL__ACTION__DAROV_TASK__MESSAGE_NAMES(QUORVEL__FILL_IDENTIFIER)
    QUORVEL__ACTION__DAROV_TASK__SERVICE_NAMES(QUORVEL__FILL_SERVICE_IDENTIFIER)
    QUORVEL__ACTION__DAROV_TASK__MESSAGE_NAMES(QUORVEL__FILL_NESTED)
    return true;
  }();

}  // namespace
}  // namespace rosidl_typesupport_introspection_cpp
}  // namespace action
}  // namespace quorvel
