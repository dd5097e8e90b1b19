// Stream code shared by the FastRTPS C and C++ type supports (header only,
// compiled into each; the two libraries do not link each other).
#ifndef QUORVEL_CDR_COMMON_HPP_
#define QUORVEL_CDR_COMMON_HPP_

#include <cstddef>
#include <cstdint>

#include "fastcdr/Cdr.h"
#include "fastcdr/exceptions/NotEnoughMemoryException.h"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support.h"

namespace quorvel_cdr
{

using eprosima::fastcdr::Cdr;

// Moves the stream past `count` octets, or throws Fast-CDR's
// not-enough-memory exception with the stream put back to `restore_to`.
// Fast-CDR 1.x tells no reader how many octets are left, and moving its
// position by other means grows a growable buffer instead of refusing, so
// the octets are read once through a small scratch buffer. Decoders call
// this before they release or allocate anything for what a received length
// or count announces.
inline void skip_octets(Cdr & cdr, uint64_t count, Cdr::state & restore_to)
{
  char scratch[256];
  try {
    for (uint64_t left = count; left > 0; ) {
      const size_t piece = left < sizeof(scratch) ? static_cast<size_t>(left) : sizeof(scratch);
      cdr.deserializeArray(scratch, piece);
      left -= piece;
    }
  } catch (const eprosima::fastcdr::exception::NotEnoughMemoryException &) {
    cdr.setState(restore_to);
    throw;
  }
}

// A received text, in the stream's own buffer: every octet but a final NUL.
struct Text
{
  const char * data;
  size_t length;
};

// Reads a text item (length counting the NUL, the octets) without copying
// it out. A short stream throws with the stream back before the length.
inline Text read_text(Cdr & cdr)
{
  Cdr::state length_start(cdr);
  uint32_t length = 0;
  cdr.deserialize(length);
  if (length == 0) {
    return {"", 0};
  }
  const char * text = cdr.getCurrentPosition();
  skip_octets(cdr, length, length_start);
  return {text, text[length - 1] == '\0' ? length - 1 : length};
}

// The bounds value of the callbacks records' maximum-size slot.
inline char bounds_info(bool full_bounded, bool is_plain)
{
  return is_plain ? ROSIDL_TYPESUPPORT_FASTRTPS_PLAIN_TYPE :
         full_bounded ? ROSIDL_TYPESUPPORT_FASTRTPS_BOUNDED_TYPE :
         ROSIDL_TYPESUPPORT_FASTRTPS_UNBOUNDED_TYPE;
}

}  // namespace quorvel_cdr

#endif  // QUORVEL_CDR_COMMON_HPP_
