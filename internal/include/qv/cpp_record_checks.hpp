// Compile-time checks of written-out C++ records (with the standard
// allocator) against their descriptions (qv/descriptions.h). Expand at
// namespace scope:
//   QV_CHECK_CPP_RECORD(package, subfolder, Type)
//     every member has the C++ type of its kind, and the record holds the
//     described members in description order and nothing more; for a type
//     whose walk the including file holds (qv::cdr::Members, qv/cdr_core.hpp);
//   QV_CHECK_CPP_CONSTANTS(package, subfolder, Type)
//     each described constant is a static member of the C++ type of its
//     kind, with its value.
//
// Private: never installed.
#ifndef QV__CPP_RECORD_CHECKS_HPP_
#define QV__CPP_RECORD_CHECKS_HPP_

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "qv/cdr_core.hpp"
#include "qv/descriptions.h"

// The C++ type of a member of each kind, with the standard allocator.
#define QV_CPP_MEMBER_TYPE(KIND, ARGUMENTS) QV_CPP_MEMBER_TYPE__ ## KIND ARGUMENTS
#define QV_CPP_MEMBER_TYPE__BOOL() bool
#define QV_CPP_MEMBER_TYPE__INT8() int8_t
#define QV_CPP_MEMBER_TYPE__UINT8() uint8_t
#define QV_CPP_MEMBER_TYPE__INT32() int32_t
#define QV_CPP_MEMBER_TYPE__UINT32() uint32_t
#define QV_CPP_MEMBER_TYPE__FLOAT32() float
#define QV_CPP_MEMBER_TYPE__STRING() std::string
#define QV_CPP_MEMBER_TYPE__FLOAT32_SEQUENCE() std::vector<float>
#define QV_CPP_MEMBER_TYPE__UINT8_ARRAY(LENGTH) std::array<uint8_t, LENGTH>
#define QV_CPP_MEMBER_TYPE__MESSAGE(PACKAGE, SUBFOLDER, TYPE) QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE)
#define QV_CPP_MEMBER_TYPE__MESSAGE_SEQUENCE(PACKAGE, SUBFOLDER, TYPE) \
  std::vector<QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE)>

#define QV_CPP_CHECK_MEMBER_TYPE(NAME, KIND, ARGUMENTS) \
  static_assert(std::is_same_v<decltype(Record::NAME), QV_CPP_MEMBER_TYPE(KIND, ARGUMENTS)>, \
    "member " #NAME " is not of its described type");
#define QV_CHECK_CPP_RECORD(PACKAGE, SUBFOLDER, TYPE) \
  struct PACKAGE ## __ ## SUBFOLDER ## __ ## TYPE ## __matches_its_description \
  { \
    using Record = QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE); \
    QV_MEMBERS(PACKAGE, SUBFOLDER, TYPE, QV_CPP_CHECK_MEMBER_TYPE) \
    static_assert(::qv::cdr::laid_out_as_listed<Record>(::qv::cdr::Members<Record>::list{}), \
      #TYPE " does not hold the described members in order"); \
  };

#define QV_CHECK_CPP_CONSTANTS(PACKAGE, SUBFOLDER, TYPE) \
  QV_CONSTANTS_WITH(PACKAGE, SUBFOLDER, TYPE, QV_CPP_CHECK_CONSTANT, \
    QV_CPP_NAME(PACKAGE, SUBFOLDER, TYPE))
#define QV_CPP_CHECK_CONSTANT(RECORD, NAME, KIND, VALUE) \
  static_assert(std::is_same_v<decltype(RECORD::NAME), const QV_CPP_MEMBER_TYPE(KIND, ())>, \
    #NAME " has the C++ type of a " #KIND " constant"); \
  static_assert(RECORD::NAME == (VALUE), #NAME " has its described value");

#endif  // QV__CPP_RECORD_CHECKS_HPP_
