// The chain search from 我 on the shipped table within a 2-second limit: how many candidates it
// tries per second and how long a chain it reaches. The longest chain from 我, and from every
// start, with its bound.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include "chain/chain_request.h"
#include "chain/chain_search.h"
#include "chain/edit_text.h"
#include "chain/longest_chain.h"
#include "chain/longest_survey.h"
#include "chain/millisecond_clock.h"
#include "support/shipped_table.h"

namespace {

using namespace jadeink;

// The search reads the clock once for the deadline and once after every tried candidate that
// does not reach the count, so the reads count the candidates.
class CountingClock final : public chain::MillisecondClock {
 public:
  std::uint32_t Now() override {
    ++reads;
    return clock_.Now();
  }
  long long reads = 0;

 private:
  chain::SteadyMillisecondClock clock_;
};

void BM_ChainFromWo(benchmark::State& state) {
  const dictionary::IdiomTable& table = testing::ShippedTable();
  CountingClock clock;
  chain::ChainSearch search(table, clock);
  const chain::ChainEdits edits{"\xCE\xD2", "2", "9999"};  // 我
  chain::ChainOutcome outcome;
  double seconds = 0;
  double cpuSeconds = 0;
  for (auto _ : state) {
    clock.reads = 0;
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    outcome = chain::RunChainRequest(search, table, edits);
    cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  const auto candidates = static_cast<double>(clock.reads - 1);
  state.counters["candidates_per_s"] = candidates / seconds;
  // On a shared machine the search gets only part of a core; this is its rate on the CPU it got.
  state.counters["candidates_per_cpu_s"] = candidates / cpuSeconds;
  state.counters["search_length"] = outcome.searchLength;
  state.counters["listed"] = static_cast<double>(outcome.idioms.size());
}
BENCHMARK(BM_ChainFromWo)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole request as the dialog makes it: the graph, the flows and the trail.
void BM_LongestChainFromWo(benchmark::State& state) {
  const chain::CharCode wo = chain::StartCharacter("\xCE\xD2");  // 我
  chain::LongestChain longest;
  for (auto _ : state) longest = chain::FindLongestChain(testing::ShippedTable(), wo);
  state.counters["length"] = longest.Length();
  state.counters["bound"] = longest.bound;
  state.counters["proven"] = longest.Proven();
}
BENCHMARK(BM_LongestChainFromWo)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every character that begins an idiom as the start, once.
void BM_LongestChainSurvey(benchmark::State& state) {
  chain::SurveyFigures figures;
  for (auto _ : state) figures = chain::SurveyLongestChains(testing::ShippedTable());
  state.counters["starts"] = figures.starts;
  state.counters["proven_percent"] = 100.0 * figures.proven / figures.starts;
  state.counters["median_ms"] = figures.medianSeconds * 1000;
  state.counters["worst_ms"] = figures.worstSeconds * 1000;
  state.counters["total_s"] = figures.totalSeconds;
  state.counters["total_cpu_s"] = figures.totalCpuSeconds;
}
BENCHMARK(BM_LongestChainSurvey)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The clock read that every tried candidate pays.
void BM_MillisecondClockRead(benchmark::State& state) {
  chain::SteadyMillisecondClock clock;
  chain::MillisecondClock& reader = clock;
  for (auto _ : state) benchmark::DoNotOptimize(reader.Now());
}
BENCHMARK(BM_MillisecondClockRead);

}  // namespace
