// Writes the shared known encodings of the package's message types into the
// file named by its argument, one per line: "<Type>|<case name>|<octets in
// hex>", for the Python tests to compare their serialization with.
#include <cstdio>
#include <string>

#include "qv/descriptions.h"
#include "qv_test/octets.hpp"
#include "qv_test/wire_vectors.hpp"

namespace
{

template<typename Record>
void print_cases(std::FILE * out, const char * type)
{
  for (const auto & wire_case : qv_test::wire_cases<Record>()) {
    std::fprintf(out, "%s|%s|%s\n", type, wire_case.name, qv_test::to_hex(wire_case.octets).c_str());
  }
}

}  // namespace

#define QV_PRINT_CASES(P, S, T) print_cases<P ## __ ## S ## __ ## T>(out, #T);

int main(int argc, char ** argv)
{
  std::FILE * out = argc == 2 ? std::fopen(argv[1], "w") : nullptr;
  if (out == nullptr) {
    std::fputs("usage: print_wire_vectors <output file>\n", stderr);
    return 2;
  }
  QV_QUORVEL_MESSAGES(QV_PRINT_CASES)
  return std::fclose(out) == 0 ? 0 : 1;
}
