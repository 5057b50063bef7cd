// Writing the figures with nlohmann-json, its keys in the order a reader expects them.
#include "notebook/study_figures_json.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "review/local_day.h"

namespace jadeink::notebook {
namespace {

using Json = nlohmann::ordered_json;

// RecentGrades[i] holds the counts from i days before today, so each entry is dated Today - i and
// lists the four grades by name.
Json RecentReviews(const StudyFigures& figures) {
  Json days = Json::array();
  for (int i = 0; i < RecentDays; ++i) {
    const GradeCounts& grades = figures.RecentGrades[i];
    days.push_back({{"date", review::DayText(figures.Today - i)},
                    {"again", grades[review::Grade::Again]},
                    {"hard", grades[review::Grade::Hard]},
                    {"good", grades[review::Grade::Good]},
                    {"easy", grades[review::Grade::Easy]}});
  }
  return days;
}

// Forecast[i] is i days after today, so entry 0 is dated today and its count includes the overdue
// and new idioms.
Json Forecast(const StudyFigures& figures) {
  Json days = Json::array();
  for (int i = 0; i < RecentDays; ++i)
    days.push_back({{"date", review::DayText(figures.Today + i)}, {"due", figures.Forecast[i]}});
  return days;
}

// Four decimals, as a reader compares them.
Json Retention(const StudyFigures& figures) {
  Json retention = Json::object();
  for (std::size_t i = 0; i < RetentionSpans.size(); ++i) {
    const std::optional<double> share = figures.Retention[i].Share();
    // The key is the span as text ("7", "30", "365"). Example: a share of 0.123456 becomes
    // 1234.56, rounds to 1235 and is written as 0.1235.
    retention[std::to_string(RetentionSpans[i])] =
        share ? Json(std::round(*share * 10000) / 10000) : Json(nullptr);
  }
  return retention;
}

}  // namespace

std::string StatisticsJson(const StudyFigures& figures) {
  // ordered_json keeps insertion order, so the keys come out exactly as listed here.
  const Json json = {{"met", figures.Met},
                     {"reviewed", figures.Reviewed},
                     {"mature", figures.Mature},
                     {"streak", {{"current", figures.CurrentStreak()}, {"longest", figures.LongestStreak()}}},
                     {"reviews_per_day", RecentReviews(figures)},
                     {"forecast", Forecast(figures)},
                     {"retention", Retention(figures)}};
  // dump() without an indent writes the whole object on one line, and the newline ends it.
  return json.dump() + '\n';
}

}  // namespace jadeink::notebook
