// The eight C++ record types, for typed tests named after them (shared by
// the tests of the libraries that work on the C++ records).
#ifndef QUORVEL_TEST_RECORD_TYPES_HPP_
#define QUORVEL_TEST_RECORD_TYPES_HPP_

#include <gtest/gtest.h>

#include <string>

#include "quorvel/action/darov_task.hpp"
#include "qv/legacy_lists.h"

namespace quorvel_test
{

using Records = ::testing::Types<
  quorvel::action::DarovTask_Goal, quorvel::action::DarovTask_Result,
  quorvel::action::DarovTask_Feedback, quorvel::action::DarovTask_SendGoal_Request,
  quorvel::action::DarovTask_SendGoal_Response, quorvel::action::DarovTask_GetResult_Request,
  quorvel::action::DarovTask_GetResult_Response, quorvel::action::DarovTask_FeedbackMessage>;

struct RecordNames
{
  template<class Record>
  static std::string GetName(int index)
  {
#define QUORVEL_TEST_NAME(NAME) #NAME,
    static const char * const names[] = {
      QUORVEL__ACTION__DAROV_TASK__MESSAGE_NAMES(QUORVEL_TEST_NAME)};
#undef QUORVEL_TEST_NAME
    return names[index];
  }
};

}  // namespace quorvel_test

#endif  // QUORVEL_TEST_RECORD_TYPES_HPP_
