// Compile-time checks of written-out C records against their descriptions
// (qv/descriptions.h), for the C file that defines a package's functions:
//   QV_CHECK_C_RECORD(package, subfolder, Type)
//     every member has the C type of its kind and the offset it has in a
//     record laid out from the description (so the members come in
//     description order), and the record holds nothing more;
//   QV_CHECK_C_CONSTANTS(package, subfolder, Type)
//     each described constant is declared with its value, named
//     package__subfolder__Type__NAME.
//
// Private: never installed. C11 only (_Static_assert, _Generic).
#ifndef QV__C_RECORD_CHECKS_H_
#define QV__C_RECORD_CHECKS_H_

#include <stddef.h>

#include "qv/c_members.h"
#include "qv/descriptions.h"

#define QV_LAYOUT_MEMBER(RECORD, NAME, KIND, ARGUMENTS) QV_C_MEMBER_TYPE(KIND, ARGUMENTS) NAME;
#define QV_CHECK_MEMBER(RECORD, NAME, KIND, ARGUMENTS) \
  _Static_assert( \
    _Generic(((RECORD *)NULL)->NAME, QV_C_MEMBER_TYPE(KIND, ARGUMENTS): 1, default: 0), \
    #RECORD "." #NAME " has the C type of a " #KIND " member"); \
  _Static_assert(offsetof(RECORD, NAME) == offsetof(struct RECORD ## __qv_layout, NAME), \
    #RECORD "." #NAME " is in its place in description order");
#define QV_CHECK_C_RECORD(PACKAGE, SUBFOLDER, TYPE) \
  struct PACKAGE ## __ ## SUBFOLDER ## __ ## TYPE ## __qv_layout \
  { \
    QV_MEMBERS_WITH(PACKAGE, SUBFOLDER, TYPE, QV_LAYOUT_MEMBER, ~) \
  }; \
  QV_MEMBERS_WITH(PACKAGE, SUBFOLDER, TYPE, QV_CHECK_MEMBER, QV_C_NAME(PACKAGE, SUBFOLDER, TYPE)) \
  _Static_assert( \
    sizeof(QV_C_NAME(PACKAGE, SUBFOLDER, TYPE)) == \
    sizeof(struct PACKAGE ## __ ## SUBFOLDER ## __ ## TYPE ## __qv_layout), \
    #TYPE " has no member beyond its description");

#define QV_CHECK_C_CONSTANTS(PACKAGE, SUBFOLDER, TYPE) \
  QV_CONSTANTS_WITH(PACKAGE, SUBFOLDER, TYPE, QV_CHECK_C_CONSTANT, \
    PACKAGE ## __ ## SUBFOLDER ## __ ## TYPE)
// A constant's C name is its record's name, two underscores and its own.
#define QV_CHECK_C_CONSTANT(RECORD, NAME, KIND, VALUE) \
  _Static_assert(RECORD ## __ ## NAME == (VALUE), #RECORD "__" #NAME " has its described value");

#endif  // QV__C_RECORD_CHECKS_H_
