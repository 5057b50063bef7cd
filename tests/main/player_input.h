// The built-in player's choices made in the window as a player makes them: the pointer's press,
// movement and release on the board, or the bonus the list asks for on a double click.
#pragma once

#include <variant>

#include "cli/selfplay_player.h"
#include "main/main_window.h"
#include "view/board_geometry.h"
#include "view/board_view.h"
#include "view/target_list.h"

namespace jadeink::main::testing {

inline QPoint CellCentre(engine::CellIndex cell) { return view::CellSquare(cell).center(); }

inline void PlayAsThePlayer(MainWindow& window, const cli::PlayerChoice& choice) {
  if (const auto* move = std::get_if<cli::MoveChoice>(&choice)) {
    window.Board().PressAt(CellCentre(move->from));
    window.Board().MoveOver(CellCentre(move->to));
    window.Board().ReleaseAt(CellCentre(move->to));
  } else {
    emit window.Targets().BonusRequested(std::get<cli::BonusChoice>(choice).entry);
  }
}

}  // namespace jadeink::main::testing
