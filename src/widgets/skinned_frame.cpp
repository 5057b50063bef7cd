// The game's own window frame: painting of the title bar and border, its buttons and dragging.
#include "widgets/skinned_frame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLinearGradient>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace jadeink::widgets {
namespace {

// With TitleBarHeight 26, a 16-pixel button sits at top 1 + (26 - 16) / 2 = 6. A 4-pixel gap
// separates the buttons from each other and from the border.
constexpr int ButtonSide = 16;
constexpr int ButtonGap = 4;
constexpr int IconSide = 16;
constexpr int IconLeft = 6;
// CaptionLeft is 6 + 16 + 4 = 26. The caption starts four pixels right of the icon, and a press
// left of it opens the system menu.
constexpr int CaptionLeft = IconLeft + IconSide + 4;
// The title bar's linear gradient runs from TitleBarTop on its first row to TitleBarFoot on its
// last.
constexpr QColor TitleBarTop{18, 19, 22};
constexpr QColor TitleBarFoot{4, 4, 6};

// The look of the menu bar and its drop-down menus: items 20 pixels high, separators 12, the
// highlighted item in #3973C4 with white text, grey border.
constexpr const char* MenuStyleSheet =
    "QMenuBar { background: rgb(231,231,231); color: black; }"
    "QMenuBar::item { padding: 2px 8px; background: transparent; }"
    "QMenuBar::item:selected { background: #3973C4; color: white; }"
    "QMenu { background: rgb(231,231,231); color: black; border: 1px solid rgb(127,127,127); }"
    "QMenu::item { height: 20px; padding: 0px 24px 0px 24px; }"
    "QMenu::item:selected { background: #3973C4; color: white; }"
    "QMenu::item:disabled { color: gray; }"
    "QMenu::separator { height: 12px; background: transparent; }"
    "QMenu::indicator { width: 12px; height: 12px; left: 6px; }";

enum class Glyph { Close, Minimise };

// A round title-bar button in the manner of the skin: red for close, amber for minimise.
class TitleButton : public QAbstractButton {
 public:
  TitleButton(Glyph glyph, QWidget* parent) : QAbstractButton(parent), glyph_(glyph) {
    setFixedSize(ButtonSide, ButtonSide);
    setFocusPolicy(Qt::NoFocus);
    // Hover events make the button repaint as the mouse enters and leaves, which shows and hides
    // its glyph.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::ArrowCursor);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor base = glyph_ == Glyph::Close ? QColor(224, 68, 62) : QColor(222, 161, 35);
    // The highlight is centred at (6, 5) with radius 10. When up, the centre is base lightened to
    // 150% and the rim is base. When pressed, the centre is base and the rim is darkened by 130.
    QRadialGradient fill(QPointF(6, 5), 10);
    fill.setColorAt(0, base.lighter(isDown() ? 100 : 150));
    fill.setColorAt(1, isDown() ? base.darker(130) : base);
    painter.setPen(QPen(base.darker(160), 1));
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(1.5, 1.5, ButtonSide - 3, ButtonSide - 3));
    // Away from the mouse and not pressed, the button is a plain shaded circle; the cross or bar
    // appears only on hover or press.
    if (!underMouse() && !isDown()) return;
    painter.setPen(QPen(QColor(60, 20, 10), 1.6));
    if (glyph_ == Glyph::Close) {
      painter.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
      painter.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
    } else {
      painter.drawLine(QPointF(4.5, 8), QPointF(11.5, 8));
    }
  }

 private:
  Glyph glyph_;
};

}  // namespace

