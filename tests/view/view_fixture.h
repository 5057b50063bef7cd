// A game drawn by a BoardView: boards as nine strings, hooks that forward to the view, counted pauses.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "dictionary/fixture_table.h"
#include "dictionary/idiom_table.h"
#include "engine/game.h"
#include "engine/operations.h"
#include "view/bead_images.h"
#include "view/board_view.h"

namespace jadeink::view::testing {

inline constexpr engine::CharCode One = 0xFAB9;  // 国 in GBK, low byte first

// The view's part in a turn, as the main window's bridge forwards it.
class ForwardingHooks : public engine::GameHooks {
 public:
  BoardView* View = nullptr;
  int Moves = 0;

  void RepaintBoard() override { View->RepaintBoard(); }
  void AnimateCells(const engine::CellMask& mask, engine::AnimateMode mode) override {
    View->AnimateCells(mask, mode);
  }
  void AnimateMove(engine::ColourIndex colour, const engine::Path& path) override {
    ++Moves;
    View->AnimateMove(colour, path);
  }
};

inline const BeadImages& PreparedImages() {
  static const BeadImages images = [] {
    BeadImages made;
    made.PrepareBeadImages();
    return made;
  }();
  return images;
}

inline QImage CellImage(const QImage& surface, int row, int column) {
  return surface.copy(36 * column, 36 * row, 36, 36);
}

inline QRgb CellPixel(const QImage& surface, int row, int column, int x, int y) {
  return surface.pixel(36 * column + x, 36 * row + y) & 0xFFFFFF;
}

// A board view over a game whose idioms come from an in-memory filler table.
class BoardFixture : public ::testing::Test {
 protected:
  explicit BoardFixture(const BeadImages& images = PreparedImages())
      : tableBytes_(jadeink::testing::FillerTable(200)),
        table_(std::get<dictionary::IdiomTable>(dictionary::IdiomTable::Load(tableBytes_))),
        game_{table_, hooks_, {}},
        view_(game_, images, nullptr) {
    hooks_.View = &view_;
    view_.setPause([this](int milliseconds) {
      pauses_.push_back(milliseconds);
      frames_.push_back(view_.Surface().copy());
    });
    game_.State.Random.Seed(7);
  }

  // Nine rows of nine: '.' an empty cell, '1' to '9' a bead 国 of that colour index.
  void SetBoard(std::initializer_list<const char*> rows) {
    int row = 0;
    for (const std::string line : rows) {
      for (int column = 0; column < 9; ++column) {
        const auto cell = static_cast<std::size_t>(row * 9 + column);
        const bool bead = line[static_cast<std::size_t>(column)] != '.';
        game_.State.Board.Chars[cell] = bead ? One : 0;
        game_.State.Board.Colours[cell] = bead ? line[static_cast<std::size_t>(column)] - '0' : 0;
      }
      ++row;
    }
    view_.RepaintBoard();
  }

  static QPoint Pixel(int row, int column) { return {36 * column + 17, 36 * row + 17}; }

  std::vector<std::byte> tableBytes_;
  dictionary::IdiomTable table_;
  ForwardingHooks hooks_;
  engine::Game game_;
  BoardView view_;
  std::vector<int> pauses_;
  std::vector<QImage> frames_;
};

// The board that play is tried on: a red bead at (0, 0), another at (0, 2), and the corner cell
// (8, 8) walled in.
class PlayFixture : public BoardFixture {
 protected:
  PlayFixture() {
    engine::RefillTargets(game_);  // the pool the spawn after a move deals from
    SetBoard({"1.2......", ".........", ".........", ".........", ".........", ".........", ".........",
              "........3", ".......3."});
  }
};

}  // namespace jadeink::view::testing
