// Type lists and naming macros for implementation and test files that
// expand code per type by bare name. Private, so that no user's translation
// unit sees them: the public headers declare every name written out. The
// lists are made from qv/descriptions.h; new code can use that directly.
//
//   QUORVEL__ACTION__DAROV_TASK__MESSAGE_NAMES(MESSAGE)   MESSAGE(Type) per message type
//   QUORVEL__ACTION__DAROV_TASK__SERVICE_NAMES(SERVICE)   SERVICE(Service, Request, Response)
//   quorvel__action__<Type>__FIELDS(FIELD, CONTEXT)       FIELD(CONTEXT, C type, member)
//   QUORVEL__HANDLE_FUNCTION(TYPESUPPORT, KIND, NAME)      a handle function's name
//   QUORVEL__FASTRTPS_C__{SIZE,MAX_SIZE,HANDLE}_FUNCTION(RECORD)
//   QUORVEL__FASTRTPS_CPP__{MESSAGE,SERVICE}_HANDLE_FUNCTION(NAME)
//   QUORVEL__FASTRTPS_CPP__ACCESSORS(KIND, NAME, BODY)
//
// Private: never installed. Usable from C and C++.
#ifndef QV__LEGACY_LISTS_H_
#define QV__LEGACY_LISTS_H_

#include "qv/c_members.h"
#include "qv/descriptions.h"

// Applying a macro to each item of a list of up to eight parenthesised
// argument lists.
#define QV_LEGACY_EIGHTH(_1, _2, _3, _4, _5, _6, _7, _8, N, ...) N

// QV_LEGACY_TYPES_EACH(MACRO, (ARGUMENTS)...): MACRO ARGUMENTS for each item.
#define QV_LEGACY_TYPES_EACH(...) QV_LEGACY_TYPES_EACH_(__VA_ARGS__)
#define QV_LEGACY_TYPES_EACH_(MACRO, ...) \
  QV_LEGACY_EIGHTH(__VA_ARGS__, QV_LEGACY_T8, QV_LEGACY_T7, QV_LEGACY_T6, QV_LEGACY_T5, \
    QV_LEGACY_T4, QV_LEGACY_T3, QV_LEGACY_T2, QV_LEGACY_T1, ~)(MACRO, __VA_ARGS__)
#define QV_LEGACY_T1(M, A) M A
#define QV_LEGACY_T2(M, A, ...) M A QV_LEGACY_T1(M, __VA_ARGS__)
#define QV_LEGACY_T3(M, A, ...) M A QV_LEGACY_T2(M, __VA_ARGS__)
#define QV_LEGACY_T4(M, A, ...) M A QV_LEGACY_T3(M, __VA_ARGS__)
#define QV_LEGACY_T5(M, A, ...) M A QV_LEGACY_T4(M, __VA_ARGS__)
#define QV_LEGACY_T6(M, A, ...) M A QV_LEGACY_T5(M, __VA_ARGS__)
#define QV_LEGACY_T7(M, A, ...) M A QV_LEGACY_T6(M, __VA_ARGS__)
#define QV_LEGACY_T8(M, A, ...) M A QV_LEGACY_T7(M, __VA_ARGS__)

