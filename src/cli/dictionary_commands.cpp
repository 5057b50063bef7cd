// --dump-table and --lookup: the table and its lookup seen from the command line, in UTF-8.
#include "cli/dictionary_commands.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "cli/builtin_table.h"
#include "cli/command_line.h"
#include "dictionary/explanation_line.h"
#include "dictionary/gbk.h"
#include "dictionary/idiom_key.h"
#include "dictionary/idiom_text.h"

namespace jadeink::cli {
namespace {

constexpr int ExitNotFound = 1;

int UsageError(std::string_view message, std::ostream& err) {
  err << "jadeink: " << message << '\n';
  PrintUsage(err);
  return ExitUsage;
}

// The table's texts are checked GBK when the table is compiled; a failure here means the
// asset was damaged, which must show rather than print a blank.
std::string Utf8(std::string_view gbk) { return dictionary::GbkToUtf8(gbk).value_or("\xEF\xBF\xBD"); }

}  // namespace

int DumpTableCommand(const Arguments& arguments, std::ostream& out, std::ostream& err) {
  const auto unknown = arguments.Unknown({"--dump-table"}, {});
  if (!unknown.empty()) return UsageError("unexpected argument " + unknown.front(), err);
  const std::optional<dictionary::IdiomTable> table = LoadBuiltinTable(err);
  if (!table) return ExitTableError;
  for (int i = 0; i < table->RecordCount(); ++i)
    out << i << '\t' << Utf8(table->IdiomText(i)) << '\t' << Utf8(table->Pinyin(i)) << '\t'
        << Utf8(table->Explanation(i)) << '\n';
  return 0;
}

int LookupCommand(const Arguments& arguments, std::ostream& out, std::ostream& err) {
  const std::optional<std::string> text = arguments.Value("--lookup");
  if (!text) return UsageError("--lookup needs four characters", err);
  const auto unknown = arguments.Unknown({}, {"--lookup"});
  if (!unknown.empty()) return UsageError("unexpected argument " + unknown.front(), err);
  const auto idiom = dictionary::EncodeIdiomText(*text);
  if (std::holds_alternative<dictionary::IdiomTextError>(idiom)) {
    err << "jadeink: \"" << *text << "\" is not four Chinese characters that GBK can encode\n";
    return ExitUsage;
  }
  const std::optional<dictionary::IdiomTable> table = LoadBuiltinTable(err);
  if (!table) return ExitTableError;
  const std::string& gbk = std::get<std::string>(idiom);
  const int record = table->FindIdiom(dictionary::CharAt(gbk, 0), dictionary::CharAt(gbk, 1),
                                      dictionary::CharAt(gbk, 2), dictionary::CharAt(gbk, 3));
  if (record < 0) {
    err << "jadeink: no idiom consists of the characters of \"" << *text << "\"\n";
    return ExitNotFound;
  }
  out << record << '\t' << dictionary::ExplanationLineUtf8(*table, record) << '\n';
  return 0;
}

}  // namespace jadeink::cli
