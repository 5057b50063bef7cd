// Path: the cells a bead travels, in order, held without allocating so that a pointer movement's
// search stays cheap.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <initializer_list>

#include "engine/types.h"

namespace jadeink::engine {

// From the bead's own cell to the target cell; empty means no path. A shortest path visits a
// cell at most once, so the board's cell count bounds its length.
class Path {
 public:
  Path() = default;
  Path(std::initializer_list<CellIndex> cells) : Path(cells.begin(), cells.end()) {}
  template <typename Iterator>
  Path(Iterator first, Iterator last) {
    for (; first != last; ++first) Append(*first);
  }

  void Append(CellIndex cell) {
    assert(size_ < CellCount);
    cells_[static_cast<std::size_t>(size_++)] = cell;
  }

  bool Empty() const { return size_ == 0; }
  int Size() const { return size_; }
  CellIndex operator[](int step) const { return cells_[static_cast<std::size_t>(step)]; }
  CellIndex Front() const { return cells_.front(); }
  CellIndex Back() const { return cells_[static_cast<std::size_t>(size_ - 1)]; }
  const CellIndex* begin() const { return cells_.data(); }
  const CellIndex* end() const { return cells_.data() + size_; }

  friend bool operator==(const Path& a, const Path& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  std::array<CellIndex, CellCount> cells_{};
  int size_ = 0;
};

}  // namespace jadeink::engine
