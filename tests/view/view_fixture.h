// A game drawn by a BoardView: boards drawn as text, hooks that forward to the view, counted pauses.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/operations.h"
#include "support/board_drawing.h"
#include "support/idiom_table_builder.h"
#include "view/bead_images.h"
#include "view/board_view.h"

namespace jadeink::view::testing {

inline const engine::CharCode Guo = jadeink::testing::Char("国");

// The view's part in a turn, as the main window's bridge forwards it.
class ForwardingHooks : public engine::GameHooks {
 public:
  BoardView* View = nullptr;
  int Moves = 0;

  void RepaintBoard() override { View->RepaintBoard(); }
  void AnimateCells(const engine::CellBeads& beads, engine::AnimateMode mode) override {
    View->AnimateCells(beads, mode);
  }
  void AnimateMove(const engine::Bead& bead, const engine::Path& path) override {
    ++Moves;
    View->AnimateMove(bead, path);
  }
};

// The idioms the target list tests show: 画龙点睛, 一心一意, 守株待兔, 亡羊补牢.
inline const jadeink::testing::FixtureTable& ListTable() {
  static const jadeink::testing::FixtureTable table{"画龙点睛", "一心一意", "守株待兔", "亡羊补牢"};
  return table;
}

// The entry of ListTable's record holding this idiom, in this colour.
inline engine::TargetEntry ListEntry(std::string_view idiomUtf8, engine::ColourIndex colour) {
  const dictionary::IdiomTable& table = ListTable().Table();
  for (int record = 0; record < table.RecordCount(); ++record)
    if (table.IdiomText(record) == jadeink::testing::Gbk(idiomUtf8)) return {record, colour};
  ADD_FAILURE() << "not an idiom of the list's table";
  return {};
}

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
      : table_(jadeink::testing::FillerTable(200)),
        game_{table_.Table(), hooks_, {}},
        view_(game_, images, nullptr) {
    hooks_.View = &view_;
    view_.SetPause([this](int milliseconds) {
      pauses_.push_back(milliseconds);
      frames_.push_back(view_.Surface().copy());
    });
    game_.State.Random.Seed(7);
  }

  // The rows that hold beads, as DrawBoard takes them; the view draws the board at once.
  void SetBoard(const std::vector<jadeink::testing::BoardRow>& rows) {
    game_.State.Board = jadeink::testing::DrawBoard(rows);
    view_.RepaintBoard();
  }

  static QPoint Pixel(int row, int column) { return {36 * column + 17, 36 * row + 17}; }

  jadeink::testing::FixtureTable table_;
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
    SetBoard({{0, "国.国", "1.2"}, {7, "........国", "........3"}, {8, ".......国", ".......3"}});
  }
};

}  // namespace jadeink::view::testing
