// A header with a macro that is neither an include guard nor a visibility
// macro: the macro check must name it.
#ifndef QUORVEL_TEST__STRAY_MACRO_H_
#define QUORVEL_TEST__STRAY_MACRO_H_

#define QUORVEL_TEST_STRAY_MACRO(x) x

#endif  // QUORVEL_TEST__STRAY_MACRO_H_
