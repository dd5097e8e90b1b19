// The FastRTPS C++ type support of the action quorvel/action/DarovTask:
// the members of each record, and from them the four exported functions,
// the untyped callbacks, the callbacks record, the handle and its two
// accessors of each message type, and the handle of each service.
#include <cstddef>
#include <cstdint>
// The standard streams stay initialised for as long as this library is
// loaded, so code that runs while it unloads may still use them.
#include <iostream>

#include "cdr_members.hpp"
#include "quorvel/action/detail/darov_task__rosidl_typesupport_fastrtps_cpp.hpp"
#include "qv/legacy_lists.h"
#include "rosidl_typesupport_fastrtps_cpp/identifier.hpp"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support.h"
#include "rosidl_typesupport_fastrtps_cpp/service_type_support.h"

namespace quorvel
{
namespace action
{
namespace typesupport_fastrtps_cpp
{
namespace detail
{

// The members of each record, in declaration order: the one place that
// says what goes on the wire.
#define QUORVEL__FASTRTPS_CPP__MEMBERS(TYPE, ...) \
  template<> \
  struct Members<TYPE> \
  { \
    using R = TYPE; \
    using list = MemberList<__VA_ARGS__>; \
  };

QUORVEL__FASTRTPS_CPP__MEMBERS(DarovTask_Goal, &R::uuid, &R::toilet_status, &R::arm2world_transform)
QUORVEL__FASTRTPS_CPP__MEMBERS(DarovTask_Result, &R::status, &R::errmsg)
QUORVEL__FASTRTPS_CPP__MEMBERS(DarovTask_Feedback, &R::run_stage)
QUORVEL__FASTRTPS_CPP__MEMBERS(DarovTask_SendGoal_Request, &R::goal_id, &R::goal)
QUORVEL__FASTRTPS_CPP__MEMBERS(DarovTask_SendGoal_Response, &R::accepted, &R::stamp)
QUORVEL__FASTRTPS_CPP__MEMBERS(DarovTask_GetResult_Request, &R::goal_id)
QUORVEL__FASTRTPS_CPP__MEMBERS(DarovTask_GetResult_Response, &R::status, &R::result)
QUORVEL__FASTRTPS_CPP__MEMBERS(DarovTask_FeedbackMessage, &R::goal_id, &R::feedback)

#define QUORVEL__FASTRTPS_CPP__MAX_SIZE_FUNCTION(TYPE) \
  template<> \
  struct MaxSizeFunction<TYPE> \
  { \
    static constexpr auto value = &max_serialized_size_ ## TYPE; \
  };

QUORVEL__ACTION__DAROV_TASK__MESSAGE_NAMES(QUORVEL__FASTRTPS_CPP__MAX_SIZE_FUNCTION)

// The namespace text of every callbacks and service record.
constexpr char kNamespace[] = "quorvel::action";

// The untyped callbacks: each converts its argument and forwards to the
// exported function. Pointers are not checked: the caller passes a record
// of the type whose callbacks record it took the callback from.
template<class Record>
bool serialize_untyped(const void * untyped_ros_message, Cdr & cdr)
{
  return cdr_serialize(*static_cast<const Record *>(untyped_ros_message), cdr);
}

template<class Record>
bool deserialize_untyped(Cdr & cdr, void * untyped_ros_message)
{
  return cdr_deserialize(cdr, *static_cast<Record *>(untyped_ros_message));
}

template<class Record>
uint32_t serialized_size_untyped(const void * untyped_ros_message)
{
  return static_cast<uint32_t>(
    get_serialized_size(*static_cast<const Record *>(untyped_ros_message), 0));
}

template<class Record>
size_t max_serialized_size_untyped(char & bounds_info)
{
  bool full_bounded = true;
  bool is_plain = true;
  const size_t octets = MaxSizeFunction<Record>::value(full_bounded, is_plain, 0);
  bounds_info = quorvel_cdr::bounds_info(full_bounded, is_plain);
  return octets;
}

template<class Record>
constexpr message_type_support_callbacks_t callbacks_of(const char * name)
{
  return {
    kNamespace, name, &serialize_untyped<Record>, &deserialize_untyped<Record>,
    &serialized_size_untyped<Record>, &max_serialized_size_untyped<Record>};
}

// The identifier belongs to rosidl_typesupport_fastrtps_cpp's library and
// is copied when this library loads: callers compare it by address.
rosidl_message_type_support_t message_handle(const message_type_support_callbacks_t * callbacks)
{
  return {rosidl_typesupport_fastrtps_cpp::typesupport_identifier, callbacks,
    &get_message_typesupport_handle_function};
}

rosidl_service_type_support_t service_handle(const service_type_support_callbacks_t * callbacks)
{
  return {rosidl_typesupport_fastrtps_cpp::typesupport_identifier, callbacks,
    &get_service_typesupport_handle_function};
}

}  // namespace detail
}  // namespace typesupport_fastrtps_cpp
}  // namespace action
}  // namespace quorvel

