// The hint bar pnlHint with the scrolling hint line lHint.
#pragma once

#include <QFrame>
#include <QString>

class QLabel;

namespace jadeink::view {

// Black, 498 x 21, a single 1-pixel border; lHint in lime 13-pixel Song type at top 2, sized to
// its text, scrolling one pixel left per tick and coming back in at the bar's right edge.
class HintBar : public QFrame {
  Q_OBJECT

 public:
  explicit HintBar(const QString& initialText, QWidget* parent = nullptr);

  // The explanation of the idiom just found: the line restarts at left 160.
  void ShowExplanation(const QString& text);
  // The ticker's step of the 50 ms tick.
  void Tick();
  QLabel* lHint() const { return hint_; }

 private:
  void PlaceLine(int left);

  QLabel* hint_;
};

}  // namespace jadeink::view
