// The C++ side of the type descriptions (qv/descriptions.h), shared by
// every table builder: the member kinds as an enum, and the type of a member
// named by a member pointer.
//
// Private: never installed.
#ifndef QV__MEMBERS_HPP_
#define QV__MEMBERS_HPP_

#include <type_traits>

#include "qv/descriptions.h"

namespace qv
{

// The member kinds of qv/descriptions.h, named as there (so that a
// description's KIND token reads Kind::KIND).
enum class Kind
{
  BOOL, INT8, UINT8, INT32, UINT32, FLOAT32,
  STRING, FLOAT32_SEQUENCE, UINT8_ARRAY, MESSAGE, MESSAGE_SEQUENCE
};

template<class Pointer>
struct MemberOf;
template<class Record, class Member>
struct MemberOf<Member Record::*>
{
  using type = Member;
};

// The type of the member that `member_pointer` names.
template<auto member_pointer>
using MemberTypeOf = typename MemberOf<std::remove_cv_t<decltype(member_pointer)>>::type;

}  // namespace qv

// The exported accessor of a type support's handle of a message or service
// (KIND) (PACKAGE, SUBFOLDER, NAME), as ROS 2 names it for TYPESUPPORT.
#define QV_HANDLE_FUNCTION(TYPESUPPORT, KIND, PACKAGE, SUBFOLDER, NAME) \
  TYPESUPPORT ## __get_ ## KIND ## _type_support_handle__ ## PACKAGE ## __ ## SUBFOLDER ## __ ## NAME

// The text of a name made by the macros above (expanded first), e.g. the
// symbol a dispatch map lists.
#define QV_TEXT(NAME) QV_TEXT_OF(NAME)
#define QV_TEXT_OF(NAME) #NAME

#endif  // QV__MEMBERS_HPP_
