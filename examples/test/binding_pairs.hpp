// The message types as pairs of bindings, for tests that write a
// message with one binding and read it with the other: each type's two
// FastRTPS handles and sample operations, random C records, their copies
// as C++ records, and a field-by-field comparison of a C record with a C++
// record. The C records' member lists drive all three; the C++ records
// have the same members under the same names.
#ifndef QV_TEST__BINDING_PAIRS_HPP_
#define QV_TEST__BINDING_PAIRS_HPP_

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "quorvel/action/darov_task.h"
#include "quorvel/action/darov_task.hpp"
#include "quorvel_examples/sample_ops.hpp"
#include "rosidl_runtime_c/message_type_support_struct.h"

namespace qv_test
{

using Random = std::mt19937;
// One line per differing leaf member: "<path>: C <value> / C++ <value>".
using Mismatches = std::vector<std::string>;

struct BindingPair
{
  const char * name;  // bare type name, e.g. "DarovTask_Goal"
  const rosidl_message_type_support_t * c_handle;
  quorvel_examples::SampleOps c_ops;
  const rosidl_message_type_support_t * cpp_handle;
  // C++ records built through the introspection type support's init and
  // fini, as a middleware that knows the type only by its handle does.
  quorvel_examples::SampleOps cpp_ops;
  // Gives every member of a C record random content.
  void (* randomize_c)(Random & random, void * c_record);
  // Copies a C record into a C++ record of the same type.
  void (* copy_to_cpp)(const void * c_record, void * cpp_record);
  // Appends the members in which a C and a C++ record differ.
  void (* compare)(const void * c_record, const void * cpp_record, Mismatches & mismatches);
};

// Test parameters print as the type's name.
inline void PrintTo(const BindingPair & pair, std::ostream * out) {*out << pair.name;}

// Every message type, in the package's order.
const std::vector<BindingPair> & binding_pairs();

}  // namespace qv_test

#endif  // QV_TEST__BINDING_PAIRS_HPP_
