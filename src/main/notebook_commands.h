// The notebook's commands: the listing and the statistics on standard output, and the flash cards
// to a file.
#pragma once

#include "cli/command.h"

namespace jadeink::main {

// --notebook: every entry, most recent first, as TSV (idiom, pinyin, times, first, last, explanation).
cli::CommandRunner DeclareNotebook(CLI::App& app);
// --notebook-export FILE: the flash cards, as the dialog's export writes them.
cli::CommandRunner DeclareNotebookExport(CLI::App& app);
// --stats: the statistics' figures as JSON.
cli::CommandRunner DeclareStatistics(CLI::App& app);

}  // namespace jadeink::main
