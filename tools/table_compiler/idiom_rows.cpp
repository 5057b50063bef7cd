// ReadIdiomRows: one row per line; each field is checked in the order the record stores it.
#include "table_compiler/idiom_rows.h"

#include <charconv>
#include <optional>

#include "dictionary/gbk.h"
#include "dictionary/idiom_text.h"
#include "dictionary/types.h"
#include "table_compiler/csv_line.h"
#include "table_compiler/explanation_cut.h"

namespace jadeink::table_compiler {
namespace {

constexpr std::size_t MaxPinyinBytes = dictionary::PinyinFieldSize - 1;
constexpr std::size_t MaxExplanationBytes = dictionary::ExplanationFieldSize - 1;
constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

std::optional<long long> ParseRank(std::string_view text) {
  long long rank = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rank);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return rank;
}

std::variant<IdiomRow, LineError> ParseRow(std::string_view line) {
  const std::optional<std::vector<std::string>> fields = SplitCsvLine(line);
  if (!fields) return LineError::BrokenQuoting;
  if (fields->size() != 4) return LineError::WrongFieldCount;
  auto idiom = dictionary::EncodeIdiomText((*fields)[0]);
  if (const auto* error = std::get_if<dictionary::IdiomTextError>(&idiom))
    return *error == dictionary::IdiomTextError::NotGbk ? LineError::IdiomNotGbk : LineError::IdiomNotFourCharacters;
  std::optional<std::string> pinyin = dictionary::Utf8ToGbk((*fields)[1]);
  if (!pinyin) return LineError::PinyinNotGbk;
  if (pinyin->size() > MaxPinyinBytes) return LineError::PinyinTooLong;
  const std::optional<std::string> explanation = dictionary::Utf8ToGbk((*fields)[2]);
  if (!explanation) return LineError::ExplanationNotGbk;
  const std::optional<long long> rank = ParseRank((*fields)[3]);
  if (!rank) return LineError::RankNotNumber;
  return IdiomRow{std::move(std::get<std::string>(idiom)), std::move(*pinyin),
                  CutExplanation(*explanation, MaxExplanationBytes), *rank};
}

bool IsHeader(std::string_view line) {
  const auto fields = SplitCsvLine(line);
  return fields && *fields == std::vector<std::string>{"Idiom", "Pinyin", "Explanation", "Rank"};
}

// The next line without its line break (LF or CRLF); advances `pos` past it.
std::string_view NextLine(std::string_view text, std::size_t& pos) {
  const std::size_t end = std::min(text.find('\n', pos), text.size());
  std::string_view line = text.substr(pos, end - pos);
  pos = end + 1;
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

}  // namespace

std::string Describe(const CompileError& error) {
  std::string_view reason = "malformed line";
  switch (error.error) {
    case LineError::BadHeader: reason = "the header is not \"Idiom\",\"Pinyin\",\"Explanation\",\"Rank\""; break;
    case LineError::WrongFieldCount: reason = "wrong number of fields (4 expected)"; break;
    case LineError::BrokenQuoting: reason = "broken quoting"; break;
    case LineError::IdiomNotFourCharacters: reason = "the idiom is not four Chinese characters"; break;
    case LineError::IdiomNotGbk: reason = "the idiom does not encode in GBK"; break;
    case LineError::PinyinNotGbk: reason = "the pinyin does not encode in GBK"; break;
    case LineError::ExplanationNotGbk: reason = "the explanation does not encode in GBK"; break;
    case LineError::PinyinTooLong: reason = "the pinyin is longer than 27 bytes in GBK"; break;
    case LineError::RankNotNumber: reason = "the rank is not a whole number"; break;
  }
  return "line " + std::to_string(error.line) + ": " + std::string(reason);
}

std::variant<std::vector<IdiomRow>, CompileError> ReadIdiomRows(std::string_view csv) {
  if (csv.starts_with(Utf8ByteOrderMark)) csv.remove_prefix(Utf8ByteOrderMark.size());
  std::size_t pos = 0;
  if (!IsHeader(NextLine(csv, pos))) return CompileError{1, LineError::BadHeader};
  std::vector<IdiomRow> rows;
  for (int lineNumber = 2; pos < csv.size(); ++lineNumber) {
    auto row = ParseRow(NextLine(csv, pos));
    if (const auto* error = std::get_if<LineError>(&row)) return CompileError{lineNumber, *error};
    rows.push_back(std::move(std::get<IdiomRow>(row)));
  }
  return rows;
}

}  // namespace jadeink::table_compiler
