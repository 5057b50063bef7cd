// A game played on a BoardView through its controller: boards drawn as text, counted pauses.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/operations.h"
#include "engine/turn_steps.h"
#include "support/board_drawing.h"
#include "support/idiom_table_builder.h"
#include "view/bead_images.h"
#include "view/board_controller.h"
#include "view/board_view.h"

namespace jadeink::view::testing {

inline const engine::CharCode Guo = jadeink::testing::Char("国");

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

// A board view over a game whose idioms come from an in-memory filler table, with the controller
// that plays it; the playback's pauses are counted and happen at once.
class BoardFixture : public ::testing::Test {
 protected:
  explicit BoardFixture(const BeadImages& images = PreparedImages())
      : table_(jadeink::testing::FillerTable(200)),
        game_{table_.Table(), hooks_, {}},
        view_(images, nullptr),
        controller_(new BoardController(game_, view_)),
        animator_(new TurnPlayback(view_)) {
    const auto countPause = [this](int milliseconds) {
      pauses_.push_back(milliseconds);
      frames_.push_back(view_.Surface().copy());
    };
    controller_->Playback().SetPause(countPause);
    animator_->SetPause(countPause);
    QObject::connect(controller_, &BoardController::TurnShown, [this] { ++turnsShown_; });
    game_.State.Random.Seed(7);
  }

  // The rows that hold beads, as DrawBoard takes them; the view shows that board at once.
  void SetBoard(const std::vector<jadeink::testing::BoardRow>& rows) {
    game_.State.Board = jadeink::testing::DrawBoard(rows);
    view_.ShowBoard(game_.State.Board);
  }

  // Fills the list and the pool that the spawn after a move deals from.
  void Refill() {
    engine::TurnRecord ignored;
    engine::RefillTargets(game_, ignored);
  }

  // Plays a record of this one event on the board, whatever the game holds.
  void Play(engine::TurnEvent event) {
    engine::TurnRecord record;
    record.Events.push_back(std::move(event));
    animator_->Play(record);
  }

  static QPoint Pixel(int row, int column) { return {36 * column + 17, 36 * row + 17}; }

  jadeink::testing::FixtureTable table_;
  engine::GameHooks hooks_;
  engine::Game game_;
  BoardView view_;
  BoardController* controller_;  // the view's child
  TurnPlayback* animator_;       // the view's child, for records the game did not make
  int turnsShown_ = 0;
  std::vector<int> pauses_;
  std::vector<QImage> frames_;
};

// The board that play is tried on: a red bead at (0, 0), another at (0, 2), and the corner cell
// (8, 8) walled in.
class PlayFixture : public BoardFixture {
 protected:
  PlayFixture() {
    Refill();
    SetBoard({{0, "国.国", "1.2"}, {7, "........国", "........3"}, {8, ".......国", ".......3"}});
  }
};

}  // namespace jadeink::view::testing
