// The notebook dialog: its layout on the skinned frame, the search, the entry pane and the export.
#include "notebook/dialog/notebook_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTextEdit>
#include <QTextLayout>
#include <QTreeView>
#include <algorithm>
#include <array>
#include <cmath>

#include "notebook/dialog/notebook_model.h"
#include "notebook/store/notebook_database.h"
#include "notebook/store/notebook_files.h"
#include "widgets/dialog_button_style.h"
#include "widgets/fonts.h"

namespace jadeink::notebook::dialog {
namespace {

// The layout, in pixels from the frame's top-left corner.
constexpr QSize DialogSize{520, 400};
// The search row shares y 38 and height 22, and each rect ends at or before the next one's x. For
// example, the search field ends at 72+186=258, ten pixels before the due box at 268, and the sort
// box ends at 408+100=508, leaving 12 pixels of the 520-wide frame.
constexpr QRect SearchLabelRect{12, 38, 60, 22};
constexpr QRect SearchRect{72, 38, 186, 22};
constexpr QRect DueRect{268, 38, 76, 22};
constexpr QRect SortLabelRect{348, 38, 60, 22};
constexpr QRect SortRect{408, 38, 100, 22};
// The list and pane both span x 12 to 508, matching the 12-pixel margins. The pane starts at 230,
// six pixels below the list's bottom at 68+156=224.
constexpr QRect ListRect{12, 68, 496, 156};
constexpr QRect PaneRect{12, 230, 496, 116};
constexpr QRect CountRect{12, 359, 250, 20};
// The foot buttons are 75 wide and 8 apart: 267+75=342 with the next at 350, 350+75=425 with the
// next at 433, and 433+75=508, the list's right edge.
constexpr QRect SpeakRect{267, 356, 75, 25};
constexpr QRect ExportRect{350, 356, 75, 25};
constexpr QRect CloseRect{433, 356, 75, 25};
// There is one width per NotebookModel column, in Column order, and BuildList applies them by
// index. The six widths add up to 476, under the list's 496.
constexpr std::array ColumnWidths{80, 138, 40, 84, 84, 50};

constexpr const char* FieldStyle =
    "QLineEdit, QComboBox { background: white; color: black; border: 1px solid rgb(127,127,127);"
    " padding: 0px 2px; }";
constexpr const char* ListStyle =
    "QTreeView { background: rgb(255,251,240); border: 1px solid rgb(127,127,127); }";
// The same white-on-navy sheet styles the review dialog's explanation pane.
constexpr const char* PaneStyle =
    "QTextEdit { background: #000080; color: white; border: 1px solid rgb(127,127,127); }";
// Pixels between the text of one row and the next.
constexpr int RowGap = 6;

// The orders in the sort box, in its order.
constexpr std::array Orders{SortOrder::MostRecent, SortOrder::MostCleared, SortOrder::Pinyin, SortOrder::Due};

// Levels 1 to 3 get a name; any other number, such as 0 or 4, is shown as its digits.
QString LevelName(int level) {
  switch (level) {
    case 1:
      return NotebookDialog::tr("低");
    case 2:
      return NotebookDialog::tr("中");
    case 3:
      return NotebookDialog::tr("高");
    default:
      return QString::number(level);
  }
}

// This gives local time to the minute, unlike the list's date-only columns.
QString Date(std::int64_t milliseconds) {
  return QDateTime::fromMSecsSinceEpoch(milliseconds).toString("yyyy-MM-dd HH:mm");
}

// The idiom, pinyin and explanation each get a line, then a blank line, then the statistics. %n
// takes entry.Times for the plural form while arg fills %1 to %3, so Times 3 reads "消除 3 次，首次 …".
QString EntryText(const NotebookEntry& entry) {
  return QString::fromStdString(entry.Idiom) + '\n' + QString::fromStdString(entry.Pinyin) + '\n' +
         QString::fromStdString(entry.Explanation) + "\n\n" +
         NotebookDialog::tr("消除 %n 次，首次 %1，最近 %2，最高难度 %3", nullptr, entry.Times)
             .arg(Date(entry.FirstCleared), Date(entry.LastCleared), LevelName(entry.BestLevel));
}

// The height of one line of `text` as it is laid out, with the faces that stand in for the
// font's missing characters: the Chinese characters come from the Song face, which stands
// taller than the Latin one.
int LineHeight(const QFont& font, const QString& text) {
  // One line without a set width is enough, because the height depends on the faces chosen per
  // character, not on wrapping.
  QTextLayout layout(text, font);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  // The height is rounded up, so a line of 18.4 pixels gives 19 and the tallest glyph is not cut.
  return static_cast<int>(std::ceil(line.height()));
}

// Rows as high as a line of an idiom and its pinyin, capitals and tone marks included, with a
// gap between them; every row alike.
class RowsWithRoom : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // This takes the larger of the style's hint and the fixed sample line plus RowGap. Because the
  // sample is fixed rather than the row's own text, every row gets the same height, which
  // setUniformRowHeights in BuildList relies on.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(std::max(size.height(), LineHeight(option.font, QStringLiteral("画龍Ǘǘg")) + RowGap));
    return size;
  }
};

