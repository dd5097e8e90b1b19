// The types whose encodings the cross-binding suites compare: the
// package's own and action_msgs' (QV_TEST_WIRE_MESSAGES), with what
// qv_test/types.hpp gives the package's own types also for action_msgs'
// (record pairs, member walks, CRecordApi, CppRecordApi), and
// - kWireTypeCount, kWireTypeNames, with_wire_type(index, f): f(Tag<Cpp>{})
//   for the index-th of them.
// Included by the support of those suites (streams, typed tests, known
// encodings), not by types.hpp: a suite that knows only the package's own
// types is free to describe action_msgs' records itself.
#ifndef QV_TEST__WIRE_TYPES_HPP_
#define QV_TEST__WIRE_TYPES_HPP_

#include <cstddef>

#include "action_msgs/msg/detail/goal_info__rosidl_typesupport_fastrtps_c.h"
#include "action_msgs/msg/detail/goal_info__rosidl_typesupport_fastrtps_cpp.hpp"
#include "action_msgs/msg/detail/goal_status__rosidl_typesupport_fastrtps_c.h"
#include "action_msgs/msg/detail/goal_status__rosidl_typesupport_fastrtps_cpp.hpp"
#include "action_msgs/msg/detail/goal_status_array__rosidl_typesupport_fastrtps_c.h"
#include "action_msgs/msg/detail/goal_status_array__rosidl_typesupport_fastrtps_cpp.hpp"
#include "action_msgs/msg/goal_info.h"
#include "action_msgs/msg/goal_status.h"
#include "action_msgs/msg/goal_status_array.h"
#include "action_msgs/msg/goal_status_array.hpp"
#include "action_msgs/srv/cancel_goal.h"
#include "action_msgs/srv/cancel_goal.hpp"
#include "action_msgs/srv/detail/cancel_goal__rosidl_typesupport_fastrtps_c.h"
#include "action_msgs/srv/detail/cancel_goal__rosidl_typesupport_fastrtps_cpp.hpp"
#include "qv/c_sequences.hpp"
#include "qv/descriptions.h"
#include "qv_test/types.hpp"

// The sequence functions of the C records that are sequence members.
QV_ACTION_MSGS_MESSAGES(QV_C_SEQUENCE_FUNCTIONS)

#define QV_TEST_WIRE_MESSAGES(TYPE) QV_QUORVEL_MESSAGES(TYPE) QV_ACTION_MSGS_MESSAGES(TYPE)

namespace qv_test
{

QV_ACTION_MSGS_MESSAGES(QV_TEST_PAIR)
QV_ACTION_MSGS_MESSAGES(QV_TEST_C_RECORD_API)
QV_ACTION_MSGS_MESSAGES(QV_TEST_CPP_RECORD_API)
QV_ACTION_MSGS_MESSAGES(QV_TEST_MEMBERS_OF)

inline constexpr const char * kWireTypeNames[] = {QV_TEST_WIRE_MESSAGES(QV_TEST_NAME_OF)};
inline constexpr size_t kWireTypeCount = sizeof(kWireTypeNames) / sizeof(kWireTypeNames[0]);
using WireTypeTags = TypeList<void QV_TEST_WIRE_MESSAGES(QV_TEST_TAG_OF)>;

// f(Tag<Cpp>{}) for the wire type at `index` (0 to kWireTypeCount - 1).
template<class F>
void with_wire_type(size_t index, F && f)
{
  with_tag_at(index, f, WireTypeTags{});
}

}  // namespace qv_test

#endif  // QV_TEST__WIRE_TYPES_HPP_
