// The C decoders with each of their allocations failing in turn, for every
// type, on the known encodings and on random messages: the decoder returns
// false with the report of the member it could not store, the members
// before it hold the received values, a text that could not be stored its
// old one, an array that could not be created nothing, the members after it
// their old values, and no path leaves a block behind. The n-th failure
// is predicted by a model that walks the received and the old values.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "decoder_checks.hpp"
#include "qv_test/values.hpp"
#include "qv_test/typed_tests.hpp"
#include "qv_test/wire_vectors.hpp"

namespace qv_test
{
namespace
{

// What a C record holds after a decode whose `failing_step`-th allocation
// fails, and what the decoder reports: visited with the outcome, the
// received and the old value of each member.
struct FailureModel
{
  size_t failing_step;
  size_t steps = 0;  // allocating steps reached
  bool failed = false;
  std::string report;

  void operator()(
    const char * name, std::string & out, const std::string & received, const std::string & old)
  {
    if (!failed && ++steps == failing_step) {
      failed = true;
      report = std::string("failed to assign string into field '") + name + "'\n";
    }
    out = failed ? old : received;
  }
  // The old elements are released before the new array is asked for; a
  // count of 0 asks for nothing.
  void operator()(
    const char * name, std::vector<float> & out, const std::vector<float> & received,
    const std::vector<float> & old)
  {
    if (failed) {
      out = old;
    } else if (!received.empty() && ++steps == failing_step) {
      failed = true;
      report = std::string("failed to create array for field '") + name + "'";
      out.clear();
    } else {
      out = received;
    }
  }
  // A sequence of records likewise, as one array; its elements are then
  // read into fresh records, which keep their initial values from the
  // member that could not be stored on.
  template<class Element>
  std::enable_if_t<is_record<Element>> operator()(
    const char * name, std::vector<Element> & out, const std::vector<Element> & received,
    const std::vector<Element> & old)
  {
    if (failed) {
      out = old;
      return;
    }
    if (!received.empty() && ++steps == failing_step) {
      failed = true;
      report = std::string("failed to create array for field '") + name + "'";
      out.clear();
      return;
    }
    out.resize(received.size());
    const Element fresh{};
    for (size_t i = 0; i < received.size(); ++i) {
      (*this)(name, out[i], received[i], fresh);
    }
  }
  template<class T>
  void operator()(const char *, T & out, const T & received, const T & old)
  {
    if constexpr (is_record<T>) {
      for_each_named_member(*this, out, received, old);
    } else {
      out = failed ? old : received;
    }
  }
};

template<class Cpp>
void sweep(const Cpp & received, const Cpp & old)
{
  const Octets octets = encode_cpp(received, 0);
  for (size_t n = 1; ; ++n) {
    SCOPED_TRACE("allocation " + std::to_string(n) + " fails");
    FailureModel model{n, 0, false, {}};
    Cpp expected;
    model("", expected, received, old);

    const long live_before = AllocationHook::live(Side::c);
    Decode decode;
    {
      CMessage<Cpp> record;
      ASSERT_TRUE(copy_to_c(old, record.record));
      decode = decode_with<Cpp>(octets, record.record, Side::c, n);
      EXPECT_EQ(decode.ending, model.failed ? Ending::refused : Ending::decoded)
        << ending_name(decode.ending);
      EXPECT_EQ(decode.report, model.report);
      EXPECT_TRUE(same_values(copy_to_cpp<Cpp>(record.record), expected));
      // Still a whole record: it encodes.
      EXPECT_FALSE(encode_c<Cpp>(record.record, 0).empty());
    }
    EXPECT_EQ(AllocationHook::live(Side::c), live_before) << "blocks left behind";
    if (!model.failed || decode.ending != Ending::refused) {
      EXPECT_EQ(model.steps, n - 1) << "allocations made by a whole decode";
      return;
    }
  }
}

template<class Cpp>
class CDecoderAllocationFailures : public ::testing::Test {};

TYPED_TEST_SUITE(CDecoderAllocationFailures, WireCppRecords, WireTypeNames);

TYPED_TEST(CDecoderAllocationFailures, EveryFailureIsReportedAndLeavesNothingBehind)
{
  std::mt19937 rng(77);
  std::vector<TypeParam> messages;
  for (const auto & known : qv_test::wire_cases<typename CBinding<TypeParam>::Record>()) {
    CMessage<TypeParam> built;
    known.build(built.record);
    messages.push_back(copy_to_cpp<TypeParam>(built.record));
  }
  for (int i = 0; i < 6; ++i) {
    messages.push_back(random_message<TypeParam>(rng));
  }
  for (size_t i = 0; i < messages.size(); ++i) {
    SCOPED_TRACE("message " + std::to_string(i));
    sweep(messages[i], random_message<TypeParam>(rng));
  }
}

}  // namespace
}  // namespace qv_test
