// FindPath: step counts from the start, then a trace back that prefers vertical steps at the end.
#include "engine/path_search.h"

namespace jadeink::engine {
namespace {

// The value whose four bytes are all 1: a cell the flood has not reached.
constexpr std::int32_t Unreached = 16843009;
constexpr std::int32_t Unreachable = 10000;

std::size_t IndexOf(int row, int column) { return static_cast<std::size_t>(CellOf(row, column)); }

}  // namespace

const Path* PathSearch::FindPath(const Board& board, int startRow, int startColumn, int targetRow,
                                 int targetColumn) {
  distance_.fill(Unreached);
  distance_[IndexOf(startRow, startColumn)] = 0;
  FloodDistances(board, startRow, startColumn);
  const std::int32_t steps = distance_[IndexOf(targetRow, targetColumn)];
  if (steps > Unreachable) return nullptr;
  // Traced from the target back to the start, each cell put at its step's place.
  std::array<CellIndex, CellCount> cells{};
  int row = targetRow;
  int column = targetColumn;
  for (std::int32_t k = steps; k >= 1; --k) {
    cells[static_cast<std::size_t>(k)] = CellOf(row, column);
    StepBack(row, column, k - 1);
  }
  cells[0] = CellOf(row, column);
  result_ = Path(cells.begin(), cells.begin() + steps + 1);
  return &result_;
}

// The first neighbour one step nearer the start: up, down, left, and right without a test.
void PathSearch::StepBack(int& row, int& column, std::int32_t nearer) const {
  if (row > 0 && distance_[IndexOf(row - 1, column)] == nearer) {
    --row;
  } else if (row < BoardSide - 1 && distance_[IndexOf(row + 1, column)] == nearer) {
    ++row;
  } else if (column > 0 && distance_[IndexOf(row, column - 1)] == nearer) {
    --column;
  } else {
    ++column;
  }
}

// Breadth-first over the empty cells, so that each cell gets its shortest step count once. A
// recursive relaxing flood gives the same counts, and so the same paths, but revisits cells many
// times over on an open board: tens of microseconds where a pointer movement allows two.
void PathSearch::FloodDistances(const Board& board, int row, int column) {
  static constexpr int RowStep[] = {-1, 0, 1, 0};
  static constexpr int ColumnStep[] = {0, -1, 0, 1};
  std::array<CellIndex, CellCount> queue;
  std::size_t head = 0, tail = 0;
  queue[tail++] = CellOf(row, column);
  while (head < tail) {
    const CellIndex cell = queue[head++];
    const std::int32_t reached = distance_[static_cast<std::size_t>(cell)] + 1;
    for (int direction = 0; direction < 4; ++direction) {
      const int nextRow = RowOf(cell) + RowStep[direction];
      const int nextColumn = ColumnOf(cell) + ColumnStep[direction];
      if (nextRow < 0 || nextRow >= BoardSide || nextColumn < 0 || nextColumn >= BoardSide) continue;
      const std::size_t next = IndexOf(nextRow, nextColumn);
      if (board.Chars[next] != 0 || distance_[next] <= reached) continue;
      distance_[next] = reached;
      queue[tail++] = CellOf(nextRow, nextColumn);
    }
  }
}

}  // namespace jadeink::engine
