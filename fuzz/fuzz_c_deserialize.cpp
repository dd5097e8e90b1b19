// Fuzz target: the C binding's deserialize callback of each message type
// (chosen by the first input octet, see fuzz_input.hpp) on arbitrary
// octets. Besides memory safety it checks that
// - the decoder refuses a short stream only with Fast-CDR's
//   not-enough-memory exception, and returns false only when an
//   allocation failed (and then always);
// - no allocation exceeds what the input can justify: one block at most
//   the input's length (a text and its NUL, or the float elements, whose
//   count is checked against the stream first), all of them together at
//   most twice the input (a text is held once as received and once stored);
// - the record stays valid on every path: it encodes, and finalising it
//   gives back every block;
// - a decoded record encodes to as many octets as its size function says,
//   those octets decode to an equal record and encode to the same octets
//   again, and decoding the input once more into the filled record (which
//   re-creates its storage) gives the same record.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "qv_test/allocation_hook.hpp"
#include "qv_test/streams.hpp"
#include "qv_test/values.hpp"
#include "fastcdr/exceptions/NotEnoughMemoryException.h"
#include "fuzz_input.hpp"

namespace
{

using namespace qv_test;  // NOLINT: the checks' vocabulary
using eprosima::fastcdr::exception::NotEnoughMemoryException;
using qv_test::FuzzInput;

struct Outcome
{
  bool threw = false;
  bool result = false;
  size_t consumed = 0;
  bool allocation_failed = false;
};

// Decodes with the `failing_allocation`-th allocation of the C records
// failing (0: none); its report is not shown.
template<class Cpp>
Outcome decode(
  const uint8_t * payload, size_t size, size_t offset, void * record, size_t failing_allocation = 0)
{
  ReadStream stream(payload, size, offset);
  Outcome outcome;
  std::optional<qv_test::QuietStderr> quiet;
  if (failing_allocation > 0) {
    quiet.emplace();
  }
  AllocationHook::fail_nth(Side::c, failing_allocation);
  try {
    outcome.result = CBinding<Cpp>::callbacks().cdr_deserialize(stream.cdr(), record);
    outcome.consumed = stream.consumed();
  } catch (const NotEnoughMemoryException &) {
    outcome.threw = true;
  }
  outcome.allocation_failed = AllocationHook::disarm();
  return outcome;
}

template<class Cpp>
void check_round_trip(const FuzzInput & input, const typename CBinding<Cpp>::Record & decoded)
{
  const Octets encoded = qv_test::encode_c<Cpp>(decoded, input.offset);
  QUORVEL_FUZZ_CHECK(!encoded.empty());
  // The decoder stores texts without a NUL inside, so the size is exact.
  QUORVEL_FUZZ_CHECK(CBinding<Cpp>::size(decoded, input.offset) == encoded.size());

  CMessage<Cpp> again;
  const Outcome reread = decode<Cpp>(encoded.data(), encoded.size(), input.offset, &again.record);
  QUORVEL_FUZZ_CHECK(!reread.threw && reread.result);
  QUORVEL_FUZZ_CHECK(reread.consumed == encoded.size());
  QUORVEL_FUZZ_CHECK(qv_test::same_values(
      qv_test::copy_to_cpp<Cpp>(again.record), qv_test::copy_to_cpp<Cpp>(decoded)));
  QUORVEL_FUZZ_CHECK(qv_test::encode_c<Cpp>(again.record, input.offset) == encoded);

  // Into a record that already holds the values: storage released and
  // made anew, same outcome.
  const Outcome replay = decode<Cpp>(input.payload, input.size, input.offset, &again.record);
  QUORVEL_FUZZ_CHECK(!replay.threw && replay.result);
  QUORVEL_FUZZ_CHECK(qv_test::same_values(
      qv_test::copy_to_cpp<Cpp>(again.record), qv_test::copy_to_cpp<Cpp>(decoded)));
}

template<class Cpp>
void check(const FuzzInput & input)
{
  const long live_before = AllocationHook::live(Side::c);
  {
    CMessage<Cpp> message;
    QUORVEL_FUZZ_CHECK(message.initialised());
    Outcome outcome;
    {
      RequestScope requests;
      outcome = decode<Cpp>(
        input.payload, input.size, input.offset, &message.record, input.failing_allocation);
      // The stream's own buffer holds the offset and the payload.
      const size_t stream_room = input.offset + input.size;
      QUORVEL_FUZZ_CHECK(requests.largest() <= input.size + stream_room + kExceptionRoom);
      QUORVEL_FUZZ_CHECK(requests.total() <= 2 * input.size + stream_room + 2 * kExceptionRoom);
    }
    // A failed allocation is reported as false, and false means nothing else.
    QUORVEL_FUZZ_CHECK(outcome.allocation_failed ? !outcome.threw && !outcome.result :
      outcome.threw || outcome.result);
    QUORVEL_FUZZ_CHECK(outcome.consumed <= input.size);
    // Whatever happened, the record is whole: it encodes.
    QUORVEL_FUZZ_CHECK(!qv_test::encode_c<Cpp>(message.record, input.offset).empty());
    if (outcome.result) {
      check_round_trip<Cpp>(input, message.record);
    }
  }
  QUORVEL_FUZZ_CHECK(AllocationHook::live(Side::c) == live_before);
}

}  // namespace

QUORVEL_FUZZ_TARGET(check)
