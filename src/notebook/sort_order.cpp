// Sorting the notebook by recency, by count, by pinyin or by due date.
#include "notebook/sort_order.h"

#include <algorithm>
#include <compare>
#include <string>
#include <tuple>

#include "notebook/pinyin_key.h"

namespace jadeink::notebook {
namespace {

// The notebook keeps one entry per idiom, but a damaged file read by the commands may hold an
// idiom twice; the rest of the entry then decides, so that the same entries always sort alike.
// Stored numbers may be any bits: std::strong_order orders even NaN.
std::strong_ordering CompareWhole(const NotebookEntry& a, const NotebookEntry& b) {
  if (const auto order =
          std::tie(a.Idiom, a.Pinyin, a.Explanation, a.Times, a.FirstCleared, a.LastCleared, a.BestLevel) <=>
          std::tie(b.Idiom, b.Pinyin, b.Explanation, b.Times, b.FirstCleared, b.LastCleared, b.BestLevel);
      order != 0)
    return order;
  const review::Card& x = a.Card;
  const review::Card& y = b.Card;
  if (const auto order = std::tie(x.State, x.Due, x.Reps, x.Lapses, x.LastReview) <=>
                         std::tie(y.State, y.Due, y.Reps, y.Lapses, y.LastReview);
      order != 0)
    return order;
  if (const auto order = std::strong_order(x.Stability, y.Stability); order != 0) return order;
  return std::strong_order(x.Difficulty, y.Difficulty);
}

// Orders by the given comparison first, then by the whole entry, its idiom first.
template <typename Comparison>
void SortBy(std::vector<NotebookEntry>& entries, Comparison first) {
  std::sort(entries.begin(), entries.end(), [&first](const NotebookEntry& a, const NotebookEntry& b) {
    if (const auto order = first(a, b); order != 0) return order < 0;
    return CompareWhole(a, b) < 0;
  });
}

void SortByPinyin(std::vector<NotebookEntry>& entries) {
  std::vector<std::pair<std::string, NotebookEntry>> keyed;
  keyed.reserve(entries.size());
  for (NotebookEntry& entry : entries)
    keyed.emplace_back(TonelessPinyin(entry.Pinyin, true), std::move(entry));
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    if (const auto order = a.first <=> b.first; order != 0) return order < 0;
    return CompareWhole(a.second, b.second) < 0;
  });
  for (std::size_t at = 0; at < entries.size(); ++at) entries[at] = std::move(keyed[at].second);
}

}  // namespace

void SortEntries(std::vector<NotebookEntry>& entries, SortOrder order) {
  switch (order) {
    case SortOrder::MostRecent:
      SortBy(entries,
             [](const NotebookEntry& a, const NotebookEntry& b) { return b.LastCleared <=> a.LastCleared; });
      return;
    case SortOrder::MostCleared:
      SortBy(entries, [](const NotebookEntry& a, const NotebookEntry& b) {
        return std::tie(b.Times, b.LastCleared) <=> std::tie(a.Times, a.LastCleared);
      });
      return;
    case SortOrder::Pinyin:
      SortByPinyin(entries);
      return;
    case SortOrder::Due:
      SortBy(entries,
             [](const NotebookEntry& a, const NotebookEntry& b) { return a.Card.Due <=> b.Card.Due; });
      return;
  }
}

}  // namespace jadeink::notebook
