#include <assert.h>

#include "qv/record_ops.h"
#include "builtin_interfaces/msg/time.h"

static const qv_member time_members[] = {
  QV_MEMBER_ROW(builtin_interfaces__msg__Time, int32_t, sec)
  QV_MEMBER_ROW(builtin_interfaces__msg__Time, uint32_t, nanosec)
};

QV_DEFINE_MESSAGE_FUNCTIONS(ROSIDL_GENERATOR_C_PUBLIC, builtin_interfaces__msg__Time, time_members)
