// How the window writes idioms, explanations and beads: in the script the player reads.
#pragma once

#include <QString>
#include <optional>
#include <unordered_map>

#include "dictionary/character_place.h"
#include "dictionary/idiom_scripts.h"
#include "dictionary/idiom_table.h"
#include "dictionary/script.h"
#include "engine/types.h"

namespace jadeink::view {

// The table's own simplified texts, or, given the regional texts, any of the three scripts. The
// table and the scripts must outlive this. Only what is shown changes with the script.
class IdiomWriting {
 public:
  explicit IdiomWriting(const dictionary::IdiomTable& table) : table_(&table) {}
  IdiomWriting(const dictionary::IdiomScripts& scripts, dictionary::Script script)
      : table_(&scripts.Table()), scripts_(&scripts), script_(script) {}

  // Simplified when there are no regional texts to write in.
  void SetScript(dictionary::Script script);
  dictionary::Script Script() const { return script_; }

  QString Idiom(int record) const;
  // The hint line's text: idiom, pinyin and explanation.
  QString ExplanationLine(int record) const;
  // The bead's character as its own idiom writes it; a bead whose origin is not known, as the first
  // idiom of the table that holds the character does.
  QString BeadText(const engine::Bead& bead) const;

 private:
  bool Regional() const { return scripts_ && script_ != dictionary::Script::Simplified; }
  std::optional<dictionary::CharacterPlace> FirstPlace(dictionary::CharCode code) const;

  const dictionary::IdiomTable* table_;
  const dictionary::IdiomScripts* scripts_ = nullptr;
  dictionary::Script script_ = dictionary::Script::Simplified;
  mutable std::unordered_map<dictionary::CharCode, std::optional<dictionary::CharacterPlace>> firstPlaces_;
};

}  // namespace jadeink::view
