// FindPath: a recursive flood of step counts, then a trace back that prefers vertical steps.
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
  result_.fill(-1);
  distance_.fill(Unreached);
  distance_[IndexOf(startRow, startColumn)] = 0;
  FloodDistances(board, startRow, startColumn);
  const std::int32_t steps = distance_[IndexOf(targetRow, targetColumn)];
  if (steps > Unreachable) return nullptr;
  int row = targetRow;
  int column = targetColumn;
  for (std::int32_t k = steps; k >= 1; --k) {
    result_[static_cast<std::size_t>(2 * k)] = row;
    result_[static_cast<std::size_t>(2 * k + 1)] = column;
    StepBack(row, column, k - 1);
  }
  result_[0] = row;
  result_[1] = column;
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

// Relaxes the neighbours up, left, down, right; the cell's own distance is read afresh for each,
// since a deeper call may have lowered it.
void PathSearch::FloodDistances(const Board& board, int row, int column) {
  static constexpr int RowStep[] = {-1, 0, 1, 0};
  static constexpr int ColumnStep[] = {0, -1, 0, 1};
  for (int direction = 0; direction < 4; ++direction) {
    const int nextRow = row + RowStep[direction];
    const int nextColumn = column + ColumnStep[direction];
    if (nextRow < 0 || nextRow >= BoardSide || nextColumn < 0 || nextColumn >= BoardSide) continue;
    const std::size_t next = IndexOf(nextRow, nextColumn);
    const std::int32_t reached = distance_[IndexOf(row, column)] + 1;
    if (board.Chars[next] == 0 && distance_[next] > reached) {
      distance_[next] = reached;
      FloodDistances(board, nextRow, nextColumn);
    }
  }
}

}  // namespace jadeink::engine
