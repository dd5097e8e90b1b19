/*
 * Builds create and destroy operations for C++ message samples from an introspection type support
 * handle, for code that knows the type only by that handle. The handle is checked before its data
 * is read as the member description. Both returned lambdas capture that description pointer, so it
 * must outlive the operations.
 */
#include "quorvel_examples/sample_ops.hpp"

#include <cstring>
#include <new>
#include <stdexcept>

#include "rosidl_typesupport_introspection_cpp/message_introspection.hpp"

namespace quorvel_examples
{

namespace
{
// The identifier's text, compared by content: the handle may come from a
// library that holds its own copy of the text.
constexpr const char * kIntrospectionIdentifier = "rosidl_typesupport_introspection_cpp";
}  // namespace

SampleOps introspection_sample_ops(const rosidl_message_type_support_t * handle)
{
  if (handle == nullptr || handle->typesupport_identifier == nullptr ||
    std::strcmp(handle->typesupport_identifier, kIntrospectionIdentifier) != 0 ||
    handle->data == nullptr)
  {
    throw std::invalid_argument("not a C++ introspection message handle");
  }
  using rosidl_typesupport_introspection_cpp::MessageMembers;
  const auto * members = static_cast<const MessageMembers *>(handle->data);
  return SampleOps{
    [members]() -> void * {
      // The raw storage of size_of_ octets is freed again if init_function throws, so a failed
      // construction leaks nothing.
      void * storage = ::operator new(members->size_of_);
      try {
        members->init_function(storage, rosidl_runtime_cpp::MessageInitialization::ALL);
      } catch (...) {
        ::operator delete(storage);
        throw;
      }
      return storage;
    },
    [members](void * sample) {
      // A null sample is accepted and ignored; otherwise fini runs before the storage is freed,
      // since the storage came from raw operator new.
      if (sample != nullptr) {
        members->fini_function(sample);
        ::operator delete(sample);
      }
    }};
}

}  // namespace quorvel_examples
