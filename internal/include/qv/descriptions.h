// The message types that quorvel's libraries (and the stand-ins) work on,
// each described once: the package's own and the few of other packages that
// they nest. Every per-type table of every binding is made from these lists,
// and the written-out public records are checked against them.
//
// Private: never installed, never included by a public header. Usable from
// C and C++.
#ifndef QV__DESCRIPTIONS_H_
#define QV__DESCRIPTIONS_H_

// A type is named by three parts, (package, subfolder, Type):
//   C record  package__subfolder__Type       QV_C_NAME(package, subfolder, Type)
//   C++ type  package::subfolder::Type       QV_CPP_NAME(package, subfolder, Type)
#define QV_C_NAME(PACKAGE, SUBFOLDER, TYPE) PACKAGE ## __ ## SUBFOLDER ## __ ## TYPE
#define QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE) ::PACKAGE::SUBFOLDER::TYPE

// The message types of quorvel/action/DarovTask, in the package's order:
// TYPE(package, subfolder, Type).
#define QV_QUORVEL_MESSAGES(TYPE) \
  TYPE(quorvel, action, DarovTask_Goal) \
  TYPE(quorvel, action, DarovTask_Result) \
  TYPE(quorvel, action, DarovTask_Feedback) \
  TYPE(quorvel, action, DarovTask_SendGoal_Request) \
  TYPE(quorvel, action, DarovTask_SendGoal_Response) \
  TYPE(quorvel, action, DarovTask_GetResult_Request) \
  TYPE(quorvel, action, DarovTask_GetResult_Response) \
  TYPE(quorvel, action, DarovTask_FeedbackMessage)

// Its services: SERVICE(package, subfolder, Service); the request and the
// response are the message types Service_Request and Service_Response.
#define QV_QUORVEL_SERVICES(SERVICE) \
  SERVICE(quorvel, action, DarovTask_SendGoal) \
  SERVICE(quorvel, action, DarovTask_GetResult)

// The message types of other packages that quorvel's types nest, whose
// stand-ins are made from these same descriptions.
#define QV_STANDIN_MESSAGES(TYPE) \
  TYPE(unique_identifier_msgs, msg, UUID) \
  TYPE(builtin_interfaces, msg, Time)

// The message types of action_msgs, which every action's cancel service and
// status topic use; its stand-in is made from these descriptions.
#define QV_ACTION_MSGS_MESSAGES(TYPE) \
  TYPE(action_msgs, msg, GoalInfo) \
  TYPE(action_msgs, msg, GoalStatus) \
  TYPE(action_msgs, msg, GoalStatusArray) \
  TYPE(action_msgs, srv, CancelGoal_Request) \
  TYPE(action_msgs, srv, CancelGoal_Response)

// Its service, as QV_QUORVEL_SERVICES lists the package's own.
#define QV_ACTION_MSGS_SERVICES(SERVICE) \
  SERVICE(action_msgs, srv, CancelGoal)

// The members of each type, in declaration order, as
//   QV_MEMBERS__<package>__<subfolder>__<Type>(MEMBER, CONTEXT), that is
//   MEMBER(CONTEXT, name, KIND, ARGUMENTS) for each member
// KIND is one of
//   BOOL, INT8, UINT8, INT32, UINT32, FLOAT32   a number or flag
//   STRING                                      an unbounded text
//   FLOAT32_SEQUENCE                            an unbounded float32[]
//   UINT8_ARRAY                                 uint8[N]; ARGUMENTS is (N)
//   MESSAGE                                     a nested message; ARGUMENTS
//                                               is its (package, subfolder, Type)
//   MESSAGE_SEQUENCE                            an unbounded sequence of nested
//                                               messages; ARGUMENTS is the
//                                               element's (package, subfolder, Type)
// and ARGUMENTS is () for the kinds that take none. CONTEXT is whatever the
// expanding code passes on to every MEMBER (a record type's name, say).

#define QV_MEMBERS__quorvel__action__DarovTask_Goal(MEMBER, CONTEXT) \
  MEMBER(CONTEXT, uuid, STRING, ()) \
  MEMBER(CONTEXT, toilet_status, STRING, ()) \
  MEMBER(CONTEXT, arm2world_transform, FLOAT32_SEQUENCE, ())

#define QV_MEMBERS__quorvel__action__DarovTask_Result(MEMBER, CONTEXT) \
  MEMBER(CONTEXT, status, INT32, ()) \
  MEMBER(CONTEXT, errmsg, STRING, ())

#define QV_MEMBERS__quorvel__action__DarovTask_Feedback(MEMBER, CONTEXT) \
  MEMBER(CONTEXT, run_stage, INT32, ())

#define QV_MEMBERS__quorvel__action__DarovTask_SendGoal_Request(MEMBER, CONTEXT) \
  MEMBER(CONTEXT, goal_id, MESSAGE, (unique_identifier_msgs, msg, UUID)) \
  MEMBER(CONTEXT, goal, MESSAGE, (quorvel, action, DarovTask_Goal))

#define QV_MEMBERS__quorvel__action__DarovTask_SendGoal_Response(MEMBER, CONTEXT) \
  MEMBER(CONTEXT, accepted, BOOL, ()) \
  MEMBER(CONTEXT, stamp, MESSAGE, (builtin_interfaces, msg, Time))

#define QV_MEMBERS__quorvel__action__DarovTask_GetResult_Request(MEMBER, CONTEXT) \
  MEMBER(CONTEXT, goal_id, MESSAGE, (unique_identifier_msgs, msg, UUID))

