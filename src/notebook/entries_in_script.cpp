// EntriesInScript: the simplified script needs no lookup at all.
#include "notebook/entries_in_script.h"

#include "dictionary/idiom_text_index.h"

namespace jadeink::notebook {

std::vector<NotebookEntry> EntriesInScript(std::vector<NotebookEntry> entries,
                                           const dictionary::IdiomScripts& scripts,
                                           dictionary::Script script) {
  if (script == dictionary::Script::Simplified) return entries;
  const dictionary::IdiomTextIndex index(scripts.Table());
  for (NotebookEntry& entry : entries) {
    const int record = index.RecordOf(entry.Idiom);
    if (record < 0) continue;
    entry.Idiom = scripts.Idiom(record, script);
    entry.Explanation = scripts.Explanation(record, script);
  }
  return entries;
}

}  // namespace jadeink::notebook
