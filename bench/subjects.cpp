/*
 * Builds the benchmark subjects: for each message type a C, a C++ and an introspection subject.
 * Each pairs a Callbacks record with a RecordKind that constructs, fills and destroys a record in
 * raw Storage. Record constructs then fills in its constructor and destroys in its destructor,
 * while encode and decode run a Callbacks record over a Fast-CDR stream. A C record gets its
 * content by filling a C++ record and copying it across, so every binding of a type holds the same
 * content for the same float count.
 */
#include "subjects.hpp"

#include <algorithm>
#include <new>

#include "fastcdr/Cdr.h"
#include "fastcdr/FastBuffer.h"
#include "bounds.hpp"
#include "introspection_cdr.hpp"
#include "qv_test/types.hpp"
#include "qv_test/values.hpp"
#include "quorvel/action/darov_task.hpp"
#include "quorvel/action/detail/darov_task__rosidl_typesupport_fastrtps_cpp.hpp"
#include "quorvel/action/detail/darov_task__rosidl_typesupport_introspection_cpp.hpp"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support_decl.hpp"
#include "rosidl_typesupport_introspection_cpp/message_type_support_decl.hpp"

namespace quorvel_bench
{

using eprosima::fastcdr::Cdr;
using eprosima::fastcdr::FastBuffer;

// Rounds the size up to whole max_align_t units, so the block suits any record's alignment; where
// max_align_t is 16 octets, 40 octets become 3 units, that is 48 octets.
Storage::Storage(size_t size)
: block_(new std::max_align_t[(size + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t)])
{
}

Record::Record(const RecordKind & kind, size_t floats)
: kind_(kind), storage_(kind.size)
{
  // fill runs only on a constructed record; with floats 0 the transform stays empty.
  kind_.construct(storage_.get());
  kind_.fill(storage_.get(), floats);
}

Record::~Record()
{
  // Members are destroyed only after this body, so storage_ still holds the record while destroy
  // runs.
  kind_.destroy(storage_.get());
}

std::vector<char> encode(const Callbacks & callbacks, const void * record)
{
  FastBuffer buffer;  // grows as needed
  Cdr cdr(buffer);
  if (!callbacks.cdr_serialize(record, cdr)) {
    // A refused serialization gives an empty vector, which the checks treat as a failure.
    return {};
  }
  // Only the getSerializedDataLength octets written are copied, not the whole grown buffer.
  return std::vector<char>(buffer.getBuffer(), buffer.getBuffer() + cdr.getSerializedDataLength());
}

bool decode(const Callbacks & callbacks, const std::vector<char> & octets, void * record)
{
  // The buffer wraps the vector's own octets without a copy; the const_cast only meets
  // FastBuffer's constructor.
  FastBuffer buffer(const_cast<char *>(octets.data()), octets.size());
  Cdr cdr(buffer);
  return callbacks.cdr_deserialize(cdr, record);
}

namespace
{

namespace action = quorvel::action;

// 32 characters each: past the short-string buffer of std::string, so
// that the C++ records hold them on the heap as the C records do.
const char kTaskId[] = "5f0c2a1e-7d3b-4e21-9a44-c0ffee42";
const char kToiletStatus[] = "toilet 3 of floor 2: needs clean";
static_assert(sizeof(kTaskId) == 33 && sizeof(kToiletStatus) == 33, "32 characters each");

void fill_goal_id(unique_identifier_msgs::msg::UUID & goal_id)
{
  for (size_t i = 0; i < goal_id.uuid.size(); ++i) {
    // Each octet of the UUID gets a different value, so a swapped or dropped octet changes the
    // encoding.
    goal_id.uuid[i] = static_cast<uint8_t>(0xA0 + i);
  }
}

void fill(action::DarovTask_Goal & goal, size_t floats)
{
  // The length 32 leaves out the terminator that sizeof counts.
  goal.uuid.assign(kTaskId, 32);
  goal.toilet_status.assign(kToiletStatus, 32);
  goal.arm2world_transform.resize(floats);
  for (size_t i = 0; i < floats; ++i) {
    // i % 4096 keeps every value a multiple of 0.25 in [-1.0, 1022.75], each exact in float, so a
    // round trip compares equal; i = 5 gives 0.25.
    goal.arm2world_transform[i] = 0.25f * static_cast<float>(i % 4096) - 1.0f;
  }
}

void fill(action::DarovTask_FeedbackMessage & message, size_t)
{
  fill_goal_id(message.goal_id);
  message.feedback.run_stage = 3;
}

void fill(action::DarovTask_SendGoal_Request & request, size_t floats)
{
  fill_goal_id(request.goal_id);
  fill(request.goal, floats);
}

// The C record type and functions of a C++ record type.
template<typename Cpp>
using CBinding = qv_test::CBinding<Cpp>;

template<typename Cpp>
const Callbacks & cpp_callbacks()
{
  // The data of the C++ type support handle is read as its Callbacks record.
  return *static_cast<const Callbacks *>(
    rosidl_typesupport_fastrtps_cpp::get_message_type_support_handle<Cpp>()->data);
}

template<typename Cpp>
const Callbacks & c_callbacks()
{
  return CBinding<Cpp>::callbacks();
}

template<typename Cpp>
RecordKind cpp_record()
{
  return {
    sizeof(Cpp),
    [](void * storage) {new (storage) Cpp();},
    [](void * record) {static_cast<Cpp *>(record)->~Cpp();},
    [](void * record, size_t floats) {fill(*static_cast<Cpp *>(record), floats);}};
}

// A C record gets its content from the C++ record with the same content.
template<typename Cpp>
void fill_c(void * record, size_t floats)
{
  Cpp source;
  fill(source, floats);
  // A failed copy_to_c is reported as std::bad_alloc, like a failed init.
  if (!qv_test::copy_to_c(source, *static_cast<typename CBinding<Cpp>::Record *>(record))) {
    throw std::bad_alloc();
  }
}

template<typename Cpp>
RecordKind c_record()
{
  using C = typename CBinding<Cpp>::Record;
  return {
    sizeof(C),
    [](void * storage) {
      if (!CBinding<Cpp>::init(static_cast<C *>(storage))) {
        throw std::bad_alloc();
      }
    },
    [](void * record) {CBinding<Cpp>::fini(static_cast<C *>(record));},
    &fill_c<Cpp>};
}

// The introspection walker behind a callbacks record, so that it is called
// the way the type supports are. Its table is looked up once, as a
// dynamic middleware does when it registers the type.
template<typename Cpp>
const IntrospectedType & introspected()
{
  // Static for each Cpp, so the lookup runs only on the first serialize or deserialize.
  static const IntrospectedType & type = *static_cast<const IntrospectedType *>(
    rosidl_typesupport_introspection_cpp::get_message_type_support_handle<Cpp>()->data);
  return type;
}

template<typename Cpp>
const Callbacks & introspection_callbacks()
{
  static const Callbacks callbacks = {
    "quorvel::action", CBinding<Cpp>::name,
    [](const void * record, Cdr & cdr) {
      introspection_serialize(introspected<Cpp>(), record, cdr);
      // Always true: the walker reports a refusal by throwing instead.
      return true;
    },
    [](Cdr & cdr, void * record) {
      introspection_deserialize(introspected<Cpp>(), cdr, record);
      return true;
    },
    nullptr, nullptr};
  return callbacks;
}

template<typename Cpp>
void add_subjects(std::vector<Subject> & all, std::vector<size_t> float_counts)
{
  // Without the package prefix of the type names, for shorter case names.
  const std::string type = std::string(CBinding<Cpp>::name).substr(sizeof("DarovTask_") - 1);
  all.push_back({"C", type, float_counts, &c_callbacks<Cpp>(), c_record<Cpp>()});
  all.push_back({"C++", type, float_counts, &cpp_callbacks<Cpp>(), cpp_record<Cpp>()});
  // The introspection subject uses the C++ record kind, because the walker reads C++ members.
  all.push_back(
    {"introspection", type, float_counts, &introspection_callbacks<Cpp>(), cpp_record<Cpp>()});
}

}  // namespace

const std::vector<Subject> & subjects()
{
  // Built once, on the first call; for each type the C subject comes before the C++ and
  // introspection ones.
  static const std::vector<Subject> all = [] {
      std::vector<Subject> list;
      // The last count, 262144, is the one the size-callback check uses.
      add_subjects<action::DarovTask_Goal>(list, {0, 16, 1024, 65536, 262144});
      add_subjects<action::DarovTask_FeedbackMessage>(list, {0});
      // A 4 x 4 transform, as a goal usually carries.
      add_subjects<action::DarovTask_SendGoal_Request>(list, {16});
      return list;
    }();
  return all;
}

const std::vector<Subject> & bound_subjects()
{
  using Feedback = action::DarovTask_FeedbackMessage;
  // Kept out of subjects(), so the size-callback check passes them by; check_bindings_agree
  // appends them itself.
  static const std::vector<Subject> all = {
    {"bound-C", "FeedbackMessage", {0}, &bound_c_feedback_callbacks(), c_record<Feedback>()},
    {"bound-C++", "FeedbackMessage", {0}, &bound_cpp_feedback_callbacks(), cpp_record<Feedback>()},
  };
  return all;
}

}  // namespace quorvel_bench
