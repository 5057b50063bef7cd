// Finding the record of an idiom typed on the command line, shared by --lookup and --speak.
#include "cli/typed_idiom.h"

#include <optional>
#include <variant>

#include "assets/builtin_table.h"
#include "cli/command.h"
#include "cli/command_line.h"
#include "dictionary/idiom_text.h"
#include "texts/translate.h"

namespace jadeink::cli {
namespace {

// Status for text that is well formed but matches no record. The usage and table statuses come
// from the shared command constants.
constexpr int ExitNotFound = 1;

// Returns the status it was given, so each failure can report and exit in one return statement.
int Fail(std::ostream& err, const std::string& message, int status) {
  err << "jadeink: " << message << '\n';
  return status;
}

}  // namespace

int WithTypedIdiom(const std::string& text, std::ostream& err, const TypedIdiomUse& use) {
  // The shape is checked before any asset is loaded, so bad input fails with the usage status
  // without loading the table. Only which variant is held matters; the error value itself is
  // discarded.
  if (std::holds_alternative<dictionary::IdiomTextError>(dictionary::EncodeIdiomText(text)))
    return Fail(err,
                texts::Filled(texts::Translate("DictionaryCommands",
                                               "\"%1\" is not four Chinese characters that GBK can encode"),
                              {text}),
                ExitUsage);
  const std::optional<dictionary::IdiomTable> table = assets::LoadBuiltinTable(err);
  if (!table) return ExitTableError;
  const std::optional<dictionary::IdiomScripts> scripts = assets::LoadBuiltinScripts(*table, err);
  if (!scripts) return ExitTableError;
  // The traditional index is rebuilt on every call.
  const int record = dictionary::TypedIdiomIndex(*scripts).RecordOf(text);
  if (record < 0)
    return Fail(
        err,
        texts::Filled(texts::Translate("DictionaryCommands", "no idiom consists of the characters of \"%1\""),
                      {text}),
        ExitNotFound);
  // The table and scripts are locals, so `use` must not keep references beyond its return.
  return use(*scripts, record);
}

}  // namespace jadeink::cli
