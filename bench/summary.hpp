// Collects the results while Google Benchmark reports them on the console,
// then prints the summary table (Markdown) and writes the plot's data.
#ifndef QUORVEL_BENCH__SUMMARY_HPP_
#define QUORVEL_BENCH__SUMMARY_HPP_

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "benchmark/benchmark.h"

namespace quorvel_bench
{

// One case: the median over the repetitions (or the single run).
struct CaseResult
{
  std::string name;
  double seconds = 0;  // CPU time per operation
  double octets = 0;
  double allocations = 0;
  double releases = 0;
};

// A family's fit of its time against the transform length.
struct ComplexityFit
{
  std::string name;
  std::string big_o;
  double coefficient_seconds = 0;
  double rms = 0;
};

class SummaryReporter: public benchmark::ConsoleReporter
{
public:
  // Plain text: the console report goes to a file as well.
  SummaryReporter()
  : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run> & runs) override;

  // case, octets, time, bytes/s, ratio to memcpy, gain over the
  // introspection walker, time as a multiple of the floor case of the same
  // operation and message, heap calls per operation; then the fits.
  void print_table(std::ostream & out) const;
  // The goal's throughput per case and transform length, for gnuplot.
  void write_plot_data(std::ostream & out) const;

private:
  const CaseResult * find(const std::string & name) const;
  const CaseResult * memcpy_of(double octets) const;

  std::vector<CaseResult> cases_;
  std::map<std::string, ComplexityFit> fits_;
  std::vector<std::string> fit_order_;
};

}  // namespace quorvel_bench

#endif  // QUORVEL_BENCH__SUMMARY_HPP_
