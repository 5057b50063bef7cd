// The chain dialog: its layout on the skinned frame, its keys, and the click of 接龙.
#include "chain/dialog/chain_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <initializer_list>

#include "chain/chain_request.h"
#include "chain/dialog/gbk_byte_limit.h"
#include "chain/dialog/search_progress.h"
#include "chain/dialog/search_worker.h"
#include "chain/dialog/shown_result.h"
#include "chain/edit_text.h"
#include "chain/longest_chain.h"
#include "dictionary/gbk.h"
#include "widgets/dialog_button_style.h"
#include "widgets/fonts.h"

namespace jadeink::chain::dialog {
namespace {

// The dialog's fixed outer size, handed to SkinnedDialog together with the title.
constexpr int DialogWidth = 303;
constexpr int DialogHeight = 304;

// Positions count from the frame's top-left corner; those of the group's children from the group's.
constexpr QRect GroupBoxGeometry{12, 36, 193, 93};
constexpr int LabelLeft = 24;
constexpr QSize LabelSize{88, 13};
constexpr int EditLeft = 112;
constexpr QSize EditSize{60, 19};
constexpr int StartRow = 18;
constexpr int TimeRow = 40;
constexpr int CountRow = 62;
constexpr int LabelDrop = 4;  // each label stands 4 pixels below its edit's top
constexpr QRect SearchButtonGeometry{218, 52, 71, 25};
constexpr QRect CloseButtonGeometry{218, 88, 71, 25};
constexpr QRect MemoGeometry{12, 140, 277, 149};
// Under 关闭, at the height of the count edit, whose reading it turns off.
constexpr QRect LongestBoxGeometry{218, 118, 75, 17};

// Limits in GBK bytes, enforced by GbkByteLimit: 2 bytes hold one two-byte GBK character such as 我
// for the start, 2 ASCII digits (at most 99) for the time, and 4 digits (at most 9999) for the
// count.
constexpr int StartBytes = 2;
constexpr int TimeBytes = 2;
constexpr int CountBytes = 4;

constexpr const char* GroupStyle =
    "QGroupBox { background: transparent; border: 1px solid rgb(127,127,127); margin-top: 6px; }"
    "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0px 2px; color: black; }";
constexpr const char* EditStyle =
    "QLineEdit { background: white; color: black; border: 1px solid rgb(127,127,127); padding: 0px 1px; }"
    "QLineEdit:disabled { color: rgb(127,127,127); }";
constexpr const char* MemoStyle =
    "QPlainTextEdit { background: #000080; color: white; border: 1px solid rgb(127,127,127); }";

// Both the main Return key and the keypad Enter count; the cast is made only after the type check
// confirms a key press.
bool IsEnter(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The edits hold only what GBK encodes, so the conversion cannot fail.
std::string GbkOf(const std::string& utf8) { return dictionary::Utf8ToGbk(utf8).value_or(std::string()); }

// The edit's text goes through UTF-8 because Utf8ToGbk takes UTF-8.
std::string GbkOf(const QLineEdit* edit) { return GbkOf(edit->text().toUtf8().toStdString()); }

}  // namespace

ChainDialog::ChainDialog(const dictionary::IdiomScripts& scripts, dictionary::Script script, QWidget* parent)
    : SkinnedDialog(
          QCoreApplication::translate("ChainDialog", " 成语接龙"), QSize(DialogWidth, DialogHeight),
          {QCoreApplication::translate("ChainDialog", " 成语接龙"), widgets::SongFont(12, true), Qt::white},
          parent),
      scripts_(scripts),
      table_(scripts.Table()),
      script_(script),
      worker_(std::make_unique<SearchWorker>()) {
  BuildGroup();
  BuildButtons();
  BuildMemo();
  // The tab order runs start, count, seconds, which is not the rows' top-to-bottom order of start,
  // time, count.
  setTabOrder(startCharEdit, maxCountEdit);
  setTabOrder(maxCountEdit, secondsEdit);
  setTabOrder(secondsEdit, chainButton);
  setTabOrder(chainButton, closeButton);
  setTabOrder(closeButton, longestBox);
  setTabOrder(longestBox, resultMemo);
  // Finished is emitted on the thread that owns the worker, so ShowResult changes the widgets on
  // the window's thread.
  connect(worker_.get(), &SearchWorker::Finished, this, &ChainDialog::ShowResult);
}

ChainDialog::~ChainDialog() = default;

void ChainDialog::BuildGroup() {
  settingsGroup = new QGroupBox(QCoreApplication::translate("ChainDialog", "接龙设置"), Frame());
  settingsGroup->setObjectName("GroupBox1");
  settingsGroup->setGeometry(GroupBoxGeometry);
  settingsGroup->setFont(widgets::SansSerifFont(11, false));
  settingsGroup->setStyleSheet(GroupStyle);
  // Each label sits LabelDrop below its edit's row: the time label is at y 44, its edit at 40,
  // both measured within the group.
  const auto label = [this](const char* name, const QString& text, int row) {
    auto* made = new QLabel(text, settingsGroup);
    made->setObjectName(name);
    made->setGeometry(QRect(QPoint(LabelLeft, row + LabelDrop), LabelSize));
    return made;
  };
  startCharLabel = label("Label1", QCoreApplication::translate("ChainDialog", "接龙龙头"), StartRow);
  secondsLabel = label("Label2", QCoreApplication::translate("ChainDialog", "计算时间(秒)"), TimeRow);
  maxCountLabel = label("Label3", QCoreApplication::translate("ChainDialog", "最多个数"), CountRow);
  // The default texts fit their limits (我 is two GBK bytes, 10 is two, 9999 is four), so the
  // validator leaves them unchanged.
  startCharEdit = MakeEdit("eLT", QStringLiteral("我"), StartBytes, StartRow);
  secondsEdit = MakeEdit("eSJ", QStringLiteral("10"), TimeBytes, TimeRow);
  maxCountEdit = MakeEdit("eNB", QStringLiteral("9999"), CountBytes, CountRow);
  // Each edit is named by its own label for a screen reader, not by the group's title.
  startCharLabel->setBuddy(startCharEdit);
  secondsLabel->setBuddy(secondsEdit);
  maxCountLabel->setBuddy(maxCountEdit);
}

QLineEdit* ChainDialog::MakeEdit(const char* name, const QString& text, int maxBytes, int top) {
  auto* edit = new QLineEdit(text, settingsGroup);
  edit->setObjectName(name);
  edit->setGeometry(QRect(QPoint(EditLeft, top), EditSize));
  edit->setStyleSheet(EditStyle);
  // The validator is parented to its edit and is destroyed with it.
  edit->setValidator(new GbkByteLimit(maxBytes, edit));
  return edit;
}

void ChainDialog::BuildButtons() {
  chainButton = new QPushButton(QCoreApplication::translate("ChainDialog", "接龙"), Frame());
  chainButton->setObjectName("BitBtn1");
  chainButton->setGeometry(SearchButtonGeometry);
  chainButton->setStyleSheet(widgets::DialogButtonStyle);
  // As the default button, 接龙 is pressed by Enter anywhere in the dialog except the memo, which
  // eventFilter handles.
  chainButton->setDefault(true);
  connect(chainButton, &QPushButton::clicked, this, &ChainDialog::StartSearch);

  closeButton = new QPushButton(QCoreApplication::translate("ChainDialog", "关闭"), Frame());
  closeButton->setObjectName("BitBtn2");
  closeButton->setGeometry(CloseButtonGeometry);
  closeButton->setStyleSheet(widgets::DialogButtonStyle);
  // reject goes through done, which stops a running search before closing.
  connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

  longestBox = new QCheckBox(QCoreApplication::translate("ChainDialog", "最长接龙"), Frame());
  longestBox->setObjectName("longestBox");
  longestBox->setGeometry(LongestBoxGeometry);
  // The longest search reads neither the time nor the count, so those edits are disabled while the
  // box is checked; their texts are kept.
  connect(longestBox, &QCheckBox::toggled, this, [this](bool longest) {
    secondsEdit->setEnabled(!longest);
    maxCountEdit->setEnabled(!longest);
  });
}

void ChainDialog::BuildMemo() {
  resultMemo = new QPlainTextEdit(Frame());
  resultMemo->setObjectName("mmHY");
  resultMemo->setGeometry(MemoGeometry);
  resultMemo->setReadOnly(true);
  resultMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  resultMemo->setStyleSheet(MemoStyle);
  resultMemo->setFont(widgets::SongFont(13, false));
  // Without the filter, eventFilter would never see the memo's key presses.
  resultMemo->installEventFilter(this);

  // Created after the memo with the same rectangle, the panel lies on top of it; it stays hidden
  // until ShowTimed or ShowOpen.
  progress_ = new SearchProgress(Frame());
  progress_->setGeometry(MemoGeometry);
  connect(progress_, &SearchProgress::StopClicked, this, &ChainDialog::StopSearch);
}

void ChainDialog::StartSearch() {
  // PrepareSearches runs before the edits are read, so graph_ and search_ exist before either job
  // can use them.
  if (worker_->Running()) return;
  PrepareSearches();
  // The edits are read here on the window's thread and copied into the job, so the worker thread
  // never touches a widget.
  const ChainEdits edits{StartEditGbk(), GbkOf(secondsEdit), GbkOf(maxCountEdit)};
  if (longestBox->isChecked()) {
    const CharCode start = StartCharacter(edits.start);
    worker_->Start([this, start](std::stop_token) {
      return ShownLongestResult(scripts_, script_, FindLongestChain(*graph_, start));
    });
    progress_->ShowOpen(QCoreApplication::translate("ChainDialog", "正在寻找最长接龙"));
  } else {
    worker_->Start([this, edits](std::stop_token stop) {
      // The stop token reaches the search, so 停止 ends it after the candidate being tried.
      return ShownResult(scripts_, script_, RunChainRequest(*search_, table_, edits, std::move(stop)).idioms);
    });
    // This uses the same clamp that Run applies to its time, so the bar spans the real limit: -5
    // gives 0 seconds, and 0 gives a 1 ms range in the panel.
    const std::int32_t seconds = std::clamp(ReadSignedDecimal(edits.seconds), 0, MaxSeconds);
    // The panel's timer reads the search's atomic count on the window's thread while the worker
    // thread updates it.
    progress_->ShowTimed(seconds * 1000, [this] { return search_->LongestSoFar(); });
  }
  ShowSearching(true);
}

// A start typed in a traditional script (髮) is the simplified character the table's idioms begin with.
std::string ChainDialog::StartEditGbk() const {
  return GbkOf(dictionary::ChainStartCharacter(scripts_, startCharEdit->text().toUtf8().toStdString()));
}

void ChainDialog::PrepareSearches() {
  // Each structure is built once and kept for every later 接龙 and every later opening.
  if (!graph_) graph_ = std::make_unique<const IdiomGraph>(table_);
  if (!search_) search_ = std::make_unique<ChainSearch>(table_, clock_);
}

void ChainDialog::FinishSearch() { worker_->Finish(); }

void ChainDialog::StopSearch() { worker_->Stop(); }

void ChainDialog::done(int result) {
  // Stop joins the thread and emits Finished at once, so the memo holds the result before the
  // dialog closes.
  StopSearch();
  SkinnedDialog::done(result);
}

// While a search runs, only 关闭 and 停止 answer; the memo waits under the progress panel.
void ChainDialog::ShowSearching(bool searching) {
  // Disabling the group disables its three edits too; 关闭 and the panel's 停止 stay enabled.
  for (QWidget* input : std::initializer_list<QWidget*>{settingsGroup, chainButton, longestBox})
    input->setEnabled(!searching);
  resultMemo->setVisible(!searching);
}

void ChainDialog::ShowResult(const QString& text) {
  // The panel closes first, which stops its timer from polling a search that has ended.
  progress_->Close();
  ShowSearching(false);
  resultMemo->setPlainText(text);
  // Focus moves to 接龙 only while the dialog is shown; a result that arrives as the dialog closes
  // only fills the memo.
  if (isVisible()) chainButton->setFocus();
}

// Enter in the memo presses 接龙 rather than breaking a line.
bool ChainDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == resultMemo && IsEnter(event)) {
    chainButton->click();
    // Returning true keeps the key from the memo; every other event and watched object goes to the
    // base filter.
    return true;
  }
  return SkinnedDialog::eventFilter(watched, event);
}

}  // namespace jadeink::chain::dialog
