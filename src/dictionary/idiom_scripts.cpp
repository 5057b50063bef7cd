// IdiomScripts and TypedIdiomIndex: the simplified texts come from the records, the traditional
// ones from the regional texts the build converted.
#include "dictionary/idiom_scripts.h"

#include <algorithm>
#include <optional>
#include <variant>
#include <vector>

#include "dictionary/explanation_line.h"
#include "dictionary/gbk.h"
#include "dictionary/idiom_key.h"
#include "dictionary/idiom_text.h"

namespace jadeink::dictionary {
namespace {

// UTF-8 forms of the full-width colon and full stop, for lines built directly in UTF-8.
constexpr std::string_view FullWidthColon = "\xEF\xBC\x9A";
constexpr std::string_view FullStop = "\xE3\x80\x82";

// The texts are validated when the table is compiled; a failure means a damaged program, which
// must show rather than print a blank.
std::string Utf8(std::string_view gbk) { return GbkToUtf8(gbk).value_or("\xEF\xBF\xBD"); }

// Decides the byte count from the lead byte alone. ASCII and stray continuation bytes (below 0xC0)
// count as 1. For example, 0xE5 gives 3.
std::size_t Utf8CharLength(unsigned char lead) {
  if (lead < 0xC0) return 1;
  if (lead < 0xE0) return 2;
  return lead < 0xF0 ? 3 : 4;
}

// Each length is clamped to the bytes left, so a truncated last character yields a shorter view
// instead of reading past the end.
std::vector<std::string_view> Utf8Characters(std::string_view utf8) {
  std::vector<std::string_view> characters;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::size_t length =
        std::min(Utf8CharLength(static_cast<unsigned char>(utf8[pos])), utf8.size() - pos);
    characters.push_back(utf8.substr(pos, length));
    pos += length;
  }
  return characters;
}

// The characters of a UTF-8 text in byte order, so that the same characters in any order give
// the same key.
std::string SortedCharacters(std::string_view utf8) {
  // string_view ordering compares bytes, which makes the result independent of input order.
  // Duplicates are kept.
  std::vector<std::string_view> characters = Utf8Characters(utf8);
  std::sort(characters.begin(), characters.end());
  std::string key;
  for (std::string_view character : characters) key.append(character);
  return key;
}

}  // namespace

// Only a pointer to the table is kept, so the caller must keep the table alive.
IdiomScripts::IdiomScripts(const IdiomTable& table, RegionalTexts taiwan, RegionalTexts hongKong)
    : table_(&table), taiwan_(taiwan), hongKong_(hongKong) {}

// Null selects the records' own GBK texts. The final return covers values outside the enumeration.
const RegionalTexts* IdiomScripts::Regional(Script script) const {
  switch (script) {
    case Script::Simplified:
      return nullptr;
    case Script::Taiwan:
      return &taiwan_;
    case Script::HongKong:
      return &hongKong_;
  }
  return nullptr;
}

std::string IdiomScripts::Idiom(int record, Script script) const {
  const RegionalTexts* regional = Regional(script);
  // Regional texts are already UTF-8; simplified ones are converted from GBK on each call.
  return regional ? std::string(regional->Idiom(record)) : Utf8(table_->IdiomText(record));
}

std::string IdiomScripts::Explanation(int record, Script script) const {
  const RegionalTexts* regional = Regional(script);
  return regional ? std::string(regional->Explanation(record)) : Utf8(table_->Explanation(record));
}

// If the script's form has fewer characters than position+1, the record's own GBK pair at byte
// 2*position is converted instead.
std::string IdiomScripts::Character(int record, int position, Script script) const {
  const std::string idiom = Idiom(record, script);
  const std::vector<std::string_view> characters = Utf8Characters(idiom);
  if (static_cast<std::size_t>(position) < characters.size())
    return std::string(characters[static_cast<std::size_t>(position)]);
  return Utf8(table_->IdiomText(record).substr(2 * static_cast<std::size_t>(position), 2));
}

// Simplified lines reuse the GBK builder and convert its result. Regional lines are built in UTF-8
// with the table's pinyin, following the same rule for the closing full stop.
std::string IdiomScripts::ExplanationLine(int record, Script script) const {
  const RegionalTexts* regional = Regional(script);
  if (!regional) return ExplanationLineUtf8(*table_, record);
  const std::string_view explanation = regional->Explanation(record);
  std::string line(regional->Idiom(record));
  line.append(FullWidthColon).append(Utf8(table_->Pinyin(record))).append(", ").append(explanation);
  if (!explanation.ends_with(FullStop)) line.append(FullStop);
  return line;
}

// A simplified match returns at once, even after a traditional match was found in an earlier
// record. Only the first traditional match is kept, and it is used only if no simplified idiom
// begins with the text.
std::string ChainStartCharacter(const IdiomScripts& scripts, std::string_view utf8) {
  std::optional<std::string> traditional;
  for (int record = 0; record < scripts.Table().RecordCount(); ++record) {
    const std::string simplified = scripts.Idiom(record, Script::Simplified);
    if (simplified.starts_with(utf8)) return std::string(utf8);
    // Once a traditional match is held, later records are checked only for a simplified match.
    if (traditional) continue;
    for (Script script : {Script::Taiwan, Script::HongKong})
      if (scripts.Idiom(record, script).starts_with(utf8))
        traditional = simplified.substr(0, Utf8CharLength(static_cast<unsigned char>(simplified[0])));
  }
  return traditional.value_or(std::string(utf8));
}

// try_emplace keeps the first record for each sorted key. Taiwan forms are indexed before Hong
// Kong ones, so a Taiwan form wins over a later Hong Kong form with the same characters.
TypedIdiomIndex::TypedIdiomIndex(const IdiomScripts& scripts) : scripts_(&scripts) {
  const int count = scripts.Table().RecordCount();
  traditional_.reserve(2 * static_cast<std::size_t>(count));
  for (Script script : {Script::Taiwan, Script::HongKong})
    for (int record = 0; record < count; ++record)
      traditional_.try_emplace(SortedCharacters(scripts.Idiom(record, script)), record);
}

// Text that encodes to GBK first goes through the table's order-free key lookup. Traditional text
// that encodes but is not found there falls through to the traditional map.
int TypedIdiomIndex::RecordOf(std::string_view utf8) const {
  const auto gbk = EncodeIdiomText(utf8);
  if (const auto* text = std::get_if<std::string>(&gbk)) {
    const int record =
        scripts_->Table().FindIdiom(CharAt(*text, 0), CharAt(*text, 1), CharAt(*text, 2), CharAt(*text, 3));
    if (record >= 0) return record;
  }
  // The sorted characters make the lookup independent of the order they were typed in.
  const auto found = traditional_.find(SortedCharacters(utf8));
  return found == traditional_.end() ? -1 : found->second;
}

}  // namespace jadeink::dictionary