SkinnedFrame::SkinnedFrame(QWidget* window, FrameStyle style)
    : QWidget(window), window_(window), style_(std::move(style)) {
  // The minimise hint is added only when the style asks for the minimise button.
  window_->setWindowFlags(window_->windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint |
                          (style_.MinimiseButton ? Qt::WindowMinimizeButtonHint : Qt::WindowType{}));
  // The frame watches its window's events so that eventFilter can follow the window's resizes.
  window_->installEventFilter(this);
  setAutoFillBackground(false);

  auto* close = new TitleButton(Glyph::Close, this);
  close->setObjectName("closeButton");
  connect(close, &QAbstractButton::clicked, window_, &QWidget::close);
  closeButton_ = close;
  // Without the style's flag, minimiseButton_ stays nullptr, and NameTitleButtons and
  // PlaceTitleButtons skip it.
  if (style_.MinimiseButton) {
    auto* minimise = new TitleButton(Glyph::Minimise, this);
    minimise->setObjectName("minimiseButton");
    connect(minimise, &QAbstractButton::clicked, window_, &QWidget::showMinimized);
    minimiseButton_ = minimise;
  }
  if (style_.MenuBar) {
    menuBar_ = new QMenuBar(this);
    // A non-native menu bar stays inside the frame at the geometry FollowWindowSize gives it.
    menuBar_->setNativeMenuBar(false);
    menuBar_->setStyleSheet(MenuStyleSheet);
  }
  NameTitleButtons();
  // This sizes the frame now, because the filter only reacts to resize events that come later.
  FollowWindowSize();
}

void SkinnedFrame::SetCaption(const QString& caption) {
  style_.Caption = caption;
  // style_.Caption is what PaintTitleBar draws, so a repaint is enough to show the new caption.
  update();
}

// The buttons' names are for screen readers, which read them in the language of the moment.
void SkinnedFrame::NameTitleButtons() {
  closeButton_->setAccessibleName(QCoreApplication::translate("SkinnedFrame", "关闭"));
  if (minimiseButton_)
    minimiseButton_->setAccessibleName(QCoreApplication::translate("SkinnedFrame", "最小化"));
}

void SkinnedFrame::changeEvent(QEvent* event) {
  // Only the buttons' accessible names are translated again here; the caption changes only through
  // SetCaption.
  if (event->type() == QEvent::LanguageChange) NameTitleButtons();
  QWidget::changeEvent(event);
}

// The result is 1 + 26 = 27 without a menu bar, or 27 + 24 = 51 with one.
int SkinnedFrame::ContentTop() const { return 1 + TitleBarHeight + (menuBar_ ? MenuBarHeight : 0); }

void SkinnedFrame::FollowWindowSize() {
  // For a 400×300 window, the frame is 398×299 at (1, 0). std::max keeps a window narrower than 2
  // pixels from giving a negative size.
  setGeometry(1, 0, std::max(0, window_->width() - 2), std::max(0, window_->height() - 1));
  // The menu bar starts on row 27, right under the title bar, inside the frame's own left and
  // right border columns.
  if (menuBar_) menuBar_->setGeometry(1, 1 + TitleBarHeight, width() - 2, MenuBarHeight);
  PlaceTitleButtons();
}

void SkinnedFrame::PlaceTitleButtons() {
  // Buttons are laid from the right, close first. For a frame 398 wide, right starts at 393, close
  // goes to x 377, and minimise to x 357.
  const int top = 1 + (TitleBarHeight - ButtonSide) / 2;
  int right = width() - 1 - ButtonGap;
  for (QWidget* button : {closeButton_, minimiseButton_}) {
    if (!button) continue;
    button->move(right - ButtonSide, top);
    right -= ButtonSide + ButtonGap;
  }
}

bool SkinnedFrame::eventFilter(QObject* watched, QEvent* event) {
  // Passing the event on to QWidget::eventFilter lets the resize still reach the window.
  if (watched == window_ && event->type() == QEvent::Resize) FollowWindowSize();
  return QWidget::eventFilter(watched, event);
}

void SkinnedFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), FaceColour);
  PaintTitleBar(painter);
  painter.setPen(BorderColour);
  painter.setBrush(Qt::NoBrush);
  // The border is drawn last, over the face and the title bar. The rectangle is shrunk by one
  // pixel so its right and bottom lines fall inside the widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// A pinstriped graphite bar, darker towards its foot, with the icon and the caption at its left.
