// --dump-table and --lookup: the table and its lookup seen from the command line, in UTF-8; the
// lookup takes an idiom in any script and answers in the player's.
#include "cli/dictionary_commands.h"

#include <CLI/CLI.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "assets/builtin_table.h"
#include "cli/typed_idiom.h"
#include "dictionary/gbk.h"
#include "dictionary/idiom_scripts.h"
#include "texts/translate.h"

namespace jadeink::cli {
namespace {

// The table's texts are checked GBK when the table is compiled; a failure here means the
// asset was damaged, which must show rather than print a blank.
std::string Utf8(std::string_view gbk) { return dictionary::GbkToUtf8(gbk).value_or("\xEF\xBF\xBD"); }

}  // namespace

int DumpTable(std::ostream& out, std::ostream& err) {
  const std::optional<dictionary::IdiomTable> table = assets::LoadBuiltinTable(err);
  if (!table) return ExitTableError;
  for (int i = 0; i < table->RecordCount(); ++i)
    out << i << '\t' << Utf8(table->IdiomText(i)) << '\t' << Utf8(table->Pinyin(i)) << '\t'
        << Utf8(table->Explanation(i)) << '\n';
  return 0;
}

int Lookup(const std::string& text, dictionary::Script script, std::ostream& out, std::ostream& err) {
  return WithTypedIdiom(text, err, [&](const dictionary::IdiomScripts& scripts, int record) {
    out << record << '\t' << scripts.ExplanationLine(record, script) << '\n';
    return 0;
  });
}

CommandRunner DeclareDumpTable(CLI::App& app) {
  app.add_flag("--dump-table")->required();
  return [](CommandContext& context) { return DumpTable(context.out, context.err); };
}

CommandRunner DeclareLookup(CLI::App& app) {
  auto text = std::make_shared<std::string>();
  app.add_option("--lookup", *text,
                 texts::Translate("DictionaryCommands", "four Chinese characters, in any order"))
      ->required()
      ->type_name("FOUR");
  return [text](CommandContext& context) { return Lookup(*text, context.script, context.out, context.err); };
}

}  // namespace jadeink::cli
