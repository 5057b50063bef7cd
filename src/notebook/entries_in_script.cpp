// EntryScriptWriter: each stored idiom's record, then its texts in the scripts.
#include "notebook/entries_in_script.h"

#include <utility>

namespace jadeink::notebook {

// The writer keeps a pointer to `scripts` and builds its own index from the table once, so each
// call to Written costs one lookup.
EntryScriptWriter::EntryScriptWriter(const dictionary::IdiomScripts& scripts, dictionary::Script script)
    : scripts_(&scripts), script_(script), index_(scripts.Table()) {}

NotebookEntry EntryScriptWriter::Written(NotebookEntry entry) const {
  using dictionary::Script;
  // A negative record means the table no longer holds this idiom, so the entry comes back
  // untouched, including whatever OtherScripts it already had.
  const int record = index_.RecordOf(entry.Idiom);
  if (record < 0) return entry;
  // The simplified texts are the notebook's own, as kept.
  if (script_ != Script::Simplified) {
    entry.Idiom = scripts_->Idiom(record, script_);
    entry.Explanation = scripts_->Explanation(record, script_);
  }
  // Cleared before the refill, so an entry written twice does not gather the same forms again.
  entry.OtherScripts.clear();
  // The scripts other than script_ go in the fixed order Simplified, Taiwan, HongKong; for Taiwan,
  // that is the simplified form, then the Hong Kong one.
  for (const Script other : {Script::Simplified, Script::Taiwan, Script::HongKong})
    if (other != script_) entry.OtherScripts.push_back(scripts_->Idiom(record, other));
  return entry;
}

std::vector<NotebookEntry> EntriesInScript(std::vector<NotebookEntry> entries,
                                           const dictionary::IdiomScripts& scripts,
                                           dictionary::Script script) {
  const EntryScriptWriter writer(scripts, script);
  // Each entry is moved into the writer and its result is moved back into the same slot, so the
  // vector is rewritten in place.
  for (NotebookEntry& entry : entries) entry = writer.Written(std::move(entry));
  return entries;
}

}  // namespace jadeink::notebook
