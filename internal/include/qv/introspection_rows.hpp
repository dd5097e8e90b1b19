// Introspection rows, tables and service tables of either binding (C or
// C++), made from the one description of each type (qv/descriptions.h).
//
// A binding is a small traits type (qv/introspection_c.hpp,
// qv/introspection_cpp.hpp) that says what a row of that binding holds:
//   Member, Members, ServiceMembers   the binding's record types
//   type_id(kind)                     the type id of a member kind
//   identifier()                      the binding's typesupport identifier
//   nested_handle<Field>()            the handle of a nested record type
//   Elements<MemberPointer>           element functions of a sequence field
//   ElementOf<Field>                  the element type of a message sequence
// Both bindings' records name their fields alike, so every row and table
// is filled here once, field by field, by name.
#ifndef QV__INTROSPECTION_ROWS_HPP_
#define QV__INTROSPECTION_ROWS_HPP_

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>

#include "qv/descriptions.h"
#include "qv/handles.hpp"
#include "qv/members.hpp"

namespace qv
{

// The element count of a fixed-size array field: a C array or a std::array.
template<typename Field>
constexpr size_t fixed_size_of()
{
  if constexpr (std::is_array_v<Field>) {
    return std::extent_v<Field>;
  } else {
    return std::tuple_size<Field>::value;
  }
}

// The element functions of a sequence row, from the binding's
// Elements<MemberPointer>.
template<typename Elements, typename Member>
void set_element_functions(Member & row)
{
  row.is_array_ = true;
  row.size_function = Elements::size;
  row.get_const_function = Elements::get_const;
  row.get_function = Elements::get;
  row.fetch_function = Elements::fetch;
  row.assign_function = Elements::assign;
  row.resize_function = Elements::resize;
}

// The row of the member at MemberPointer, of kind `kind`, in Binding. Rows of
// nested members call the nested type's accessor, so a row is built when
// its table is first asked for, never at load time.
template<typename Binding, Kind kind, auto MemberPointer>
typename Binding::Member introspection_row(const char * name, size_t offset)
{
  using Field = MemberTypeOf<MemberPointer>;
  typename Binding::Member row{};
  row.name_ = name;
  row.type_id_ = Binding::type_id(kind);
  row.offset_ = static_cast<uint32_t>(offset);
  if constexpr (kind == Kind::FLOAT32_SEQUENCE) {
    set_element_functions<typename Binding::template Elements<MemberPointer>>(row);
  } else if constexpr (kind == Kind::MESSAGE_SEQUENCE) {
    set_element_functions<typename Binding::template Elements<MemberPointer>>(row);
    row.members_ =
      Binding::template nested_handle<typename Binding::template ElementOf<Field>>();
  } else if constexpr (kind == Kind::UINT8_ARRAY) {
    row.is_array_ = true;
    row.array_size_ = fixed_size_of<Field>();
  } else if constexpr (kind == Kind::MESSAGE) {
    row.members_ = Binding::template nested_handle<Field>();
  }
  return row;
}

// The table of a record type over its rows.
template<typename Binding, typename Record, size_t RowCount, typename Init, typename Fini>
typename Binding::Members introspection_table(
  const char * message_namespace, const char * message_name,
  const typename Binding::Member (& rows)[RowCount], Init init, Fini fini)
{
  typename Binding::Members table{};
  table.message_namespace_ = message_namespace;
  table.message_name_ = message_name;
  table.member_count_ = static_cast<uint32_t>(RowCount);
  table.size_of_ = sizeof(Record);
  table.members_ = rows;
  table.init_function = init;
  table.fini_function = fini;
  return table;
}

// The table of a service: the tables of its request and response types,
// taken from their handles.
template<typename Binding>
typename Binding::ServiceMembers introspection_service_table(
  const char * service_namespace, const char * service_name,
  const rosidl_message_type_support_t * request, const rosidl_message_type_support_t * response)
{
  using Members = typename Binding::Members;
  typename Binding::ServiceMembers table{};
  table.service_namespace_ = service_namespace;
  table.service_name_ = service_name;
  table.request_members_ = static_cast<const Members *>(request->data);
  table.response_members_ = static_cast<const Members *>(response->data);
  return table;
}

}  // namespace qv

// One row of a QV_MEMBERS list; expand it where the aliases `Binding` and
// `Record` name the binding and the record type:
//   static const Binding::Member rows[] = {QV_MEMBERS(p, s, T, QV_INTROSPECTION_ROW)};
#define QV_INTROSPECTION_ROW(NAME, KIND, ARGUMENTS) \
  ::qv::introspection_row<Binding, ::qv::Kind::KIND, &Record::NAME>( \
    #NAME, offsetof(Record, NAME)),

// The body of a message handle accessor of BINDING for (P, S, T), whose
// record type is RECORD: rows, table and handle, each a function-local
// static const built on the first call (see qv/handles.hpp).
#define QV_INTROSPECTION_MESSAGE_BODY(BINDING, RECORD, NAMESPACE_TEXT, P, S, T, INIT, FINI) \
  using Binding = BINDING; \
  using Record = RECORD; \
  static const Binding::Member rows[] = {QV_MEMBERS(P, S, T, QV_INTROSPECTION_ROW)}; \
  static const Binding::Members table = \
    ::qv::introspection_table<Binding, Record>(NAMESPACE_TEXT, #T, rows, INIT, FINI); \
  static const rosidl_message_type_support_t handle = \
    ::qv::message_handle(Binding::identifier(), &table); \
  return &handle;

// The body of a service handle accessor of BINDING, over the handles of
// its request and response types.
#define QV_INTROSPECTION_SERVICE_BODY(BINDING, NAMESPACE_TEXT, SERVICE, REQUEST, RESPONSE) \
  static const BINDING::ServiceMembers table = \
    ::qv::introspection_service_table<BINDING>(NAMESPACE_TEXT, #SERVICE, REQUEST, RESPONSE); \
  static const rosidl_service_type_support_t handle = \
    ::qv::service_handle(BINDING::identifier(), &table); \
  return &handle;

#endif  // QV__INTROSPECTION_ROWS_HPP_
