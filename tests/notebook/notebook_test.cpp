// The notebook's pure parts: the search, the three orders, and the tab-separated output.
#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "notebook/notebook_search.h"
#include "notebook/pinyin_key.h"
#include "notebook/sort_order.h"
#include "notebook/tsv.h"

namespace jadeink::notebook {
namespace {

NotebookEntry Entry(std::string idiom, std::string pinyin, int times, std::int64_t last) {
  return {std::move(idiom), std::move(pinyin), "释义", times, last - 1000, last, 1};
}

const std::vector<NotebookEntry> Entries{
    Entry("安邦定国", "ān bāng dìng guó", 2, 5000),    Entry("绿林好汉", "lù lín hǎo hàn", 1, 9000),
    Entry("率由旧章", "shuài yóu jiù zhāng", 7, 3000), Entry("阿鼻地狱", "ā bí dì yù", 7, 4000),
    Entry("虑周藻密", "lǜ zhōu zǎo mì", 1, 1000),
};

std::vector<std::string> Idioms(const std::vector<NotebookEntry>& entries,
                                const std::vector<std::size_t>& at) {
  std::vector<std::string> idioms;
  for (const std::size_t index : at) idioms.push_back(entries[index].Idiom);
  return idioms;
}

TEST(NotebookSearch, FindsByCharactersOrByPinyinWithoutTones) {
  const NotebookSearch search(Entries);
  const struct {
    std::string query;
    std::vector<std::string> found;
  } cases[] = {
      {"邦定", {"安邦定国"}},
      {" 安 邦 ", {"安邦定国"}},
      {"anbang", {"安邦定国"}},
      {"an bang", {"安邦定国"}},
      {"AnBang", {"安邦定国"}},
      {"ān bāng", {"安邦定国"}},
      {"dingguo", {"安邦定国"}},
      {"lv", {"虑周藻密"}},              // ü typed v
      {"lu", {"绿林好汉", "虑周藻密"}},  // or u
      {"", {"安邦定国", "绿林好汉", "率由旧章", "阿鼻地狱", "虑周藻密"}},
      {"   ", {"安邦定国", "绿林好汉", "率由旧章", "阿鼻地狱", "虑周藻密"}},
      {"qwerty", {}},
      {"定安", {}},
      {"123", {}},
  };
  for (const auto& [query, found] : cases) {
    SCOPED_TRACE("query '" + query + "'");
    EXPECT_EQ(Idioms(Entries, search.Find(query)), found);
  }
}

// An idiom shown in one script is found by its form in any: the player may type either.
TEST(NotebookSearch, FindsAnIdiomByItsFormInEveryScript) {
  NotebookEntry shown = Entry("裏應外合", "lǐ yìng wài hé", 1, 1000);
  shown.OtherScripts = {"里应外合", "裡應外合"};
  const std::vector<NotebookEntry> entries{Entry("千鈞一髮", "qiān jūn yī fà", 1, 2000), shown};
  const NotebookSearch search(entries);
  const std::pair<std::string, std::vector<std::size_t>> cases[] = {
      {"裏應", {1}}, {"里应", {1}}, {"裡應外合", {1}}, {"合里", {}},  // no match across two forms
      {"髮", {0}},   {"发", {}},                                      // an entry without other forms
  };
  for (const auto& [query, found] : cases) EXPECT_EQ(search.Find(query), found) << query;
}

TEST(TonelessPinyin, KeepsSyllableBlanksOnlyWhenAsked) {
  EXPECT_EQ(TonelessPinyin("lǜ  zhōu,zǎo mì"), "lvzhouzaomi");
  EXPECT_EQ(TonelessPinyin(" lǜ  zhōu zǎo mì ", true), "lv zhou zao mi");
  EXPECT_EQ(TonelessPinyin("\xC9\xA1\xC7\x8E"), "ga");  // the script g and ǎ
}

TEST(SortEntries, OrdersByRecencyCountPinyinOrDueDate) {
  const struct {
    SortOrder order;
    std::vector<std::string> idioms;
  } cases[] = {
      {SortOrder::MostRecent, {"绿林好汉", "安邦定国", "阿鼻地狱", "率由旧章", "虑周藻密"}},
      // Equal counts: the more recent first.
      {SortOrder::MostCleared, {"阿鼻地狱", "率由旧章", "安邦定国", "绿林好汉", "虑周藻密"}},
      // Syllable by syllable: "a bi" before "an bang", "lu lin" before "lv zhou".
      {SortOrder::Pinyin, {"阿鼻地狱", "安邦定国", "绿林好汉", "虑周藻密", "率由旧章"}},
      // The soonest due first; equal dates by the idiom's text.
      {SortOrder::Due, {"绿林好汉", "阿鼻地狱", "率由旧章", "安邦定国", "虑周藻密"}},
  };
  for (const auto& [order, idioms] : cases) {
    SCOPED_TRACE(static_cast<int>(order));
    std::vector<NotebookEntry> sorted = Entries;
    const std::int64_t dues[] = {30, 10, 20, 10, 40};
    for (std::size_t at = 0; at < sorted.size(); ++at) sorted[at].Card.Due = dues[at];
    SortEntries(sorted, order);
    std::vector<std::string> got;
    for (const NotebookEntry& entry : sorted) got.push_back(entry.Idiom);
    EXPECT_EQ(got, idioms);
  }
}

// A damaged notebook file may hold an idiom twice: the copies sort alike whatever order they were
// read in, even when they differ only in what no order looks at (a stability that is not a number).
TEST(SortEntries, AnIdiomHeldTwiceSortsAlikeFromEveryStartingOrder) {
  std::vector<NotebookEntry> entries = Entries;
  NotebookEntry copy = Entries[0];
  copy.Pinyin = "an bang ding guo";  // the same key without tones
  entries.push_back(copy);
  copy.Explanation = "另一释义";
  entries.push_back(copy);
  copy.Card.Stability = std::numeric_limits<double>::quiet_NaN();
  entries.push_back(copy);
  const auto texts = [](const std::vector<NotebookEntry>& sorted) {
    std::vector<std::string> got;
    for (const NotebookEntry& entry : sorted)
      got.push_back(entry.Idiom + entry.Pinyin + entry.Explanation + std::to_string(entry.Card.Stability));
    return got;
  };
  for (const SortOrder order :
       {SortOrder::MostRecent, SortOrder::MostCleared, SortOrder::Pinyin, SortOrder::Due}) {
    SCOPED_TRACE(static_cast<int>(order));
    std::vector<NotebookEntry> forward = entries;
    std::vector<NotebookEntry> backward(entries.rbegin(), entries.rend());
    SortEntries(forward, order);
    SortEntries(backward, order);
    EXPECT_EQ(texts(forward), texts(backward));
  }
}

// Tabs, quotes and line breaks inside a field stay inside it: each entry is exactly one record. A
// card never reviewed has no stability or difficulty yet.
TEST(NotebookTsv, FieldsWithTabsQuotesAndLineBreaksStayOneRecord) {
  review::Card reviewed;
  reviewed.State = review::CardState::Review;
  reviewed.Stability = 13.82690327;
  reviewed.Difficulty = 2.118;
  reviewed.Due = 9000;
  reviewed.Reps = 4;
  reviewed.Lapses = 1;
  const std::vector<NotebookEntry> entries{
      {"一心一意", "yī xīn\tyī yì", "说\"专心\"\n不<分>心 & 意", 3, 1000, 2000, 2, reviewed},
      {"安邦定国", "ān bāng dìng guó", "使国家安定", 1, 3000, 3000, 1, review::NewCard(3000)},
  };
  std::ostringstream listing;
  WriteListing(listing, entries, [](std::int64_t time) { return "t" + std::to_string(time); });
  EXPECT_EQ(listing.str(),
            "一心一意\t\"yī xīn\tyī yì\"\t3\tt1000\tt2000\t\"说\"\"专心\"\"\n不<分>心 & "
            "意\"\tt9000\t13.83\t2.12\t4\t1\n"
            "安邦定国\tān bāng dìng guó\t1\tt3000\tt3000\t使国家安定\tt3000\t\t\t0\t0\n");

  std::ostringstream cards;
  WriteFlashCards(cards, entries, "翰墨方阵", 5000);
  EXPECT_EQ(
      cards.str(),
      "#separator:tab\n#html:true\n#notetype:Basic\n#deck:翰墨方阵\n#columns:Front\tBack\tTags\n"
      "#tags column:3\n"
      "一心一意\t\"yī xīn\tyī yì<br>说\"\"专心\"\"<br>不&lt;分&gt;心 &amp; 意\"\tjadeink jadeink::learned\n"
      "安邦定国\tān bāng dìng guó<br>使国家安定\tjadeink jadeink::due\n");
}

}  // namespace
}  // namespace jadeink::notebook
