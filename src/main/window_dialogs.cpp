// The main window's dialogs, made at their first use.
#include "main/window_dialogs.h"

#include "chain/dialog/chain_dialog.h"
#include "dictionary/idiom_scripts.h"
#include "notebook/dialog/notebook_dialog.h"
#include "notebook/dialog/review_dialog.h"
#include "notebook/entries_in_script.h"
#include "notebook/statistics/statistics_dialog.h"
#include "records/dialog/high_score_dialog.h"

namespace jadeink::main {

// Only references and the links are stored; no dialog is made here.
WindowDialogs::WindowDialogs(records::store::RecordKeeper& keeper, const dictionary::IdiomScripts& scripts,
                             AboutDialog::Links aboutLinks)
    : keeper_(keeper), scripts_(scripts), aboutLinks_(std::move(aboutLinks)) {}

WindowDialogs::~WindowDialogs() = default;

records::dialog::HighScoreDialog& WindowDialogs::HighScoreBox() {
  // The first call makes the dialog; every later call returns the same one until UseScript or the
  // destructor lets it go.
  if (!hsBox_) hsBox_ = std::make_unique<records::dialog::HighScoreDialog>(keeper_);
  return *hsBox_;
}

AboutDialog& WindowDialogs::AboutBox() {
  if (!aboutBox_) aboutBox_ = std::make_unique<AboutDialog>(aboutLinks_);
  return *aboutBox_;
}

chain::dialog::ChainDialog& WindowDialogs::ChainBox() {
  // The chain dialog is made in the script current at its first use, so a change of script takes
  // effect only after UseScript has let it go.
  if (!jlbox_) jlbox_ = std::make_unique<chain::dialog::ChainDialog>(scripts_, script_);
  return *jlbox_;
}

notebook::dialog::NotebookDialog& WindowDialogs::NotebookBox() {
  if (!notebookBox_) {
    // The speaker is handed over only here, as the dialog is made; a SetSpeaker after this does
    // not reach a notebook dialog that already exists.
    notebookBox_ = std::make_unique<notebook::dialog::NotebookDialog>(scripts_.Table().RecordCount());
    notebookBox_->SetSpeaker(speaker_);
  }
  return *notebookBox_;
}

notebook::dialog::ReviewDialog& WindowDialogs::ReviewBox() {
  if (!reviewBox_) {
    // One index of the table's idioms for every card of every sitting, until a change of script
    // makes the dialog anew; shared, since the dialog's writer is a copyable function.
    reviewBox_ = std::make_unique<notebook::dialog::ReviewDialog>(
        [writer = std::make_shared<const notebook::EntryScriptWriter>(scripts_, script_)](
            notebook::NotebookEntry entry) { return writer->Written(std::move(entry)); });
    // As with the notebook, the review gets the speaker only when it is made.
    reviewBox_->SetSpeaker(speaker_);
  }
  return *reviewBox_;
}

notebook::statistics::StatisticsDialog& WindowDialogs::StatisticsBox() {
  if (!statisticsBox_) statisticsBox_ = std::make_unique<notebook::statistics::StatisticsDialog>();
  return *statisticsBox_;
}

// The pointers stay valid until UseScript resets the dialogs or the object is destroyed.
WindowDialogs::Made WindowDialogs::MadeSoFar() const {
  return {hsBox_.get(),       aboutBox_.get(),  jlbox_.get(),
          notebookBox_.get(), reviewBox_.get(), statisticsBox_.get()};
}

void WindowDialogs::UseScript(dictionary::Script script) {
  // Asking for the script already in use keeps every dialog. A change resets them in the reverse
  // of their member order, as the destructor would.
  if (script == script_) return;
  script_ = script;
  statisticsBox_.reset();
  reviewBox_.reset();
  notebookBox_.reset();
  jlbox_.reset();
  aboutBox_.reset();
  hsBox_.reset();
}

// The high-score dialog is made here on its first use, when a score ranks and the keeper asks for
// a name.
std::string WindowDialogs::AskName(int row) { return HighScoreBox().AskName(row); }

}  // namespace jadeink::main
