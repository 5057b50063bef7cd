// BuildRegionalTexts: convert every record, apply the corrections, lay the texts out.
#include "table_compiler/regional_table.h"

#include <cstdint>
#include <optional>
#include <set>
#include <unordered_map>

#include "dictionary/gbk.h"
#include "dictionary/regional_texts.h"
#include "dictionary/types.h"

namespace jadeink::table_compiler {
namespace {

// The converted traditional idiom and explanation of one record.
struct RecordTexts {
  std::string idiom;
  std::string explanation;
};

// The field ends at its first NUL. A field that fills its whole width without one, as the 8-byte
// idiom may, is taken whole.
std::string Field(std::string_view records, std::size_t record, std::size_t offset, std::size_t width) {
  std::string_view field = records.substr(record * dictionary::RecordSize + offset, width);
  field = field.substr(0, field.find('\0'));
  // The records were encoded from UTF-8 a moment ago, so they convert back.
  return dictionary::GbkToUtf8(field).value_or(std::string());
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text, so a replacement that contains `from` is not
  // replaced again. Replacing "a" with "aa" in "a" gives "aa", and the next search starts at 2.
  for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
    text.replace(pos, from.size(), to);
}

// Low byte first, in `RegionalNumberSize` bytes.
void AppendNumber(std::string& out, std::uint32_t value) {
  for (std::size_t i = 0; i < dictionary::RegionalNumberSize; ++i)
    out.push_back(static_cast<char>(value >> (8 * i)));
}

// The record count, then a 0, then each record's idiom end and explanation end. The offsets count
// from the start of the concatenated text, which follows the numbers, so each span begins at the
// preceding number.
std::string Layout(const std::vector<RecordTexts>& texts) {
  std::string out;
  std::string text;
  AppendNumber(out, static_cast<std::uint32_t>(texts.size()));
  AppendNumber(out, 0);
  for (const RecordTexts& record : texts) {
    text += record.idiom;
    AppendNumber(out, static_cast<std::uint32_t>(text.size()));
    text += record.explanation;
    AppendNumber(out, static_cast<std::uint32_t>(text.size()));
  }
  return out + text;
}

using RecordsOfIdiom = std::unordered_map<std::string, std::vector<std::size_t>>;

// An explanation's correction must hold for at least one record of its idiom: an idiom the table
// holds twice may have two different explanations.
std::optional<CorrectionError> Apply(const Correction& correction, const RecordsOfIdiom& recordsOf,
                                     std::vector<RecordTexts>& texts) {
  bool applied = false;
  // `at` cannot throw here, because `BuildRegionalTexts` checks that the idiom is known before
  // calling.
  for (std::size_t record : recordsOf.at(correction.idiom)) {
    RecordTexts& text = texts[record];
    // An empty `wrong` marks a new form for the idiom. The explanation is rewritten first, because
    // `text.idiom` is still the old converted form being searched for.
    if (correction.wrong.empty()) {
      ReplaceAll(text.explanation, text.idiom, correction.right);
      text.idiom = correction.right;
      applied = true;
    } else if (text.explanation.find(correction.wrong) != std::string::npos) {
      ReplaceAll(text.explanation, correction.wrong, correction.right);
      applied = true;
    }
  }
  // Only a text correction can fail here, when none of the idiom's records holds the wrong text.
  if (!applied) return CorrectionError{correction.line, CorrectionProblem::WrongTextAbsent};
  return std::nullopt;
}

}  // namespace

std::variant<std::string, CorrectionError> BuildRegionalTexts(std::string_view records,
                                                              dictionary::Script region,
                                                              const Converter& convert,
                                                              const std::vector<Correction>& corrections) {
  using namespace dictionary;
  // Bytes past the last whole record are ignored.
  const std::size_t count = records.size() / RecordSize;
  std::vector<RecordTexts> texts(count);
  RecordsOfIdiom recordsOf;
  for (std::size_t record = 0; record < count; ++record) {
    const std::string idiom = Field(records, record, IdiomOffset, IdiomTextSize);
    recordsOf[idiom].push_back(record);
    // The map is keyed by the simplified idiom before conversion, so corrections name idioms as
    // the CSV spells them.
    texts[record] = {convert(idiom),
                     convert(Field(records, record, ExplanationOffset, ExplanationFieldSize))};
  }
  std::set<std::string> corrected;
  for (const Correction& correction : corrections) {
    // Checked for every line, including lines of the other region, so one unknown idiom stops the
    // build of both regions.
    if (!recordsOf.contains(correction.idiom))
      return CorrectionError{correction.line, CorrectionProblem::UnknownIdiom};
    if (!correction.AppliesTo(region)) continue;
    // Only form corrections of this region are tracked. Text corrections of the same idiom may
    // repeat.
    if (correction.wrong.empty() && !corrected.insert(correction.idiom).second)
      return CorrectionError{correction.line, CorrectionProblem::DuplicateForm};
    // Corrections apply in list order, so a later one sees the text left by earlier ones.
    if (const auto error = Apply(correction, recordsOf, texts)) return *error;
  }
  return Layout(texts);
}

}  // namespace jadeink::table_compiler
