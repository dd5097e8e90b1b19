// The message types for typed tests, from the lists of qv/descriptions.h:
// CppRecords (the C++ records), CRecords (the C records) and TypeNames,
// which names each test after its type, for the package's own types; and
// WireCppRecords, WireCRecords and WireTypeNames for every type whose
// encodings the cross-binding tests compare.
#ifndef QV_TEST__TYPED_TESTS_HPP_
#define QV_TEST__TYPED_TESTS_HPP_

#include <gtest/gtest.h>

#include <string>

#include "qv_test/wire_types.hpp"

namespace qv_test
{

// ::testing::Types of the list, the leading placeholder dropped.
template<class List>
struct GtestTypes;
template<class Placeholder, class ... T>
struct GtestTypes<TypeList<Placeholder, T...>>
{
  using type = ::testing::Types<T...>;
};

#define QV_TEST_CPP_TYPE(PACKAGE, SUBFOLDER, TYPE) , QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE)
#define QV_TEST_C_TYPE(PACKAGE, SUBFOLDER, TYPE) , QV_C_NAME(PACKAGE, SUBFOLDER, TYPE)
using CppRecords = GtestTypes<TypeList<void QV_QUORVEL_MESSAGES(QV_TEST_CPP_TYPE)>>::type;
using CRecords = GtestTypes<TypeList<void QV_QUORVEL_MESSAGES(QV_TEST_C_TYPE)>>::type;
// Every type whose encodings the cross-binding tests compare.
using WireCppRecords = GtestTypes<TypeList<void QV_TEST_WIRE_MESSAGES(QV_TEST_CPP_TYPE)>>::type;
using WireCRecords = GtestTypes<TypeList<void QV_TEST_WIRE_MESSAGES(QV_TEST_C_TYPE)>>::type;
#undef QV_TEST_CPP_TYPE
#undef QV_TEST_C_TYPE

// Typed tests named after the types.
struct TypeNames
{
  template<class T>
  static std::string GetName(int index) {return kTypeNames[index];}
};
struct WireTypeNames
{
  template<class T>
  static std::string GetName(int index) {return kWireTypeNames[index];}
};

}  // namespace qv_test

#endif  // QV_TEST__TYPED_TESTS_HPP_
