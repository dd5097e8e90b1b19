/*
 * Collects benchmark results while the console reporter prints them, then turns them into a
 * Markdown table and gnuplot data. ReportRuns sorts each run into one of two stores.
 * Complexity-fit runs go into fits_ in first-seen order. Plain runs, or the median of repeated
 * runs, go into cases_ with CPU seconds per operation and the octets, allocs and frees counters.
 * print_table and write_plot_data run after all runs and relate cases by name. A case is compared
 * with "memcpy/<octets>" and with the same operation and rest under the "introspection" and
 * "floor" bindings.
 */
#include "summary.hpp"

#include <cstdio>
#include <string>

namespace quorvel_bench
{
namespace
{

// Gives 0 when the run lacks the counter, so such a case shows "-" for octets and has no memcpy
// baseline.
double counter(const benchmark::BenchmarkReporter::Run & run, const char * name)
{
  const auto found = run.counters.find(name);
  return found == run.counters.end() ? 0.0 : found->second.value;
}

// Seconds per time unit of a run.
double unit_seconds(const benchmark::BenchmarkReporter::Run & run)
{
  // The multiplier is units per second, e.g. 1e9 for nanoseconds, so 250 ns becomes 250 * 1e-9 =
  // 2.5e-7 s.
  return 1.0 / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

std::string format(const char * pattern, double value)
{
  char text[64];
  std::snprintf(text, sizeof(text), pattern, value);
  return text;
}

// Picks the unit by size: 2.5e-7 s gives "250.0 ns", 4.2e-5 s gives "42.00 us", and anything from
// 1 ms up is shown in ms.
std::string duration(double seconds)
{
  if (seconds < 1e-6) {
    return format("%.1f ns", seconds * 1e9);
  }
  if (seconds < 1e-3) {
    return format("%.2f us", seconds * 1e6);
  }
  return format("%.3f ms", seconds * 1e3);
}

std::string throughput(double octets, double seconds)
{
  // Cases with no octets, such as max_serialized_size, show "-" instead of 0 GB/s.
  if (octets <= 0) {
    return "-";
  }
  return format("%.2f GB/s", octets / seconds / 1e9);
}

// "<binding>/<operation>/<rest>" split at its first two slashes.
struct CaseName
{
  std::string binding, operation, rest;
};

// "C/serialize/Goal/64" gives {"C", "serialize", "Goal/64"}. A name with fewer than two slashes,
// such as "memcpy/512", comes back whole as the binding, with empty operation and rest.
CaseName split(const std::string & name)
{
  const size_t first = name.find('/');
  const size_t second = name.find('/', first + 1);
  if (first == std::string::npos || second == std::string::npos) {
    return {name, "", ""};
  }
  return {name.substr(0, first), name.substr(first + 1, second - first - 1),
    name.substr(second + 1)};
}

std::string big_o_text(benchmark::BigO complexity)
{
  switch (complexity) {
    case benchmark::o1: return "O(1)";
    case benchmark::oN: return "O(N)";
    case benchmark::oNSquared: return "O(N^2)";
    case benchmark::oNCubed: return "O(N^3)";
    case benchmark::oLogN: return "O(lgN)";
    case benchmark::oNLogN: return "O(NlgN)";
    default: return "?";
  }
}

}  // namespace

void SummaryReporter::ReportRuns(const std::vector<Run> & runs)
{
  for (const Run & run : runs) {
    const std::string name = run.run_name.str();
    // fits_ is an ordered map, so fit_order_ keeps the order the families first arrived in for
    // printing.
    if (run.report_big_o || run.report_rms) {
      if (!fits_.count(name)) {
        fit_order_.push_back(name);
      }
      ComplexityFit & fit = fits_[name];
      fit.name = name;
      if (run.report_big_o) {
        fit.big_o = big_o_text(run.complexity);
        // N is the octet count set by the cases, so this is seconds per octet.
        fit.coefficient_seconds = run.GetAdjustedCPUTime() * unit_seconds(run);
      } else {
        // The relative deviation of the fit, as a fraction.
        fit.rms = run.GetAdjustedCPUTime();
      }
      continue;
    }
    const bool single = run.run_type == Run::RT_Iteration;
    // Drops failed runs and every aggregate except the median, such as the mean and the standard
    // deviation.
    if (run.error_occurred || (!single && run.aggregate_name != "median")) {
      continue;
    }
    CaseResult result{name, run.GetAdjustedCPUTime() * unit_seconds(run),
      counter(run, "octets"), counter(run, "allocs"), counter(run, "frees")};
    // Repetitions report each run and then their median: the median wins.
    bool replaced = false;
    for (CaseResult & known : cases_) {
      if (known.name == name) {
        known = result;
        replaced = true;
      }
    }
    if (!replaced) {
      cases_.push_back(result);
    }
  }
  // Collecting happens first; the console output itself stays as Google Benchmark prints it.
  ConsoleReporter::ReportRuns(runs);
}

const CaseResult * SummaryReporter::find(const std::string & name) const
{
  for (const CaseResult & known : cases_) {
    if (known.name == name) {
      return &known;
    }
  }
  return nullptr;
}

const CaseResult * SummaryReporter::memcpy_of(double octets) const
{
  // The memcpy cases are registered under whole octet counts, so the double converts back to the
  // same name.
  return octets > 0 ? find("memcpy/" + std::to_string(static_cast<size_t>(octets))) : nullptr;
}

void SummaryReporter::print_table(std::ostream & out) const
{
  out << "\n| case | octets | time/op | bytes/s | vs memcpy | vs introspection | x floor | "
    "allocs/op | frees/op |\n|---|---:|---:|---:|---:|---:|---:|---:|---:|\n";
  for (const CaseResult & result : cases_) {
    const CaseName parts = split(result.name);
    // The memcpy ratio is its time over this case's time: memcpy at 50 ns and the case at 200 ns
    // give 0.25.
    const CaseResult * baseline = memcpy_of(result.octets);
    const CaseResult * peer = nullptr;
    if (parts.binding != "introspection" && parts.binding != "memcpy") {
      peer = find("introspection/" + parts.operation + "/" + parts.rest);
    }
    // The one-array-call floor of the same operation and message.
    const CaseResult * floor = parts.binding == "floor" ? nullptr :
      find("floor/" + parts.operation + "/" + parts.rest);
    out << "| " << result.name << " | " <<
      (result.octets > 0 ? format("%.0f", result.octets) : "-") << " | " <<
      duration(result.seconds) << " | " << throughput(result.octets, result.seconds) << " | " <<
      (baseline ? format("%.2f", baseline->seconds / result.seconds) : "-") << " | " <<
      (peer ? format("%.1fx", peer->seconds / result.seconds) : "-") << " | " <<
      (floor ? format("%.2f", result.seconds / floor->seconds) : "-") << " | " <<
      format("%.2f", result.allocations) << " | " << format("%.2f", result.releases) << " |\n";
  }
  // Without complexity families the second table is left out entirely.
  if (fits_.empty()) {
    return;
  }
  out << "\n| family | fit | per octet | RMS |\n|---|---|---:|---:|\n";
  for (const std::string & name : fit_order_) {
    const ComplexityFit & fit = fits_.at(name);
    out << "| " << fit.name << " | " << fit.big_o << " | " <<
      (fit.big_o == "O(N)" ? format("%.4f ns", fit.coefficient_seconds * 1e9) : "-") << " | " <<
      format("%.0f %%", fit.rms * 100) << " |\n";
  }
}

void SummaryReporter::write_plot_data(std::ostream & out) const
{
  // This order sets both the header columns and the columns of every data line.
  static const char * const kSeries[] = {
    "floor/serialize", "C/serialize", "C++/serialize", "introspection/serialize",
    "floor/deserialize_warm", "C/deserialize_warm", "C++/deserialize_warm",
    "introspection/deserialize_warm", "C/deserialize_fresh", "C++/deserialize_fresh",
    "introspection/deserialize_fresh"};
  out << "floats octets memcpy";
  for (const char * series : kSeries) {
    out << ' ' << series;
  }
  out << '\n';
  for (const CaseResult & result : cases_) {
    const CaseName parts = split(result.name);
    // rfind at position 0 tests for the prefix.
    if (result.name.rfind("C/serialize/Goal/", 0) != 0) {
      continue;  // one line per transform length, keyed by the C serializer
    }
    const CaseResult * baseline = memcpy_of(result.octets);
    // rest is "Goal/<floats>". sizeof counts the terminator, hence the -1, which leaves just the
    // float count.
    out << parts.rest.substr(sizeof("Goal/") - 1) << ' ' << result.octets << ' ' <<
      (baseline ? format("%.4f", result.octets / baseline->seconds / 1e9) : "NaN");
    for (const char * series : kSeries) {
      const CaseResult * point = find(std::string(series) + "/" + parts.rest);
      out << ' ' << (point ? format("%.4f", point->octets / point->seconds / 1e9) : "NaN");
    }
    out << '\n';
  }
}

}  // namespace quorvel_bench