// status: a goal status code of action_msgs/GoalStatus.
#define QV_MEMBERS__quorvel__action__DarovTask_GetResult_Response(MEMBER, CONTEXT) \
  MEMBER(CONTEXT, status, INT8, ()) \
  MEMBER(CONTEXT, result, MESSAGE, (quorvel, action, DarovTask_Result))

#define QV_MEMBERS__quorvel__action__DarovTask_FeedbackMessage(MEMBER, CONTEXT) \
  MEMBER(CONTEXT, goal_id, MESSAGE, (unique_identifier_msgs, msg, UUID)) \
  MEMBER(CONTEXT, feedback, MESSAGE, (quorvel, action, DarovTask_Feedback))

#define QV_MEMBERS__unique_identifier_msgs__msg__UUID(MEMBER, CONTEXT) \
  MEMBER(CONTEXT, uuid, UINT8_ARRAY, (16))

#define QV_MEMBERS__builtin_interfaces__msg__Time(MEMBER, CONTEXT) \
  MEMBER(CONTEXT, sec, INT32, ()) \
  MEMBER(CONTEXT, nanosec, UINT32, ())

#define QV_MEMBERS__action_msgs__msg__GoalInfo(MEMBER, CONTEXT) \
  MEMBER(CONTEXT, goal_id, MESSAGE, (unique_identifier_msgs, msg, UUID)) \
  MEMBER(CONTEXT, stamp, MESSAGE, (builtin_interfaces, msg, Time))

// status: one of the type's STATUS_ constants.
#define QV_MEMBERS__action_msgs__msg__GoalStatus(MEMBER, CONTEXT) \
  MEMBER(CONTEXT, goal_info, MESSAGE, (action_msgs, msg, GoalInfo)) \
  MEMBER(CONTEXT, status, INT8, ())

#define QV_MEMBERS__action_msgs__msg__GoalStatusArray(MEMBER, CONTEXT) \
  MEMBER(CONTEXT, status_list, MESSAGE_SEQUENCE, (action_msgs, msg, GoalStatus))

#define QV_MEMBERS__action_msgs__srv__CancelGoal_Request(MEMBER, CONTEXT) \
  MEMBER(CONTEXT, goal_info, MESSAGE, (action_msgs, msg, GoalInfo))

// return_code: one of the type's ERROR_ constants.
#define QV_MEMBERS__action_msgs__srv__CancelGoal_Response(MEMBER, CONTEXT) \
  MEMBER(CONTEXT, return_code, INT8, ()) \
  MEMBER(CONTEXT, goals_canceling, MESSAGE_SEQUENCE, (action_msgs, msg, GoalInfo))

// The constants of a type, as QV_CONSTANTS__<package>__<subfolder>__<Type>(
// CONSTANT, CONTEXT), that is CONSTANT(CONTEXT, name, KIND, value) for each;
// KIND is a number kind of the member lists above. Only the types that have
// constants have such a list; QV_CONSTANTS_WITH(package, subfolder, Type,
// CONSTANT, CONTEXT) expands it.
#define QV_CONSTANTS__action_msgs__msg__GoalStatus(CONSTANT, CONTEXT) \
  CONSTANT(CONTEXT, STATUS_UNKNOWN, INT8, 0) \
  CONSTANT(CONTEXT, STATUS_ACCEPTED, INT8, 1) \
  CONSTANT(CONTEXT, STATUS_EXECUTING, INT8, 2) \
  CONSTANT(CONTEXT, STATUS_CANCELING, INT8, 3) \
  CONSTANT(CONTEXT, STATUS_SUCCEEDED, INT8, 4) \
  CONSTANT(CONTEXT, STATUS_CANCELED, INT8, 5) \
  CONSTANT(CONTEXT, STATUS_ABORTED, INT8, 6)

#define QV_CONSTANTS__action_msgs__srv__CancelGoal_Response(CONSTANT, CONTEXT) \
  CONSTANT(CONTEXT, ERROR_NONE, INT8, 0) \
  CONSTANT(CONTEXT, ERROR_REJECTED, INT8, 1) \
  CONSTANT(CONTEXT, ERROR_UNKNOWN_GOAL_ID, INT8, 2) \
  CONSTANT(CONTEXT, ERROR_GOAL_TERMINATED, INT8, 3)

#define QV_CONSTANTS_WITH(PACKAGE, SUBFOLDER, TYPE, CONSTANT, CONTEXT) \
  QV_CONSTANTS__ ## PACKAGE ## __ ## SUBFOLDER ## __ ## TYPE(CONSTANT, CONTEXT)

// QV_MEMBERS_WITH(package, subfolder, Type, MEMBER, CONTEXT): the member
// list of a type, as MEMBER(CONTEXT, name, KIND, ARGUMENTS).
#define QV_MEMBERS_WITH(PACKAGE, SUBFOLDER, TYPE, MEMBER, CONTEXT) \
  QV_MEMBERS__ ## PACKAGE ## __ ## SUBFOLDER ## __ ## TYPE(MEMBER, CONTEXT)

// QV_MEMBERS(package, subfolder, Type, MEMBER): the same as
// MEMBER(name, KIND, ARGUMENTS), where no context is needed.
#define QV_MEMBERS(PACKAGE, SUBFOLDER, TYPE, MEMBER) \
  QV_MEMBERS_WITH(PACKAGE, SUBFOLDER, TYPE, QV_MEMBER_WITHOUT_CONTEXT, MEMBER)
#define QV_MEMBER_WITHOUT_CONTEXT(MEMBER, NAME, KIND, ARGUMENTS) MEMBER(NAME, KIND, ARGUMENTS)

#endif  // QV__DESCRIPTIONS_H_
