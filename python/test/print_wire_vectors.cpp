// Prints the shared known encodings of the package's message types, one
// per line: "<Type>|<case name>|<octets in hex>", for the Python tests to
// compare their serialization with.
#include <cstdio>
#include <string>

#include "qv/descriptions.h"
#include "qv_test/octets.hpp"
#include "qv_test/wire_vectors.hpp"

namespace
{

template<typename Record>
void print_cases(const char * type)
{
  for (const auto & wire_case : qv_test::wire_cases<Record>()) {
    std::printf("%s|%s|%s\n", type, wire_case.name, qv_test::to_hex(wire_case.octets).c_str());
  }
}

}  // namespace

#define QV_PRINT_CASES(P, S, T) print_cases<P ## __ ## S ## __ ## T>(#T);

int main()
{
  QV_QUORVEL_MESSAGES(QV_PRINT_CASES)
  return std::fflush(stdout) == 0 ? 0 : 1;
}
