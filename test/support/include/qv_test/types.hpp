// The message types the tests cover, all from the lists of
// qv/descriptions.h, and their member lists (QV_MEMBERS):
// - kTypeCount, kTypeNames, with_type(index, f): f(Tag<Cpp>{}) for the
//   index-th type in the package's order (QV_QUORVEL_MESSAGES);
//   (qv_test/wire_types.hpp adds action_msgs' types for the suites that
//   compare the bindings);
// - CRecordApi<Record>: the C message operations (on records and on their
//   sequences) and the FastRTPS C binding's exported functions of one C
//   record type; CBinding<Cpp>: the same, found from the C++ record type; CRecordMessage<Record> (alias
//   CMessage<Cpp>): an initialised C record that finalises itself;
//   CppRecordApi<Cpp>: the FastRTPS C++ binding's exported functions;
// - for_each_named_member(visit, records...): visit("name",
//   records.name...) per member of records of one type, in declaration
//   order; the C and the C++ records of a type (and those of the nested
//   types of other packages) share their member names, so records of both
//   bindings can be walked side by side. for_each_member leaves out the name.
// The per-type macros below (QV_TEST_PAIR, QV_TEST_C_RECORD_API, ...) stay
// defined for qv_test/wire_types.hpp, which expands them for action_msgs.
#ifndef QV_TEST__TYPES_HPP_
#define QV_TEST__TYPES_HPP_

#include <cstddef>
#include <string>
#include <type_traits>

#include "qv/descriptions.h"
#include "quorvel/action/darov_task.h"
#include "quorvel/action/detail/darov_task__rosidl_typesupport_fastrtps_cpp.hpp"
#include "quorvel/action/darov_task.hpp"
#include "quorvel/action/detail/darov_task__rosidl_typesupport_fastrtps_c.h"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support.h"

// The name of a handle function of the package, e.g.
// QV_TEST_HANDLE_FUNCTION(rosidl_typesupport_fastrtps_c, message, DarovTask_Goal):
// rosidl_typesupport_fastrtps_c__get_message_type_support_handle__quorvel__action__DarovTask_Goal.
#define QV_TEST_HANDLE_FUNCTION(TYPESUPPORT, KIND, NAME) \
  TYPESUPPORT ## __get_ ## KIND ## _type_support_handle__quorvel__action__ ## NAME

namespace qv_test
{

template<class T>
struct Tag
{
  using type = T;
};

// A list of types (the first parameter lets it be written with a leading
// comma before each type).
template<class ... T>
struct TypeList {};

#define QV_TEST_NAME_OF(PACKAGE, SUBFOLDER, TYPE) #TYPE,
#define QV_TEST_TAG_OF(PACKAGE, SUBFOLDER, TYPE) , Tag<QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE)>
inline constexpr const char * kTypeNames[] = {QV_QUORVEL_MESSAGES(QV_TEST_NAME_OF)};
inline constexpr size_t kTypeCount = sizeof(kTypeNames) / sizeof(kTypeNames[0]);
using TypeTags = TypeList<void QV_QUORVEL_MESSAGES(QV_TEST_TAG_OF)>;

// f(tag) for the tag at `index` of the list.
template<class F, class Placeholder, class ... Tags>
void with_tag_at(size_t index, F && f, TypeList<Placeholder, Tags...>)
{
  size_t position = 0;
  (void)((position++ == index ? (f(Tags{}), true) : false) || ...);
}

// f(Tag<Cpp>{}) for the type at `index` (0 to kTypeCount - 1).
template<class F>
void with_type(size_t index, F && f)
{
  with_tag_at(index, f, TypeTags{});
}

// The C record type of a C++ record type; the C++ record type of a record
// of either binding.
template<class Cpp>
struct CRecordOf;
template<class C>
struct CppRecordOf;
// True for the records of every described type (both bindings).
template<class T>
struct IsRecord : std::false_type {};

#define QV_TEST_PAIR(PACKAGE, SUBFOLDER, TYPE) \
  template<> \
  struct CRecordOf<QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE)> \
  { \
    using type = QV_C_NAME(PACKAGE, SUBFOLDER, TYPE); \
  }; \
  template<> \
  struct CppRecordOf<QV_C_NAME(PACKAGE, SUBFOLDER, TYPE)> \
  { \
    using type = QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE); \
  }; \
  template<> \
  struct CppRecordOf<QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE)> \
  { \
    using type = QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE); \
  }; \
  template<> \
  struct IsRecord<QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE)>: std::true_type {}; \
  template<> \
  struct IsRecord<QV_C_NAME(PACKAGE, SUBFOLDER, TYPE)>: std::true_type {};
QV_QUORVEL_MESSAGES(QV_TEST_PAIR)
QV_STANDIN_MESSAGES(QV_TEST_PAIR)

template<class T>
constexpr bool is_record = IsRecord<std::remove_const_t<T>>::value;

template<class Record>
struct CRecordApi;

