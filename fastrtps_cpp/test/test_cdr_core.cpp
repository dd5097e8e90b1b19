// The CDR core's member kinds that quorvel's own types do not use yet
// (numbers of every width, octet arrays, sequences of nested messages), and
// its layout and bound checks, on small records described here the way
// qv/descriptions.h describes the package's types, through the C++ binding.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fastcdr/Cdr.h"
#include "fastcdr/FastBuffer.h"
#include "fastcdr/exceptions/NotEnoughMemoryException.h"
#include "qv/fastrtps_cpp_binding.hpp"

namespace qv_test
{
namespace msg
{

struct Sample
{
  bool flag;
  int8_t level;
  uint8_t code;
  uint32_t count;
  float ratio;
  std::array<uint8_t, 3> tag;
  bool operator==(const Sample & other) const
  {
    return flag == other.flag && level == other.level && code == other.code &&
           count == other.count && ratio == other.ratio && tag == other.tag;
  }
};

struct Track
{
  int32_t id;
  std::vector<Sample> samples;
};

// A record with a member that its description leaves out.
struct Unlisted
{
  int32_t listed;
  int32_t left_out;
};

}  // namespace msg
}  // namespace qv_test

#define QV_MEMBERS__qv_test__msg__Sample(MEMBER, CONTEXT) \
  MEMBER(CONTEXT, flag, BOOL, ()) \
  MEMBER(CONTEXT, level, INT8, ()) \
  MEMBER(CONTEXT, code, UINT8, ()) \
  MEMBER(CONTEXT, count, UINT32, ()) \
  MEMBER(CONTEXT, ratio, FLOAT32, ()) \
  MEMBER(CONTEXT, tag, UINT8_ARRAY, (3))
#define QV_MEMBERS__qv_test__msg__Track(MEMBER, CONTEXT) \
  MEMBER(CONTEXT, id, INT32, ()) \
  MEMBER(CONTEXT, samples, MESSAGE_SEQUENCE, (qv_test, msg, Sample))
#define QV_MEMBERS__qv_test__msg__Unlisted(MEMBER, CONTEXT) \
  MEMBER(CONTEXT, listed, INT32, ())

QV_FASTRTPS_CPP_MEMBERS(qv_test, msg, Sample)
QV_FASTRTPS_CPP_MEMBERS(qv_test, msg, Track)
QV_FASTRTPS_CPP_MEMBERS(qv_test, msg, Unlisted)

