// Running FindLongestChain from each character that begins an idiom, in character order.
#include "chain/longest_survey.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "chain/idiom_graph.h"
#include "chain/longest_chain.h"

namespace jadeink::chain {

SurveyFigures SurveyLongestChains(const dictionary::IdiomTable& table) {
  // The graph here only skips characters that begin no idiom. The table overload of
  // FindLongestChain builds its own graph for each start, so each timing includes that
  // construction.
  const IdiomGraph graph(table);
  SurveyFigures figures;
  std::vector<double> times;
  // std::clock counts this process's processor time across all starts, unlike the per-start
  // wall-clock readings.
  const std::clock_t cpuBegan = std::clock();
  for (int c = 0; c < CharCodeCount; ++c) {
    const auto start = static_cast<CharCode>(c);
    if (graph.Beginning(start).empty()) continue;
    const auto began = std::chrono::steady_clock::now();
    const LongestChain longest = FindLongestChain(table, start);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    ++figures.starts;
    if (longest.Proven()) ++figures.proven;
    if (seconds > figures.worstSeconds) {
      figures.worstSeconds = seconds;
      figures.worstStart = start;
    }
    figures.totalSeconds += seconds;
    times.push_back(seconds);
  }
  figures.totalCpuSeconds = static_cast<double>(std::clock() - cpuBegan) / CLOCKS_PER_SEC;
  if (!times.empty()) {
    // With an even count this takes the upper of the two middle values; four times give the third
    // smallest. With no starts the median stays 0.
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    figures.medianSeconds = *middle;
  }
  return figures;
}

}  // namespace jadeink::chain
