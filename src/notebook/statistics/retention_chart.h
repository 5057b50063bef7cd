// The retention chart: the true retention of each span as a bar, beside the retention aimed at.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

namespace jadeink::notebook::statistics {

// A row a span: its name, a bar from 0 to 100 % and its figure ("—" without a review to count);
// a red line across the rows marks the scheduler's aim.
class RetentionChart : public QWidget {
  Q_OBJECT

 public:
  struct Row {
    QString Name;
    std::optional<double> Share;
  };

  explicit RetentionChart(double aim, QWidget* parent = nullptr);

  void SetRows(std::vector<Row> rows);
  // The bar of row `index` at 100 %.
  QRect BarRect(int index) const;
  // Where the aim's line runs.
  int AimX() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double aim_;
  std::vector<Row> rows_;
};

// A share as the chart and the descriptions write it: "91.2 %", or "—" for none.
QString PercentText(std::optional<double> share);

}  // namespace jadeink::notebook::statistics
