// The C message library's functions on one sequence record type, for the
// C bindings that read into or step through a sequence of nested messages
// (the FastRTPS C binding, the C introspection binding):
//   qv::CSequenceFunctions<Sequence>::init, fini   (<Type>__Sequence__init/__fini)
//   qv::CSequenceFunctions<Sequence>::copy_element (<Type>__copy)
// QV_C_SEQUENCE_FUNCTIONS(package, subfolder, Type) specialises it for
// package__subfolder__Type__Sequence; expand at global scope where the
// type's C functions are declared.
//
// Private: never installed.
#ifndef QV__C_SEQUENCES_HPP_
#define QV__C_SEQUENCES_HPP_

namespace qv
{

template<class Sequence>
struct CSequenceFunctions;

}  // namespace qv

#define QV_C_SEQUENCE_FUNCTIONS(P, S, T) \
  template<> \
  struct qv::CSequenceFunctions<P ## __ ## S ## __ ## T ## __Sequence> \
  { \
    static constexpr auto init = &P ## __ ## S ## __ ## T ## __Sequence__init; \
    static constexpr auto fini = &P ## __ ## S ## __ ## T ## __Sequence__fini; \
    static constexpr auto copy_element = &P ## __ ## S ## __ ## T ## __copy; \
  };

#endif  // QV__C_SEQUENCES_HPP_
