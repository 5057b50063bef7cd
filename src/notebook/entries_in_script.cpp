// EntriesInScript: each stored idiom's record, then its texts in the scripts.
#include "notebook/entries_in_script.h"

#include "dictionary/idiom_text_index.h"

namespace jadeink::notebook {

std::vector<NotebookEntry> EntriesInScript(std::vector<NotebookEntry> entries,
                                           const dictionary::IdiomScripts& scripts,
                                           dictionary::Script script) {
  using dictionary::Script;
  const dictionary::IdiomTextIndex index(scripts.Table());
  for (NotebookEntry& entry : entries) {
    const int record = index.RecordOf(entry.Idiom);
    if (record < 0) continue;
    // The simplified texts are the notebook's own, as kept.
    if (script != Script::Simplified) {
      entry.Idiom = scripts.Idiom(record, script);
      entry.Explanation = scripts.Explanation(record, script);
    }
    entry.OtherScripts.clear();
    for (const Script other : {Script::Simplified, Script::Taiwan, Script::HongKong})
      if (other != script) entry.OtherScripts.push_back(scripts.Idiom(record, other));
  }
  return entries;
}

}  // namespace jadeink::notebook
