// The notebook's entries shown in the reader's script.
#pragma once

#include <vector>

#include "dictionary/idiom_scripts.h"
#include "notebook/entry.h"

namespace jadeink::notebook {

// Each entry's idiom and explanation as `script` writes them (simplified: as the notebook keeps
// them), and its idiom as the other two
// scripts write it (OtherScripts, which the search reads), found through its idiom, which the
// notebook keeps simplified as its key. An entry whose idiom the table no longer holds keeps the
// texts it has, and the stored notebook itself never changes: every script reads the same one.
std::vector<NotebookEntry> EntriesInScript(std::vector<NotebookEntry> entries,
                                           const dictionary::IdiomScripts& scripts,
                                           dictionary::Script script);

}  // namespace jadeink::notebook
