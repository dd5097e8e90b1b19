/*
 * Implements the two bound encoders as four free functions held in two static Callbacks records.
 * The C pair reaches the UUID through callbacks fetched once from the UUID's C type support
 * handle. The C++ pair calls the UUID binding's exported functions directly. Each writes or reads
 * the goal ID first and then run_stage, the same order on both sides, so check_bindings_agree can
 * set them against the C++ binding.
 */
#include "bounds.hpp"

#include "fastcdr/Cdr.h"
#include "quorvel/action/darov_task.h"
#include "quorvel/action/darov_task.hpp"
#include "unique_identifier_msgs/msg/detail/uuid__rosidl_typesupport_fastrtps_c.h"
#include "unique_identifier_msgs/msg/detail/uuid__rosidl_typesupport_fastrtps_cpp.hpp"

namespace quorvel_bench
{
namespace
{

using eprosima::fastcdr::Cdr;
using CFeedback = quorvel__action__DarovTask_FeedbackMessage;
using CppFeedback = quorvel::action::DarovTask_FeedbackMessage;
namespace uuid_cpp = unique_identifier_msgs::msg::typesupport_fastrtps_cpp;

// Another library's handle is only known once that library is loaded:
// looked up on first use, as the package's C binding does.
const Callbacks & uuid_c_callbacks()
{
  // A function-local static: the handle lookup and the cast of its data run once, on the first
  // call, and are thread-safe by the language's rules. Later calls return the same reference.
  static const Callbacks & found = *static_cast<const Callbacks *>(
    rosidl_typesupport_fastrtps_c__get_message_type_support_handle__unique_identifier_msgs__msg__UUID()
    ->data);
  return found;
}

// The C binding refuses a null record; so does its bound.
bool c_serialize(const void * untyped, Cdr & cdr)
{
  const auto * message = static_cast<const CFeedback *>(untyped);
  // A null record, or a UUID callback that refuses, returns before run_stage is written, so
  // nothing follows a failed goal ID.
  if (message == nullptr || !uuid_c_callbacks().cdr_serialize(&message->goal_id, cdr)) {
    return false;
  }
  cdr.serialize(message->feedback.run_stage);
  return true;
}

bool c_deserialize(Cdr & cdr, void * untyped)
{
  auto * message = static_cast<CFeedback *>(untyped);
  // On refusal the record's run_stage keeps whatever it held before.
  if (message == nullptr || !uuid_c_callbacks().cdr_deserialize(cdr, &message->goal_id)) {
    return false;
  }
  cdr.deserialize(message->feedback.run_stage);
  return true;
}

bool cpp_serialize(const void * untyped, Cdr & cdr)
{
  // No null check here: the C++ pair dereferences at once and always reports success. Nothing
  // returned by the UUID's C++ functions is looked at.
  const auto & message = *static_cast<const CppFeedback *>(untyped);
  uuid_cpp::cdr_serialize(message.goal_id, cdr);
  cdr.serialize(message.feedback.run_stage);
  return true;
}

bool cpp_deserialize(Cdr & cdr, void * untyped)
{
  auto & message = *static_cast<CppFeedback *>(untyped);
  uuid_cpp::cdr_deserialize(cdr, message.goal_id);
  cdr.deserialize(message.feedback.run_stage);
  return true;
}

}  // namespace

const Callbacks & bound_c_feedback_callbacks()
{
  // Fields in order: namespace, type name, serialize, deserialize, then the two size slots left
  // null. check_bindings_agree's size comparison therefore passes over these records.
  static const Callbacks callbacks = {
    "quorvel::action", "DarovTask_FeedbackMessage", &c_serialize, &c_deserialize, nullptr,
    nullptr};
  return callbacks;
}

const Callbacks & bound_cpp_feedback_callbacks()
{
  static const Callbacks callbacks = {
    "quorvel::action", "DarovTask_FeedbackMessage", &cpp_serialize, &cpp_deserialize, nullptr,
    nullptr};
  return callbacks;
}

}  // namespace quorvel_bench
