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

// Each record field keeps one byte for its terminating NUL, so the text may use one byte less than
// the field.
constexpr std::size_t MaxPinyinBytes = dictionary::PinyinFieldSize - 1;
constexpr std::size_t MaxExplanationBytes = dictionary::ExplanationFieldSize - 1;
constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

std::optional<long long> ParseRank(std::string_view text) {
  long long rank = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rank);
  // The end check rejects trailing text such as "12a". An out-of-range number or a leading '+' or
  // space also fails. A sign such as "-5" is accepted.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return rank;
}

// The checks run in field order and the first failure is the line's error. A pinyin that is too
// long is rejected, but a long explanation is cut instead.
std::variant<IdiomRow, LineError> ParseRow(std::string_view line) {
  const std::optional<std::vector<std::string>> fields = SplitCsvLine(line);
  if (!fields) return LineError::BrokenQuoting;
  if (fields->size() != 4) return LineError::WrongFieldCount;
  // Any idiom error other than `NotGbk` is reported as not four characters.
  auto idiom = dictionary::EncodeIdiomText((*fields)[0]);
  if (const auto* error = std::get_if<dictionary::IdiomTextError>(&idiom))
    return *error == dictionary::IdiomTextError::NotGbk ? LineError::IdiomNotGbk
                                                        : LineError::IdiomNotFourCharacters;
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
  // The match is exact and case-sensitive after unquoting, so quoted and bare header names both
  // pass.
  return fields && *fields == std::vector<std::string>{"Idiom", "Pinyin", "Explanation", "Rank"};
}

// The next line without its line break (LF or CRLF); advances `pos` past it.
std::string_view NextLine(std::string_view text, std::size_t& pos) {
  const std::size_t end = std::min(text.find('\n', pos), text.size());
  std::string_view line = text.substr(pos, end - pos);
  // Without a final line break, `end` is the text size and `pos` becomes one past it, which ends
  // the caller's loop. A trailing line break leaves `pos` at the size, so no empty last row is
  // read.
  pos = end + 1;
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

std::string_view Reason(LineError error) {
  switch (error) {
    case LineError::BadHeader:
      return "the header is not \"Idiom\",\"Pinyin\",\"Explanation\",\"Rank\"";
    case LineError::WrongFieldCount:
      return "wrong number of fields (4 expected)";
    case LineError::BrokenQuoting:
      return "broken quoting";
    case LineError::IdiomNotFourCharacters:
      return "the idiom is not four Chinese characters";
    case LineError::IdiomNotGbk:
      return "the idiom does not encode in GBK";
    case LineError::PinyinNotGbk:
      return "the pinyin does not encode in GBK";
    case LineError::ExplanationNotGbk:
      return "the explanation does not encode in GBK";
    case LineError::PinyinTooLong:
      return "the pinyin is longer than 27 bytes in GBK";
    case LineError::RankNotNumber:
      return "the rank is not a whole number";
  }
  // Reached only for a value outside the enumerators.
  return "malformed line";
}

}  // namespace

std::string Describe(const CompileError& error) {
  return "line " + std::to_string(error.line) + ": " + std::string(Reason(error.error));
}

std::variant<std::vector<IdiomRow>, CompileError> ReadIdiomRows(std::string_view csv) {
  // Without this, the first header field would carry the mark and fail the header match.
  if (csv.starts_with(Utf8ByteOrderMark)) csv.remove_prefix(Utf8ByteOrderMark.size());
  std::size_t pos = 0;
  if (!IsHeader(NextLine(csv, pos))) return CompileError{1, LineError::BadHeader};
  std::vector<IdiomRow> rows;
  // Line numbers count physical lines with the header as 1. A blank line in the middle splits into
  // one empty field and stops the read with `WrongFieldCount`.
  for (int lineNumber = 2; pos < csv.size(); ++lineNumber) {
    auto row = ParseRow(NextLine(csv, pos));
    if (const auto* error = std::get_if<LineError>(&row)) return CompileError{lineNumber, *error};
    rows.push_back(std::move(std::get<IdiomRow>(row)));
  }
  return rows;
}

}  // namespace jadeink::table_compiler
