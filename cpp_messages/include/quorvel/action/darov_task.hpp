/// \file
/// The C++ messages and services of the action quorvel/action/DarovTask,
/// with their builders, rosidl_generator_traits and YAML text.
#ifndef QUORVEL__ACTION__DAROV_TASK_HPP_
#define QUORVEL__ACTION__DAROV_TASK_HPP_

#include "quorvel/action/detail/darov_task__builder.hpp"
#include "quorvel/action/detail/darov_task__struct.hpp"
#include "quorvel/action/detail/darov_task__traits.hpp"
#include "quorvel/action/detail/darov_task__type_support.hpp"

#endif  // QUORVEL__ACTION__DAROV_TASK_HPP_
