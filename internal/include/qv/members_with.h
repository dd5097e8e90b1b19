// QV_MEMBERS_WITH(package, subfolder, Type, MEMBER, CONTEXT): the member
// list of a type from qv/descriptions.h, as MEMBER(CONTEXT, name, KIND,
// ARGUMENTS) for each member in declaration order. The CONTEXT (a record
// name, say) reaches every call, which QV_MEMBERS' three-argument form
// cannot carry. Types of up to eight members.
//
// Private: never installed. Usable from C and C++.
#ifndef QV__MEMBERS_WITH_H_
#define QV__MEMBERS_WITH_H_

#include "qv/descriptions.h"

#define QV_MEMBERS_WITH(PACKAGE, SUBFOLDER, TYPE, MEMBER, CONTEXT) \
  QV_WITH_EACH(MEMBER, CONTEXT QV_MEMBERS(PACKAGE, SUBFOLDER, TYPE, QV_WITH_ITEM))

// Each member as one more argument, (name, KIND, ARGUMENTS).
#define QV_WITH_ITEM(NAME, KIND, ARGUMENTS) , (NAME, KIND, ARGUMENTS)

#define QV_WITH_EACH(...) QV_WITH_EACH_(__VA_ARGS__)
#define QV_WITH_EACH_(MEMBER, CONTEXT, ...) \
  QV_WITH_NINTH(__VA_ARGS__, QV_WITH_8, QV_WITH_7, QV_WITH_6, QV_WITH_5, QV_WITH_4, \
    QV_WITH_3, QV_WITH_2, QV_WITH_1, ~)(MEMBER, CONTEXT, __VA_ARGS__)
#define QV_WITH_NINTH(_1, _2, _3, _4, _5, _6, _7, _8, N, ...) N
#define QV_WITH_CALL(M, C, ITEM) QV_WITH_CALL_(M, C, QV_WITH_UNPAREN ITEM)
#define QV_WITH_CALL_(M, ...) M(__VA_ARGS__)
#define QV_WITH_UNPAREN(...) __VA_ARGS__
#define QV_WITH_1(M, C, A) QV_WITH_CALL(M, C, A)
#define QV_WITH_2(M, C, A, ...) QV_WITH_CALL(M, C, A) QV_WITH_1(M, C, __VA_ARGS__)
#define QV_WITH_3(M, C, A, ...) QV_WITH_CALL(M, C, A) QV_WITH_2(M, C, __VA_ARGS__)
#define QV_WITH_4(M, C, A, ...) QV_WITH_CALL(M, C, A) QV_WITH_3(M, C, __VA_ARGS__)
#define QV_WITH_5(M, C, A, ...) QV_WITH_CALL(M, C, A) QV_WITH_4(M, C, __VA_ARGS__)
#define QV_WITH_6(M, C, A, ...) QV_WITH_CALL(M, C, A) QV_WITH_5(M, C, __VA_ARGS__)
#define QV_WITH_7(M, C, A, ...) QV_WITH_CALL(M, C, A) QV_WITH_6(M, C, __VA_ARGS__)
#define QV_WITH_8(M, C, A, ...) QV_WITH_CALL(M, C, A) QV_WITH_7(M, C, __VA_ARGS__)

#endif  // QV__MEMBERS_WITH_H_
