// The C records of the eight message types and their FastRTPS C binding,
// keyed by the C record type, for the tests of that binding and for the
// checks that pair it with the C++ one (bindings.hpp):
// - CRecordApi<Record>: the C message operations and the binding's exported
//   functions of one record type, called by their exported names;
// - CRecordMessage<Record>: an initialised C record that finalises itself;
// - members_of(Tag<Record>, visit, records...): visit("name",
//   records.name...) per member, in declaration order. Any record with the
//   same member names (the C++ records too) can be walked with the tag of
//   its C record.
#ifndef QUORVEL_TEST_SUPPORT_C_RECORDS_HPP_
#define QUORVEL_TEST_SUPPORT_C_RECORDS_HPP_

#include <cstddef>

#include "quorvel/action/detail/darov_task__functions.h"
#include "qv/legacy_lists.h"
#include "quorvel/action/detail/darov_task__rosidl_typesupport_fastrtps_c.h"
#include "quorvel/action/detail/darov_task__struct.h"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support.h"

namespace quorvel_check
{

template<class T>
struct Tag
{
  using type = T;
};

template<class Record>
struct CRecordApi;

#define QUORVEL_CHECK_C_RECORD_API(NAME) \
  template<> \
  struct CRecordApi<quorvel__action__ ## NAME> \
  { \
    using Record = quorvel__action__ ## NAME; \
    static constexpr const char * name = #NAME; \
    static bool init(Record * record) {return quorvel__action__ ## NAME ## __init(record);} \
    static void fini(Record * record) {quorvel__action__ ## NAME ## __fini(record);} \
    static bool are_equal(const Record & a, const Record & b) \
    { \
      return quorvel__action__ ## NAME ## __are_equal(&a, &b); \
    } \
    static const rosidl_message_type_support_t * handle() \
    { \
      return rosidl_typesupport_fastrtps_c__get_message_type_support_handle__quorvel__action__ ## NAME(); \
    } \
    static const message_type_support_callbacks_t & callbacks() \
    { \
      return *static_cast<const message_type_support_callbacks_t *>(handle()->data); \
    } \
    static size_t size(const Record & record, size_t offset) \
    { \
      return get_serialized_size_quorvel__action__ ## NAME(&record, offset); \
    } \
    static size_t max_size(bool & full_bounded, bool & is_plain, size_t offset) \
    { \
      return max_serialized_size_quorvel__action__ ## NAME(full_bounded, is_plain, offset); \
    } \
  };
QUORVEL__ACTION__DAROV_TASK__MESSAGE_NAMES(QUORVEL_CHECK_C_RECORD_API)
#undef QUORVEL_CHECK_C_RECORD_API

// An initialised C record that finalises itself.
template<class Record>
class CRecordMessage
{
public:
  CRecordMessage() {initialised_ = CRecordApi<Record>::init(&record);}
  // Initialised, then filled by `build`.
  explicit CRecordMessage(void (* build)(Record &))
  : CRecordMessage()
  {
    build(record);
  }
  ~CRecordMessage() {CRecordApi<Record>::fini(&record);}
  CRecordMessage(const CRecordMessage &) = delete;
  CRecordMessage & operator=(const CRecordMessage &) = delete;
  bool initialised() const {return initialised_;}

  // Zero-filled first: init leaves numbers as they were.
  Record record{};

private:
  bool initialised_;
};

#define QUORVEL_CHECK_VISIT_NAMED_MEMBER(CONTEXT, TYPE, NAME) visit(#NAME, records.NAME ...);
#define QUORVEL_CHECK_MEMBERS_OF(NAME) \
  template<class Visit, class ... Records> \
  void members_of(Tag<quorvel__action__ ## NAME>, Visit && visit, Records & ... records) \
  { \
    quorvel__action__ ## NAME ## __FIELDS(QUORVEL_CHECK_VISIT_NAMED_MEMBER, ~) \
  }
QUORVEL__ACTION__DAROV_TASK__MESSAGE_NAMES(QUORVEL_CHECK_MEMBERS_OF)
#undef QUORVEL_CHECK_MEMBERS_OF
#undef QUORVEL_CHECK_VISIT_NAMED_MEMBER

}  // namespace quorvel_check

#endif  // QUORVEL_TEST_SUPPORT_C_RECORDS_HPP_
