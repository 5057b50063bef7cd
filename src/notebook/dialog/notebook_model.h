// The notebook's list as a table model: sorted entries, of which a search shows some.
#pragma once

#include <QAbstractTableModel>
#include <cstdint>
#include <string>
#include <vector>

#include "notebook/entry.h"
#include "notebook/notebook_search.h"
#include "notebook/sort_order.h"

namespace jadeink::notebook::dialog {

// Columns: idiom, pinyin, times cleared, last cleared (date), review due (date), card state. Rows
// are the entries that match the search (and, when asked, are due), in the chosen order.
class NotebookModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { IdiomColumn, PinyinColumn, TimesColumn, LastColumn, DueColumn, StateColumn, ColumnCount };

  explicit NotebookModel(QObject* parent = nullptr);

  void SetEntries(std::vector<NotebookEntry> entries);
  void SetOrder(SortOrder order);
  void SetQuery(const QString& query);
  // Shows only the entries due at `now` (milliseconds since the epoch), or all.
  void SetDueOnly(bool dueOnly, std::int64_t now);

  int EntryCount() const { return static_cast<int>(entries_.size()); }
  // The entries in the current order, all of them whatever the search.
  const std::vector<NotebookEntry>& Entries() const { return entries_; }
  const NotebookEntry& EntryAt(int row) const { return entries_[shown_[static_cast<std::size_t>(row)]]; }
  // The entries the list shows, in its order.
  std::vector<NotebookEntry> ShownEntries() const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // 新, 学习中, 复习中 or 重学中.
  static QString StateName(review::CardState state);

 private:
  void Refilter();
  void Find();

  std::vector<NotebookEntry> entries_;
  SortOrder order_ = SortOrder::MostRecent;
  std::string query_;
  bool dueOnly_ = false;
  std::int64_t now_ = 0;
  NotebookSearch search_{entries_};
  std::vector<std::size_t> shown_;
};

}  // namespace jadeink::notebook::dialog
