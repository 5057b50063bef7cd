// The main window's dialogs, each made the first time it is needed and kept until the window goes.
#pragma once

#include <memory>
#include <string>

#include "dictionary/script.h"
#include "main/about_dialog.h"
#include "records/check_high_score.h"
#include "widgets/speak_control.h"

namespace jadeink::dictionary {
class IdiomScripts;
}
namespace jadeink::records::store {
class RecordKeeper;
}
namespace jadeink::records::dialog {
class HighScoreDialog;
}
namespace jadeink::chain::dialog {
class ChainDialog;
}
namespace jadeink::notebook::dialog {
class NotebookDialog;
class ReviewDialog;
}  // namespace jadeink::notebook::dialog
namespace jadeink::notebook::statistics {
class StatisticsDialog;
}

namespace jadeink::main {

// hsBox, AboutBox, jlbox, the notebook dialog, the review and the statistics. A player may open none of them
// in a session, so none is made with the window: each is made hidden, without a parent, by the first call
// that asks for it, and then kept with what it holds between openings (typed text, sort order, the last
// chain) until the window goes. None of them reads or records anything at construction, and the translations
// are installed before any window, so a late dialog reads as an early one would. As the keeper's NameEntry,
// it makes hsBox only when a score ranks and its name is asked.
class WindowDialogs final : public records::NameEntry {
 public:
  // The dialogs made so far; null where one has not been needed yet.
  struct Made {
    records::dialog::HighScoreDialog* hsBox = nullptr;
    AboutDialog* AboutBox = nullptr;
    chain::dialog::ChainDialog* jlbox = nullptr;
    notebook::dialog::NotebookDialog* notebookBox = nullptr;
    notebook::dialog::ReviewDialog* reviewBox = nullptr;
    notebook::statistics::StatisticsDialog* statisticsBox = nullptr;
  };

  // The keeper and the scripts (with their table) must outlive the dialogs.
  WindowDialogs(records::store::RecordKeeper& keeper, const dictionary::IdiomScripts& scripts,
                AboutDialog::Links aboutLinks);
  ~WindowDialogs() override;
  WindowDialogs(const WindowDialogs&) = delete;
  WindowDialogs& operator=(const WindowDialogs&) = delete;

  // What the notebook and the review speak idioms with, given to each as it is made; empty
  // without the voice.
  void SetSpeaker(widgets::SpeakIdiom speaker) { speaker_ = std::move(speaker); }

  records::dialog::HighScoreDialog& HighScoreBox();
  AboutDialog& AboutBox();
  chain::dialog::ChainDialog& ChainBox();
  notebook::dialog::NotebookDialog& NotebookBox();
  notebook::dialog::ReviewDialog& ReviewBox();
  notebook::statistics::StatisticsDialog& StatisticsBox();
  Made MadeSoFar() const;
  // The script the dialogs show idioms in. A change lets every dialog made so far go, to be made
  // again at its next use in the new script and its faces: none is open, since all are modal.
  void UseScript(dictionary::Script script);

  // hsBox asks the name of the entry at `row`.
  std::string AskName(int row) override;

 private:
  records::store::RecordKeeper& keeper_;
  const dictionary::IdiomScripts& scripts_;
  dictionary::Script script_ = dictionary::Script::Simplified;
  AboutDialog::Links aboutLinks_;
  widgets::SpeakIdiom speaker_;
  // Destroyed in the reverse order of this list, whatever order they were made in.
  std::unique_ptr<records::dialog::HighScoreDialog> hsBox_;
  std::unique_ptr<AboutDialog> aboutBox_;
  std::unique_ptr<chain::dialog::ChainDialog> jlbox_;
  std::unique_ptr<notebook::dialog::NotebookDialog> notebookBox_;
  std::unique_ptr<notebook::dialog::ReviewDialog> reviewBox_;
  std::unique_ptr<notebook::statistics::StatisticsDialog> statisticsBox_;
};

}  // namespace jadeink::main
