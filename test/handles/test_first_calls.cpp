// Handles built on their first call (qv/handles.hpp): when many threads make
// the first calls of a process together, every thread gets the same record,
// and sees it complete. Checked for the idiom itself and for each library
// kind that uses it: the C and C++ introspection tables and the C and C++
// dispatch handles. Each test is meant to run alone in its own process (and under
// ThreadSanitizer in CI), so that its calls are the process's first.
//
// The FastRTPS C and C++ handles are checked here too, and action_msgs'
// handles of every kind beside the package's own.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "action_msgs/msg/detail/goal_info__rosidl_typesupport_fastrtps_c.h"
#include "action_msgs/msg/detail/goal_info__rosidl_typesupport_fastrtps_cpp.hpp"
#include "action_msgs/msg/detail/goal_info__rosidl_typesupport_introspection_c.h"
#include "action_msgs/msg/detail/goal_info__rosidl_typesupport_introspection_cpp.hpp"
#include "action_msgs/msg/detail/goal_info__type_support.h"
#include "action_msgs/msg/detail/goal_status__rosidl_typesupport_fastrtps_c.h"
#include "action_msgs/msg/detail/goal_status__rosidl_typesupport_fastrtps_cpp.hpp"
#include "action_msgs/msg/detail/goal_status__rosidl_typesupport_introspection_c.h"
#include "action_msgs/msg/detail/goal_status__rosidl_typesupport_introspection_cpp.hpp"
#include "action_msgs/msg/detail/goal_status__type_support.h"
#include "action_msgs/msg/detail/goal_status_array__rosidl_typesupport_fastrtps_c.h"
#include "action_msgs/msg/detail/goal_status_array__rosidl_typesupport_fastrtps_cpp.hpp"
#include "action_msgs/msg/detail/goal_status_array__rosidl_typesupport_introspection_c.h"
#include "action_msgs/msg/detail/goal_status_array__rosidl_typesupport_introspection_cpp.hpp"
#include "action_msgs/msg/detail/goal_status_array__type_support.h"
#include "action_msgs/srv/detail/cancel_goal__rosidl_typesupport_fastrtps_c.h"
#include "action_msgs/srv/detail/cancel_goal__rosidl_typesupport_fastrtps_cpp.hpp"
#include "action_msgs/srv/detail/cancel_goal__rosidl_typesupport_introspection_c.h"
#include "action_msgs/srv/detail/cancel_goal__rosidl_typesupport_introspection_cpp.hpp"
#include "action_msgs/srv/detail/cancel_goal__type_support.h"
#include "action_msgs/msg/goal_info.hpp"
#include "action_msgs/msg/goal_status.hpp"
#include "action_msgs/msg/goal_status_array.hpp"
#include "action_msgs/srv/cancel_goal.hpp"
#include "quorvel/action/detail/darov_task__rosidl_typesupport_c.h"
#include "quorvel/action/detail/darov_task__rosidl_typesupport_fastrtps_c.h"
#include "quorvel/action/detail/darov_task__rosidl_typesupport_fastrtps_cpp.hpp"
#include "quorvel/action/detail/darov_task__rosidl_typesupport_introspection_c.h"
#include "quorvel/action/detail/darov_task__rosidl_typesupport_introspection_cpp.hpp"
#include "quorvel/action/detail/darov_task__type_support.hpp"

#include "qv/introspection_c.hpp"
#include "qv/introspection_cpp.hpp"
#include "rosidl_typesupport_fastrtps_c/identifier.h"
#include "rosidl_typesupport_fastrtps_cpp/identifier.hpp"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support.h"
#include "rosidl_typesupport_fastrtps_cpp/service_type_support.h"
#include "rosidl_typesupport_c/identifier.h"
#include "rosidl_typesupport_c/type_support_map.h"
#include "rosidl_typesupport_cpp/identifier.hpp"

