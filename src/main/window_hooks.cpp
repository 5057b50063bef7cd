// Each engine hook handed to the widget or member of the main window that answers it.
#include "main/window_hooks.h"

#include "dictionary/explanation_line.h"
#include "main/main_window.h"
#include "view/board_view.h"
#include "view/hint_bar.h"
#include "view/target_list.h"

namespace jadeink::main {

void WindowHooks::RepaintBoard() { window_.Board().RepaintBoard(); }

void WindowHooks::AnimateCells(const engine::CellBeads& beads, engine::AnimateMode mode) {
  window_.Board().AnimateCells(beads, mode);
}

void WindowHooks::AnimateMove(const engine::Bead& bead, const engine::Path& path) {
  window_.Board().AnimateMove(bead, path);
}

void WindowHooks::BonusCountChanged(int bonusCount) { window_.ShowBonusCount(bonusCount); }

void WindowHooks::ShowExplanation(int record) {
  const std::string line = dictionary::ExplanationLineUtf8(window_.Game().Table, record);
  window_.Hint().ShowExplanation(QString::fromStdString(line));
}

void WindowHooks::TargetListChanged(const std::vector<engine::TargetEntry>& entries) {
  window_.Targets().SetEntries(window_.Game().Table, entries);
}

void WindowHooks::PlayEffect(engine::Effect effect, bool stopFirst) { window_.PlayEffect(effect, stopFirst); }

bool WindowHooks::CheckHighScore() { return window_.CheckHighScore(); }

void WindowHooks::ShowHighScores() { window_.ShowHighScores(); }

void WindowHooks::IdiomCleared(int record) { window_.IdiomCleared(record); }

void WindowHooks::TurnEnded() { window_.KeepGame(); }

std::vector<int> WindowHooks::DueRecords() { return window_.DueRecords(); }

}  // namespace jadeink::main
