// The tests' one read and one write stream over Fast-CDR: little-endian,
// placed at a start offset from the alignment origin.
// - ReadStream: its buffer holds exactly the offset and the payload, so a
//   read past the payload is an overflow that the address sanitizer sees,
//   and a short payload makes Fast-CDR throw;
// - WriteStream: at most `room` octets after the offset, over zeroed
//   storage (padding octets, which the stream skips, read 0); writing past
//   the room throws.
// encode_cpp / encode_c: the octets each FastRTPS binding writes for a record.
#ifndef QV_TEST__STREAMS_HPP_
#define QV_TEST__STREAMS_HPP_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "fastcdr/Cdr.h"
#include "fastcdr/FastBuffer.h"
#include "qv_test/octets.hpp"
#include "qv_test/wire_types.hpp"

namespace qv_test
{

// What a refused decode may ask for beyond its input: Fast-CDR copies its
// exception's text onto the heap.
constexpr size_t kExceptionRoom = 128;

class ReadStream
{
public:
  ReadStream(const uint8_t * payload, size_t size, size_t offset = 0)
  : storage_(new char[offset + size]()), buffer_(storage_.get(), offset + size),
    cdr_(buffer_, eprosima::fastcdr::Cdr::LITTLE_ENDIANNESS), offset_(offset)
  {
    if (size > 0) {
      std::memcpy(storage_.get() + offset, payload, size);
    }
    cdr_.jump(offset);
  }
  explicit ReadStream(const Octets & payload, size_t offset = 0)
  : ReadStream(payload.data(), payload.size(), offset) {}
  ReadStream(const ReadStream &) = delete;
  ReadStream & operator=(const ReadStream &) = delete;

  eprosima::fastcdr::Cdr & cdr() {return cdr_;}
  // Octets of the payload read so far.
  size_t consumed() const {return cdr_.getSerializedDataLength() - offset_;}

private:
  std::unique_ptr<char[]> storage_;
  eprosima::fastcdr::FastBuffer buffer_;
  eprosima::fastcdr::Cdr cdr_;
  size_t offset_;
};

class WriteStream
{
public:
  explicit WriteStream(size_t room = 4096, size_t offset = 0)
  : storage_(offset + room, 0), buffer_(storage_.data(), storage_.size()),
    cdr_(buffer_, eprosima::fastcdr::Cdr::LITTLE_ENDIANNESS), offset_(offset)
  {
    cdr_.jump(offset);
  }
  WriteStream(const WriteStream &) = delete;
  WriteStream & operator=(const WriteStream &) = delete;

  eprosima::fastcdr::Cdr & cdr() {return cdr_;}
  // Octets written after the offset so far.
  size_t length() const {return cdr_.getSerializedDataLength() - offset_;}
  Octets written() const
  {
    return Octets(storage_.begin() + static_cast<std::ptrdiff_t>(offset_),
             storage_.begin() + static_cast<std::ptrdiff_t>(cdr_.getSerializedDataLength()));
  }

private:
  std::vector<char> storage_;
  eprosima::fastcdr::FastBuffer buffer_;
  eprosima::fastcdr::Cdr cdr_;
  size_t offset_;
};

// The octets the C++ binding writes for a record from `offset`, in exactly
// the room its size function asks for.
template<class Cpp>
Octets encode_cpp(const Cpp & record, size_t offset = 0)
{
  WriteStream stream(CppRecordApi<Cpp>::size(record, offset), offset);
  CppRecordApi<Cpp>::serialize(record, stream.cdr());
  return stream.written();
}

// The same for the C binding; empty when it refuses the record.
template<class Cpp>
Octets encode_c(const typename CRecordOf<Cpp>::type & record, size_t offset = 0)
{
  WriteStream stream(CBinding<Cpp>::size(record, offset), offset);
  if (!CBinding<Cpp>::callbacks().cdr_serialize(&record, stream.cdr())) {
    return {};
  }
  return stream.written();
}

// Reads `payload`, placed `offset` octets behind the origin, into the C++
// record; returns the octets consumed.
template<class Cpp>
size_t decode_cpp(const Octets & payload, Cpp & record, size_t offset = 0)
{
  ReadStream stream(payload, offset);
  CppRecordApi<Cpp>::deserialize(stream.cdr(), record);
  return stream.consumed();
}

}  // namespace qv_test

#endif  // QV_TEST__STREAMS_HPP_
