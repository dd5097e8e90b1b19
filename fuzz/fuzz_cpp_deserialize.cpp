// Fuzz target: the C++ binding's cdr_deserialize of each message type
// (chosen by the first input octet, see fuzz_input.hpp) on arbitrary
// octets, side by side with the C binding. Besides memory safety it checks
// that
// - a short stream is refused only with Fast-CDR's not-enough-memory
//   exception, a failed allocation only with std::bad_alloc, and the
//   record stays valid either way (it encodes; nothing leaks);
// - no allocation exceeds what the input can justify: the float elements
//   at most four octets per octet left (the decoder checks the announced
//   count against the octets left), all requests together at most five
//   times the input;
// - the C decoder agrees: it refuses the same inputs, consumes as many
//   octets, and stores the same values, except that it cuts a text at its
//   first NUL (the C++ record keeps every octet);
// - both bindings encode the decoded values to the same octets, as many as
//   the size function gives for the text up to its NUL; those octets
//   decode to the same values again, and decoding the input once more into
//   the filled record (which reuses its storage) gives the same record.
#include <cstddef>
#include <cstdint>
#include <new>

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
namespace cpp_binding = quorvel::action::typesupport_fastrtps_cpp;

enum class Result { decoded, short_stream, out_of_memory };

struct Outcome
{
  Result result = Result::decoded;
  size_t consumed = 0;
  bool allocation_failed = false;
};

// Decodes with the `failing_allocation`-th C++ allocation of the decoder
// failing (0: none).
template<class Cpp>
Outcome decode(
  const uint8_t * payload, size_t size, size_t offset, Cpp & record, size_t failing_allocation = 0)
{
  ReadStream stream(payload, size, offset);
  Outcome outcome;
  AllocationHook::fail_nth(Side::cpp, failing_allocation);
  try {
    cpp_binding::cdr_deserialize(stream.cdr(), record);
    outcome.consumed = stream.consumed();
  } catch (const NotEnoughMemoryException &) {
    outcome.result = Result::short_stream;
  } catch (const std::bad_alloc &) {
    outcome.result = Result::out_of_memory;
  }
  outcome.allocation_failed = AllocationHook::disarm();
  return outcome;
}

template<class Cpp>
void check_agreement_with_c(const FuzzInput & input, const Outcome & outcome, const Cpp & decoded)
{
  CMessage<Cpp> c;
  QUORVEL_FUZZ_CHECK(c.initialised());
  ReadStream stream(input.payload, input.size, input.offset);
  bool threw = false;
  try {
    QUORVEL_FUZZ_CHECK(CBinding<Cpp>::callbacks().cdr_deserialize(stream.cdr(), &c.record));
  } catch (const NotEnoughMemoryException &) {
    threw = true;
  }
  QUORVEL_FUZZ_CHECK(threw == (outcome.result == Result::short_stream));
  if (threw) {
    return;
  }
  QUORVEL_FUZZ_CHECK(stream.consumed() == outcome.consumed);
  const Cpp as_sent = qv_test::cut_at_nul(decoded);
  QUORVEL_FUZZ_CHECK(qv_test::same_values(qv_test::copy_to_cpp<Cpp>(c.record), as_sent));

  const Octets encoded = qv_test::encode_cpp(decoded, input.offset);
  QUORVEL_FUZZ_CHECK(qv_test::encode_c<Cpp>(c.record, input.offset) == encoded);
  QUORVEL_FUZZ_CHECK(cpp_binding::get_serialized_size(as_sent, input.offset) == encoded.size());

  Cpp again;
  const Outcome reread = decode(encoded.data(), encoded.size(), input.offset, again);
  QUORVEL_FUZZ_CHECK(reread.result == Result::decoded && reread.consumed == encoded.size());
  QUORVEL_FUZZ_CHECK(qv_test::same_values(again, as_sent));
  QUORVEL_FUZZ_CHECK(qv_test::encode_cpp(again, input.offset) == encoded);

  const Outcome replay = decode(input.payload, input.size, input.offset, again);
  QUORVEL_FUZZ_CHECK(replay.result == Result::decoded);
  QUORVEL_FUZZ_CHECK(qv_test::same_values(again, decoded));
}

template<class Cpp>
void check(const FuzzInput & input)
{
  const long live_before = AllocationHook::live(Side::cpp);
  {
    Cpp decoded;
    Outcome outcome;
    {
      RequestScope requests;
      outcome = decode(input.payload, input.size, input.offset, decoded, input.failing_allocation);
      // The stream's own buffer holds the offset and the payload.
      const size_t stream_room = input.offset + input.size;
      QUORVEL_FUZZ_CHECK(requests.largest() <= 4 * input.size + stream_room + kExceptionRoom);
      QUORVEL_FUZZ_CHECK(requests.total() <= 5 * input.size + stream_room + 2 * kExceptionRoom);
    }
    QUORVEL_FUZZ_CHECK(outcome.allocation_failed == (outcome.result == Result::out_of_memory));
    QUORVEL_FUZZ_CHECK(outcome.consumed <= input.size);
    // Whatever happened, the record is whole: it encodes.
    qv_test::encode_cpp(decoded, input.offset);
    if (!outcome.allocation_failed) {
      check_agreement_with_c(input, outcome, decoded);
    }
  }
  QUORVEL_FUZZ_CHECK(AllocationHook::live(Side::cpp) == live_before);
}

}  // namespace

QUORVEL_FUZZ_TARGET(check)
