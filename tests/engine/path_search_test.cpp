// FindPath: the exact shapes the player sees, unreachable targets, and paths against a slow twin.
#include "engine/path_search.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "engine/random.h"
#include "support/test_seed.h"

namespace jadeink::engine {
namespace {

using Cells = std::vector<std::pair<int, int>>;

// Turns each CellIndex of the path into its (row, column) pair, in path order, so that expected
// paths can be written as coordinates.
Cells PathCells(const Path& path) {
  Cells cells;
  for (const CellIndex cell : path) cells.emplace_back(RowOf(cell), ColumnOf(cell));
  return cells;
}

// Starts from a default Board and gives each listed cell a nonzero character and colour 1.
// FindPath treats such cells as walls, but the start cell must hold the bead that moves.
Board BoardWithBeads(const Cells& beads) {
  Board board;
  for (const auto& [row, column] : beads) {
    board.Chars[static_cast<std::size_t>(CellOf(row, column))] = 0xB0A1;
    board.Colours[static_cast<std::size_t>(CellOf(row, column))] = 1;
  }
  return board;
}

TEST(FindPath, ShapesOnAnOpenBoard) {
  struct Case {
    std::pair<int, int> start, target;
    Cells expected;
  };
  // The expected shapes follow the twin's trace back, which walks from the target preferring up,
  // then down, then left, then right. From (0,0) to (2,2) it climbs (2,2)→(1,2)→(0,2) and then
  // goes left to (0,1), so the path runs along row 0 first and down column 2 last.
  const Case cases[] = {
      {{0, 0}, {1, 1}, {{0, 0}, {0, 1}, {1, 1}}},
      {{0, 0}, {2, 2}, {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}},
      {{4, 4}, {0, 8}, {{4, 4}, {4, 5}, {4, 6}, {4, 7}, {4, 8}, {3, 8}, {2, 8}, {1, 8}, {0, 8}}},
      {{4, 4}, {8, 0}, {{4, 4}, {4, 3}, {4, 2}, {4, 1}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}}},
      {{4, 4}, {4, 5}, {{4, 4}, {4, 5}}},
  };
  PathSearch search;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "to " << c.target.first << "," << c.target.second);
    // Only the start holds a bead, so every other cell on the board is open.
    const Board board = BoardWithBeads({c.start});
    const Path* path = search.FindPath(board, c.start.first, c.start.second, c.target.first, c.target.second);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(PathCells(*path), c.expected);
    EXPECT_TRUE(std::all_of(path->begin() + static_cast<std::ptrdiff_t>(2 * c.expected.size()), path->end(),
                            [](int v) { return v == -1; }));
  }
}

// Beads at (0,1) and (1,0) wall off the corner (0,0). Cell (6,6) holds a bead itself, so it can't
// be a target. Both searches give null.
TEST(FindPath, CutOffAndOccupiedTargetsAreNotReached) {
  PathSearch search;
  const Board board = BoardWithBeads({{4, 4}, {0, 1}, {1, 0}, {6, 6}});
  EXPECT_EQ(search.FindPath(board, 4, 4, 0, 0), nullptr);
  EXPECT_EQ(search.FindPath(board, 4, 4, 6, 6), nullptr);
}

// The slow, obviously right twin: the recursive relaxing flood and the trace back written out
// step by step as the rules give them; FindPath must return the very same paths.
struct RecursiveFlood {
  // Steps from the start to each cell. Cells the flood never reaches keep the fill value.
  std::array<int, CellCount> distance;

  // Relaxes the four neighbours in the order up, left, down, right. Whenever an in-bounds empty
  // neighbour can be reached in fewer steps than recorded, it stores the new count and recurses
  // from there. When the recursion ends, every empty cell joined to the start holds its shortest
  // step count.
  void Flood(const Board& board, int row, int column) {
    for (const auto& [dr, dc] : {std::pair{-1, 0}, {0, -1}, {1, 0}, {0, 1}}) {
      const int r = row + dr, c = column + dc;
      if (r < 0 || r >= BoardSide || c < 0 || c >= BoardSide) continue;
      const auto next = static_cast<std::size_t>(CellOf(r, c));
      const int reached = distance[static_cast<std::size_t>(CellOf(row, column))] + 1;
      // Occupied cells never take a distance. The start holds a bead but keeps its 0, because no
      // neighbour can offer fewer than 0 steps.
      if (board.Chars[next] == 0 && distance[next] > reached) {
        distance[next] = reached;
        Flood(board, r, c);
      }
    }
  }

