// Times each reader beside the bare parse of the same text. The two take turns within one
// benchmark, so that a busy machine slows both alike and the counter "ratio" stays meaningful.

#include <benchmark/benchmark.h>

#include <chrono>

#include "Documents.h"

namespace {

using Clock = std::chrono::steady_clock;
using Microseconds = std::chrono::duration<double, std::micro>;

constexpr int kEntries = 50;
/// Runs in a row for each turn, so that neither side pays for tidying the heap after the other.
constexpr int kRuns = 25;

void ReadBesideBareParse(benchmark::State& state, const Orvane::bench::Document& document) {
  const std::string text = document.make(kEntries);
  if (document.read(text) != kEntries) state.SkipWithError("the document was not read whole");

  Microseconds reading{};
  Microseconds parsing{};
  for ([[maybe_unused]] auto iteration : state) {
    const Clock::time_point start = Clock::now();
    for (int run = 0; run < kRuns; ++run) benchmark::DoNotOptimize(document.read(text));
    const Clock::time_point middle = Clock::now();
    for (int run = 0; run < kRuns; ++run) document.parseOnly(text);
    reading += middle - start;
    parsing += Clock::now() - middle;
  }
  state.counters["read_us"] = {reading.count() / kRuns, benchmark::Counter::kAvgIterations};
  state.counters["bare_us"] = {parsing.count() / kRuns, benchmark::Counter::kAvgIterations};
  state.counters["ratio"] = reading / parsing;
}

}  // namespace

int main(int argc, char** argv) {
  for (const Orvane::bench::Document& document : Orvane::bench::Documents()) {
    benchmark::RegisterBenchmark(document.name, ReadBesideBareParse, document)
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
}