// The interfaces of quorvel/action/DarovTask by bare name, in the package's order.
#define QV_LEGACY_MESSAGE_ITEM(PACKAGE, SUBFOLDER, TYPE) , (TYPE)
#define QV_LEGACY_SERVICE_ITEM(PACKAGE, SUBFOLDER, SERVICE) \
  , (SERVICE, SERVICE ## _Request, SERVICE ## _Response)
#define QUORVEL__ACTION__DAROV_TASK__MESSAGE_NAMES(MESSAGE) \
  QV_LEGACY_TYPES_EACH(MESSAGE QV_QUORVEL_MESSAGES(QV_LEGACY_MESSAGE_ITEM))
#define QUORVEL__ACTION__DAROV_TASK__SERVICE_NAMES(SERVICE) \
  QV_LEGACY_TYPES_EACH(SERVICE QV_QUORVEL_SERVICES(QV_LEGACY_SERVICE_ITEM))

// The members of each record as FIELD(CONTEXT, C type, member name).
#define QV_LEGACY_FIELD(FIELD_AND_CONTEXT, NAME, KIND, ARGUMENTS) \
  QV_LEGACY_FIELD_(QV_LEGACY_UNPAREN FIELD_AND_CONTEXT, QV_C_MEMBER_TYPE(KIND, ARGUMENTS), NAME)
#define QV_LEGACY_FIELD_(...) QV_LEGACY_FIELD__(__VA_ARGS__)
#define QV_LEGACY_FIELD__(FIELD, CONTEXT, TYPE, NAME) FIELD(CONTEXT, TYPE, NAME)
#define QV_LEGACY_UNPAREN(...) __VA_ARGS__
#define QV_LEGACY_FIELDS(TYPE, FIELD, CONTEXT) \
  QV_MEMBERS_WITH(quorvel, action, TYPE, QV_LEGACY_FIELD, (FIELD, CONTEXT))
#define quorvel__action__DarovTask_Goal__FIELDS(FIELD, CONTEXT) \
  QV_LEGACY_FIELDS(DarovTask_Goal, FIELD, CONTEXT)
#define quorvel__action__DarovTask_Result__FIELDS(FIELD, CONTEXT) \
  QV_LEGACY_FIELDS(DarovTask_Result, FIELD, CONTEXT)
#define quorvel__action__DarovTask_Feedback__FIELDS(FIELD, CONTEXT) \
  QV_LEGACY_FIELDS(DarovTask_Feedback, FIELD, CONTEXT)
#define quorvel__action__DarovTask_SendGoal_Request__FIELDS(FIELD, CONTEXT) \
  QV_LEGACY_FIELDS(DarovTask_SendGoal_Request, FIELD, CONTEXT)
#define quorvel__action__DarovTask_SendGoal_Response__FIELDS(FIELD, CONTEXT) \
  QV_LEGACY_FIELDS(DarovTask_SendGoal_Response, FIELD, CONTEXT)
#define quorvel__action__DarovTask_GetResult_Request__FIELDS(FIELD, CONTEXT) \
  QV_LEGACY_FIELDS(DarovTask_GetResult_Request, FIELD, CONTEXT)
#define quorvel__action__DarovTask_GetResult_Response__FIELDS(FIELD, CONTEXT) \
  QV_LEGACY_FIELDS(DarovTask_GetResult_Response, FIELD, CONTEXT)
#define quorvel__action__DarovTask_FeedbackMessage__FIELDS(FIELD, CONTEXT) \
  QV_LEGACY_FIELDS(DarovTask_FeedbackMessage, FIELD, CONTEXT)

// <typesupport>__get_<message|service>_type_support_handle__quorvel__action__<name>:
// the exported handle function of a type support.
#define QUORVEL__HANDLE_FUNCTION(TYPESUPPORT, KIND, NAME) \
  TYPESUPPORT ## __get_ ## KIND ## _type_support_handle__quorvel__action__ ## NAME

// The functions of a message type in the FastRTPS C type support, named
// after its C record (<package>__<subfolder>__<Type>): the same forms in
// every package, so they name the nested types' functions too.
#define QUORVEL__FASTRTPS_C__SIZE_FUNCTION(RECORD) get_serialized_size_ ## RECORD
#define QUORVEL__FASTRTPS_C__MAX_SIZE_FUNCTION(RECORD) max_serialized_size_ ## RECORD
#define QUORVEL__FASTRTPS_C__HANDLE_FUNCTION(RECORD) \
  rosidl_typesupport_fastrtps_c__get_message_type_support_handle__ ## RECORD

// The C accessors of the FastRTPS C++ handles.
#define QUORVEL__FASTRTPS_CPP__MESSAGE_HANDLE_FUNCTION(TYPE) \
  QUORVEL__HANDLE_FUNCTION(rosidl_typesupport_fastrtps_cpp, message, TYPE)
#define QUORVEL__FASTRTPS_CPP__SERVICE_HANDLE_FUNCTION(SERVICE) \
  QUORVEL__HANDLE_FUNCTION(rosidl_typesupport_fastrtps_cpp, service, SERVICE)

// The two accessors of the FastRTPS C++ handle of NAME, a message or service
// (KIND): the specialisation of rosidl_typesupport_fastrtps_cpp's template and
// the C function, both exported. BODY is their definition.
#define QUORVEL__FASTRTPS_CPP__ACCESSORS(KIND, NAME, BODY) \
  template<> __attribute__((visibility("default"))) \
  const rosidl_ ## KIND ## _type_support_t * \
  rosidl_typesupport_fastrtps_cpp::get_ ## KIND ## _type_support_handle<quorvel::action::NAME>() \
  BODY \
  extern "C" __attribute__((visibility("default"))) \
  const rosidl_ ## KIND ## _type_support_t * \
  QUORVEL__HANDLE_FUNCTION(rosidl_typesupport_fastrtps_cpp, KIND, NAME)() \
  BODY

#endif  // QV__LEGACY_LISTS_H_
