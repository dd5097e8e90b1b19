// The eight C++ record types, for typed tests named after them.
#ifndef QUORVEL_CHECK__TYPED_RECORDS_HPP_
#define QUORVEL_CHECK__TYPED_RECORDS_HPP_

#include <gtest/gtest.h>

#include <string>

#include "bindings.hpp"

namespace quorvel_check
{

using Records = ::testing::Types<
  quorvel::action::DarovTask_Goal, quorvel::action::DarovTask_Result,
  quorvel::action::DarovTask_Feedback, quorvel::action::DarovTask_SendGoal_Request,
  quorvel::action::DarovTask_SendGoal_Response, quorvel::action::DarovTask_GetResult_Request,
  quorvel::action::DarovTask_GetResult_Response, quorvel::action::DarovTask_FeedbackMessage>;

// Names each typed test after the C binding's name of its record type, in the form GoogleTest's
// name generator takes; the index it passes is ignored.
struct RecordNames
{
  // Only C++ types with a CBinding specialisation can be named this way.
  template<class Cpp>
  static std::string GetName(int) {return CBinding<Cpp>::name;}
};

}  // namespace quorvel_check

#endif  // QUORVEL_CHECK__TYPED_RECORDS_HPP_