// The documents folder of the desktop (XDG), or the home folder where it does not exist.
QString ExportFolder() {
  // writableLocation can name a folder that does not exist, so the exists check falls back to the
  // home folder.
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QDir(documents).exists() ? documents : QDir::homePath();
}

// Only these four keys leave the search field; Left, Right, Home and End stay with it for editing.
bool MovesInList(int key) {
  return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, QRect geometry) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setGeometry(geometry);
  button->setStyleSheet(widgets::DialogButtonStyle);
  button->setAutoDefault(false);  // Enter in the search field closes nothing
  return button;
}

}  // namespace

// This is the default SaveFileChooser; its filter offers .tsv and .txt.
QString ChooseSaveFile(QWidget* parent, const QString& caption, const QString& suggestedPath) {
  return QFileDialog::getSaveFileName(parent, caption, suggestedPath,
                                      NotebookDialog::tr("制表符分隔的文本 (*.tsv *.txt)"));
}

// The three Build steps must all run before any handler fires. The search handlers use idiomList_
// from BuildList, and ShowSelectedEntry uses speakButton_ from BuildFoot.
NotebookDialog::NotebookDialog(int tableSize, SaveFileChooser chooser, QWidget* parent)
    : SkinnedDialog(tr(" 成语本"), DialogSize, widgets::ReadingFont(13, false),
                    {tr(" 成语本"), widgets::ReadingFont(12, true), Qt::white}, parent),
      tableSize_(tableSize),
      chooser_(std::move(chooser)),
      model_(new NotebookModel(this)) {
  BuildSearchRow();
  BuildList();
  BuildFoot();
  // Tab runs the way the screen reads: the search row left to right, then the list and the pane,
  // then the foot buttons left to right.
  setTabOrder(searchEdit_, dueBox_);
  setTabOrder(dueBox_, sortBox_);
  setTabOrder(sortBox_, idiomList_);
  setTabOrder(idiomList_, entryPane_);
  setTabOrder(entryPane_, speakButton_);
  setTabOrder(speakButton_, exportButton_);
  setTabOrder(exportButton_, closeButton_);
  // This shows "0 / tableSize" until SetEntries fills the model.
  ShowCount();
}

void NotebookDialog::BuildSearchRow() {
  auto* searchLabel = new QLabel(tr("查找(&F)："), Frame());
  searchLabel->setGeometry(SearchLabelRect);
  searchEdit_ = new QLineEdit(Frame());
  searchEdit_->setObjectName("searchEdit");
  searchEdit_->setGeometry(SearchRect);
  searchEdit_->setStyleSheet(FieldStyle);
  searchEdit_->setPlaceholderText(tr("汉字或拼音"));
  searchEdit_->setAccessibleName(tr("查找成语：汉字或不带声调的拼音"));
  searchEdit_->setClearButtonEnabled(true);
  searchEdit_->installEventFilter(this);
  searchLabel->setBuddy(searchEdit_);
  // Each keystroke reruns the search and selects the first match, so the pane follows the typing.
  connect(searchEdit_, &QLineEdit::textChanged, this, [this](const QString& text) {
    model_->SetQuery(text);
    SelectFirstRow();
  });

  dueBox_ = new QCheckBox(tr("到期(&D)"), Frame());
  dueBox_->setObjectName("dueBox");
  dueBox_->setGeometry(DueRect);
  dueBox_->setAccessibleName(tr("只列出到期的成语"));
  connect(dueBox_, &QCheckBox::toggled, this, [this](bool on) {
    // The time is taken at the toggle and kept in the model. Entries that fall due later stay
    // hidden until the box is toggled again or SetEntries rebuilds the list.
    model_->SetDueOnly(on, QDateTime::currentMSecsSinceEpoch());
    SelectFirstRow();
  });

  auto* sortLabel = new QLabel(tr("排序(&S)："), Frame());
  sortLabel->setGeometry(SortLabelRect);
  sortBox_ = new QComboBox(Frame());
  sortBox_->setObjectName("sortBox");
  sortBox_->setGeometry(SortRect);
  sortBox_->setStyleSheet(FieldStyle);
  // The items are in the same order as Orders, which turns the index back into a SortOrder.
  sortBox_->addItems({tr("最近消除"), tr("消除最多"), tr("拼音顺序"), tr("到期先后")});
  sortBox_->setAccessibleName(tr("排序"));
  sortLabel->setBuddy(sortBox_);
  connect(sortBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
    model_->SetOrder(Orders[static_cast<std::size_t>(index)]);
    SelectFirstRow();
  });
}

