// SearchProgress: what the chain dialog shows while a search runs, with the button that stops it.
#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace jadeink::chain::dialog {

// A navy panel over the result memo: a line of text, a progress bar and "停止". Its object name
// is "searchProgress", its children's "progressLine", "progressBar" and "stopButton".
class SearchProgress : public QWidget {
  Q_OBJECT

 public:
  explicit SearchProgress(QWidget* parent);

  // Shows the panel for a search of `limitMs` milliseconds; the line gives the most idioms found
  // so far, as `longestSoFar` answers, refreshed a few times a second.
  void ShowTimed(int limitMs, std::function<int()> longestSoFar);
  // Shows the panel for a search that has no time limit, with a busy bar.
  void ShowOpen(const QString& line);
  void Close();

 signals:
  void StopClicked();

 private:
  void Refresh();

  QLabel* line_;
  QProgressBar* bar_;
  QPushButton* stopButton_;
  QTimer* refresh_;
  QElapsedTimer elapsed_;
  std::function<int()> longestSoFar_;
};

}  // namespace jadeink::chain::dialog