// It is this dark because the captions are white on the dialogs and pure red on the main window:
// red reaches a contrast of 4.5 : 1 only on a ground of relative luminance below about 0.008.
void SkinnedFrame::PaintTitleBar(QPainter& painter) const {
  const QRect bar(1, 1, width() - 2, TitleBarHeight);
  QLinearGradient shade(bar.topLeft(), bar.bottomLeft());
  shade.setColorAt(0, TitleBarTop);
  shade.setColorAt(1, TitleBarFoot);
  painter.fillRect(bar, shade);
  painter.setPen(QColor(0, 0, 0, 60));
  // Translucent black lines on every second row make the pinstripes.
  for (int y = bar.top(); y <= bar.bottom(); y += 2) painter.drawLine(bar.left(), y, bar.right(), y);
  painter.setPen(BorderColour);
  painter.drawLine(bar.bottomLeft(), bar.bottomRight());

  QIcon icon = window_->windowIcon();
  if (icon.isNull()) icon = QApplication::windowIcon();
  const int iconTop = bar.top() + (TitleBarHeight - IconSide) / 2;
  if (!icon.isNull()) icon.paint(&painter, IconLeft, iconTop, IconSide, IconSide);

  painter.setFont(style_.CaptionFont);
  painter.setPen(style_.CaptionColour);
  // Three button widths are kept free at the right. For a frame 398 wide, the caption gets 396 -
  // 26 - 48 = 322 pixels.
  const QRect captionRect(CaptionLeft, bar.top(), bar.width() - CaptionLeft - 3 * ButtonSide, TitleBarHeight);
  painter.drawText(captionRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, style_.Caption);
}

bool SkinnedFrame::InTitleBar(QPoint point) const {
  // Rows 1 to 26 and the columns inside the left and right border; row 0 is outside the bar.
  return point.y() >= 1 && point.y() <= TitleBarHeight && point.x() >= 1 && point.x() < width() - 1;
}

void SkinnedFrame::mousePressEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  // Other buttons, and presses outside the bar, take the default handling.
  if (event->button() != Qt::LeftButton || !InTitleBar(point)) return QWidget::mousePressEvent(event);
  if (point.x() < CaptionLeft) {
    // The icon opens the window's system menu.
    QMenu menu(this);
    menu.setStyleSheet(MenuStyleSheet);
    if (style_.MinimiseButton)
      menu.addAction(QCoreApplication::translate("SkinnedFrame", "最小化(&N)"), window_,
                     &QWidget::showMinimized);
    menu.addAction(QCoreApplication::translate("SkinnedFrame", "关闭(&C)"), window_, &QWidget::close);
    // exec() blocks until the menu closes, and the menu opens just below the icon at the foot of
    // the bar.
    menu.exec(mapToGlobal(QPoint(IconLeft, 1 + TitleBarHeight)));
    return;
  }
  QWindow* handle = window_->windowHandle();
  // When the platform moves the window itself, no offset is kept and the move handlers do nothing
  // of their own.
  if (handle && handle->startSystemMove()) return;
  // A press at global (500, 300) with the window at (420, 280) keeps (80, 20). The cursor at (600,
  // 350) then moves the window to (520, 330).
  manualDragOffset_ = event->globalPosition().toPoint() - window_->pos();
}

void SkinnedFrame::mouseMoveEvent(QMouseEvent* event) {
  if (!manualDragOffset_) return QWidget::mouseMoveEvent(event);
  window_->move(event->globalPosition().toPoint() - *manualDragOffset_);
}

void SkinnedFrame::mouseReleaseEvent(QMouseEvent* event) {
  // Any release ends a manual drag, so later moves with no button held don't move the window.
  manualDragOffset_.reset();
  QWidget::mouseReleaseEvent(event);
}

}  // namespace jadeink::widgets