void NotebookDialog::BuildList() {
  idiomList_ = new QTreeView(Frame());
  idiomList_->setObjectName("idiomList");
  idiomList_->setGeometry(ListRect);
  idiomList_->setStyleSheet(ListStyle);
  idiomList_->setModel(model_);
  idiomList_->setRootIsDecorated(false);
  idiomList_->setUniformRowHeights(true);
  // The delegate is parented to the view, so it is deleted with the view.
  idiomList_->setItemDelegate(new RowsWithRoom(idiomList_));
  idiomList_->setAllColumnsShowFocus(true);
  idiomList_->setSelectionBehavior(QAbstractItemView::SelectRows);
  idiomList_->setSelectionMode(QAbstractItemView::SingleSelection);
  idiomList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Fixed sections keep screen column i equal to model column i, and so to ColumnWidths[i].
  idiomList_->header()->setSectionsMovable(false);
  idiomList_->setAccessibleName(tr("已收集的成语"));
  for (std::size_t column = 0; column < ColumnWidths.size(); ++column)
    idiomList_->setColumnWidth(static_cast<int>(column), ColumnWidths[column]);
  // The selection model exists only after setModel, so this connect must follow it. The current
  // row, which the forwarded arrow keys move, drives the pane and 朗读.
  connect(idiomList_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this] { ShowSelectedEntry(); });

  entryPane_ = new QTextEdit(Frame());
  entryPane_->setObjectName("entryPane");
  entryPane_->setGeometry(PaneRect);
  entryPane_->setStyleSheet(PaneStyle);
  entryPane_->setReadOnly(true);
  entryPane_->setAcceptRichText(false);
  entryPane_->setLineWrapMode(QTextEdit::WidgetWidth);
  entryPane_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  entryPane_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  entryPane_->setAccessibleName(tr("成语详情"));
}

void NotebookDialog::BuildFoot() {
  countLabel_ = new QLabel(Frame());
  countLabel_->setObjectName("countLabel");
  countLabel_->setGeometry(CountRect);
  speakButton_ = MakeButton(Frame(), "speakButton", tr("朗读(&R)"), SpeakRect);
  connect(speakButton_, &QPushButton::clicked, this, &NotebookDialog::SpeakSelected);
  // R outside the search field; in it the letter is typed (the field takes its own keys first).
  connect(new QShortcut(QKeySequence(Qt::Key_R), this), &QShortcut::activated, this,
          &NotebookDialog::SpeakSelected);
  // An empty speaker greys 朗读 until a real one is set.
  SetSpeaker({});
  exportButton_ = MakeButton(Frame(), "exportButton", tr("导出…"), ExportRect);
  exportButton_->setToolTip(tr("把列表中的成语导出成抽认卡"));
  // An empty list has nothing to export.
  exportButton_->setEnabled(false);
  // Every change of rows goes through a model reset in NotebookModel::Find, so this one handler
  // keeps 导出… in step with the search, the due box, the order and new entries.
  connect(model_, &QAbstractItemModel::modelReset, exportButton_,
          [this] { exportButton_->setEnabled(model_->rowCount() > 0); });
  connect(exportButton_, &QPushButton::clicked, this, &NotebookDialog::ExportButtonClick);
  closeButton_ = MakeButton(Frame(), "closeButton", tr("关闭"), CloseRect);
  connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);
}

// The notice is stored first because SelectFirstRow may show it at once when the notebook is
// empty.
void NotebookDialog::SetEntries(std::vector<NotebookEntry> entries, const QString& notice) {
  notice_ = notice;
  model_->SetEntries(std::move(entries));
  // The count uses all entries, not only those the search shows.
  ShowCount();
  SelectFirstRow();
}

void NotebookDialog::ShowNotebook(std::vector<NotebookEntry> entries, const QString& notice) {
  SetEntries(std::move(entries), notice);
  exec();
}

void NotebookDialog::ShowCount() {
  // Each arg fills the lowest remaining marker: with 12 entries and a 500-idiom table this reads
  // "已收集 12 / 500 个成语".
  countLabel_->setText(tr("已收集 %1 / %2 个成语").arg(model_->EntryCount()).arg(tableSize_));
}

