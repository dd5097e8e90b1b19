// The C++ dispatch library as generic loaders (bag recorders, generic
// publishers) use it: loaded by file path at run time, its accessor looked
// up by its plain name and called without arguments. This program links no
// quorvel library.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "rcutils/error_handling.h"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support.h"
#include "rosidl_typesupport_introspection_cpp/message_introspection.hpp"

namespace
{

using MessageAccessor = const rosidl_message_type_support_t * (*)();

TEST(GenericLoading, FeedbackMessageHandleFromTheLibraryLoadedByPath)
{
  void * library = dlopen(QUORVEL_DISPATCH_CPP_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  auto accessor = reinterpret_cast<MessageAccessor>(dlsym(library,
    "rosidl_typesupport_cpp__get_message_type_support_handle__quorvel__action__"
    "DarovTask_FeedbackMessage"));
  ASSERT_NE(accessor, nullptr) << dlerror();
  const rosidl_message_type_support_t * handle = accessor();
  ASSERT_NE(handle, nullptr);
  EXPECT_STREQ(handle->typesupport_identifier, "rosidl_typesupport_cpp");

  // What a generic publisher hands its middleware: the serialising type
  // support and the introspection tables of the same type.
  const auto * fastrtps = get_message_typesupport_handle(handle, "rosidl_typesupport_fastrtps_cpp");
  ASSERT_NE(fastrtps, nullptr) << rcutils_get_error_string().str;
  const auto * callbacks = static_cast<const message_type_support_callbacks_t *>(fastrtps->data);
  EXPECT_STREQ(callbacks->message_namespace_, "quorvel::action");
  EXPECT_STREQ(callbacks->message_name_, "DarovTask_FeedbackMessage");

  const auto * introspection =
    get_message_typesupport_handle(handle, "rosidl_typesupport_introspection_cpp");
  ASSERT_NE(introspection, nullptr) << rcutils_get_error_string().str;
  const auto * members =
    static_cast<const rosidl_typesupport_introspection_cpp::MessageMembers *>(introspection->data);
  EXPECT_STREQ(members->message_name_, "DarovTask_FeedbackMessage");
  EXPECT_EQ(members->member_count_, 2u);
  // The library stays loaded: the handles point into it.
}

}  // namespace