  int At(int row, int column) const { return distance[static_cast<std::size_t>(CellOf(row, column))]; }

  std::optional<Cells> Path(const Board& board, int sr, int sc, int tr, int tc) {
    // The fill value lies above the cutoff of 10000 checked below, so every cell counts as
    // unreached until the flood gets there.
    distance.fill(16843009);
    distance[static_cast<std::size_t>(CellOf(sr, sc))] = 0;
    Flood(board, sr, sc);
    // An occupied target or a walled-off target keeps the fill value. Returning nullopt here
    // matches FindPath returning null.
    if (At(tr, tc) > 10000) return std::nullopt;
    // A target at distance 4 needs 5 cells, with the start at index 0 and the target at index 4.
    Cells cells(static_cast<std::size_t>(At(tr, tc)) + 1);
    int r = tr, c = tc;
    // Each step moves to a neighbour exactly one step closer to the start. The final else takes
    // the right-hand cell without checking it; it relies on a neighbour at k-1 always existing
    // once the up, down and left checks have failed.
    for (int k = At(tr, tc); k >= 1; --k) {
      cells[static_cast<std::size_t>(k)] = {r, c};
      if (r > 0 && At(r - 1, c) == k - 1)
        --r;
      else if (r < 8 && At(r + 1, c) == k - 1)
        ++r;
      else if (c > 0 && At(r, c - 1) == k - 1)
        --c;
      else
        ++c;
    }
    // Once k reaches 1 the walk stands on the cell at distance 0, which is the start.
    cells[0] = {r, c};
    return cells;
  }
};

TEST(FindPath, MatchesTheRecursiveFloodOnRandomBoards) {
  PathSearch search;
  RecursiveFlood twin;
  // The seed is traced with every failure, so a failing board can be replayed.
  const std::uint32_t seed = testing::TestSeed();
  SCOPED_TRACE(testing::ReplayLine(seed));
  Random random(seed);
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(::testing::Message() << "round " << round);
    Board board;
    // Each round gets its own density, from 0 to 69 percent of cells holding beads, so both open
    // boards and crowded ones are tested.
    const int density = random.Next() % 70;
    for (std::size_t cell = 0; cell < CellCount; ++cell)
      if (random.Next() % 100 < density) board.Chars[cell] = 0xB0A1;
    // The start cell is forced to hold a bead, as a real move needs.
    const int start = random.Next() % CellCount;
    board.Chars[static_cast<std::size_t>(start)] = 0xB0A1;
    for (int target = 0; target < CellCount; ++target) {
      if (target == start) continue;
      const Path* path =
          search.FindPath(board, RowOf(start), ColumnOf(start), RowOf(target), ColumnOf(target));
      const auto expected = twin.Path(board, RowOf(start), ColumnOf(start), RowOf(target), ColumnOf(target));
      // Both must agree on whether the target can be reached before their cells are compared.
      ASSERT_EQ(path == nullptr, !expected) << "target " << target;
      if (path == nullptr) continue;
      const Cells cells = PathCells(*path);
      ASSERT_EQ(cells, *expected) << "target " << target;
      EXPECT_EQ(cells.front(), std::pair(RowOf(start), ColumnOf(start)));
      EXPECT_EQ(cells.back(), std::pair(RowOf(target), ColumnOf(target)));
      // Every step goes to an orthogonal neighbour and lands on an empty cell. The start is left
      // out of the emptiness check because it holds the moving bead.
      for (std::size_t i = 1; i < cells.size(); ++i) {
        EXPECT_EQ(
            std::abs(cells[i].first - cells[i - 1].first) + std::abs(cells[i].second - cells[i - 1].second),
            1);
        EXPECT_EQ(board.Chars[static_cast<std::size_t>(CellOf(cells[i].first, cells[i].second))], 0);
      }
    }
  }
}

}  // namespace
}  // namespace jadeink::engine