namespace
{

// One accessor and what makes its record complete.
struct FirstCall
{
  // This name is used as the SCOPED_TRACE label, so a failed expectation names its accessor.
  std::string name;
  // The accessor's result is erased to const void *, so messages, services and actions fit in one
  // list.
  std::function<const void *()> call;
  // This check receives the pointer that call returned and casts it back to its own type before
  // inspecting it.
  std::function<bool(const void *)> complete;
};

// Sixteen threads make their first calls at the same moment.
constexpr size_t thread_count = 16;

// The property: threads released together each call every accessor once,
// each thread starting at another one so that first calls of different
// records (and of the records they nest) overlap. Every thread must get the
// same record from an accessor, and see it complete right away.
void expect_first_calls_agree(const std::vector<FirstCall> & calls)
{
  // seen[t][i] and complete[t][i] are written only by thread t. complete holds char rather than
  // bool because std::vector<bool> packs elements into shared words, and writes from different
  // threads to it would race.
  std::vector<std::vector<const void *>> seen(thread_count, std::vector<const void *>(calls.size()));
  std::vector<std::vector<char>> complete(thread_count, std::vector<char>(calls.size()));
  // This is a start barrier. Each thread decrements the count on arrival and spins until it
  // reaches 0, so no accessor runs before the last thread is running.
  std::atomic<size_t> waiting{thread_count};
  std::vector<std::thread> threads;
  for (size_t t = 0; t < thread_count; ++t) {
    threads.emplace_back([&, t] {
        waiting.fetch_sub(1);
        while (waiting.load() > 0) {
          std::this_thread::yield();
        }
        for (size_t k = 0; k < calls.size(); ++k) {
          // Thread t starts at accessor t modulo the count. With 3 accessors, thread 0 goes 0,1,2,
          // thread 1 goes 1,2,0, and thread 4 also goes 1,2,0. This puts first calls of different
          // records in flight together.
          const size_t i = (t + k) % calls.size();
          seen[t][i] = calls[i].call();
          // Completeness is checked right after the call and before the next one. A thread handed
          // a half-built record therefore records false.
          complete[t][i] = calls[i].complete(seen[t][i]);
        }
      });
  }
  // join orders every thread's slot writes before the reads below, so reading seen and complete
  // needs no lock.
  for (auto & thread : threads) {
    thread.join();
  }
  for (size_t i = 0; i < calls.size(); ++i) {
    SCOPED_TRACE(calls[i].name);
    // Thread 0's pointer is the reference. Each other thread's pointer must equal it.
    EXPECT_NE(seen[0][i], nullptr);
    for (size_t t = 0; t < thread_count; ++t) {
      EXPECT_EQ(seen[t][i], seen[0][i]) << "thread " << t;
      EXPECT_TRUE(complete[t][i]) << "thread " << t;
    }
  }
}

// The idiom on a record whose building takes a while and many steps.
struct SlowRecord
{
  // Sixty-four parts are pushed one at a time by build_slow_record.
  std::vector<int> parts;
};

// Counts calls to build_slow_record. The test demands exactly one over all threads.
std::atomic<int> slow_record_builds{0};

SlowRecord build_slow_record()
{
  // The count is taken before building, so a second build is counted even if its result is thrown
  // away.
  slow_record_builds.fetch_add(1);
  SlowRecord record;
  for (int part = 1; part <= 64; ++part) {
    // Yielding between steps lengthens the span in which another thread could meet a partial
    // record.
    std::this_thread::yield();
    record.parts.push_back(part);
  }
  return record;
}

const SlowRecord * slow_record()
{
  // A function-local static is initialized once, and other callers block until that initialization
  // ends. This is the idiom under test.
  static const SlowRecord record = build_slow_record();
  return &record;
}

// The list holds one accessor, so every thread calls it at the same moment as its first step.
TEST(HandleIdiom, ConcurrentFirstCallsBuildOneCompleteRecord)
{
  expect_first_calls_agree({{"slow record", [] {return static_cast<const void *>(slow_record());},
      [](const void * record) {
        // A size of 64 means the build had finished when this thread got the pointer.
        return static_cast<const SlowRecord *>(record)->parts.size() == 64;
      }}});
  // Exactly one build, even with 16 concurrent first calls.
  EXPECT_EQ(slow_record_builds.load(), 1);
}

// A complete introspection record of Binding: its identifier, its table,
// and the handles of nested records, complete themselves.
template<typename Binding>
bool introspection_handle_complete(const rosidl_message_type_support_t * handle)
{
  // The identifiers are compared as pointers, so the handle must carry the binding's own
  // identifier object, not just equal text.
  if (handle->typesupport_identifier != Binding::identifier() || !handle->func || !handle->data) {
    return false;
  }
  const auto * table = static_cast<const typename Binding::Members *>(handle->data);
  // A table with no members, or with no init or fini function, counts as incomplete.
  if (table->member_count_ == 0 || !table->members_ || !table->init_function ||
    !table->fini_function)
  {
    return false;
  }
  for (uint32_t i = 0; i < table->member_count_; ++i) {
    const auto & row = table->members_[i];
    if (!row.name_) {
      return false;
    }
    // A row of message type must point to a nested handle, and the recursion requires that nested
    // record to be complete too. Rows of any other type end the descent.
    if (row.type_id_ == Binding::type_id(qv::Kind::MESSAGE) &&
      (!row.members_ || !introspection_handle_complete<Binding>(row.members_)))
    {
      return false;
    }
  }
  return true;
}

// A service introspection record is complete when it has a name and both its request and response
// tables have members. Nested rows are not followed here.
template<typename Binding>
bool introspection_service_complete(const rosidl_service_type_support_t * handle)
{
  if (handle->typesupport_identifier != Binding::identifier() || !handle->func || !handle->data) {
    return false;
  }
  const auto * table = static_cast<const typename Binding::ServiceMembers *>(handle->data);
  return table->service_name_ && table->request_members_ && table->response_members_ &&
         table->request_members_->member_count_ > 0 && table->response_members_->member_count_ > 0;
}

// The call of `accessor`, whose record is complete when Complete says so.
template<typename Handle, bool (* Complete)(const Handle *)>
FirstCall first_call(const char * name, const Handle * (*accessor)())
{
  // accessor is captured by value. Complete is a template argument, so the second lambda captures
  // nothing.
  return {name, [accessor] {return static_cast<const void *>(accessor());},
    [](const void * handle) {return Complete(static_cast<const Handle *>(handle));}};
}

// Pairs a message accessor with the recursive introspection check of Binding.
template<typename Binding>
FirstCall message_call(const char * name, const rosidl_message_type_support_t * (*accessor)())
{
  return first_call<rosidl_message_type_support_t, introspection_handle_complete<Binding>>(
    name, accessor);
}

// Pairs a service accessor with the service introspection check of Binding.
template<typename Binding>
FirstCall service_call(const char * name, const rosidl_service_type_support_t * (*accessor)())
{
  return first_call<rosidl_service_type_support_t, introspection_service_complete<Binding>>(
    name, accessor);
}

// Each expansion ends with a comma, so a list macro yields one initializer element per type. #T
// turns the type name into the label.
#define C_MESSAGE_CALL(P, S, T) \
  message_call<qv::IntrospectionC>(#T, &QV_INTROSPECTION_C_MESSAGE_FUNCTION(P, S, T)),
#define C_SERVICE_CALL(P, S, T) \
  service_call<qv::IntrospectionC>(#T, &QV_INTROSPECTION_C_SERVICE_FUNCTION(P, S, T)),

// The accessors of quorvel and action_msgs share one list, so first calls across both packages
// overlap.
TEST(IntrospectionC, ConcurrentFirstCallsSeeCompleteTables)
{
  expect_first_calls_agree({
    QV_QUORVEL_MESSAGES(C_MESSAGE_CALL)
    QV_QUORVEL_SERVICES(C_SERVICE_CALL)
    QV_ACTION_MSGS_MESSAGES(C_MESSAGE_CALL)
    QV_ACTION_MSGS_SERVICES(C_SERVICE_CALL)
  });
}

// Each type gets two entries: the generated accessor function and the library template. Each entry
// is checked on its own, and the template entry's label gets a " (template)" suffix.
#define CPP_MESSAGE_CALL(P, S, T) \
  message_call<qv::IntrospectionCpp>(#T, &QV_INTROSPECTION_CPP_MESSAGE_FUNCTION(P, S, T)), \
  message_call<qv::IntrospectionCpp>(#T " (template)", \
    &rosidl_typesupport_introspection_cpp::get_message_type_support_handle<::P::S::T>),
#define CPP_SERVICE_CALL(P, S, T) \
  service_call<qv::IntrospectionCpp>(#T, &QV_INTROSPECTION_CPP_SERVICE_FUNCTION(P, S, T)), \
  service_call<qv::IntrospectionCpp>(#T " (template)", \
    &rosidl_typesupport_introspection_cpp::get_service_type_support_handle<::P::S::T>),

TEST(IntrospectionCpp, ConcurrentFirstCallsSeeCompleteTables)
{
  expect_first_calls_agree({
    QV_QUORVEL_MESSAGES(CPP_MESSAGE_CALL)
    QV_QUORVEL_SERVICES(CPP_SERVICE_CALL)
    QV_ACTION_MSGS_MESSAGES(CPP_MESSAGE_CALL)
    QV_ACTION_MSGS_SERVICES(CPP_SERVICE_CALL)
  });
}

// A complete dispatch handle of the dispatch type support `identifier`: its
// identifier, its map of both concrete type supports, with the slots that
// type support fills (rosidl_typesupport_c's and rosidl_typesupport_cpp's
// maps are laid out alike).
template<typename Handle, const char * const & identifier = rosidl_typesupport_c__typesupport_identifier>
bool dispatch_handle_complete(const Handle * handle)
{
  // The identifier defaults to rosidl_typesupport_c's. The C++ callers pass
  // rosidl_typesupport_cpp's identifier as the second template argument.
  if (handle->typesupport_identifier != identifier || !handle->func || !handle->data) {
    return false;
  }
  const auto * map = static_cast<const type_support_map_t *>(handle->data);
  // A map whose size is not exactly 2 is incomplete. Only the array pointers are checked, not the
  // entries they hold.
  return map->size == 2 && map->package_name && map->typesupport_identifier &&
         map->symbol_name && map->data;
}

// With the default identifier, this checks a C dispatch handle.
template<typename Handle>
FirstCall dispatch_call(const char * name, const Handle * (*accessor)())
{
  return first_call<Handle, dispatch_handle_complete<Handle>>(name, accessor);
}

bool action_complete(const void * record)
{
  // The record is the C action type support. All five of its handles must pass the C dispatch
  // check.
  const auto * action = static_cast<const rosidl_action_type_support_t *>(record);
  // The cancel service and the status message are action_msgs' dispatch
  // handles, complete like the package's own.
  return dispatch_handle_complete(action->goal_service_type_support) &&
         dispatch_handle_complete(action->result_service_type_support) &&
         dispatch_handle_complete(action->feedback_message_type_support) &&
         dispatch_handle_complete(action->cancel_service_type_support) &&
         dispatch_handle_complete(action->status_message_type_support);
}

// Token pasting builds the generated accessor name. For example, P=quorvel, S=action,
// T=DarovTask_Goal gives
// rosidl_typesupport_c__get_message_type_support_handle__quorvel__action__DarovTask_Goal.
#define DISPATCH_MESSAGE_CALL(P, S, T) \
  dispatch_call(#T, &rosidl_typesupport_c__get_message_type_support_handle__ ## P ## __ ## S ## __ ## T),
#define DISPATCH_SERVICE_CALL(P, S, T) \
  dispatch_call(#T, &rosidl_typesupport_c__get_service_type_support_handle__ ## P ## __ ## S ## __ ## T),

// Both accessors of a C++ dispatch handle (KIND message or service).
#define DISPATCH_CPP_CALLS(KIND, P, S, T) \
  first_call<rosidl_ ## KIND ## _type_support_t, dispatch_handle_complete< \
      rosidl_ ## KIND ## _type_support_t, rosidl_typesupport_cpp::typesupport_identifier>>( \
    #T, &rosidl_typesupport_cpp__get_ ## KIND ## _type_support_handle__ ## P ## __ ## S ## __ ## T), \
  first_call<rosidl_ ## KIND ## _type_support_t, dispatch_handle_complete< \
      rosidl_ ## KIND ## _type_support_t, rosidl_typesupport_cpp::typesupport_identifier>>( \
    #T " (template)", &rosidl_typesupport_cpp::get_ ## KIND ## _type_support_handle<::P::S::T>),
// KIND is pasted into both the handle type and the accessor name, so one macro covers messages and
// services.
#define DISPATCH_CPP_MESSAGE_CALL(P, S, T) DISPATCH_CPP_CALLS(message, P, S, T)
#define DISPATCH_CPP_SERVICE_CALL(P, S, T) DISPATCH_CPP_CALLS(service, P, S, T)

// The action's C++ type support: five complete C++ dispatch handles (the
// cancel service and the status message are action_msgs', whose first
// calls overlap the action's here too).
bool cpp_action_complete(const void * record)
{
  const auto * action = static_cast<const rosidl_action_type_support_t *>(record);
  // A constexpr reference to the identifier, which is what the const char * const & template
  // parameter binds to.
  constexpr auto & cpp = rosidl_typesupport_cpp::typesupport_identifier;
  return dispatch_handle_complete<rosidl_service_type_support_t, cpp>(
    action->goal_service_type_support) &&
         dispatch_handle_complete<rosidl_service_type_support_t, cpp>(
    action->result_service_type_support) &&
         dispatch_handle_complete<rosidl_service_type_support_t, cpp>(
    action->cancel_service_type_support) &&
         dispatch_handle_complete<rosidl_message_type_support_t, cpp>(
    action->feedback_message_type_support) &&
         dispatch_handle_complete<rosidl_message_type_support_t, cpp>(
    action->status_message_type_support);
}

// The action entry sits in the same list as the message and service accessors, so its first call
// overlaps those of the handles it holds.
TEST(DispatchCpp, ConcurrentFirstCallsSeeCompleteHandles)
{
  expect_first_calls_agree({
    QV_QUORVEL_MESSAGES(DISPATCH_CPP_MESSAGE_CALL)
    QV_QUORVEL_SERVICES(DISPATCH_CPP_SERVICE_CALL)
    QV_ACTION_MSGS_MESSAGES(DISPATCH_CPP_MESSAGE_CALL)
    QV_ACTION_MSGS_SERVICES(DISPATCH_CPP_SERVICE_CALL)
    FirstCall{"DarovTask action (C++)", [] {
        // The template accessor of the C++ action type support. cpp_action_complete checks it.
        return static_cast<const void *>(
          rosidl_typesupport_cpp::get_action_type_support_handle<quorvel::action::DarovTask>());
      }, cpp_action_complete},
  });
}

TEST(DispatchC, ConcurrentFirstCallsSeeCompleteHandles)
{
  // This list is built from the C accessor function names that DISPATCH_MESSAGE_CALL and
  // DISPATCH_SERVICE_CALL paste together.
  expect_first_calls_agree({
    QV_QUORVEL_MESSAGES(DISPATCH_MESSAGE_CALL)
    QV_QUORVEL_SERVICES(DISPATCH_SERVICE_CALL)
    QV_ACTION_MSGS_MESSAGES(DISPATCH_MESSAGE_CALL)
    QV_ACTION_MSGS_SERVICES(DISPATCH_SERVICE_CALL)
    FirstCall{"DarovTask action", [] {
        // The C action accessor, checked by action_complete.
        return static_cast<const void *>(
          rosidl_typesupport_c__get_action_type_support_handle__quorvel__action__DarovTask());
      }, action_complete},
  });
}

// A complete FastRTPS handle of the type support `identifier`: its
// callbacks record, with every function, or a service record naming its
// request and response handles.
template<const char * const & identifier>
bool fastrtps_message_complete(const rosidl_message_type_support_t * handle)
{
  // The identifier is again compared as a pointer, against the template argument.
  if (handle->typesupport_identifier != identifier || !handle->func || !handle->data) {
    return false;
  }
  const auto * callbacks = static_cast<const message_type_support_callbacks_t *>(handle->data);
  // Both names and all four functions must be set.
  return callbacks->message_namespace_ && callbacks->message_name_ && callbacks->cdr_serialize &&
         callbacks->cdr_deserialize && callbacks->get_serialized_size &&
         callbacks->max_serialized_size;
}

template<const char * const & identifier>
bool fastrtps_service_complete(const rosidl_service_type_support_t * handle)
{
  if (handle->typesupport_identifier != identifier || !handle->func || !handle->data) {
    return false;
  }
  const auto * callbacks = static_cast<const service_type_support_callbacks_t *>(handle->data);
  // The request and response records are each checked with the message rule under the same
  // identifier.
  return callbacks->service_name_ && callbacks->request_members_ &&
         fastrtps_message_complete<identifier>(callbacks->request_members_) &&
         callbacks->response_members_ &&
         fastrtps_message_complete<identifier>(callbacks->response_members_);
}

// The generated C FastRTPS accessor of each message type, checked against the FastRTPS C
// identifier.
#define FASTRTPS_C_MESSAGE_CALL(P, S, T) \
  first_call<rosidl_message_type_support_t, \
    fastrtps_message_complete<rosidl_typesupport_fastrtps_c__identifier>>( \
    #T, &rosidl_typesupport_fastrtps_c__get_message_type_support_handle__ ## P ## __ ## S ## __ ## T),
#define FASTRTPS_C_SERVICE_CALL(P, S, T) \
  first_call<rosidl_service_type_support_t, \
    fastrtps_service_complete<rosidl_typesupport_fastrtps_c__identifier>>( \
    #T, &rosidl_typesupport_fastrtps_c__get_service_type_support_handle__ ## P ## __ ## S ## __ ## T),

// Covers the FastRTPS C handles of quorvel and action_msgs in one list.
TEST(FastrtpsC, ConcurrentFirstCallsSeeCompleteHandles)
{
  expect_first_calls_agree({
    QV_QUORVEL_MESSAGES(FASTRTPS_C_MESSAGE_CALL)
    QV_QUORVEL_SERVICES(FASTRTPS_C_SERVICE_CALL)
    QV_ACTION_MSGS_MESSAGES(FASTRTPS_C_MESSAGE_CALL)
    QV_ACTION_MSGS_SERVICES(FASTRTPS_C_SERVICE_CALL)
  });
}

// As with introspection, each type gets two entries, the generated function and the template, both
// checked against the FastRTPS C++ identifier.
#define FASTRTPS_CPP_MESSAGE_CALL(P, S, T) \
  first_call<rosidl_message_type_support_t, \
    fastrtps_message_complete<rosidl_typesupport_fastrtps_cpp::typesupport_identifier>>( \
    #T, &rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__ ## P ## __ ## S ## __ ## T), \
  first_call<rosidl_message_type_support_t, \
    fastrtps_message_complete<rosidl_typesupport_fastrtps_cpp::typesupport_identifier>>( \
    #T " (template)", &rosidl_typesupport_fastrtps_cpp::get_message_type_support_handle<::P::S::T>),
#define FASTRTPS_CPP_SERVICE_CALL(P, S, T) \
  first_call<rosidl_service_type_support_t, \
    fastrtps_service_complete<rosidl_typesupport_fastrtps_cpp::typesupport_identifier>>( \
    #T, &rosidl_typesupport_fastrtps_cpp__get_service_type_support_handle__ ## P ## __ ## S ## __ ## T), \
  first_call<rosidl_service_type_support_t, \
    fastrtps_service_complete<rosidl_typesupport_fastrtps_cpp::typesupport_identifier>>( \
    #T " (template)", &rosidl_typesupport_fastrtps_cpp::get_service_type_support_handle<::P::S::T>),

// Covers the FastRTPS C++ handles of quorvel and action_msgs, two entries per type.
TEST(FastrtpsCpp, ConcurrentFirstCallsSeeCompleteHandles)
{
  expect_first_calls_agree({
    QV_QUORVEL_MESSAGES(FASTRTPS_CPP_MESSAGE_CALL)
    QV_QUORVEL_SERVICES(FASTRTPS_CPP_SERVICE_CALL)
    QV_ACTION_MSGS_MESSAGES(FASTRTPS_CPP_MESSAGE_CALL)
    QV_ACTION_MSGS_SERVICES(FASTRTPS_CPP_SERVICE_CALL)
  });
}

}  // namespace
