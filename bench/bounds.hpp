// Hand-written encoders of FeedbackMessage that obey the type supports'
// rules and do nothing else: the goal's UUID through the UUID library's
// own entry (the C++ binding's exported functions; the C binding's
// callbacks, found through the UUID's handle on first use), the run stage
// as one Fast-CDR int32. No walk, no table: what they cost is the least
// that any encoder under those rules can cost.
#ifndef QUORVEL_BENCH__BOUNDS_HPP_
#define QUORVEL_BENCH__BOUNDS_HPP_

#include "subjects.hpp"

namespace quorvel_bench
{

// Callbacks records over the C and the C++ record of FeedbackMessage; the
// size slots are empty.
const Callbacks & bound_c_feedback_callbacks();
const Callbacks & bound_cpp_feedback_callbacks();

}  // namespace quorvel_bench

#endif  // QUORVEL_BENCH__BOUNDS_HPP_
