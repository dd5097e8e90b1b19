// Dispatch maps and handles of the package's message types and services,
// and the action's type support. This library loads nothing itself:
// rosidl_typesupport_c resolves a handle for a concrete identifier by
// loading lib<package>__<identifier>.so and calling the listed function.
#include <mutex>

#include "quorvel/action/detail/darov_task__rosidl_typesupport_c.h"
#include "qv/legacy_lists.h"

#include "action_msgs/msg/detail/goal_status_array__type_support.h"
#include "action_msgs/srv/detail/cancel_goal__type_support.h"
#include "rosidl_typesupport_c/identifier.h"
#include "rosidl_typesupport_c/message_type_support_dispatch.h"
#include "rosidl_typesupport_c/service_type_support_dispatch.h"
#include "rosidl_typesupport_c/type_support_map.h"

namespace
{

#define QUORVEL__TEXT(...) QUORVEL__TEXT_OF(__VA_ARGS__)
#define QUORVEL__TEXT_OF(...) #__VA_ARGS__

// The concrete C type supports of the package, in the order of every map.
#define QUORVEL__CONCRETE_TYPESUPPORTS(TYPESUPPORT) \
  TYPESUPPORT(rosidl_typesupport_fastrtps_c) \
  TYPESUPPORT(rosidl_typesupport_introspection_c)

#define QUORVEL__IDENTIFIER_TEXT(TYPESUPPORT) #TYPESUPPORT,
const char * const concrete_identifiers[] = {
  QUORVEL__CONCRETE_TYPESUPPORTS(QUORVEL__IDENTIFIER_TEXT)
};
constexpr size_t concrete_count = sizeof(concrete_identifiers) / sizeof(concrete_identifiers[0]);

template<typename Handle>
struct Dispatch
{
  void * slots[concrete_count];
  type_support_map_t map;
  Handle handle;
};

using MessageDispatch = Dispatch<rosidl_message_type_support_t>;
using ServiceDispatch = Dispatch<rosidl_service_type_support_t>;

// The map's symbol list, the map and the handle of one message type or
// service; `handle.typesupport_identifier` is filled when the library loads.
#define QUORVEL__SYMBOL_TEXT(KIND, NAME) \
  QUORVEL__TEXT(QUORVEL__HANDLE_FUNCTION(rosidl_typesupport_fastrtps_c, KIND, NAME)), \
  QUORVEL__TEXT(QUORVEL__HANDLE_FUNCTION(rosidl_typesupport_introspection_c, KIND, NAME))
#define QUORVEL__DEFINE_DISPATCH(KIND, NAME, DISPATCH) \
  const char * const NAME ## _symbols[] = {QUORVEL__SYMBOL_TEXT(KIND, NAME)}; \
  static_assert(sizeof(NAME ## _symbols) == sizeof(concrete_identifiers), "parallel lists"); \
  DISPATCH NAME ## _dispatch = { \
    {}, {concrete_count, "quorvel", concrete_identifiers, NAME ## _symbols, \
      NAME ## _dispatch.slots}, \
    {nullptr, &NAME ## _dispatch.map, rosidl_typesupport_c__get_ ## KIND ## _typesupport_handle_function} \
  };
#define QUORVEL__DEFINE_MESSAGE_DISPATCH(NAME) QUORVEL__DEFINE_DISPATCH(message, NAME, MessageDispatch)
#define QUORVEL__DEFINE_SERVICE_DISPATCH(NAME, REQUEST, RESPONSE) QUORVEL__DEFINE_DISPATCH(service, NAME, ServiceDispatch)

QUORVEL__ACTION__DAROV_TASK__MESSAGE_NAMES(QUORVEL__DEFINE_MESSAGE_DISPATCH)
QUORVEL__ACTION__DAROV_TASK__SERVICE_NAMES(QUORVEL__DEFINE_SERVICE_DISPATCH)

// The identifier lives in rosidl_typesupport_c and is known only once that
// library is loaded.
#define QUORVEL__FILL_SERVICE_IDENTIFIER(NAME, REQUEST, RESPONSE) QUORVEL__FILL_IDENTIFIER(NAME)
#define QUORVEL__FILL_IDENTIFIER(NAME) \
  NAME ## _dispatch.handle.typesupport_identifier = rosidl_typesupport_c__typesupport_identifier;
const bool identifiers_filled = [] {
    QUORVEL__ACTION__DAROV_TASK__MESSAGE_NAMES(QUORVEL__FILL_IDENTIFIER)
    QUORVEL__ACTION__DAROV_TASK__SERVICE_NAMES(QUORVEL__FILL_SERVICE_IDENTIFIER)
    return true;
  }();

rosidl_action_type_support_t action_type_support = {};
std::once_flag action_type_support_filled;

}  // namespace

#define QUORVEL__DEFINE_MESSAGE_ACCESSOR(NAME) \
  const rosidl_message_type_support_t * \
  QUORVEL__HANDLE_FUNCTION(rosidl_typesupport_c, message, NAME)(void) \
  {return &NAME ## _dispatch.handle;}
#define QUORVEL__DEFINE_SERVICE_ACCESSOR(NAME, REQUEST, RESPONSE) \
  const rosidl_service_type_support_t * \
  QUORVEL__HANDLE_FUNCTION(rosidl_typesupport_c, service, NAME)(void) \
  {return &NAME ## _dispatch.handle;}

extern "C" {

QUORVEL__ACTION__DAROV_TASK__MESSAGE_NAMES(QUORVEL__DEFINE_MESSAGE_ACCESSOR)
QUORVEL__ACTION__DAROV_TASK__SERVICE_NAMES(QUORVEL__DEFINE_SERVICE_ACCESSOR)

const rosidl_action_type_support_t *
ROSIDL_TYPESUPPORT_INTERFACE__ACTION_SYMBOL_NAME(rosidl_typesupport_c, quorvel, action, DarovTask)(
  void)
{
  // Filled once, in this order, through the exported accessors; concurrent
  // first callers wait until the record is complete.
  std::call_once(action_type_support_filled, [] {
      auto & action = action_type_support;
      action.goal_service_type_support =
        QUORVEL__HANDLE_FUNCTION(rosidl_typesupport_c, service, DarovTask_SendGoal)();
      action.result_service_type_support =
        QUORVEL__HANDLE_FUNCTION(rosidl_typesupport_c, service, DarovTask_GetResult)();
      action.cancel_service_type_support =
        rosidl_typesupport_c__get_service_type_support_handle__action_msgs__srv__CancelGoal();
      action.feedback_message_type_support =
        QUORVEL__HANDLE_FUNCTION(rosidl_typesupport_c, message, DarovTask_FeedbackMessage)();
      action.status_message_type_support =
        rosidl_typesupport_c__get_message_type_support_handle__action_msgs__msg__GoalStatusArray();
    });
  return &action_type_support;
}

}  // extern "C"
