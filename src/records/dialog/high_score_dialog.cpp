// The high-score dialog: its layout, its show event and the name edit's Enter key.
#include "records/dialog/high_score_dialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
#include <algorithm>
#include <array>

#include "dictionary/gbk.h"
#include "records/dialog/gbk_name_validator.h"
#include "records/player_name.h"
#include "records/row_text.h"
#include "records/store/record_keeper.h"
#include "widgets/dialog_button_style.h"
#include "widgets/fonts.h"
#include "widgets/layout_label.h"
#include "widgets/top_line_bevel.h"

namespace jadeink::records::dialog {
namespace {

// The layout, in pixels from the frame's top-left corner.
constexpr QSize ClientSize{279, 251};
constexpr QRect HeadingRect{36, 34, 221, 13};
constexpr QRect HeadingBevelRect{0, 51, 285, 9};
constexpr QPoint FirstRowAt{32, 60};
constexpr QSize RowSize{220, 13};
constexpr int RowPitch = 14;
constexpr QRect NameRect{32, 56, 87, 17};
constexpr QRect ButtonBevelRect{0, 207, 285, 9};
constexpr QRect CloseRect{160, 216, 80, 25};

constexpr QColor Blue{0, 0, 255};
constexpr QColor Olive{128, 128, 0};
constexpr QColor Navy{0, 0, 128};

// Name, nine spaces, score, five spaces, level: the heads of the three columns.
const char* const HeadingCaption = QT_TRANSLATE_NOOP("HighScoreDialog", "姓名         得分     难度");

// The rows count their columns in bytes, so they need a face whose Latin characters are exactly
// half as wide as its Chinese ones; the Song faces of the game are such faces.
QFont RowFont() {
  QFont font = widgets::SongFont(13, true);
  font.setFixedPitch(true);
  return font;
}

// The name column of a row: the 13 bytes before the score, a space being one byte. The edit
// must end before it, or it covers the first digit of the score where the face's half-width
// characters are narrower than the 87 pixels of the layout assume (6.5 pixels, not 6.7).
int NameColumnWidth() {
  constexpr int NameColumnBytes = 13;
  return QFontMetrics(RowFont()).horizontalAdvance(QString(NameColumnBytes, QLatin1Char(' '))) - 1;
}

QString FromGbk(std::string_view gbk) { return QString::fromStdString(DisplayText(gbk)); }

// The level column's texts "低", "中", "高" in the player's language; GBK, as the rows are counted
// in its bytes. A level outside 1 to 3 shows nothing, as in the game's own texts.
std::string LevelColumn(std::int32_t level) {
  static constexpr std::array<const char*, 3> Levels{QT_TRANSLATE_NOOP("HighScoreDialog", "低"),
                                                     QT_TRANSLATE_NOOP("HighScoreDialog", "中"),
                                                     QT_TRANSLATE_NOOP("HighScoreDialog", "高")};
  if (level < 1 || level > static_cast<std::int32_t>(Levels.size())) return {};
  const QString text =
      QCoreApplication::translate("HighScoreDialog", Levels[static_cast<std::size_t>(level - 1)]);
  return dictionary::Utf8ToGbk(text.toStdString()).value_or(std::string(LevelText(level)));
}

}  // namespace

HighScoreDialog::HighScoreDialog(store::RecordKeeper& keeper, QWidget* parent)
    : SkinnedDialog(QCoreApplication::translate("HighScoreDialog", "英雄榜"), ClientSize,
                    {QCoreApplication::translate("HighScoreDialog", "英雄榜"), widgets::TahomaFont(11, true),
                     Qt::white},
                    parent),
      keeper_(keeper) {
  BuildComponents();
}

void HighScoreDialog::BuildComponents() {
  headingLabel = widgets::MakeLayoutLabel(Frame(), "Label1", QString(), HeadingRect, RowFont(), Blue);
  headingLabel->setText(QCoreApplication::translate("HighScoreDialog", HeadingCaption));
  headingBevel = widgets::MakeTopLineBevel(Frame(), "Bevel1", HeadingBevelRect);
  for (int k = 0; k < RowCount; ++k) {
    const QRect rowRect(FirstRowAt + QPoint(0, RowPitch * k), RowSize);
    rowLabels[static_cast<std::size_t>(k)] = widgets::MakeLayoutLabel(
        Frame(), QStringLiteral("lhs%1").arg(k + 1), QString(), rowRect, RowFont(), Olive);
  }
  eName = new QLineEdit(Frame());
  eName->setObjectName("eName");
  eName->setGeometry(NameRect.adjusted(0, 0, -std::max(0, NameRect.width() - NameColumnWidth()), 0));
  eName->setFont(widgets::SongFont(13, true));
  eName->setValidator(new GbkNameValidator(eName));
  eName->setStyleSheet(
      QStringLiteral("QLineEdit { background: %1; color: %2; border: 1px solid rgb(127,127,127); }")
          .arg(Navy.name(), QApplication::palette().color(QPalette::Base).name()));
  eName->installEventFilter(this);
  // What the row cannot hold is refused whole; the player is told why, under the box.
  connect(eName, &QLineEdit::inputRejected, this, [this] {
    QToolTip::showText(eName->mapToGlobal(QPoint(0, eName->height())),
                       QCoreApplication::translate("HighScoreDialog",
                                                   "名字最多 12 个字节（6 个汉字或 12 个字母），"
                                                   "只能用 GBK 里的字符：汉字、字母、数字和常用符号"),
                       eName);
  });
  eName->hide();
  buttonBevel = widgets::MakeTopLineBevel(Frame(), "Bevel2", ButtonBevelRect);
  closeButton = new QPushButton(QCoreApplication::translate("HighScoreDialog", "关闭"), Frame());
  closeButton->setObjectName("suiButton1");
  closeButton->setGeometry(CloseRect);
  closeButton->setStyleSheet(widgets::DialogButtonStyle);
  // Enter in the edit stores the name and must not close the dialog.
  closeButton->setAutoDefault(false);
  connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
  setTabOrder(eName, closeButton);
}

std::string HighScoreDialog::AskName(int row) {
  eName->setText(FromGbk(AnonymousName));
  eName->show();
  entryRow_ = row;
  exec();
  std::string typed = NameText();
  eName->hide();
  return typed;
}

void HighScoreDialog::ShowTable() {
  if (keeper_.Terminating()) return;
  exec();
}

// The edit stands over the row whose name it asks.
void HighScoreDialog::showEvent(QShowEvent* event) {
  eName->move(eName->x(), rowLabels[static_cast<std::size_t>(entryRow_)]->y());
  FillTable();
  SkinnedDialog::showEvent(event);
  if (eName->isVisible()) {
    eName->setFocus();
    eName->selectAll();
  }
}

void HighScoreDialog::FillTable() {
  const HighScoreTable& table = keeper_.Table();
  for (std::size_t k = 0; k < rowLabels.size(); ++k)
    rowLabels[k]->setText(FromGbk(RowText(table.Rows[k], LevelColumn(table.Rows[k].EntryLevel))));
}

void HighScoreDialog::StoreTypedName() {
  StoreName(keeper_.Table().Rows[static_cast<std::size_t>(entryRow_)], TrimName(NameText()));
  eName->hide();
  FillTable();
}

// The validator lets only GBK text into the edit, so the conversion cannot fail.
std::string HighScoreDialog::NameText() const {
  return dictionary::Utf8ToGbk(eName->text().toStdString()).value_or("");
}

// Esc answers the close button, which closes the dialog with the result OK.
void HighScoreDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    closeButton->click();
    return;
  }
  SkinnedDialog::keyPressEvent(event);
}

bool HighScoreDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == eName && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      StoreTypedName();
      return true;
    }
  }
  return SkinnedDialog::eventFilter(watched, event);
}

}  // namespace jadeink::records::dialog
