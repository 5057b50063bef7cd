// The statistics dialog 学习统计: the review calendar, reviews per day, the due forecast and retention.
#pragma once

#include <QString>
#include <variant>

#include "notebook/study_figures.h"
#include "widgets/skinned_dialog.h"

class QLabel;
class QPushButton;

namespace jadeink::notebook::store {
class NotebookKeeper;
}

namespace jadeink::notebook::statistics {

class DayBarChart;
class RetentionChart;
class ReviewCalendar;

// On the game's frame, shown modally with the figures of the moment; an empty notebook shows empty
// charts and a line on how to fill them. Each chart has an accessible name and a description that
// says its figures. Object names for tests: "reviewCalendar", "streakLabel", "dailyChart",
// "forecastChart", "retentionChart", "totalsLabel", "hintLabel", "closeButton".
class StatisticsDialog : public widgets::SkinnedDialog {
  Q_OBJECT

 public:
  explicit StatisticsDialog(QWidget* parent = nullptr);

  // The figures, or why the notebook could not be read (shown in place of the totals).
  void SetFigures(const std::variant<StudyFigures, QString>& read);
  // The keeper's figures (empty ones without a notebook), then the dialog modally.
  void ShowStatistics(store::NotebookKeeper* keeper);

 private:
  QLabel* MakeHeading(const QString& text, QRect geometry);
  void ShowCalendar(const StudyFigures& figures);
  void ShowRecentReviews(const StudyFigures& figures);
  void ShowForecast(const StudyFigures& figures);
  void ShowRetention(const StudyFigures& figures);
  void ShowTotals(const StudyFigures& figures);

  ReviewCalendar* calendar_;
  QLabel* streakLabel_;
  DayBarChart* dailyChart_;
  DayBarChart* forecastChart_;
  RetentionChart* retentionChart_;
  QLabel* totalsLabel_;
  QLabel* hintLabel_;
  QPushButton* closeButton_;
};

}  // namespace jadeink::notebook::statistics
