// IdiomWriting: the simplified texts straight from the table, the traditional ones from the
// regional texts the build converted.
#include "view/idiom_writing.h"

#include "dictionary/character_place.h"
#include "dictionary/explanation_line.h"
#include "view/gbk_text.h"

namespace jadeink::view {

void IdiomWriting::SetScript(dictionary::Script script) {
  if (scripts_) script_ = script;
}

QString IdiomWriting::Idiom(int record) const {
  if (!Regional()) return GbkText(table_->IdiomText(record));
  return QString::fromStdString(scripts_->Idiom(record, script_));
}

QString IdiomWriting::ExplanationLine(int record) const {
  if (!Regional()) return QString::fromStdString(dictionary::ExplanationLineUtf8(*table_, record));
  return QString::fromStdString(scripts_->ExplanationLine(record, script_));
}

// Found once per character: the scan reads the whole table, and the board repaints often.
std::optional<dictionary::CharacterPlace> IdiomWriting::FirstPlace(dictionary::CharCode code) const {
  const auto found = firstPlaces_.find(code);
  if (found != firstPlaces_.end()) return found->second;
  return firstPlaces_.emplace(code, dictionary::FirstPlaceOf(*table_, code)).first->second;
}

QString IdiomWriting::BeadText(const engine::Bead& bead) const {
  if (!Regional()) return CharText(bead.Char);
  if (bead.Origin.Record >= 0)
    return QString::fromStdString(scripts_->Character(bead.Origin.Record, bead.Origin.Position, script_));
  const std::optional<dictionary::CharacterPlace> place = FirstPlace(bead.Char);
  if (!place) return CharText(bead.Char);
  return QString::fromStdString(scripts_->Character(place->Record, place->Position, script_));
}

}  // namespace jadeink::view
