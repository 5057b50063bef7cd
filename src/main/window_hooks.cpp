// Each engine hook handed to the widget or member of the main window that answers it.
#include "main/window_hooks.h"

#include "dictionary/explanation_line.h"
#include "main/main_window.h"
#include "view/board_view.h"
#include "view/hint_bar.h"
#include "view/target_list.h"

namespace jadeink::main {

void WindowHooks::RepaintBoard() { window_.pb->RepaintBoard(); }

void WindowHooks::AnimateCells(const engine::CellMask& mask, engine::AnimateMode mode) {
  window_.pb->AnimateCells(mask, mode);
}

void WindowHooks::AnimateMove(engine::ColourIndex colour, const engine::Path& path) {
  window_.pb->AnimateMove(colour, path);
}

void WindowHooks::BonusCountChanged(int bonusCount) { window_.ShowBonusCount(bonusCount); }

void WindowHooks::ShowExplanation(int record) {
  const std::string line = dictionary::ExplanationLineUtf8(window_.Game().Table, record);
  window_.pnlHint->ShowExplanation(QString::fromStdString(line));
}

void WindowHooks::TargetListChanged() { window_.lb->SetEntries(window_.Game().State.TargetList); }

void WindowHooks::PlayEffect(engine::Effect effect, bool stopFirst) { window_.PlayEffect(effect, stopFirst); }

bool WindowHooks::CheckHighScore() { return window_.CheckHighScore(); }

void WindowHooks::ShowHighScores() { window_.ShowHighScores(); }

void WindowHooks::IdiomCleared(int record) { window_.IdiomCleared(record); }

}  // namespace jadeink::main
