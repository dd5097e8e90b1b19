// Builds a goal request with the installed C message library, copies it and
// checks the copy; exits non-zero on any failure.
#include <stdio.h>
#include <string.h>

#include "quorvel/action/darov_task.h"
#include "quorvel/action/detail/darov_task__rosidl_typesupport_c.h"
#include "rosidl_runtime_c/primitives_sequence_functions.h"
#include "rosidl_runtime_c/string_functions.h"

// The process exits with 1 as soon as a step fails, and with 0 only when every check passes.
int main(void)
{
  // Returns a heap record with its members initialized, or null when creation fails.
  quorvel__action__DarovTask_SendGoal_Request * request =
    quorvel__action__DarovTask_SendGoal_Request__create();
  quorvel__action__DarovTask_SendGoal_Request__Sequence * copies =
    quorvel__action__DarovTask_SendGoal_Request__Sequence__create(2);
  if (!request || !copies) {
    fprintf(stderr, "create failed\n");
    return 1;
  }
  // sizeof covers the whole uuid array, so every octet is set to 0xab.
  memset(request->goal_id.uuid, 0xab, sizeof(request->goal_id.uuid));
  // Each call returns true on success. Because of &&, the first failure leaves ok at 0 and skips
  // the calls after it.
  int ok = rosidl_runtime_c__String__assign(&request->goal.uuid, "task-1") &&
    rosidl_runtime_c__String__assign(&request->goal.toilet_status, "full") &&
    rosidl_runtime_c__float__Sequence__init(&request->goal.arm2world_transform, 16);
  // The loop is guarded by ok, so data is written only when the 16-value init succeeded. It stores
  // the values 0 through 15.
  for (size_t i = 0; ok && i < 16; ++i) {
    request->goal.arm2world_transform.data[i] = (float)i;
  }
  // data[0] is left as Sequence__create made it, with empty strings. are_equal must therefore
  // report the copied data[1] equal to request and data[0] different from it.
  ok = ok && quorvel__action__DarovTask_SendGoal_Request__copy(request, &copies->data[1]) &&
    quorvel__action__DarovTask_SendGoal_Request__are_equal(request, &copies->data[1]) &&
    !quorvel__action__DarovTask_SendGoal_Request__are_equal(request, &copies->data[0]);
  // The action's type support, through the C dispatch library.
  const rosidl_action_type_support_t * action =
    rosidl_typesupport_c__get_action_type_support_handle__quorvel__action__DarovTask();
  // The action's goal service handle must be the same pointer as the one the SendGoal service
  // accessor returns.
  ok = ok && action && action->goal_service_type_support &&
    action->goal_service_type_support ==
    rosidl_typesupport_c__get_service_type_support_handle__quorvel__action__DarovTask_SendGoal();
  // The copy is printed even on failure. data[1] was initialized by Sequence__create, so its uuid
  // string is readable either way.
  printf("downstream C: %s, goal '%s' with %zu transform values\n", ok ? "ok" : "FAILED",
    copies->data[1].goal.uuid.data, copies->data[1].goal.arm2world_transform.size);
  // Destroying the sequence finalizes each element, including data[1]'s copied strings and floats.
  // request is destroyed on its own.
  quorvel__action__DarovTask_SendGoal_Request__Sequence__destroy(copies);
  quorvel__action__DarovTask_SendGoal_Request__destroy(request);
  return ok ? 0 : 1;
}