namespace
{

using eprosima::fastcdr::Cdr;
using eprosima::fastcdr::FastBuffer;
using qv_test::msg::Sample;
using qv_test::msg::Track;
template<class Record>
using Walk = qv::fastrtps_cpp::Walk<Record>;

static_assert(qv::cdr::laid_out_as_listed<Sample>(qv::cdr::Members<Sample>::list{}));
static_assert(qv::cdr::laid_out_as_listed<Track>(qv::cdr::Members<Track>::list{}));
static_assert(
  !qv::cdr::laid_out_as_listed<qv_test::msg::Unlisted>(
    qv::cdr::Members<qv_test::msg::Unlisted>::list{}),
  "a member missing from the description is caught");

const Sample kFirst{true, -3, 200, 0x01020304u, 1.5f, {7, 8, 9}};
const Sample kSecond{false, 127, 0, 5u, -2.0f, {0, 0, 1}};

// Octets of a Sample from offset 0: flag, level, code, padding to 4,
// count, ratio, tag.
constexpr size_t kSampleOctets = 3 + 1 + 4 + 4 + 3;

std::vector<char> encode_track(const Track & track)
{
  std::vector<char> octets(256);
  FastBuffer buffer(octets.data(), octets.size());
  Cdr cdr(buffer, Cdr::LITTLE_ENDIANNESS);
  EXPECT_TRUE(Walk<Track>::write(cdr, track));
  octets.resize(cdr.getSerializedDataLength());
  return octets;
}

TEST(CdrCore, EveryNumberKindAndOctetArrayRoundTrips)
{
  std::vector<char> octets(64);
  FastBuffer buffer(octets.data(), octets.size());
  Cdr writer(buffer, Cdr::LITTLE_ENDIANNESS);
  ASSERT_TRUE(Walk<Sample>::write(writer, kFirst));
  ASSERT_EQ(writer.getSerializedDataLength(), kSampleOctets);
  EXPECT_EQ(Walk<Sample>::size(kFirst, 0), kSampleOctets);
  const std::vector<char> expected = {
    1, -3, static_cast<char>(200), 0, 4, 3, 2, 1, 0, 0, static_cast<char>(0xc0), 0x3f, 7, 8, 9};
  EXPECT_EQ(std::vector<char>(octets.begin(), octets.begin() + kSampleOctets), expected);

  Cdr reader(buffer, Cdr::LITTLE_ENDIANNESS);
  Sample read{};
  ASSERT_TRUE(Walk<Sample>::read(reader, read));
  EXPECT_EQ(read, kFirst);
}

TEST(CdrCore, SampleBoundsFromEachOffset)
{
  struct Row
  {
    size_t offset;
    size_t octets;
    bool is_plain;
  };
  // Bounded always; plain only where the count's padding falls where the
  // record has its own, so that the encoding is the record's memory image.
  const Row rows[] = {{0, 15, true}, {1, 14, false}, {3, 16, false}, {8, 15, true}};
  for (const Row & row : rows) {
    bool full_bounded = false;
    bool is_plain = true;
    EXPECT_EQ(Walk<Sample>::max_size(full_bounded, is_plain, row.offset), row.octets) << row.offset;
    EXPECT_TRUE(full_bounded) << row.offset;
    EXPECT_EQ(is_plain, row.is_plain) << row.offset;
  }
}

TEST(CdrCore, SequenceOfMessagesRoundTripsWithItsCountAndSize)
{
  const Track track{42, {kFirst, kSecond}};
  const std::vector<char> octets = encode_track(track);
  // id, count, first sample, padding to 4, second sample.
  EXPECT_EQ(octets.size(), 4u + 4u + kSampleOctets + 1u + kSampleOctets);
  EXPECT_EQ(Walk<Track>::size(track, 0), octets.size());
  EXPECT_EQ(octets[4], 2);

  std::vector<char> copy = octets;
  FastBuffer buffer(copy.data(), copy.size());
  Cdr reader(buffer, Cdr::LITTLE_ENDIANNESS);
  Track read{0, {kSecond, kSecond, kSecond}};
  ASSERT_TRUE(Walk<Track>::read(reader, read));
  EXPECT_EQ(read.id, 42);
  EXPECT_EQ(read.samples, track.samples);

  bool full_bounded = true;
  bool is_plain = true;
  EXPECT_EQ(Walk<Track>::max_size(full_bounded, is_plain, 0), 8u);
  EXPECT_FALSE(full_bounded);
  EXPECT_FALSE(is_plain);
}

TEST(CdrCore, EmptySequenceOfMessagesClearsTheMember)
{
  const std::vector<char> octets = encode_track(Track{7, {}});
  EXPECT_EQ(octets.size(), 8u);
  std::vector<char> copy = octets;
  FastBuffer buffer(copy.data(), copy.size());
  Cdr reader(buffer, Cdr::LITTLE_ENDIANNESS);
  Track read{0, {kFirst}};
  ASSERT_TRUE(Walk<Track>::read(reader, read));
  EXPECT_TRUE(read.samples.empty());
}

// A count that the octets left cannot hold is refused before the sequence
// is resized: a forged count allocates nothing, and the stream stands
// before the count.
TEST(CdrCore, ForgedSequenceCountIsRefusedBeforeAnythingChanges)
{
  std::vector<char> octets = encode_track(Track{1, {kFirst}});
  octets[4] = 0x7f;
  octets[5] = 0x7f;
  FastBuffer buffer(octets.data(), octets.size());
  Cdr reader(buffer, Cdr::LITTLE_ENDIANNESS);
  Track read{0, {kSecond}};
  EXPECT_THROW(Walk<Track>::read(reader, read), eprosima::fastcdr::exception::NotEnoughMemoryException);
  EXPECT_EQ(read.id, 1);
  ASSERT_EQ(read.samples.size(), 1u);
  EXPECT_EQ(read.samples[0], kSecond);
  EXPECT_EQ(reader.getSerializedDataLength(), 4u);
}

}  // namespace
