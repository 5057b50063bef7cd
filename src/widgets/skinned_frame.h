// The game's own window frame (suiForm1): title bar, grey border, face and optional menu bar.
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <optional>

class QMenuBar;

namespace jadeink::widgets {

// What differs between the windows that wear the frame.
struct FrameStyle {
  QString Caption;  // drawn in the title bar, exactly as given (leading blanks kept)
  QFont CaptionFont;
  QColor CaptionColour;
  bool MinimiseButton = false;
  bool MenuBar = false;  // a 24-pixel menu bar under the title bar, carrying menuBar()
};

// Usage, for a top-level window `w` of the size its layout gives:
//   auto* frame = new SkinnedFrame(&w, {" 关于", captionFont, Qt::white});
//   new QLabel("...", frame)->setGeometry(139, 39, 22, 21);   // layout coordinates
// The constructor makes `w` frameless and covers it, 1 pixel in from its left, right and bottom
// edges and flush with its top, following its size. Controls are children of the frame, placed
// at the layout's coordinates, which count from the frame's top-left corner; the title bar (and
// the menu bar) occupy the top ContentTop() pixels. The title bar shows the window's icon (else
// the application's), the caption and the buttons; its close button calls w.close(), the
// minimise button w.showMinimized(), and dragging the bar moves w. The taskbar text stays
// w.windowTitle(). The buttons are found by the object names "closeButton", "minimiseButton".
class SkinnedFrame : public QWidget {
  Q_OBJECT

 public:
  static constexpr int TitleBarHeight = 26;
  static constexpr int MenuBarHeight = 24;
  static constexpr QColor BorderColour{127, 127, 127};
  static constexpr QColor FaceColour{231, 231, 231};

  SkinnedFrame(QWidget* window, FrameStyle style);

  // The menu bar to fill with menus; nullptr when the style asked for none.
  QMenuBar* menuBar() const { return menuBar_; }
  // The first row below the title bar and the menu bar.
  int ContentTop() const;
  const FrameStyle& Style() const { return style_; }
  // The window's caption in the language of the moment.
  void SetCaption(const QString& caption);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FollowWindowSize();
  void NameTitleButtons();
  void PlaceTitleButtons();
  void PaintTitleBar(QPainter& painter) const;
  bool InTitleBar(QPoint point) const;

  QWidget* window_;
  FrameStyle style_;
  QMenuBar* menuBar_ = nullptr;
  QWidget* closeButton_ = nullptr;
  QWidget* minimiseButton_ = nullptr;
  // Where a drag of the title bar started, in global coordinates, when the platform cannot move
  // the window itself (offscreen, some X window managers).
  std::optional<QPoint> manualDragOffset_;
};

}  // namespace jadeink::widgets
