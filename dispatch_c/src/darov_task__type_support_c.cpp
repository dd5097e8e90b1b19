// Dispatch maps and handles of the package's message types and services,
// and the action's type support, each built on its first call
// (qv/handles.hpp). This library loads nothing itself: rosidl_typesupport_c
// resolves a handle for a concrete identifier by loading
// lib<package>__<identifier>.so and calling the function the map lists.
#include <iterator>

#include "quorvel/action/detail/darov_task__rosidl_typesupport_c.h"

#include "action_msgs/msg/detail/goal_status_array__type_support.h"
#include "action_msgs/srv/detail/cancel_goal__type_support.h"
#include "qv/descriptions.h"
#include "qv/handles.hpp"
#include "rosidl_typesupport_c/identifier.h"
#include "rosidl_typesupport_c/message_type_support_dispatch.h"
#include "rosidl_typesupport_c/service_type_support_dispatch.h"
#include "rosidl_typesupport_c/type_support_map.h"

namespace
{

// The concrete C type supports of the package, in the order of every map.
const char * const concrete_identifiers[] = {
  "rosidl_typesupport_fastrtps_c",
  "rosidl_typesupport_introspection_c",
};

}  // namespace

#define QUORVEL_DISPATCH_FUNCTION(KIND, P, S, T) \
  rosidl_typesupport_c__get_ ## KIND ## _type_support_handle__ ## P ## __ ## S ## __ ## T

// The dispatch handle of a message type or service (KIND message or
// service): its map lists, per concrete identifier, the function of that
// type support's library that hands out the concrete handle. The map's
// `data` slots are rosidl_typesupport_c's: it keeps there the libraries it
// loads for this map, so they stay writable.
#define QUORVEL_DISPATCH_ACCESSOR(KIND, P, S, T) \
  const rosidl_ ## KIND ## _type_support_t * QUORVEL_DISPATCH_FUNCTION(KIND, P, S, T)(void) \
  { \
    static const char * const symbols[] = { \
      "rosidl_typesupport_fastrtps_c__get_" #KIND "_type_support_handle__" #P "__" #S "__" #T, \
      "rosidl_typesupport_introspection_c__get_" #KIND "_type_support_handle__" #P "__" #S "__" #T, \
    }; \
    static_assert(std::size(symbols) == std::size(concrete_identifiers), "parallel lists"); \
    static void * loaded_libraries[std::size(symbols)] = {}; \
    static const type_support_map_t map = { \
      std::size(symbols), #P, concrete_identifiers, symbols, loaded_libraries}; \
    static const rosidl_ ## KIND ## _type_support_t handle = qv::KIND ## _handle( \
      rosidl_typesupport_c__typesupport_identifier, &map, \
      &rosidl_typesupport_c__get_ ## KIND ## _typesupport_handle_function); \
    return &handle; \
  }
#define QUORVEL_MESSAGE_DISPATCH(P, S, T) QUORVEL_DISPATCH_ACCESSOR(message, P, S, T)
#define QUORVEL_SERVICE_DISPATCH(P, S, T) QUORVEL_DISPATCH_ACCESSOR(service, P, S, T)

namespace
{

// The action's five parts, through the exported accessors.
rosidl_action_type_support_t darov_task_action()
{
  rosidl_action_type_support_t action{};
  action.goal_service_type_support =
    QUORVEL_DISPATCH_FUNCTION(service, quorvel, action, DarovTask_SendGoal)();
  action.result_service_type_support =
    QUORVEL_DISPATCH_FUNCTION(service, quorvel, action, DarovTask_GetResult)();
  action.cancel_service_type_support =
    QUORVEL_DISPATCH_FUNCTION(service, action_msgs, srv, CancelGoal)();
  action.feedback_message_type_support =
    QUORVEL_DISPATCH_FUNCTION(message, quorvel, action, DarovTask_FeedbackMessage)();
  action.status_message_type_support =
    QUORVEL_DISPATCH_FUNCTION(message, action_msgs, msg, GoalStatusArray)();
  return action;
}

}  // namespace

extern "C" {

QV_QUORVEL_MESSAGES(QUORVEL_MESSAGE_DISPATCH)
QV_QUORVEL_SERVICES(QUORVEL_SERVICE_DISPATCH)

const rosidl_action_type_support_t *
rosidl_typesupport_c__get_action_type_support_handle__quorvel__action__DarovTask(void)
{
  static const rosidl_action_type_support_t action = darov_task_action();
  return &action;
}

}  // extern "C"
