// The benchmarks of quorvel's type supports and C message library.
//
//   quorvel_bench [--quorvel_table=<file>] [--quorvel_plot_data=<file>]
//                 [Google Benchmark options]
//
// Checks first that the bindings agree and that the size callbacks leave
// the payload alone (no figure is worth anything otherwise), runs the
// cases, then prints a summary table in Markdown (also into the table file
// when one is named) and, when asked, writes the goal's throughput per
// transform length for the plot.
#include <cstring>
#include <fstream>
#include <iostream>
#include <set>
#include <string>

#include "benchmark/benchmark.h"
#include "cases.hpp"
#include "checks.hpp"
#include "qv_test/allocation_hook.hpp"
#include "summary.hpp"

namespace
{

// Takes one of this program's own options ("--name=") out of argv;
// returns its value, or an empty text when it is not given.
std::string take_option(int & argc, char ** argv, const std::string & name)
{
  std::string value;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], name.c_str(), name.size()) == 0) {
      value = argv[i] + name.size();
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return value;
}

// Writes into the named file, if any; false when that fails.
template<typename Write>
bool write_file(const std::string & path, Write && write)
{
  if (path.empty()) {
    return true;
  }
  std::ofstream out(path);
  write(out);
  if (!out) {
    std::cerr << "cannot write " << path << "\n";
    return false;
  }
  return true;
}

bool report(const char * check, const std::vector<std::string> & problems)
{
  for (const std::string & problem : problems) {
    std::cerr << "check failed: " << problem << "\n";
  }
  benchmark::AddCustomContext(check, problems.empty() ? "passed" : "FAILED");
  return problems.empty();
}

}  // namespace

int main(int argc, char ** argv)
{
  const std::string table = take_option(argc, argv, "--quorvel_table=");
  const std::string plot_data = take_option(argc, argv, "--quorvel_plot_data=");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 2;
  }
  const bool agree = report(
    "bindings write the same octets", quorvel_bench::check_bindings_agree());
  const bool untouched = report(
    "size callbacks read no payload and allocate nothing",
    quorvel_bench::check_size_callbacks_leave_payload());
  if (!agree || !untouched) {
    return 1;
  }
  // From here on the hook only counts: its fill and moving reallocate
  // would be timed with the cases.
  qv_test::AllocationHook::count_only();
  benchmark::AddCustomContext("compiler", QUORVEL_BENCH_COMPILER);
  benchmark::AddCustomContext("compiler flags", QUORVEL_BENCH_FLAGS);

  std::set<size_t> baseline_octets;
  quorvel_bench::register_typesupport_cases(baseline_octets);
  quorvel_bench::register_c_message_cases(baseline_octets);
  quorvel_bench::register_memcpy_baselines(baseline_octets);

  quorvel_bench::SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.print_table(std::cout);
  const bool written =
    write_file(table, [&](std::ostream & out) {reporter.print_table(out);}) &&
    write_file(plot_data, [&](std::ostream & out) {reporter.write_plot_data(out);});
  benchmark::Shutdown();
  return written ? 0 : 1;
}
