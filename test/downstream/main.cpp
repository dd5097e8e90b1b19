// Encodes a goal request with the installed C++ type support, decodes it
// back, and reads its description through the installed introspection
// tables; exits non-zero on any failure.
#include <cstdio>
#include <vector>

#include "fastcdr/Cdr.h"
#include "fastcdr/FastBuffer.h"
#include "quorvel/action/darov_task.hpp"
#include "quorvel/action/detail/darov_task__rosidl_typesupport_fastrtps_cpp.hpp"
#include "quorvel/action/detail/darov_task__rosidl_typesupport_introspection_cpp.hpp"
#include "rosidl_typesupport_introspection_cpp/message_introspection.hpp"

int main()
{
  // fill sets every octet of the uuid array to 7.
  quorvel::action::DarovTask_SendGoal_Request request;
  request.goal_id.uuid.fill(7);
  request.goal.uuid = "task-2";
  request.goal.toilet_status = "empty";
  // Sixteen floats, each 0.5.
  request.goal.arm2world_transform.assign(16, 0.5f);

  namespace ts = quorvel::action::typesupport_fastrtps_cpp;
  // The buffer is sized exactly to the predicted size, with alignment starting at offset 0. An
  // encoder that writes more or less than predicted fails the length check below.
  std::vector<char> buffer(ts::get_serialized_size(request, 0));
  eprosima::fastcdr::FastBuffer fast_buffer(buffer.data(), buffer.size());
  eprosima::fastcdr::Cdr writer(fast_buffer);
  ts::cdr_serialize(request, writer);
  // A second Cdr over the same FastBuffer starts at its beginning, so it reads back what writer
  // wrote.
  eprosima::fastcdr::Cdr reader(fast_buffer);
  quorvel::action::DarovTask_SendGoal_Request decoded;
  ts::cdr_deserialize(reader, decoded);

  // The introspection handle's data is the MessageMembers table of the request.
  const auto * members = static_cast<const rosidl_typesupport_introspection_cpp::MessageMembers *>(
    rosidl_typesupport_introspection_cpp::get_message_type_support_handle<
      quorvel::action::DarovTask_SendGoal_Request>()->data);
  // ok needs three things: the decoded record equals the original, the written length matches the
  // predicted size, and the table lists two members (goal_id and goal).
  const bool ok = decoded == request && writer.getSerializedDataLength() == buffer.size() &&
    members->member_count_ == 2;
  std::printf("downstream C++: %s, %zu octets, goal '%s'\n", ok ? "ok" : "FAILED", buffer.size(),
    decoded.goal.uuid.c_str());
  return ok ? 0 : 1;
}
