// The interfaces of quorvel/action/DarovTask by bare name, in the
// package's order: its eight message types and its two services.
#ifndef QUORVEL__ACTION__DETAIL__DAROV_TASK__NAMES_H_
#define QUORVEL__ACTION__DETAIL__DAROV_TASK__NAMES_H_

#define QUORVEL__ACTION__DAROV_TASK__MESSAGE_NAMES(MESSAGE) \
  MESSAGE(DarovTask_Goal) \
  MESSAGE(DarovTask_Result) \
  MESSAGE(DarovTask_Feedback) \
  MESSAGE(DarovTask_SendGoal_Request) \
  MESSAGE(DarovTask_SendGoal_Response) \
  MESSAGE(DarovTask_GetResult_Request) \
  MESSAGE(DarovTask_GetResult_Response) \
  MESSAGE(DarovTask_FeedbackMessage)

// SERVICE(service, its request type, its response type)
#define QUORVEL__ACTION__DAROV_TASK__SERVICE_NAMES(SERVICE) \
  SERVICE(DarovTask_SendGoal, DarovTask_SendGoal_Request, DarovTask_SendGoal_Response) \
  SERVICE(DarovTask_GetResult, DarovTask_GetResult_Request, DarovTask_GetResult_Response)

// <typesupport>__get_<message|service>_type_support_handle__quorvel__action__<name>:
// the exported handle function of a type support.
#define QUORVEL__HANDLE_FUNCTION(TYPESUPPORT, KIND, NAME) \
  TYPESUPPORT ## __get_ ## KIND ## _type_support_handle__quorvel__action__ ## NAME

#endif  // QUORVEL__ACTION__DETAIL__DAROV_TASK__NAMES_H_
