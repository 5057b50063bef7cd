// The Taiwan and Hong Kong texts the program ships with, against the reviewed corrections, a
// sample of idioms read by hand and OpenCC's own tables of characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

#include "dictionary/idiom_scripts.h"
#include "support/shipped_table.h"
#include "support/simplified_only.h"

namespace jadeink::dictionary {
namespace {

using jadeink::testing::ShippedScripts;

using jadeink::testing::ShippedTable;
using testing::SimplifiedOnly;
using testing::Utf8Characters;

// Every record of the idiom: the table holds a few idioms twice.
std::vector<int> RecordsOf(const std::string& simplified) {
  // Built once, on the first call, from every shipped record's simplified idiom. An idiom held
  // twice maps to both of its record numbers, in table order.
  static const std::unordered_map<std::string, std::vector<int>> records = [] {
    std::unordered_map<std::string, std::vector<int>> all;
    for (int record = 0; record < ShippedTable().RecordCount(); ++record)
      all[ShippedScripts().Idiom(record, Script::Simplified)].push_back(record);
    return all;
  }();
  const auto found = records.find(simplified);
  // An idiom not in the table gives an empty list, which callers reject with ASSERT_FALSE.
  return found == records.end() ? std::vector<int>{} : found->second;
}

std::vector<std::string> Fields(std::string line) {
  // Everything from the first # on is a comment; with no #, substr keeps the whole line. Splitting
  // on whitespace lets spaces and tabs both separate fields.
  line = line.substr(0, line.find('#'));
  std::istringstream in(line);
  std::vector<std::string> fields;
  for (std::string field; in >> field;) fields.push_back(field);
  return fields;
}

// Every line of the reviewed list shows in the shipped texts of its regions.
TEST(ShippedScripts, ShowEveryReviewedCorrection) {
  std::ifstream list(TRADITIONAL_CORRECTIONS);
  ASSERT_TRUE(list) << TRADITIONAL_CORRECTIONS;
  int checked = 0;
  for (std::string line; std::getline(list, line);) {
    const std::vector<std::string> fields = Fields(line);
    // Blank and comment-only lines are skipped and not counted.
    if (fields.empty()) continue;
    SCOPED_TRACE(line);
    const std::vector<int> records = RecordsOf(fields[0]);
    ASSERT_FALSE(records.empty());
    for (Script region : {Script::Taiwan, Script::HongKong}) {
      // Skips the region unless the line says both or its region word matches. taiwan covers only
      // Taiwan, and any other word counts as Hong Kong. For example, hongkong checked against
      // Taiwan compares false with true and is skipped.
      if (fields[1] != "both" && (fields[1] == "taiwan") != (region == Script::Taiwan)) continue;
      bool shown = false;
      // The line passes if any record of the idiom shows it. With three fields the idiom must
      // equal the form; with four, the explanation must contain the right text in fields[3].
      for (int record : records)
        shown |= fields.size() == 3
                     ? ShippedScripts().Idiom(record, region) == fields[2]
                     : ShippedScripts().Explanation(record, region).find(fields[3]) != std::string::npos;
      EXPECT_TRUE(shown) << (region == Script::Taiwan ? "taiwan" : "hongkong");
    }
    ++checked;
  }
  // The count keeps an empty or wrong list from passing with nothing checked.
  EXPECT_GT(checked, 100);
}

TEST(ShippedScripts, WriteASampleOfIdiomsAsEachRegionDoes) {
  struct Sample {
    std::string_view simplified, taiwan, hongKong;
  };
  // Only the first record of each idiom is compared. The sample mixes idioms where the regions
  // differ, such as 裡 against 裏 and 臺 against 台, with ones that keep the simplified text, such as
  // 下里巴人 and 皇天后土.
  const Sample samples[] = {
      {"千钧一发", "千鈞一髮", "千鈞一髮"}, {"发扬光大", "發揚光大", "發揚光大"},
      {"里应外合", "裡應外合", "裏應外合"}, {"下里巴人", "下里巴人", "下里巴人"},
      {"干脆利落", "乾脆利落", "乾脆利落"}, {"大动干戈", "大動干戈", "大動干戈"},
      {"精明强干", "精明強幹", "精明強幹"}, {"后来居上", "後來居上", "後來居上"},
      {"皇天后土", "皇天后土", "皇天后土"}, {"一见钟情", "一見鍾情", "一見鍾情"},
      {"晨钟暮鼓", "晨鐘暮鼓", "晨鐘暮鼓"}, {"才高八斗", "才高八斗", "才高八斗"},
      {"明争暗斗", "明爭暗鬥", "明爭暗鬥"}, {"周而复始", "周而復始", "周而復始"},
      {"不胜枚举", "不勝枚舉", "不勝枚舉"}, {"包罗万象", "包羅萬象", "包羅萬象"},
      {"人云亦云", "人云亦云", "人云亦云"}, {"形单影只", "形單影隻", "形單影隻"},
      {"卧薪尝胆", "臥薪嚐膽", "卧薪嚐膽"}, {"债台高筑", "債臺高築", "債台高築"},
  };
  for (const Sample& sample : samples) {
    SCOPED_TRACE(sample.simplified);
    const std::vector<int> records = RecordsOf(std::string(sample.simplified));
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(ShippedScripts().Idiom(records[0], Script::Taiwan), sample.taiwan);
    EXPECT_EQ(ShippedScripts().Idiom(records[0], Script::HongKong), sample.hongKong);
  }
  const std::vector<int> record = RecordsOf("一锤定音");
  // Also checks an explanation: Taiwan's text for 一锤定音 must contain 做事乾脆.
  EXPECT_NE(ShippedScripts().Explanation(record[0], Script::Taiwan).find("做事乾脆"), std::string::npos);
}

TEST(ShippedScripts, HoldNoCharacterThatOnlySimplifiedTextUses) {
  for (const Script region : {Script::Taiwan, Script::HongKong}) {
    const std::set<std::string>& simplifiedOnly = SimplifiedOnly(region);
    // The size and the two known members show the set was really loaded. Only then does the
    // absence of its characters mean anything.
    ASSERT_GT(simplifiedOnly.size(), 2000u);
    ASSERT_TRUE(simplifiedOnly.contains("发") && simplifiedOnly.contains("钧"));
    // Checks each character of both the idiom and the explanation of every record, reporting the
    // record and the text on failure.
    for (int record = 0; record < ShippedTable().RecordCount(); ++record)
      for (const std::string& text :
           {ShippedScripts().Idiom(record, region), ShippedScripts().Explanation(record, region)})
        for (const std::string& character : Utf8Characters(text))
          EXPECT_FALSE(simplifiedOnly.contains(character)) << record << ": " << text;
  }
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  // Throwing ends the test with the path named, instead of checking an empty text.
  if (!in) throw std::runtime_error(path + " cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The window's translations and the help pages of both regions, as the reader sees them: the
// translations' texts and the pages' text outside their markup.
TEST(TraditionalResources, HoldNoCharacterThatOnlySimplifiedTextUses) {
  const struct {
    const char* region;
    Script script;
  } regions[] = {{"TW", Script::Taiwan}, {"HK", Script::HongKong}};
  for (const auto& region : regions) {
    const std::set<std::string>& simplifiedOnly = SimplifiedOnly(region.script);
    const std::string translations =
        ReadText(RESOURCES "/translations/jadeink_zh_" + std::string(region.region) + ".ts");
    std::string shown;
    // Each piece runs from <translation to its </translation>, opening tag included, and searching
    // from pos + 1 moves on to the next element. If a closing tag were missing, find would return
    // npos and substr would take the rest of the file.
    for (std::size_t pos = translations.find("<translation"); pos != std::string::npos;
         pos = translations.find("<translation", pos + 1))
      shown += translations.substr(pos, translations.find("</translation>", pos) - pos);
    // The help page is appended whole, as read.
    shown += ReadText(RESOURCES "/help/help_zh_" + std::string(region.region) + ".htm");
    SCOPED_TRACE(region.region);
    // The size floor keeps an empty or cut-off resource from passing.
    EXPECT_GT(shown.size(), 10000u);
    for (const std::string& character : Utf8Characters(shown))
      EXPECT_FALSE(simplifiedOnly.contains(character)) << character;
  }
}

}  // namespace
}  // namespace jadeink::dictionary
