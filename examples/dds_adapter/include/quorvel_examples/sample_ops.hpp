// How a binding makes and discards the records that Fast DDS fills and
// reads: the C message library's create and destroy, the C++ records'
// constructors, or the introspection type support's init and fini.
#ifndef QUORVEL_EXAMPLES__SAMPLE_OPS_HPP_
#define QUORVEL_EXAMPLES__SAMPLE_OPS_HPP_

#include <functional>

#include "rosidl_runtime_c/message_type_support_struct.h"

namespace quorvel_examples
{

struct SampleOps
{
  // A new, initialised record, or null when none can be made.
  std::function<void *()> create;
  // Finalises and frees a record from `create`; accepts null.
  std::function<void(void *)> destroy;
};

// The C++ record type T, built with its default (ALL) initialisation.
template<class T>
SampleOps cpp_sample_ops()
{
  return SampleOps{
    []() -> void * {return new T();},
    [](void * sample) {delete static_cast<T *>(sample);}};
}

// Records built in place by the init and fini functions that an
// introspection (C++) handle describes, as generic middleware does when it
// knows a type only by its handle. Refuses, with std::invalid_argument, a
// handle that is not of "rosidl_typesupport_introspection_cpp".
SampleOps introspection_sample_ops(const rosidl_message_type_support_t * handle);

}  // namespace quorvel_examples

// The C record type RECORD, through RECORD__create and RECORD__destroy of
// its C message library, e.g.
// QUORVEL_EXAMPLES_C_SAMPLE_OPS(quorvel__action__DarovTask_Goal).
#define QUORVEL_EXAMPLES_C_SAMPLE_OPS(RECORD) \
  ::quorvel_examples::SampleOps{ \
    []() -> void * {return RECORD ## __create();}, \
    [](void * sample) {RECORD ## __destroy(static_cast<RECORD *>(sample));}}

#endif  // QUORVEL_EXAMPLES__SAMPLE_OPS_HPP_
