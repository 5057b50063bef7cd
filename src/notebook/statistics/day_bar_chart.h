// A chart of one bar a day, each bar a stack of coloured parts, its text shown on hover.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

namespace jadeink::notebook::statistics {

// The bars stand on a baseline, scaled so that the tallest fills the height; with more than one
// part, a legend of the parts' names runs along the top. The accessible name and description are
// the caller's, who knows what the bars mean.
class DayBarChart : public QWidget {
  Q_OBJECT

 public:
  struct Part {
    QString Name;
    QColor Colour;
  };
  struct Bar {
    std::vector<int> Counts;  // one a part, bottom first
    QString Tip;              // what hovering over the bar shows
  };

  explicit DayBarChart(std::vector<Part> parts, QWidget* parent = nullptr);

  // Left to right.
  void SetBars(std::vector<Bar> bars);
  // The space the bar `index` may fill, from the baseline to the top of the tallest bar.
  QRect BarSlot(int index) const;
  // The bar under `point`; -1 where there is none.
  int BarAt(QPoint point) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  QRect PlotRect() const;
  void PaintLegend(QPainter& painter) const;

  std::vector<Part> parts_;
  std::vector<Bar> bars_;
};

}  // namespace jadeink::notebook::statistics
