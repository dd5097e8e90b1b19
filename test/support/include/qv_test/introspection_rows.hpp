// The checks of one introspection row that hold in both bindings' tables
// (C and C++ rows share their field names): the row describes the member
// it should, and carries no bound, fixed size or default value, since no
// member of this package has any.
#ifndef QV_TEST__INTROSPECTION_ROWS_HPP_
#define QV_TEST__INTROSPECTION_ROWS_HPP_

#include <gtest/gtest.h>

namespace qv_test
{

// `expected` gives the name, type_id, offset and nested table of the
// member; `is_array` whether it is a sequence.
template<typename Row, typename Expected>
void expect_row_describes(const Row & row, const Expected & expected, bool is_array)
{
  EXPECT_STREQ(row.name_, expected.name);
  EXPECT_EQ(row.type_id_, expected.type_id);
  EXPECT_EQ(row.offset_, expected.offset);
  EXPECT_EQ(row.members_, expected.nested);
  EXPECT_EQ(row.is_array_, is_array);
  EXPECT_EQ(row.array_size_, 0u);
  EXPECT_FALSE(row.is_upper_bound_);
  EXPECT_EQ(row.string_upper_bound_, 0u);
  EXPECT_EQ(row.default_value_, nullptr);
}

}  // namespace qv_test

#endif  // QV_TEST__INTROSPECTION_ROWS_HPP_
