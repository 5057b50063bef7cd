// Every record's idiom and explanation in the script the reader chose, and the lookup of an idiom
// typed in any of the scripts.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "dictionary/idiom_table.h"
#include "dictionary/regional_texts.h"
#include "dictionary/script.h"

namespace jadeink::dictionary {

// The table must outlive this; the regional texts are views of data that must too.
class IdiomScripts {
 public:
  IdiomScripts(const IdiomTable& table, RegionalTexts taiwan, RegionalTexts hongKong);

  const IdiomTable& Table() const { return *table_; }
  // All three in UTF-8.
  std::string Idiom(int record, Script script) const;
  std::string Explanation(int record, Script script) const;
  // The character at `position` (0 to 3) of the record's idiom in the script; the simplified one
  // where the script's form has no such position.
  std::string Character(int record, int position, Script script) const;
  // The hint line's text (see ExplanationLine) with idiom and explanation in the script.
  std::string ExplanationLine(int record, Script script) const;

 private:
  const RegionalTexts* Regional(Script script) const;

  const IdiomTable* table_;
  RegionalTexts taiwan_;
  RegionalTexts hongKong_;
};

// The character a chain typed as `utf8` starts from: itself when a record's idiom begins with it,
// else the simplified first character of the first record whose Taiwan or Hong Kong form begins
// with it (髮 gives 发); itself when none does.
std::string ChainStartCharacter(const IdiomScripts& scripts, std::string_view utf8);

// Finds the record of an idiom typed in any script, so that 千鈞一髮 finds 千钧一发.
class TypedIdiomIndex {
 public:
  // Indexes the traditional forms once; the simplified ones go through the table's own lookup.
  explicit TypedIdiomIndex(const IdiomScripts& scripts);

  // The record FindIdiom reports for these four characters in any order when they are simplified
  // ones, else the first record whose Taiwan or Hong Kong form has them in any order; -1 for none.
  int RecordOf(std::string_view utf8) const;

 private:
  const IdiomScripts* scripts_;
  std::unordered_map<std::string, int> traditional_;  // characters sorted by code → record
};

}  // namespace jadeink::dictionary
