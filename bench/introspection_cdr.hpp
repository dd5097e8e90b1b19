// A generic CDR encoder and decoder that knows no message type: it walks
// the C++ introspection tables (field names, type ids, offsets, nested
// tables, the sequence functions) the way a dynamic middleware does, and
// writes the same octets as the FastRTPS type supports. It is the
// benchmarks' yardstick for what the static code gains.
#ifndef QUORVEL_BENCH__INTROSPECTION_CDR_HPP_
#define QUORVEL_BENCH__INTROSPECTION_CDR_HPP_

#include "fastcdr/Cdr.h"
#include "rosidl_typesupport_introspection_cpp/message_introspection.hpp"

namespace quorvel_bench
{

using IntrospectedType = rosidl_typesupport_introspection_cpp::MessageMembers;

void introspection_serialize(
  const IntrospectedType & type, const void * record, eprosima::fastcdr::Cdr & cdr);
// Reads into an existing record; throws what Fast-CDR throws.
void introspection_deserialize(
  const IntrospectedType & type, eprosima::fastcdr::Cdr & cdr, void * record);

}  // namespace quorvel_bench

#endif  // QUORVEL_BENCH__INTROSPECTION_CDR_HPP_
