// What the benchmarks work on. A Subject is one binding's CDR functions for
// one message type, as the middleware reaches them (a callbacks record),
// with the means to make that binding's records of the type. Bindings: "C"
// and "C++" (the package's FastRTPS type supports) and "introspection" (a
// generic CDR walker over the C++ introspection tables, for comparison).
#ifndef QUORVEL_BENCH__SUBJECTS_HPP_
#define QUORVEL_BENCH__SUBJECTS_HPP_

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "rosidl_typesupport_fastrtps_cpp/message_type_support.h"

namespace quorvel_bench
{

using Callbacks = message_type_support_callbacks_t;

// How to make, fill and drop one record of a binding in caller storage.
struct RecordKind
{
  size_t size;
  void (* construct)(void * storage);
  void (* destroy)(void * record);
  // Gives the record its benchmark content: 32-character texts and
  // `floats` transform elements where the type has them.
  void (* fill)(void * record, size_t floats);
};

// Suitably aligned storage for one record.
class Storage
{
public:
  explicit Storage(size_t size);
  void * get() {return block_.get();}

private:
  std::unique_ptr<std::max_align_t[]> block_;
};

// A constructed and filled record, destroyed with this object.
class Record
{
public:
  Record(const RecordKind & kind, size_t floats);
  ~Record();
  Record(const Record &) = delete;
  Record & operator=(const Record &) = delete;
  void * get() {return storage_.get();}

private:
  const RecordKind & kind_;
  Storage storage_;
};

struct Subject
{
  std::string binding;
  std::string type;
  // The transform lengths that the type is measured with (0 where it has
  // no transform).
  std::vector<size_t> float_counts;
  const Callbacks * callbacks;
  RecordKind record;
};

// Every subject: for DarovTask_Goal, DarovTask_FeedbackMessage and
// DarovTask_SendGoal_Request, the C, C++ and introspection bindings.
const std::vector<Subject> & subjects();

// The hand-written bounds of FeedbackMessage (bounds.hpp), bindings
// "bound-C" and "bound-C++", on the records of the C and C++ bindings.
const std::vector<Subject> & bound_subjects();

// The octets that a binding writes for a record (an empty vector when it
// refuses the record).
std::vector<char> encode(const Callbacks & callbacks, const void * record);
// Reads `octets` into a record; false when the binding refuses them.
bool decode(const Callbacks & callbacks, const std::vector<char> & octets, void * record);

}  // namespace quorvel_bench

#endif  // QUORVEL_BENCH__SUBJECTS_HPP_
