// The notebook's entries in each script, over the shipped table: the idiom and explanation the
// script writes, the other scripts' idioms for the search, and an entry the table lacks left as kept.
#include "notebook/entries_in_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/idiom_text_index.h"
#include "support/shipped_table.h"

namespace jadeink::notebook {
namespace {

using dictionary::Script;
using testing::ShippedScripts;

NotebookEntry Kept(std::string idiom, std::string explanation) {
  NotebookEntry entry;
  entry.Idiom = std::move(idiom);
  entry.Explanation = std::move(explanation);
  entry.Times = 3;
  entry.OtherScripts = {"stale"};
  return entry;
}

TEST(EntriesInScript, WritesEachEntryInTheScriptAndTheOthersForTheSearch) {
  const dictionary::IdiomScripts& scripts = ShippedScripts();
  const int record = dictionary::IdiomTextIndex(scripts.Table()).RecordOf("千钧一发");
  ASSERT_GE(record, 0);
  const std::string simplified = scripts.Explanation(record, Script::Simplified);
  const std::vector<NotebookEntry> kept{Kept("千钧一发", simplified), Kept("不是成语", "自己的释义")};
  struct Case {
    Script script;
    std::vector<std::string> others;
  };
  const Case cases[] = {
      {Script::Simplified, {"千鈞一髮", scripts.Idiom(record, Script::HongKong)}},
      {Script::Taiwan, {"千钧一发", scripts.Idiom(record, Script::HongKong)}},
      {Script::HongKong, {"千钧一发", "千鈞一髮"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "script " << static_cast<int>(c.script));
    const std::vector<NotebookEntry> written = EntriesInScript(kept, scripts, c.script);
    ASSERT_EQ(written.size(), 2U);
    EXPECT_EQ(written[0].Idiom, scripts.Idiom(record, c.script));
    EXPECT_EQ(written[0].Explanation,
              c.script == Script::Simplified ? simplified : scripts.Explanation(record, c.script));
    EXPECT_EQ(written[0].OtherScripts, c.others);
    EXPECT_EQ(written[0].Times, 3);
    // The table lacks it: everything stays as the notebook keeps it.
    EXPECT_EQ(written[1].Idiom, "不是成语");
    EXPECT_EQ(written[1].Explanation, "自己的释义");
    EXPECT_EQ(written[1].OtherScripts, std::vector<std::string>{"stale"});

    const EntryScriptWriter writer(scripts, c.script);
    for (std::size_t i = 0; i < kept.size(); ++i) {
      const NotebookEntry one = writer.Written(kept[i]);
      EXPECT_EQ(one.Idiom, written[i].Idiom);
      EXPECT_EQ(one.OtherScripts, written[i].OtherScripts);
    }
  }
  EXPECT_EQ(scripts.Idiom(record, Script::Taiwan), "千鈞一髮");
}

}  // namespace
}  // namespace jadeink::notebook
