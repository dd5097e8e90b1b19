/*
 * Builds the table of binding pairs, with one entry per message type that QV_QUORVEL_MESSAGES
 * lists. pair_of makes each entry from a C++ type and its C counterpart, found through CRecordOf.
 * The C side uses CRecordApi's create and destroy. The C++ side's sample operations come from the
 * introspection handle, while the C++ handle stored in the pair is the FastRTPS one. The static
 * table is built on the first call and shared by later calls.
 */
#include "binding_pairs.hpp"

#include "qv_test/values.hpp"
#include "quorvel/action/detail/darov_task__rosidl_typesupport_fastrtps_cpp.hpp"
#include "quorvel/action/detail/darov_task__rosidl_typesupport_introspection_cpp.hpp"

namespace qv_test
{

namespace
{

// Texts long enough to cross Fast DDS's first payload guess now and then.
constexpr RandomLimits kLimits{700, 40};

template<class Cpp>
BindingPair pair_of()
{
  using C = typename CRecordOf<Cpp>::type;
  return BindingPair{
    CRecordApi<C>::name, CRecordApi<C>::handle(),
    quorvel_examples::SampleOps{
      []() -> void * {return CRecordApi<C>::create();},
      [](void * sample) {CRecordApi<C>::destroy(static_cast<C *>(sample));}},
    rosidl_typesupport_fastrtps_cpp::get_message_type_support_handle<Cpp>(),
    quorvel_examples::introspection_sample_ops(
      rosidl_typesupport_introspection_cpp::get_message_type_support_handle<Cpp>()),
    [](Random & random, void * c) {random_fill(random, *static_cast<C *>(c), kLimits);},
    [](const void * c, void * cpp) {
      *static_cast<Cpp *>(cpp) = copy_to_cpp<Cpp>(*static_cast<const C *>(c));
    },
    [](const void * c, const void * cpp, Mismatches & found) {
      // Each mismatch line is appended, so entries already in found stay.
      for (const std::string & line : mismatches(
          *static_cast<const C *>(c), *static_cast<const Cpp *>(cpp), CRecordApi<C>::name))
      {
        found.push_back(line);
      }
    }};
}

}  // namespace

const std::vector<BindingPair> & binding_pairs()
{
// Each listed type expands to a pair_of call with a trailing comma, so the list forms the vector's
// initializer.
#define QV_TEST_BINDING_PAIR(PACKAGE, SUBFOLDER, TYPE) \
  pair_of<QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE)>(),
  static const std::vector<BindingPair> pairs{QV_QUORVEL_MESSAGES(QV_TEST_BINDING_PAIR)};
#undef QV_TEST_BINDING_PAIR
  return pairs;
}

}  // namespace qv_test
