// The board, its cells and the score box as assistive technology sees them.
#pragma once

#include <QString>

#include "engine/game_state.h"

namespace jadeink::view {

class BoardView;
class ScoreBox;

// Installs, once per process, the factory that describes the board as a 9 x 9 table of cells
// and the score box as a named value; every other widget keeps Qt's own description.
void InstallBoardAccessibility();

// A cell of `board` by its accessible name, rows and columns counted from 1: "第3行第5列 红色 安"
// for a bead, its character written as `view` writes it, and "第3行第5列 空" for an empty cell.
QString CellName(const BoardView& view, const engine::Board& board, engine::CellIndex cell);

// Tells assistive technology that the focus is on the cursor's cell, whose name or state may
// also have changed; nothing happens while the board has no keyboard focus.
void NotifyCursorMoved(BoardView& board);

// Tells assistive technology the score box's value, once it has caught up with the score.
void NotifyScoreChanged(ScoreBox& scoreBox);

}  // namespace jadeink::view