// Both accessors of a handle only return its address.
#define QUORVEL__FASTRTPS_CPP__RETURN_HANDLE(NAME) \
  { \
    return &quorvel::action::typesupport_fastrtps_cpp::NAME ## _handle; \
  }

// Everything exported for one message type. The static records are
// complete once the library's static initialisation has run.
#define QUORVEL__FASTRTPS_CPP__DEFINE_MESSAGE(TYPE) \
  namespace quorvel { namespace action { namespace typesupport_fastrtps_cpp { \
  bool cdr_serialize(const TYPE & ros_message, eprosima::fastcdr::Cdr & cdr) \
  { \
    return detail::write_members(ros_message, cdr, detail::Members<TYPE>::list{}); \
  } \
  bool cdr_deserialize(eprosima::fastcdr::Cdr & cdr, TYPE & ros_message) \
  { \
    return detail::read_members(cdr, ros_message, detail::Members<TYPE>::list{}); \
  } \
  size_t get_serialized_size(const TYPE & ros_message, size_t current_alignment) \
  { \
    return detail::members_size(ros_message, current_alignment, detail::Members<TYPE>::list{}); \
  } \
  size_t max_serialized_size_ ## TYPE( \
    bool & full_bounded, bool & is_plain, size_t current_alignment) \
  { \
    return detail::members_max_size<TYPE>( \
      full_bounded, is_plain, current_alignment, detail::Members<TYPE>::list{}); \
  } \
  namespace { \
  constexpr message_type_support_callbacks_t TYPE ## _callbacks = \
    detail::callbacks_of<TYPE>(#TYPE); \
  const rosidl_message_type_support_t TYPE ## _handle = \
    detail::message_handle(&TYPE ## _callbacks); \
  } \
  }}} \
  QUORVEL__FASTRTPS_CPP__ACCESSORS(message, TYPE, QUORVEL__FASTRTPS_CPP__RETURN_HANDLE(TYPE))

// A service record names the handles of its request and response, taken
// from their exported C accessors while the library loads.
#define QUORVEL__FASTRTPS_CPP__DEFINE_SERVICE(SERVICE, REQUEST, RESPONSE) \
  namespace quorvel { namespace action { namespace typesupport_fastrtps_cpp { namespace { \
  const service_type_support_callbacks_t SERVICE ## _callbacks = { \
    detail::kNamespace, #SERVICE, \
    QUORVEL__FASTRTPS_CPP__MESSAGE_HANDLE_FUNCTION(REQUEST)(), \
    QUORVEL__FASTRTPS_CPP__MESSAGE_HANDLE_FUNCTION(RESPONSE)()}; \
  const rosidl_service_type_support_t SERVICE ## _handle = \
    detail::service_handle(&SERVICE ## _callbacks); \
  }}}} \
  QUORVEL__FASTRTPS_CPP__ACCESSORS(service, SERVICE, QUORVEL__FASTRTPS_CPP__RETURN_HANDLE(SERVICE))

QUORVEL__ACTION__DAROV_TASK__MESSAGE_NAMES(QUORVEL__FASTRTPS_CPP__DEFINE_MESSAGE)
QUORVEL__ACTION__DAROV_TASK__SERVICE_NAMES(QUORVEL__FASTRTPS_CPP__DEFINE_SERVICE)
