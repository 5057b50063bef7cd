// The notebook's commands, reading the user's notebook without creating or moving anything.
#include "main/notebook_commands.h"

#include <CLI/CLI.hpp>
#include <QCoreApplication>
#include <memory>
#include <string>
#include <variant>

#include "assets/builtin_table.h"
#include "main/file_name_check.h"
#include "main/terminal_report.h"
#include "notebook/entries_in_script.h"
#include "notebook/store/notebook_files.h"
#include "notebook/store/notebook_opening.h"
#include "notebook/study_figures_json.h"
#include "notebook/tsv.h"
#include "texts/translate.h"

namespace jadeink::main {
namespace {

using texts::Translate;

using Entries = std::vector<notebook::NotebookEntry>;

// Fills %1 with the notebook's file path inside `folder` and %2 with the reason given by the
// store.
void ReportUnreadable(cli::CommandContext& context, const QString& folder, const QString& reason) {
  ReportToTerminal(
      context.err,
      texts::Filled(Translate("NotebookCommands", "cannot read the notebook %1: %2"),
                    {notebook::store::NotebookPath(folder).toStdString(), reason.toStdString()}));
}

// The entries in the player's script, or nothing after the reason went to `err`. Qt SQL needs an
// application object.
std::optional<Entries> ReadEntries(cli::CommandContext& context) {
  // The built-in tables are loaded before the application object exists; if either fails, nothing
  // is read and the command exits with 1.
  const std::optional<dictionary::IdiomTable> table = assets::LoadBuiltinTable(context.err);
  if (!table) return std::nullopt;
  const std::optional<dictionary::IdiomScripts> scripts = assets::LoadBuiltinScripts(*table, context.err);
  if (!scripts) return std::nullopt;
  // Lives only until this function returns, which is after the notebook has been read into plain
  // entries.
  QCoreApplication application(context.argc, context.argv);
  const QString folder = notebook::store::DefaultNotebookFolder();
  // Holds either the entries or a QString with the reason they could not be read.
  auto read = notebook::store::ReadNotebook(folder);
  if (auto* entries = std::get_if<Entries>(&read))
    return notebook::EntriesInScript(std::move(*entries), *scripts, context.script);
  ReportUnreadable(context, folder, std::get<QString>(read));
  return std::nullopt;
}

int PrintStatistics(cli::CommandContext& context) {
  // The statistics need no idiom tables, only the application object for Qt SQL.
  QCoreApplication application(context.argc, context.argv);
  const QString folder = notebook::store::DefaultNotebookFolder();
  // The clock is passed in so that figures depending on today use the current time.
  const auto read = notebook::store::ReadStatistics(folder, notebook::store::SystemClock());
  if (const auto* failure = std::get_if<QString>(&read)) {
    ReportUnreadable(context, folder, *failure);
    return 1;
  }
  context.out << notebook::StatisticsJson(std::get<notebook::StudyFigures>(read));
  // A write that failed, such as one to a closed pipe, is only seen at the flush; it gives exit
  // status 1.
  if (!context.out.flush()) {
    ReportToTerminal(context.err, Translate("NotebookCommands", "cannot write the statistics"));
    return 1;
  }
  return 0;
}

int ListNotebook(cli::CommandContext& context) {
  const std::optional<Entries> entries = ReadEntries(context);
  if (!entries) return 1;
  // Dates in the listing are written with the store's ListingDate format.
  notebook::WriteListing(context.out, *entries, notebook::store::ListingDate);
  if (!context.out.flush()) {
    ReportToTerminal(context.err, Translate("NotebookCommands", "cannot write the notebook's listing"));
    return 1;
  }
  return 0;
}

int ExportNotebook(cli::CommandContext& context, const std::string& file) {
  const std::optional<Entries> entries = ReadEntries(context);
  if (!entries) return 1;
  // Returns nothing on success, or the failure's reason.
  const auto failure = notebook::store::ExportFlashCards(
      QString::fromStdString(file), *entries,
      QString::fromStdString(Translate("NotebookCommands", "Jade Ink Board")),
      notebook::store::SystemClock());
  if (!failure) return 0;
  ReportToTerminal(context.err, texts::Filled(Translate("NotebookCommands", "cannot write %1: %2"),
                                              {file, failure->toStdString()}));
  return 1;
}

}  // namespace

cli::CommandRunner DeclareStatistics(CLI::App& app) {
  // Required, so parsing fails without --stats; the flag carries no value.
  app.add_flag("--stats")->required();
  return [](cli::CommandContext& context) { return PrintStatistics(context); };
}

cli::CommandRunner DeclareNotebook(CLI::App& app) {
  app.add_flag("--notebook")->required();
  return [](cli::CommandContext& context) { return ListNotebook(context); };
}

cli::CommandRunner DeclareNotebookExport(CLI::App& app) {
  // The string is filled while the options are parsed, after this function has returned, so it is
  // shared by the option and the runner.
  auto file = std::make_shared<std::string>();
  app.add_option("--notebook-export", *file,
                 Translate("NotebookCommands", "the flash-card file to write (UTF-8 TSV)"))
      ->required()
      ->type_name("FILE")
      ->check(FileNameCheck(Translate("NotebookCommands", "needs the name of the file to write")));
  return [file](cli::CommandContext& context) { return ExportNotebook(context, *file); };
}

}  // namespace jadeink::main
