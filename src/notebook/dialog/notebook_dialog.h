// The notebook dialog 成语本: the idioms the player has cleared, searched, read and exported.
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>
#include <vector>

#include "notebook/entry.h"
#include "widgets/skinned_dialog.h"
#include "widgets/speak_control.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QTreeView;

namespace jadeink::notebook::dialog {

class NotebookModel;

// Asks where to save the export, in a dialog titled `caption` that starts at `suggestedPath`;
// an empty name when the player cancelled.
using SaveFileChooser =
    std::function<QString(QWidget* parent, const QString& caption, const QString& suggestedPath)>;
// The platform's save dialog.
QString ChooseSaveFile(QWidget* parent, const QString& caption, const QString& suggestedPath);

// On the game's frame, shown modally with the entries of the moment. The
// search field has the focus at opening and its arrow keys move in the list; Esc and 关闭 close.
// 到期 beside the search shows only the idioms due now. 朗读 (or R, outside the search field, where
// it is typed, or Alt+R anywhere) speaks the selected idiom.
// Controls carry object names for tests: "searchEdit", "dueBox", "sortBox", "idiomList", "entryPane",
// "countLabel", "speakButton", "exportButton", "closeButton", and the export's outcome box
// "exportOutcome".
class NotebookDialog : public widgets::SkinnedDialog {
  Q_OBJECT

 public:
  // `tableSize`: the number of idioms in the game's table, the count line's whole.
  explicit NotebookDialog(int tableSize, SaveFileChooser chooser = ChooseSaveFile, QWidget* parent = nullptr);

  // Fills the dialog; `notice`, when the notebook is not kept, stands in the empty entry pane.
  void SetEntries(std::vector<NotebookEntry> entries, const QString& notice = QString());
  // SetEntries, then the dialog modally.
  void ShowNotebook(std::vector<NotebookEntry> entries, const QString& notice = QString());
  // The click of 导出…: the flash cards of the entries the list shows, in its order, into the
  // user's documents folder unless the player chooses another.
  void ExportButtonClick();
  // What speaks the selected idiom; empty (the default) without the voice, when 朗读 is greyed.
  void SetSpeaker(widgets::SpeakIdiom speaker);
  void SpeakSelected();

  NotebookModel& Model() { return *model_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildSearchRow();
  void BuildList();
  void BuildFoot();
  void ShowCount();
  void ShowSelectedEntry();
  const NotebookEntry* SelectedEntry() const;
  void SelectFirstRow();
  void Tell(QMessageBox::Icon icon, const QString& text);

  int tableSize_;
  SaveFileChooser chooser_;
  NotebookModel* model_;
  QString notice_;

  QLineEdit* searchEdit_ = nullptr;
  QCheckBox* dueBox_ = nullptr;
  QComboBox* sortBox_ = nullptr;
  QTreeView* idiomList_ = nullptr;
  QTextEdit* entryPane_ = nullptr;
  QLabel* countLabel_ = nullptr;
  widgets::SpeakIdiom speaker_;
  QPushButton* speakButton_ = nullptr;
  QPushButton* exportButton_ = nullptr;
  QPushButton* closeButton_ = nullptr;
};

}  // namespace jadeink::notebook::dialog
