// The About box: layout, the hover effect of the two links and what their clicks open.
#include "main/about_dialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <array>

#include "main/maker.h"
#include "main/version_text.h"
#include "view/bead_images.h"
#include "widgets/dialog_button_style.h"
#include "widgets/fonts.h"
#include "widgets/layout_label.h"
#include "widgets/top_line_bevel.h"

namespace jadeink::main {
namespace {

constexpr int BoxWidth = 314;
constexpr int BoxHeight = 195;
constexpr QColor LinkBlue{0, 0, 255};

// The four title beads: green, turquoise, purple and yellow tiles under 翰, 墨, 方, 阵. The blue
// characters need a light bead to read on: on the blue tile 墨 all but vanished (1.05 : 1), on the
// sky-blue one it reaches 2.7 : 1, on the turquoise one 6.7 : 1. Each character is translated, as
// the game's name is: a traditional script writes 翰墨方陣.
struct TitleBead {
  int tile;
  int x;
  const char* character;
  const char* pictureName;
  const char* labelName;
};
constexpr std::array<TitleBead, 4> TitleBeads{{
    {3, 132, QT_TRANSLATE_NOOP("AboutBox", "翰"), "Image2", "Label1"},
    {10, 172, QT_TRANSLATE_NOOP("AboutBox", "墨"), "Image3", "Label2"},
    {9, 212, QT_TRANSLATE_NOOP("AboutBox", "方"), "Image4", "Label3"},
    {2, 252, QT_TRANSLATE_NOOP("AboutBox", "阵"), "Image5", "Label4"},
}};
constexpr int TitleBeadTop = 32;
constexpr QPoint TitleLabelOffset{7, 7};
constexpr QSize TitleLabelSize{22, 21};

// A corner of a board for the picture Image1: three rows of three cells, 0 for an empty cell. The beads
// spell 笔走龙蛇, brushwork as lively as dragons and snakes, translated like the title's.
struct CornerCell {
  int tile;
  const char* character;
};
constexpr std::array<std::array<CornerCell, 3>, 3> BoardCorner{{
    {{{1, QT_TRANSLATE_NOOP("AboutBox", "笔")}, {0, ""}, {4, QT_TRANSLATE_NOOP("AboutBox", "走")}}},
    {{{0, ""}, {6, QT_TRANSLATE_NOOP("AboutBox", "龙")}, {0, ""}}},
    {{{7, QT_TRANSLATE_NOOP("AboutBox", "蛇")}, {0, ""}, {3, QT_TRANSLATE_NOOP("AboutBox", "墨")}}},
}};
constexpr int CornerSide = 3 * view::TileSide;
constexpr int BoardCornerSide = 100;
constexpr QPoint BeadTextOffset{8, 8};

// Cells as the board draws them, scaled down to the picture's 100 x 100.
QPixmap DrawBoardCorner(const view::BeadImages& images) {
  QImage corner(CornerSide, CornerSide, QImage::Format_RGB32);
  QPainter painter(&corner);
  painter.setFont(widgets::BoardFont());
  const int ascent = QFontMetrics(painter.font()).ascent();
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const CornerCell& cell = BoardCorner[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
      const QPoint origin(column * view::TileSide, row * view::TileSide);
      painter.drawImage(origin, images.Tile(cell.tile));
      if (cell.tile == 0) continue;
      painter.setPen(images.TextColour(cell.tile));
      painter.drawText(origin + BeadTextOffset + QPoint(0, ascent),
                       QCoreApplication::translate("AboutBox", cell.character));
    }
  }
  painter.end();
  return QPixmap::fromImage(
      corner.scaled(BoardCornerSide, BoardCornerSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// The small picture beside the button's caption: a red bead, 10 pixels left of the caption. The
// style sets the caption only 2 pixels after the icon, so the icon carries the rest of that
// distance as a clear margin on its right.
constexpr int GlyphSide = 14;
constexpr int GlyphToCaption = 10;
constexpr int StyleIconSpacing = 2;
constexpr QSize GlyphIconSize{GlyphSide + GlyphToCaption - StyleIconSpacing, GlyphSide};

QIcon ButtonGlyph(const view::BeadImages& images) {
  // The tile keeps its display ratio when scaled, so it is scaled to 14 pixels at that ratio.
  const QImage& bead = images.Tile(1);
  const qreal ratio = bead.devicePixelRatio();
  QImage glyph(GlyphIconSize * ratio, QImage::Format_ARGB32_Premultiplied);
  glyph.setDevicePixelRatio(ratio);
  glyph.fill(Qt::transparent);
  QPainter painter(&glyph);
  painter.drawImage(QPoint(0, 0), bead.scaled(QSize(GlyphSide, GlyphSide) * ratio, Qt::IgnoreAspectRatio,
                                              Qt::SmoothTransformation));
  painter.end();
  return QIcon(QPixmap::fromImage(glyph));
}

// The stand-ins for Tahoma are wider than Tahoma itself: the link font is narrowed until its
// text, bold while hovered, fits the label's width instead of being cut at both ends.
QFont FitToWidth(QFont font, const QString& text, int width) {
  constexpr int NarrowestStretch = 60;
  for (int stretch = 100; stretch > NarrowestStretch; --stretch) {
    font.setStretch(stretch);
    QFont bold = font;
    bold.setBold(true);
    if (QFontMetrics(bold).horizontalAdvance(text) <= width) break;
  }
  return font;
}

QLabel* MakePicture(QWidget* parent, const char* name, const QPixmap& pixmap, QRect geometry) {
  auto* picture = new QLabel(parent);
  picture->setObjectName(name);
  picture->setGeometry(geometry);
  picture->setPixmap(pixmap);
  return picture;
}

}  // namespace

AboutDialog::AboutDialog(Links links, QWidget* parent)
    : SkinnedDialog(
          QCoreApplication::translate("AboutBox", "关于"), QSize(BoxWidth, BoxHeight),
          {QCoreApplication::translate("AboutBox", " 关于"), widgets::TahomaFont(11, true), Qt::white},
          parent),
      links_(std::move(links)) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  setAutoFillBackground(true);
  view::BeadImages images;
  images.PrepareBeadImages();
  BuildBeads(images);
  BuildTexts();
  BuildButton(images);
}

void AboutDialog::BuildBeads(const view::BeadImages& images) {
  boardCorner =
      MakePicture(Frame(), "Image1", DrawBoardCorner(images), QRect(8, 33, BoardCornerSide, BoardCornerSide));
  boardCorner->setToolTip(QCoreApplication::translate("Maker", IdiomDataCredit));
  for (std::size_t index = 0; index < TitleBeads.size(); ++index) {
    const TitleBead& bead = TitleBeads[index];
    const QRect tileRect(bead.x, TitleBeadTop, view::TileSide, view::TileSide);
    titleBeads[index] =
        MakePicture(Frame(), bead.pictureName, QPixmap::fromImage(images.Tile(bead.tile)), tileRect);
    titleCharacters[index] = widgets::MakeLayoutLabel(
        Frame(), bead.labelName, QCoreApplication::translate("AboutBox", bead.character),
        QRect(tileRect.topLeft() + TitleLabelOffset, TitleLabelSize), widgets::SongFont(21, true), LinkBlue);
    titleCharacters[index]->setAlignment(Qt::AlignCenter);
  }
}

void AboutDialog::BuildTexts() {
  lVer = widgets::MakeLayoutLabel(Frame(), "lVer", QString(), QRect(132, 73, 160, 13), font(), Qt::black);
  lVer->setAlignment(Qt::AlignCenter);
  mailLink = MakeLinkLabel("Label5", links_.MailAddress, 106);
  mailLink->setVisible(!links_.MailAddress.isEmpty());
  homePageLink = MakeLinkLabel("Label6", QCoreApplication::translate("Maker", StudioName), 122);
  buttonBevel = widgets::MakeTopLineBevel(Frame(), "Bevel1", QRect(-2, 153, 317, 5));
}

QLabel* AboutDialog::MakeLinkLabel(const char* name, const QString& text, int y) {
  const QRect geometry(132, y, 160, 16);
  QLabel* label =
      widgets::MakeLayoutLabel(Frame(), name, text, geometry,
                               FitToWidth(widgets::TahomaFont(13, false), text, geometry.width()), LinkBlue);
  label->setAlignment(Qt::AlignCenter);
  label->setCursor(Qt::PointingHandCursor);
  label->installEventFilter(this);
  return label;
}

void AboutDialog::BuildButton(const view::BeadImages& images) {
  closeButton = new QPushButton(QCoreApplication::translate("AboutBox", "关闭"), Frame());
  closeButton->setObjectName("suiButton1");
  closeButton->setGeometry(196, 160, 80, 25);
  // Room on both sides of the caption for the bead glyph.
  closeButton->setStyleSheet(QString(widgets::DialogButtonStyle) +
                             "QPushButton { padding-left: 10px; padding-right: 10px; }");
  closeButton->setIcon(ButtonGlyph(images));
  closeButton->setIconSize(GlyphIconSize);
  closeButton->setDefault(true);
  closeButton->setFocus();
  connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutDialog::showEvent(QShowEvent* event) {
  ShowVersion();
  SkinnedDialog::showEvent(event);
}

void AboutDialog::ShowVersion() { lVer->setText(QString::fromStdString(ProgramVersionText())); }

bool AboutDialog::eventFilter(QObject* watched, QEvent* event) {
  auto* label = qobject_cast<QLabel*>(watched);
  if (label != mailLink && label != homePageLink) return SkinnedDialog::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::Enter:
      EmphasiseLink(label);
      break;
    case QEvent::Leave:
      PlainLink(label);
      break;
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton || !label->rect().contains(mouse->position().toPoint())) break;
      if (label == mailLink) {
        links_.WriteMail();
      } else {
        links_.OpenHomePage();
      }
      return true;
    }
    default:
      break;
  }
  return SkinnedDialog::eventFilter(watched, event);
}

void AboutDialog::EmphasiseLink(QLabel* label) {
  QFont font = label->font();
  font.setBold(true);
  font.setUnderline(true);
  label->setFont(font);
}

void AboutDialog::PlainLink(QLabel* label) {
  QFont font = label->font();
  font.setBold(false);
  font.setUnderline(false);
  label->setFont(font);
}

}  // namespace jadeink::main
