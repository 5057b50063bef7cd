// The notebook's table model: ordering, searching and the cells' texts.
#include "notebook/dialog/notebook_model.h"

#include <QDateTime>

namespace jadeink::notebook::dialog {

NotebookModel::NotebookModel(QObject* parent) : QAbstractTableModel(parent) {}

// The entries are sorted before the search is rebuilt, because the search's indices follow the
// order of entries_.
void NotebookModel::SetEntries(std::vector<NotebookEntry> entries) {
  entries_ = std::move(entries);
  SortEntries(entries_, order_);
  Refilter();
}

// Re-sorting moves entries to other indices, so the search must be rebuilt, not just rerun.
// Indices from the old order would point at other entries.
void NotebookModel::SetOrder(SortOrder order) {
  order_ = order;
  SortEntries(entries_, order_);
  Refilter();
}

// Only the query changes, so the existing search keys are reused.
void NotebookModel::SetQuery(const QString& query) {
  query_ = query.toStdString();
  Find();
}

void NotebookModel::SetDueOnly(bool dueOnly, std::int64_t now) {
  dueOnly_ = dueOnly;
  now_ = now;
  Find();
}

// The search keys follow the entries' order, so the matches come out in that order.
void NotebookModel::Refilter() {
  search_ = NotebookSearch(entries_);
  Find();
}

void NotebookModel::Find() {
  // A full reset clears the views' current index, and the dialog's SelectFirstRow sets it again.
  beginResetModel();
  shown_ = search_.Find(query_);
  // The due filter runs after the text match. An entry due exactly at now stays: with Due 1000 and
  // now 1000, it is kept.
  if (dueOnly_) std::erase_if(shown_, [this](std::size_t entry) { return entries_[entry].Card.Due > now_; });
  endResetModel();
}

QString NotebookModel::StateName(review::CardState state) {
  switch (state) {
    case review::CardState::New:
      return tr("新");
    case review::CardState::Learning:
      return tr("学习中");
    case review::CardState::Review:
      return tr("复习中");
    case review::CardState::Relearning:
      return tr("重学中");
  }
  // A value outside the four states gives an empty text.
  return {};
}

std::vector<NotebookEntry> NotebookModel::ShownEntries() const {
  std::vector<NotebookEntry> shown;
  shown.reserve(shown_.size());
  for (const std::size_t entry : shown_) shown.push_back(entries_[entry]);
  return shown;
}

int NotebookModel::rowCount(const QModelIndex& parent) const {
  // This is a flat table: a valid parent has no rows.
  return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int NotebookModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant NotebookModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  // Only the times column is right-aligned, so its numbers line up.
  if (role == Qt::TextAlignmentRole && index.column() == TimesColumn)
    return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  // Screen readers get the same text as the display.
  if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
  const NotebookEntry& entry = EntryAt(index.row());
  switch (index.column()) {
    case IdiomColumn:
      return QString::fromStdString(entry.Idiom);
    case PinyinColumn:
      return QString::fromStdString(entry.Pinyin);
    case TimesColumn:
      return entry.Times;
    case LastColumn:
      return QDateTime::fromMSecsSinceEpoch(entry.LastCleared).toString("yyyy-MM-dd");
    case DueColumn:
      return QDateTime::fromMSecsSinceEpoch(entry.Card.Due).toString("yyyy-MM-dd");
    case StateColumn:
      return StateName(entry.Card.State);
    default:
      return {};
  }
}

QVariant NotebookModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case IdiomColumn:
      return tr("成语");
    case PinyinColumn:
      return tr("拼音");
    case TimesColumn:
      return tr("次数");
    case LastColumn:
      return tr("最近");
    case DueColumn:
      return tr("到期");
    case StateColumn:
      return tr("状态");
    default:
      return {};
  }
}

}  // namespace jadeink::notebook::dialog