#define QV_TEST_C_RECORD_API(PACKAGE, SUBFOLDER, TYPE) \
  template<> \
  struct CRecordApi<QV_C_NAME(PACKAGE, SUBFOLDER, TYPE)> \
  { \
    using Record = QV_C_NAME(PACKAGE, SUBFOLDER, TYPE); \
    using Cpp = QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE); \
    static constexpr const char * name = #TYPE; \
    static bool init(Record * record) {return PACKAGE ## __ ## SUBFOLDER ## __ ## TYPE ## __init(record);} \
    static void fini(Record * record) {PACKAGE ## __ ## SUBFOLDER ## __ ## TYPE ## __fini(record);} \
    static Record * create() {return PACKAGE ## __ ## SUBFOLDER ## __ ## TYPE ## __create();} \
    static void destroy(Record * record) {PACKAGE ## __ ## SUBFOLDER ## __ ## TYPE ## __destroy(record);} \
    static bool are_equal(const Record & a, const Record & b) \
    { \
      return PACKAGE ## __ ## SUBFOLDER ## __ ## TYPE ## __are_equal(&a, &b); \
    } \
    static constexpr auto copy = &PACKAGE ## __ ## SUBFOLDER ## __ ## TYPE ## __copy; \
    using Sequence = PACKAGE ## __ ## SUBFOLDER ## __ ## TYPE ## __Sequence; \
    static constexpr auto sequence_init = &PACKAGE ## __ ## SUBFOLDER ## __ ## TYPE ## __Sequence__init; \
    static constexpr auto sequence_fini = &PACKAGE ## __ ## SUBFOLDER ## __ ## TYPE ## __Sequence__fini; \
    static constexpr auto sequence_create = \
      &PACKAGE ## __ ## SUBFOLDER ## __ ## TYPE ## __Sequence__create; \
    static constexpr auto sequence_destroy = \
      &PACKAGE ## __ ## SUBFOLDER ## __ ## TYPE ## __Sequence__destroy; \
    static constexpr auto sequence_are_equal = \
      &PACKAGE ## __ ## SUBFOLDER ## __ ## TYPE ## __Sequence__are_equal; \
    static constexpr auto sequence_copy = &PACKAGE ## __ ## SUBFOLDER ## __ ## TYPE ## __Sequence__copy; \
    static const rosidl_message_type_support_t * handle() \
    { \
      return rosidl_typesupport_fastrtps_c__get_message_type_support_handle__ ## PACKAGE ## __ ## \
             SUBFOLDER ## __ ## TYPE(); \
    } \
    static const message_type_support_callbacks_t & callbacks() \
    { \
      return *static_cast<const message_type_support_callbacks_t *>(handle()->data); \
    } \
    static size_t size(const Record & record, size_t offset) \
    { \
      return get_serialized_size_ ## PACKAGE ## __ ## SUBFOLDER ## __ ## TYPE(&record, offset); \
    } \
    static size_t max_size(bool & full_bounded, bool & is_plain, size_t offset) \
    { \
      return max_serialized_size_ ## PACKAGE ## __ ## SUBFOLDER ## __ ## TYPE( \
        full_bounded, is_plain, offset); \
    } \
  };
QV_QUORVEL_MESSAGES(QV_TEST_C_RECORD_API)

// The FastRTPS C++ binding's exported functions of one C++ record type.
template<class Cpp>
struct CppRecordApi;

#define QV_TEST_CPP_RECORD_API(PACKAGE, SUBFOLDER, TYPE) \
  template<> \
  struct CppRecordApi<QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE)> \
  { \
    using Record = QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE); \
    static bool serialize(const Record & record, eprosima::fastcdr::Cdr & cdr) \
    { \
      return PACKAGE::SUBFOLDER::typesupport_fastrtps_cpp::cdr_serialize(record, cdr); \
    } \
    static bool deserialize(eprosima::fastcdr::Cdr & cdr, Record & record) \
    { \
      return PACKAGE::SUBFOLDER::typesupport_fastrtps_cpp::cdr_deserialize(cdr, record); \
    } \
    static size_t size(const Record & record, size_t offset) \
    { \
      return PACKAGE::SUBFOLDER::typesupport_fastrtps_cpp::get_serialized_size(record, offset); \
    } \
    static size_t max_size(bool & full_bounded, bool & is_plain, size_t offset) \
    { \
      return PACKAGE::SUBFOLDER::typesupport_fastrtps_cpp::max_serialized_size_ ## TYPE( \
        full_bounded, is_plain, offset); \
    } \
  };
QV_QUORVEL_MESSAGES(QV_TEST_CPP_RECORD_API)

template<class Cpp>
struct CBinding: CRecordApi<typename CRecordOf<Cpp>::type> {};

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

template<class Cpp>
using CMessage = CRecordMessage<typename CRecordOf<Cpp>::type>;

#define QV_TEST_VISIT_MEMBER(NAME, KIND, ARGUMENTS) visit(#NAME, records.NAME ...);
#define QV_TEST_MEMBERS_OF(PACKAGE, SUBFOLDER, TYPE) \
  template<class Visit, class ... Records> \
  void members_of(Tag<QV_C_NAME(PACKAGE, SUBFOLDER, TYPE)>, Visit && visit, Records & ... records) \
  { \
    QV_MEMBERS(PACKAGE, SUBFOLDER, TYPE, QV_TEST_VISIT_MEMBER) \
  } \
  template<class Visit, class ... Records> \
  void members_of(Tag<QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE)>, Visit && visit, Records & ... records) \
  { \
    QV_MEMBERS(PACKAGE, SUBFOLDER, TYPE, QV_TEST_VISIT_MEMBER) \
  }
QV_QUORVEL_MESSAGES(QV_TEST_MEMBERS_OF)
QV_STANDIN_MESSAGES(QV_TEST_MEMBERS_OF)

// The type of the first record names the member list.
template<class Visit, class First, class ... Rest>
void for_each_named_member(Visit && visit, First & first, Rest & ... rest)
{
  members_of(Tag<std::remove_const_t<First>>{}, visit, first, rest ...);
}

template<class Visit, class First, class ... Rest>
void for_each_member(Visit && visit, First & first, Rest & ... rest)
{
  for_each_named_member(
    [&visit](const char *, auto & ... members) {visit(members ...);}, first, rest ...);
}

}  // namespace qv_test

#endif  // QV_TEST__TYPES_HPP_
