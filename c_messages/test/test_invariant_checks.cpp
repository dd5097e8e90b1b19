// __Sequence__fini stops the process on a corrupted sequence record and
// says which check failed, in which function and source file.
#include <gmock/gmock.h>

#include <string>

#include "test_support.hpp"

namespace qv_test
{
namespace
{

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

class CMessageInvariantChecksDeathTest : public PerType {};
QUORVEL_TEST_FOR_EVERY_TYPE(CMessageInvariantChecksDeathTest);

struct Corruption
{
  const char * what;
  bool has_block;
  std::size_t size;
  std::size_t capacity;
  const char * failed_check;
};

// Without a block the size is checked before the capacity.
const Corruption kCorruptions[] = {
  {"block without capacity", true, 0, 0, "array->capacity > 0"},
  {"block without capacity, non-zero size", true, 2, 0, "array->capacity > 0"},
  {"size without block", false, 1, 1, "0 == array->size"},
  {"capacity without block", false, 0, 3, "0 == array->capacity"},
};

TEST_P(CMessageInvariantChecksDeathTest, FiniAbortsNamingCheckFunctionAndSourceFile)
{
  static int not_a_block;  // never read: the check fails before any use
  const std::string source_file = "rosidl_generator_c/quorvel/action/detail/darov_task__functions.c";
  for (const Corruption & corruption : kCorruptions) {
    SCOPED_TRACE(corruption.what);
    AnySequence sequence{
      corruption.has_block ? &not_a_block : nullptr, corruption.size, corruption.capacity};
    const RecordType & t = type();
    EXPECT_DEATH(
      t.sequence_fini(&sequence),
      AllOf(
        HasSubstr(corruption.failed_check),
        HasSubstr(t.sequence_fini_name),
        HasSubstr(source_file),
        Not(HasSubstr(QUORVEL_TEST_SOURCE_DIR "/" + source_file))));
  }
}

}  // namespace
}  // namespace qv_test
