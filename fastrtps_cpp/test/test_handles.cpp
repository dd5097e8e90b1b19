// The handles: one static record per type and service, found through
// either accessor, completed when the library loads.
#include <gtest/gtest.h>

#include <string>

#include "fastcdr/exceptions/NotEnoughMemoryException.h"
#include "rosidl_typesupport_fastrtps_cpp/identifier.hpp"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support.h"
#include "rosidl_typesupport_fastrtps_cpp/service_type_support.h"
#include "test_support.hpp"

namespace qv_test
{

using namespace quorvel::action;  // NOLINT: the record names
namespace
{

using HandleFunction = const rosidl_message_type_support_t * (*)();

// One row per message type: the name expected in the callbacks' message_name_, the two accessors
// that must return the same handle, and the maximum size and bounds flag expected at offset 0.
struct MessageCase
{
  const char * name;
  HandleFunction c_accessor;
  HandleFunction template_accessor;
  size_t max_size;
  // The value max_serialized_size must write into its char argument: one of the
  // ROSIDL_TYPESUPPORT_FASTRTPS_*_TYPE constants.
  char bounds_info;
};

// Maximum sizes and bounds at offset 0, in the package's order.
#define QUORVEL_TEST_MESSAGE_CASE(NAME, MAX_SIZE, BOUNDS) \
  {#NAME, QV_TEST_HANDLE_FUNCTION(rosidl_typesupport_fastrtps_cpp, message, NAME), \
    rosidl_typesupport_fastrtps_cpp::get_message_type_support_handle<NAME>, MAX_SIZE, BOUNDS},
// Sizes at offset 0 include leading padding where the first member needs it: SendGoal_Response is
// 9 octets plus 3 of padding for the second member from offset 1, so 12; GetResult_Response is 10
// plus 3, so 13.
const MessageCase kMessages[] = {
  QUORVEL_TEST_MESSAGE_CASE(DarovTask_Goal, 20, ROSIDL_TYPESUPPORT_FASTRTPS_UNBOUNDED_TYPE)
  QUORVEL_TEST_MESSAGE_CASE(DarovTask_Result, 9, ROSIDL_TYPESUPPORT_FASTRTPS_UNBOUNDED_TYPE)
  QUORVEL_TEST_MESSAGE_CASE(DarovTask_Feedback, 4, ROSIDL_TYPESUPPORT_FASTRTPS_PLAIN_TYPE)
  QUORVEL_TEST_MESSAGE_CASE(
    DarovTask_SendGoal_Request, 36, ROSIDL_TYPESUPPORT_FASTRTPS_UNBOUNDED_TYPE)
  QUORVEL_TEST_MESSAGE_CASE(
    DarovTask_SendGoal_Response, 12, ROSIDL_TYPESUPPORT_FASTRTPS_BOUNDED_TYPE)
  QUORVEL_TEST_MESSAGE_CASE(DarovTask_GetResult_Request, 16, ROSIDL_TYPESUPPORT_FASTRTPS_PLAIN_TYPE)
  QUORVEL_TEST_MESSAGE_CASE(
    DarovTask_GetResult_Response, 13, ROSIDL_TYPESUPPORT_FASTRTPS_UNBOUNDED_TYPE)
  QUORVEL_TEST_MESSAGE_CASE(DarovTask_FeedbackMessage, 20, ROSIDL_TYPESUPPORT_FASTRTPS_PLAIN_TYPE)
};
#undef QUORVEL_TEST_MESSAGE_CASE

// Sound only for a handle of this binding, whose data points at its message callbacks; the tests
// reach it after expect_handle has checked the identifier.
const message_type_support_callbacks_t * callbacks_of(const rosidl_message_type_support_t * handle)
{
  return static_cast<const message_type_support_callbacks_t *>(handle->data);
}

// What every handle, of a message or a service, must be: one address
// from both accessors on every call, the dependency's own identifier
// string (its users compare it by address), and a handle function that
// answers for that identifier only.
template<class Handle>
void expect_handle(const Handle * (*c_accessor)(), const Handle * (*template_accessor)())
{
  // Each accessor is called twice and compared by address, so an accessor that built a new record
  // on each call would fail.
  const Handle * handle = c_accessor();
  ASSERT_NE(handle, nullptr);
  EXPECT_EQ(c_accessor(), handle);
  EXPECT_EQ(template_accessor(), handle);
  // Both sides are char pointers, so this compares addresses rather than text: the handle must
  // hold the dependency's own identifier object.
  EXPECT_EQ(
    handle->typesupport_identifier, rosidl_typesupport_fastrtps_cpp::typesupport_identifier);
  // The handle function returns the handle itself for its own identifier and null for any other,
  // including the C binding's and the introspection one.
  EXPECT_EQ(handle->func(handle, rosidl_typesupport_fastrtps_cpp::typesupport_identifier), handle);
  EXPECT_EQ(handle->func(handle, "rosidl_typesupport_fastrtps_c"), nullptr);
  EXPECT_EQ(handle->func(handle, "rosidl_typesupport_introspection_cpp"), nullptr);
}

TEST(Handles, EveryMessageHandle)
{
  for (const MessageCase & c : kMessages) {
    SCOPED_TRACE(c.name);
    // An ASSERT inside expect_handle, such as a null handle, only leaves that function; this stops
    // the test before callbacks_of would dereference the handle.
    ASSERT_NO_FATAL_FAILURE(expect_handle(c.c_accessor, c.template_accessor));
    const rosidl_message_type_support_t * handle = c.c_accessor();

    const message_type_support_callbacks_t * callbacks = callbacks_of(handle);
    EXPECT_STREQ(callbacks->message_namespace_, "quorvel::action");
    EXPECT_STREQ(callbacks->message_name_, c.name);
    char bounds_info = 0x7f;
    EXPECT_EQ(callbacks->max_serialized_size(bounds_info), c.max_size);
    EXPECT_EQ(bounds_info, c.bounds_info);
  }
}

// The untyped callbacks forward to the typed functions: same octets, same
// size, and Fast-CDR's exceptions pass through them.
TEST(Handles, UntypedCallbacksForward)
{
  std::mt19937 rng(3);
  // A fixed seed, so the same message is checked on every run.
  const DarovTask_SendGoal_Request message = random_message<DarovTask_SendGoal_Request>(rng);
  const message_type_support_callbacks_t * callbacks = callbacks_of(
    rosidl_typesupport_fastrtps_cpp::get_message_type_support_handle<DarovTask_SendGoal_Request>());

  WriteStream out;
  EXPECT_TRUE(callbacks->cdr_serialize(&message, out.cdr()));
  const Octets bytes = out.written();
  // The untyped serialize must write exactly the octets of the typed encoder.
  EXPECT_EQ(bytes, encode_cpp(message));
  // The untyped size takes no offset and must equal the written length.
  EXPECT_EQ(callbacks->get_serialized_size(&message), bytes.size());

  DarovTask_SendGoal_Request decoded;
  ReadStream in(bytes);
  EXPECT_TRUE(callbacks->cdr_deserialize(in.cdr(), &decoded));
  EXPECT_TRUE(same_values(decoded, message));

  // One octet short of the whole encoding: the exception has to come out of the untyped callback
  // rather than be turned into a false return.
  ReadStream short_stream(bytes.data(), bytes.size() - 1);
  EXPECT_THROW(
    callbacks->cdr_deserialize(short_stream.cdr(), &decoded),
    eprosima::fastcdr::exception::NotEnoughMemoryException);
}

using ServiceFunction = const rosidl_service_type_support_t * (*)();

// One row per service: its name, its two accessors, and the accessors of the message handles its
// record must point at.
struct ServiceCase
{
  const char * name;
  ServiceFunction c_accessor;
  ServiceFunction template_accessor;
  HandleFunction request;
  HandleFunction response;
};

const ServiceCase kServices[] = {
  {"DarovTask_SendGoal",
    QV_TEST_HANDLE_FUNCTION(rosidl_typesupport_fastrtps_cpp, service, DarovTask_SendGoal),
    rosidl_typesupport_fastrtps_cpp::get_service_type_support_handle<DarovTask_SendGoal>,
    rosidl_typesupport_fastrtps_cpp::get_message_type_support_handle<DarovTask_SendGoal_Request>,
    rosidl_typesupport_fastrtps_cpp::get_message_type_support_handle<DarovTask_SendGoal_Response>},
  {"DarovTask_GetResult",
    QV_TEST_HANDLE_FUNCTION(rosidl_typesupport_fastrtps_cpp, service, DarovTask_GetResult),
    rosidl_typesupport_fastrtps_cpp::get_service_type_support_handle<DarovTask_GetResult>,
    rosidl_typesupport_fastrtps_cpp::get_message_type_support_handle<DarovTask_GetResult_Request>,
    rosidl_typesupport_fastrtps_cpp::get_message_type_support_handle<DarovTask_GetResult_Response>},
};

TEST(Handles, EveryServiceHandleIsCompleteAtLoad)
{
  for (const ServiceCase & c : kServices) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(expect_handle(c.c_accessor, c.template_accessor));
    const rosidl_service_type_support_t * handle = c.c_accessor();

    // A service handle's data holds its callbacks; the request and response members are compared
    // by address with the message handles, so the service must point at the very records the
    // message accessors return.
    const auto * service = static_cast<const service_type_support_callbacks_t *>(handle->data);
    EXPECT_STREQ(service->service_namespace_, "quorvel::action");
    EXPECT_STREQ(service->service_name_, c.name);
    EXPECT_EQ(service->request_members_, c.request());
    EXPECT_EQ(service->response_members_, c.response());
  }
}

}  // namespace
}  // namespace qv_test