void NotebookDialog::SelectFirstRow() {
  const QModelIndex first = model_->index(0, 0);
  // A valid first row becomes the current row, and the currentRowChanged handler fills the pane.
  idiomList_->setCurrentIndex(first);
  // With no rows the current index may already be invalid after the reset, so no signal need come;
  // the pane is refreshed by hand.
  if (!first.isValid()) ShowSelectedEntry();
}

void NotebookDialog::ShowSelectedEntry() {
  // There are three cases. A current row shows its entry. No row while entries exist, such as a
  // search that matches nothing, shows an empty pane. An empty notebook shows notice_, which is
  // empty unless SetEntries passed one.
  if (const NotebookEntry* entry = SelectedEntry()) {
    entryPane_->setPlainText(EntryText(*entry));
  } else {
    entryPane_->setPlainText(model_->EntryCount() == 0 ? notice_ : QString());
  }
  // This is rechecked on each row change, so 朗读 is enabled only with both a speaker and a row.
  speakButton_->setEnabled(speaker_ && SelectedEntry());
}

const NotebookEntry* NotebookDialog::SelectedEntry() const {
  const QModelIndex current = idiomList_->currentIndex();
  // The row is a shown row, which EntryAt maps through the search's indices into all entries. The
  // pointer lasts only until the model's entries next change.
  return current.isValid() ? &model_->EntryAt(current.row()) : nullptr;
}

void NotebookDialog::SetSpeaker(widgets::SpeakIdiom speaker) {
  speaker_ = std::move(speaker);
  widgets::DescribeSpeakControl(*speakButton_, static_cast<bool>(speaker_), tr("选中的成语"), "R");
  speakButton_->setEnabled(speaker_ && SelectedEntry());
}

void NotebookDialog::SpeakSelected() {
  const NotebookEntry* entry = SelectedEntry();
  // Both the button and R come here; without a speaker or a row, nothing happens.
  if (speaker_ && entry) speaker_(entry->Idiom, entry->Pinyin);
}

// What the list shows is what is written, and the save dialog's title says so. The outcome is
// told in a box that does not hold up the caller.
void NotebookDialog::ExportButtonClick() {
  // This copies the shown entries in display order; they are the ones written and counted.
  const std::vector<NotebookEntry> shown = model_->ShownEntries();
  const int count = static_cast<int>(shown.size());
  //: The file name the export suggests.
  const QString suggested = QDir(ExportFolder()).filePath(tr("成语本.tsv"));
  // The caption carries the count, so seven shown idioms give "导出列表中的 7 个成语".
  const QString path = chooser_(this, tr("导出列表中的 %n 个成语", nullptr, count), suggested);
  // An empty path means cancelled: nothing is written and no box appears.
  if (path.isEmpty()) return;
  const QString where = QDir::toNativeSeparators(path);
  //: The deck the study program files the cards under.
  const QString deck = tr("翰墨方阵");
  // A returned text is the reason the write failed; no value means the cards were written.
  if (const std::optional<QString> failure =
          store::ExportFlashCards(path, shown, deck, store::SystemClock())) {
    Tell(QMessageBox::Warning, tr("无法写入 %1：%2").arg(where, *failure));
  } else {
    Tell(QMessageBox::Information, tr("已把 %n 张抽认卡导出到 %1", nullptr, count).arg(where));
  }
}

void NotebookDialog::Tell(QMessageBox::Icon icon, const QString& text) {
  // open() returns at once, unlike exec. WA_DeleteOnClose frees the box when it is closed, and the
  // dialog's title heads it.
  auto* box = new QMessageBox(icon, windowTitle(), text, QMessageBox::Ok, this);
  box->setObjectName("exportOutcome");
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

void NotebookDialog::showEvent(QShowEvent* event) {
  SkinnedDialog::showEvent(event);
  // The focus is set after the base show. selectAll makes the first keystroke on reopening replace
  // the previous query.
  searchEdit_->setFocus();
  searchEdit_->selectAll();
}

// The arrows in the search field move in the list, so that typing and choosing need no Tab.
bool NotebookDialog::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses in the search field are examined; everything else goes to the base filter.
  if (watched == searchEdit_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (MovesInList(key->key())) {
      // A new event with the same key and modifiers goes to the list, so Shift with an arrow
      // reaches it too. Returning true keeps the field from handling the key as well.
      QKeyEvent forwarded(QEvent::KeyPress, key->key(), key->modifiers());
      QCoreApplication::sendEvent(idiomList_, &forwarded);
      return true;
    }
  }
  return SkinnedDialog::eventFilter(watched, event);
}

}  // namespace jadeink::notebook::dialog
