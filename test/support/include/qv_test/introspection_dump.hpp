// Reads a record through its introspection table alone, as a generic tool
// would, and renders it as text: {name=value;...}. Works with the tables of
// both bindings (C and C++), which share their layout and type ids.
#ifndef QV_TEST__INTROSPECTION_DUMP_HPP_
#define QV_TEST__INTROSPECTION_DUMP_HPP_

#include <cstdint>
#include <sstream>
#include <string>

#include "rosidl_runtime_c/message_type_support_struct.h"

namespace qv_test
{

// The type ids both bindings use.
enum FieldType : uint8_t
{
  FLOAT = 1, BOOLEAN = 6, UINT8 = 8, INT8 = 9, UINT32 = 12, INT32 = 13, STRING = 16, MESSAGE = 18
};

// TextOf(field address) gives the text of a string field.
template<typename Members, typename TextOf>
void dump(const Members * members, const void * record, TextOf text_of, std::ostringstream & out)
{
  out << "{";
  for (uint32_t i = 0; i < members->member_count_; ++i) {
    const auto & row = members->members_[i];
    const char * field = static_cast<const char *>(record) + row.offset_;
    out << row.name_ << "=";
    switch (row.type_id_) {
      case STRING:
        out << "'" << text_of(field) << "'";
        break;
      case INT32:
        out << *reinterpret_cast<const int32_t *>(field);
        break;
      case UINT32:
        out << *reinterpret_cast<const uint32_t *>(field);
        break;
      case INT8:
        out << static_cast<int>(*reinterpret_cast<const int8_t *>(field));
        break;
      case BOOLEAN:
        out << (*reinterpret_cast<const bool *>(field) ? "true" : "false");
        break;
      case UINT8:  // a fixed array, such as the octets of a UUID
        for (size_t k = 0; k < row.array_size_; ++k) {
          out << static_cast<int>(reinterpret_cast<const uint8_t *>(field)[k]) << ",";
        }
        break;
      case FLOAT:
        for (size_t k = 0; k < row.size_function(field); ++k) {
          float value;
          row.fetch_function(field, k, &value);
          out << value << ",";
        }
        break;
      case MESSAGE:
        if (row.is_array_) {  // a sequence of records, reached element by element
          out << "[";
          for (size_t k = 0; k < row.size_function(field); ++k) {
            dump(static_cast<const Members *>(row.members_->data), row.get_const_function(field, k),
              text_of, out);
            out << ",";
          }
          out << "]";
        } else {
          dump(static_cast<const Members *>(row.members_->data), field, text_of, out);
        }
        break;
      default:
        out << "?";
    }
    out << ";";
  }
  out << "}";
}

template<typename Members, typename TextOf>
std::string dump(const rosidl_message_type_support_t * handle, const void * record, TextOf text_of)
{
  std::ostringstream out;
  dump(static_cast<const Members *>(handle->data), record, text_of, out);
  return out.str();
}

}  // namespace qv_test

#endif  // QV_TEST__INTROSPECTION_DUMP_HPP_
