// The C message library: copy and comparison of one goal, and the copy of
// a sequence of goals into an empty and into a warm destination. Octets
// are those of the goals' encoding, so that the memcpy baseline of the
// same size applies.
#include <stdexcept>
#include <string>

#include "cases.hpp"
#include "quorvel/action/detail/darov_task__functions.h"
#include "subjects.hpp"

namespace quorvel_bench
{
namespace
{

constexpr size_t kGoalFloats = 1024;
constexpr size_t kSequenceLength = 1000;
// A 4 x 4 transform in each goal of the sequence.
constexpr size_t kSequenceGoalFloats = 16;

using Goal = quorvel__action__DarovTask_Goal;
using GoalSequence = quorvel__action__DarovTask_Goal__Sequence;

const Subject & c_goal()
{
  for (const Subject & subject : subjects()) {
    if (subject.binding == "C" && subject.type == "Goal") {
      return subject;
    }
  }
  throw std::logic_error("no C goal subject");
}

size_t goal_octets(size_t floats)
{
  Record goal(c_goal().record, floats);
  return encode(*c_goal().callbacks, goal.get()).size();
}

// A sequence of goals with content, finalised with this object.
class Goals
{
public:
  explicit Goals(size_t length)
  {
    if (!quorvel__action__DarovTask_Goal__Sequence__init(&sequence, length)) {
      throw std::bad_alloc();
    }
    for (size_t i = 0; i < length; ++i) {
      c_goal().record.fill(&sequence.data[i], kSequenceGoalFloats);
    }
  }
  ~Goals() {quorvel__action__DarovTask_Goal__Sequence__fini(&sequence);}
  Goals(const Goals &) = delete;
  Goals & operator=(const Goals &) = delete;

  GoalSequence sequence;
};

// Runs `operation` on two goals with the same content: a copy into a
// destination that holds as much already, or a comparison that has to look
// at every member and element.
template<typename Operation>
void on_two_goals(benchmark::State & state, Operation && operation)
{
  Record first(c_goal().record, kGoalFloats);
  Record second(c_goal().record, kGoalFloats);
  measure(
    state, goal_octets(kGoalFloats), [&] {
      return operation(static_cast<Goal *>(first.get()), static_cast<Goal *>(second.get()));
    });
}

// The destination starts without a block; dropping it afterwards is
// neither timed nor counted.
void copy_sequence_into_empty(benchmark::State & state)
{
  Goals source(kSequenceLength);
  measure(
    state, kSequenceLength * goal_octets(kSequenceGoalFloats), [&] {
      GoalSequence destination;
      quorvel__action__DarovTask_Goal__Sequence__init(&destination, 0);
      const bool copied = quorvel__action__DarovTask_Goal__Sequence__copy(
        &source.sequence, &destination);
      state.PauseTiming();
      {
        qv_test::UncountedScope uncounted;
        quorvel__action__DarovTask_Goal__Sequence__fini(&destination);
      }
      state.ResumeTiming();
      return copied;
    });
}

// The destination already holds as many goals of the same size.
void copy_sequence_into_warm(benchmark::State & state)
{
  Goals source(kSequenceLength);
  Goals destination(kSequenceLength);
  measure(
    state, kSequenceLength * goal_octets(kSequenceGoalFloats), [&] {
      return quorvel__action__DarovTask_Goal__Sequence__copy(
        &source.sequence, &destination.sequence);
    });
}

}  // namespace

void register_c_message_cases(std::set<size_t> & baseline_octets)
{
  const std::string goal = "/Goal/" + std::to_string(kGoalFloats);
  const std::string goals = "/Goal/" + std::to_string(kSequenceLength) + "x" +
    std::to_string(kSequenceGoalFloats);
  benchmark::RegisterBenchmark(
    ("C/copy" + goal).c_str(), [](benchmark::State & state) {
      on_two_goals(state, quorvel__action__DarovTask_Goal__copy);
    });
  benchmark::RegisterBenchmark(
    ("C/are_equal" + goal).c_str(), [](benchmark::State & state) {
      on_two_goals(state, quorvel__action__DarovTask_Goal__are_equal);
    });
  benchmark::RegisterBenchmark(
    ("C/Sequence__copy_into_empty" + goals).c_str(), copy_sequence_into_empty);
  benchmark::RegisterBenchmark(
    ("C/Sequence__copy_into_warm" + goals).c_str(), copy_sequence_into_warm);
  baseline_octets.insert(goal_octets(kGoalFloats));
  baseline_octets.insert(kSequenceLength * goal_octets(kSequenceGoalFloats));
}

}  // namespace quorvel_bench
