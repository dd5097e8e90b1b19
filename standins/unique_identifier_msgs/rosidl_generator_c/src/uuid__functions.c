#include <assert.h>
#include <string.h>

#include "qv/record_ops.h"
#include "unique_identifier_msgs/msg/uuid.h"

// The one member, 16 octets held by value: nothing to set up or release.
typedef uint8_t uuid_octets[16];

static bool octets_init(void * value)
{
  (void)value;
  return true;
}
static void octets_fini(void * value)
{
  (void)value;
}
static bool octets_are_equal(const void * lhs, const void * rhs)
{
  return memcmp(lhs, rhs, sizeof(uuid_octets)) == 0;
}
static bool octets_copy(const void * source, void * destination)
{
  memcpy(destination, source, sizeof(uuid_octets));
  return true;
}
static const qv_value_ops uuid_octets__qv_ops = {
  sizeof(uuid_octets), octets_init, octets_fini, octets_are_equal, octets_copy};

static const qv_member uuid_members[] = {
  QV_MEMBER_ROW(unique_identifier_msgs__msg__UUID, uuid_octets, uuid)
};

QV_DEFINE_MESSAGE_FUNCTIONS(ROSIDL_GENERATOR_C_PUBLIC, unique_identifier_msgs__msg__UUID,
  uuid_members)
