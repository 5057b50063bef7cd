// ReadCorrections: each line is checked on its own here; whether it fits the table is checked
// where the regional texts are built.
#include "table_compiler/corrections.h"

namespace jadeink::table_compiler {
namespace {

// Cuts the line at the first "#" and splits the rest on spaces, tabs and carriage returns, so
// Windows line ends leave no stray field; a blank or comment-only line gives no fields.
std::vector<std::string> SplitFields(std::string_view line) {
  line = line.substr(0, line.find('#'));
  std::vector<std::string> fields;
  constexpr std::string_view Blanks = " \t\r";
  for (std::size_t pos = line.find_first_not_of(Blanks); pos != std::string_view::npos;
       pos = line.find_first_not_of(Blanks, pos)) {
    // The last field runs to the end of the line when no blank follows it.
    const std::size_t end = std::min(line.find_first_of(Blanks, pos), line.size());
    fields.emplace_back(line.substr(pos, end - pos));
    pos = end;
  }
  return fields;
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a four-character Chinese
// idiom of 12 bytes counts 4.
std::size_t CharacterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (char byte : utf8)
    if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++count;
  return count;
}

std::variant<Correction, CorrectionProblem> ParseLine(const std::vector<std::string>& fields, int line) {
  if (fields.size() != 3 && fields.size() != 4) return CorrectionProblem::WrongFieldCount;
  const std::string& region = fields[1];
  if (region != "taiwan" && region != "hongkong" && region != "both") return CorrectionProblem::UnknownRegion;
  // Field 0 is the idiom and the last field is the right text; "both" sets both flags, and wrong
  // stays empty for a three-field line.
  Correction correction{line, fields[0], region != "hongkong", region != "taiwan", "", fields.back()};
  if (fields.size() == 4) correction.wrong = fields[2];
  // Only an idiom's form must be four characters; the right text of a four-field line may have any
  // length.
  if (fields.size() == 3 && CharacterCount(correction.right) != 4)
    return CorrectionProblem::FormNotFourCharacters;
  return correction;
}

// ParseLine returns only the first three problems; the others are worded here so that Describe can
// name them too.
std::string_view Reason(CorrectionProblem problem) {
  switch (problem) {
    case CorrectionProblem::WrongFieldCount:
      return "expected \"idiom region form\" or \"idiom region wrong right\"";
    case CorrectionProblem::UnknownRegion:
      return "the region is not taiwan, hongkong or both";
    case CorrectionProblem::FormNotFourCharacters:
      return "the idiom's form is not four characters";
    case CorrectionProblem::UnknownIdiom:
      return "the table holds no such idiom";
    case CorrectionProblem::DuplicateForm:
      return "a second form for the same idiom and region";
    case CorrectionProblem::WrongTextAbsent:
      return "the converted explanation does not hold the text to correct";
  }
  // Reached only for a value outside the enum's named cases.
  return "malformed line";
}

}  // namespace

std::string Describe(const CorrectionError& error) {
  return "line " + std::to_string(error.line) + ": " + std::string(Reason(error.problem));
}

std::variant<std::vector<Correction>, CorrectionError> ReadCorrections(std::string_view text) {
  std::vector<Correction> corrections;
  int lineNumber = 0;
  // Lines are counted from 1, blank ones included, so numbers match the file; a final line without
  // "\n" is still read, and a trailing "\n" adds no empty line.
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t end = std::min(text.find('\n', pos), text.size());
    const std::vector<std::string> fields = SplitFields(text.substr(pos, end - pos));
    pos = end + 1;
    ++lineNumber;
    if (fields.empty()) continue;
    auto correction = ParseLine(fields, lineNumber);
    if (const auto* problem = std::get_if<CorrectionProblem>(&correction))
      return CorrectionError{lineNumber, *problem};
    corrections.push_back(std::move(std::get<Correction>(correction)));
  }
  return corrections;
}

}  // namespace jadeink::table_compiler
