// Sorting the notebook by recency, by count, by pinyin or by due date.
#include "notebook/sort_order.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "notebook/pinyin_key.h"

namespace jadeink::notebook {
namespace {

void SortByPinyin(std::vector<NotebookEntry>& entries) {
  std::vector<std::pair<std::string, NotebookEntry>> keyed;
  keyed.reserve(entries.size());
  for (NotebookEntry& entry : entries)
    keyed.emplace_back(TonelessPinyin(entry.Pinyin, true), std::move(entry));
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    return std::tie(a.first, a.second.Idiom) < std::tie(b.first, b.second.Idiom);
  });
  for (std::size_t at = 0; at < entries.size(); ++at) entries[at] = std::move(keyed[at].second);
}

}  // namespace

void SortEntries(std::vector<NotebookEntry>& entries, SortOrder order) {
  switch (order) {
    case SortOrder::MostRecent:
      std::sort(entries.begin(), entries.end(), [](const NotebookEntry& a, const NotebookEntry& b) {
        return std::tie(b.LastCleared, a.Idiom) < std::tie(a.LastCleared, b.Idiom);
      });
      return;
    case SortOrder::MostCleared:
      std::sort(entries.begin(), entries.end(), [](const NotebookEntry& a, const NotebookEntry& b) {
        return std::tie(b.Times, b.LastCleared, a.Idiom) < std::tie(a.Times, a.LastCleared, b.Idiom);
      });
      return;
    case SortOrder::Pinyin:
      SortByPinyin(entries);
      return;
    case SortOrder::Due:
      std::sort(entries.begin(), entries.end(), [](const NotebookEntry& a, const NotebookEntry& b) {
        return std::tie(a.Card.Due, a.Idiom) < std::tie(b.Card.Due, b.Idiom);
      });
      return;
  }
}

}  // namespace jadeink::notebook
