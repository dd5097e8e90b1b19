/*
 * Runs the checks that come before any benchmark. check_bindings_agree holds every subject, the
 * bound ones included, against the C++ subject of the same type: the same octets, a matching size
 * callback, and a round trip through decode and encode. check_size_callbacks_leave_payload forks
 * one child per subject. The child builds a filled record whose heap blocks sit in a GuardedArena,
 * protects the arena and calls both size callbacks, so a fault or a non-zero exit shows up as a
 * failed child.
 */
#include "checks.hpp"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "qv_test/allocation_hook.hpp"
#include "subjects.hpp"

namespace quorvel_bench
{
namespace
{

const Subject & reference_for(const Subject & subject)
{
  // The first C++ subject of the same type is the reference; with none, the subject is compared
  // with itself.
  for (const Subject & candidate : subjects()) {
    if (candidate.binding == "C++" && candidate.type == subject.type) {
      return candidate;
    }
  }
  return subject;
}

std::string describe(const Subject & subject, size_t floats)
{
  return subject.binding + " " + subject.type + " with " + std::to_string(floats) + " floats";
}

// Runs the size callbacks of `subject` on a record whose heap blocks are
// unreadable; returns whether the child got through.
bool sizes_leave_payload(const Subject & subject, size_t floats)
{
  const pid_t child = fork();
  if (child == 0) {
    // The record itself stays readable, in pages of its own.
    void * storage = mmap(nullptr, subject.record.size, PROT_READ | PROT_WRITE,
        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // 2^26 octets. It is created after the record's storage is mapped and before construct, so
    // only the blocks that the record allocates land in the arena.
    qv_test::GuardedArena arena(size_t{1} << 26);
    subject.record.construct(storage);
    subject.record.fill(storage, floats);
    // From here a read of any arena block faults, and so does an allocation, since arena_take
    // writes its size word into the now unreadable region.
    arena.protect();
    subject.callbacks->get_serialized_size(storage);
    char bounds_info = 0;
    subject.callbacks->max_serialized_size(bounds_info);
    // _exit skips destructors and atexit handlers, so nothing touches the protected blocks on the
    // way out.
    _exit(0);
  }
  int status = 0;
  // A fault ends the child by a signal, which leaves WIFEXITED false; a failed fork returns -1,
  // which child > 0 rejects.
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

}  // namespace

std::vector<std::string> check_bindings_agree()
{
  std::vector<Subject> checked = subjects();
  checked.insert(checked.end(), bound_subjects().begin(), bound_subjects().end());
  std::vector<std::string> problems;
  for (const Subject & subject : checked) {
    const Subject & reference = reference_for(subject);
    for (size_t floats : subject.float_counts) {
      Record expected_record(reference.record, floats);
      const std::vector<char> expected = encode(*reference.callbacks, expected_record.get());
      Record record(subject.record, floats);
      // An empty reference encoding counts as a difference too, since encode returns an empty
      // vector when serialization is refused.
      if (expected.empty() || encode(*subject.callbacks, record.get()) != expected) {
        problems.push_back(describe(subject, floats) + ": octets differ from the C++ binding's");
      }
      if (subject.callbacks->get_serialized_size &&
        subject.callbacks->get_serialized_size(record.get()) != expected.size())
      {
        problems.push_back(describe(subject, floats) + ": serialized size is not the octet count");
      }
      // Built with 0 floats, so decoding has to resize the transform up to the encoded length;
      // encoding again shows what was read.
      Record read_back(subject.record, 0);
      if (!decode(*subject.callbacks, expected, read_back.get()) ||
        encode(*subject.callbacks, read_back.get()) != expected)
      {
        problems.push_back(describe(subject, floats) + ": does not read back what it wrote");
      }
    }
  }
  return problems;
}

std::vector<std::string> check_size_callbacks_leave_payload()
{
  std::vector<std::string> problems;
  for (const Subject & subject : subjects()) {
    if (!subject.callbacks->get_serialized_size || !subject.callbacks->max_serialized_size) {
      continue;
    }
    // Only the largest float count of the subject is tried.
    const size_t floats = subject.float_counts.back();
    if (!sizes_leave_payload(subject, floats)) {
      problems.push_back(
        describe(subject, floats) +
        ": a size callback read a text or an element, or allocated");
    }
  }
  return problems;
}

}  // namespace quorvel_bench
