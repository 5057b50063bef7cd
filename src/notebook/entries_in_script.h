// The notebook's entries shown in the reader's script.
#pragma once

#include <vector>

#include "dictionary/idiom_scripts.h"
#include "dictionary/idiom_text_index.h"
#include "notebook/entry.h"

namespace jadeink::notebook {

// Each entry's idiom and explanation as one script writes them (simplified: as the notebook keeps
// them), and its idiom as the other two scripts write it (OtherScripts, which the search reads),
// found through its idiom, which the notebook keeps simplified as its key. An entry whose idiom the
// table no longer holds keeps the texts it has, and the stored notebook itself never changes: every
// script reads the same one. The index of the table's idioms is built once, when the writer is made
// (it converts every record's idiom), so that each entry written costs a lookup.
class EntryScriptWriter {
 public:
  // `scripts` must outlive the writer.
  EntryScriptWriter(const dictionary::IdiomScripts& scripts, dictionary::Script script);

  NotebookEntry Written(NotebookEntry entry) const;

 private:
  const dictionary::IdiomScripts* scripts_;
  dictionary::Script script_;
  dictionary::IdiomTextIndex index_;
};

// The entries as EntryScriptWriter writes them, through one writer.
std::vector<NotebookEntry> EntriesInScript(std::vector<NotebookEntry> entries,
                                           const dictionary::IdiomScripts& scripts,
                                           dictionary::Script script);

}  // namespace jadeink::notebook
