// What must hold before any figure means something; each check returns
// the problems it found, one text each.
#ifndef QUORVEL_BENCH__CHECKS_HPP_
#define QUORVEL_BENCH__CHECKS_HPP_

#include <string>
#include <vector>

namespace quorvel_bench
{

// Every binding writes the same octets for the same content, reads them
// back to a record that writes them again, and the size callbacks count
// exactly those octets.
std::vector<std::string> check_bindings_agree();

// The size callbacks read no text and no element, and the size and
// maximum-size callbacks allocate nothing: both are run, in a child
// process, on records whose heap blocks have been made unreadable.
std::vector<std::string> check_size_callbacks_leave_payload();

}  // namespace quorvel_bench

#endif  // QUORVEL_BENCH__CHECKS_HPP_
