/// \file
/// The C binding of the action quorvel/action/DarovTask: records and functions.
#ifndef QUORVEL__ACTION__DAROV_TASK_H_
#define QUORVEL__ACTION__DAROV_TASK_H_

#include "quorvel/action/detail/darov_task__struct.h"
#include "quorvel/action/detail/darov_task__functions.h"

#endif  // QUORVEL__ACTION__DAROV_TASK_H_
