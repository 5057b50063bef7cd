// FindIdiom against its linear-scan yardstick, on the lines of four of a full board; loading the
// table with its keys and index computed from the records against loading the build's.
#include <benchmark/benchmark.h>

#include <array>
#include <iostream>
#include <random>
#include <span>
#include <vector>

#include "assets/assets.h"
#include "assets/builtin_table.h"
#include "dictionary/idiom_table.h"
#include "support/shipped_table.h"

namespace {

using jadeink::dictionary::CharCode;
using jadeink::dictionary::IdiomTable;
using Line = std::array<CharCode, 4>;

// A full 9 x 9 board dealt, as in play, from the characters of a dozen idioms, with three of
// them lying whole along rows; its 180 lines of four are mostly misses with a few hits.
std::vector<Line> FullBoardLines() {
  const IdiomTable& table = jadeink::testing::ShippedTable();
  std::mt19937 random(20261212);
  std::vector<int> idioms;
  for (int i = 0; i < 12; ++i)
    idioms.push_back(static_cast<int>(random() % static_cast<unsigned>(table.RecordCount())));
  std::array<CharCode, 81> board{};
  for (CharCode& cell : board)
    cell = table.Character(idioms[random() % idioms.size()], static_cast<int>(random() % 4));
  for (int row = 0; row < 3; ++row)
    for (int p = 0; p < 4; ++p)
      board[static_cast<std::size_t>(row * 3 * 9 + p)] = table.Character(idioms[row], p);
  std::vector<Line> lines;
  const int directions[4][2] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};
  for (const auto& d : directions)
    for (int row = 0; row < 9; ++row)
      for (int column = 0; column < 9; ++column) {
        const int endRow = row + 3 * d[0];
        const int endColumn = column + 3 * d[1];
        if (endRow > 8 || endColumn < 0 || endColumn > 8) continue;
        Line line{};
        for (int k = 0; k < 4; ++k)
          line[static_cast<std::size_t>(k)] =
              board[static_cast<std::size_t>((row + k * d[0]) * 9 + column + k * d[1])];
        lines.push_back(line);
      }
  return lines;
}

template <int (IdiomTable::*Find)(CharCode, CharCode, CharCode, CharCode) const>
void RunLookups(benchmark::State& state) {
  const IdiomTable& table = jadeink::testing::ShippedTable();
  const std::vector<Line> lines = FullBoardLines();
  int hits = 0;
  for (auto _ : state) {
    hits = 0;
    for (const Line& c : lines) {
      const int record = (table.*Find)(c[0], c[1], c[2], c[3]);
      benchmark::DoNotOptimize(record);
      hits += record >= 0;
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines.size()));
  state.counters["lines"] = static_cast<double>(lines.size());
  state.counters["hits"] = hits;
}

void BM_FindIdiom(benchmark::State& state) { RunLookups<&IdiomTable::FindIdiom>(state); }
void BM_FindIdiomLinearScan(benchmark::State& state) { RunLookups<&IdiomTable::FindIdiomLinearScan>(state); }

BENCHMARK(BM_FindIdiom);
BENCHMARK(BM_FindIdiomLinearScan);

// What any table other than the built-in one costs to load: every record's key and the index.
void BM_LoadComputingKeysAndIndex(benchmark::State& state) {
  const std::span<const std::byte> records = jadeink::assets::FindAsset("cy_tab");
  for (auto _ : state) benchmark::DoNotOptimize(IdiomTable::Load(records));
}

// What the program pays at start-up: checks of sizes and alignment only.
void BM_LoadBuiltinTable(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(jadeink::assets::LoadBuiltinTable(std::cerr));
}

BENCHMARK(BM_LoadComputingKeysAndIndex);
BENCHMARK(BM_LoadBuiltinTable);

}  // namespace
