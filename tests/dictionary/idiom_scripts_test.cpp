// The regional texts' layout and the idioms in each script, over small fixtures.
#include "dictionary/idiom_scripts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>

#include "dictionary/character_place.h"
#include "dictionary/regional_texts.h"
#include "support/idiom_table_builder.h"

namespace jadeink::dictionary {
namespace {

using Texts = testing::RegionalRecord;

// Builds the bytes of a regional text block from idiom and explanation pairs, the layout
// RegionalTexts::Load reads.
std::string Layout(const std::vector<Texts>& records) { return testing::RegionalLayout(records); }

// Views the string's own bytes, so any text view returned by Load points into that string.
std::span<const std::byte> Bytes(const std::string& text) {
  return std::as_bytes(std::span(text.data(), text.size()));
}

TEST(RegionalTexts, ReadsEachRecordsTextsInPlace) {
  const std::string bytes = Layout({{"千鈞一髮", "危急"}, {"裏應外合", ""}});
  // The count passed to Load is the table's record count, and the bytes are checked against it.
  const auto texts = std::get<RegionalTexts>(RegionalTexts::Load(Bytes(bytes), 2));
  EXPECT_EQ(texts.Idiom(0), "千鈞一髮");
  EXPECT_EQ(texts.Explanation(0), "危急");
  EXPECT_EQ(texts.Idiom(1), "裏應外合");
  EXPECT_EQ(texts.Explanation(1), "");
  // The last 12 bytes hold the four 3-byte UTF-8 characters of 裏應外合 followed by its empty
  // explanation. Idiom therefore returns a view into the loaded bytes.
  EXPECT_EQ(texts.Idiom(1).data(), bytes.data() + bytes.size() - 12);
}

TEST(RegionalTexts, RejectsBytesThatDoNotFitTheTable) {
  const std::string good = Layout({{"千鈞一髮", "危急"}, {"裏應外合", "計"}});
  // Overwrites the number-th 32-bit word with value, least significant byte first.
  auto damaged = [&good](std::size_t number, std::uint32_t value) {
    std::string bytes = good;
    for (int i = 0; i < 4; ++i) bytes[number * 4 + i] = static_cast<char>(value >> (8 * i));
    return bytes;
  };
  // Word 0 is the count, so 3 against a table of 2 is a mismatch, and 20 bytes are too few for the
  // offsets. The offsets may not decrease, may not pass the text's end, and the last one must end
  // exactly at it.
  const std::pair<std::string, RegionalTextsError> cases[] = {
      {"", RegionalTextsError::CountMismatch},
      {good.substr(0, 3), RegionalTextsError::CountMismatch},
      {damaged(0, 3), RegionalTextsError::CountMismatch},       // a count that is not the table's
      {good.substr(0, 20), RegionalTextsError::CountMismatch},  // offsets cut short
      {damaged(3, 2), RegionalTextsError::BrokenOffsets},       // goes backwards
      {damaged(5, 999), RegionalTextsError::BrokenOffsets},     // past the text
      {good + "x", RegionalTextsError::BrokenOffsets},          // the last offset is not the text's end
  };
  for (const auto& [bytes, error] : cases) {
    SCOPED_TRACE(bytes.size());
    const auto texts = RegionalTexts::Load(Bytes(bytes), 2);
    ASSERT_TRUE(std::holds_alternative<RegionalTextsError>(texts));
    EXPECT_EQ(std::get<RegionalTextsError>(texts), error);
    // Every error also has a non-empty description.
    EXPECT_FALSE(Describe(error).empty());
  }
}

// The simplified texts come from the fixture table, and the Taiwan and Hong Kong texts come from
// regional blocks of the same two records. The two regional forms differ only in the first
// character of the second idiom.
class IdiomScriptsTest : public ::testing::Test {
 protected:
  // The second record's explanation has no full stop, so each explanation line adds one: 內外配合
  // becomes 內外配合。 in the Hong Kong script.
  testing::FixtureTable table{{"千钧一发", "qiān jūn yī fà", "比喻极其危急。"},
                              {"里应外合", "lǐ yìng", "内外配合"}};
  std::string taiwanBytes = Layout({{"千鈞一髮", "比喻極其危急。"}, {"裡應外合", "內外配合"}});
  std::string hongKongBytes = Layout({{"千鈞一髮", "比喻極其危急。"}, {"裏應外合", "內外配合"}});
  IdiomScripts scripts{table.Table(), std::get<RegionalTexts>(RegionalTexts::Load(Bytes(taiwanBytes), 2)),
                       std::get<RegionalTexts>(RegionalTexts::Load(Bytes(hongKongBytes), 2))};
};

TEST_F(IdiomScriptsTest, GivesEachRecordInTheChosenScript) {
  EXPECT_EQ(scripts.Idiom(1, Script::Simplified), "里应外合");
  EXPECT_EQ(scripts.Idiom(1, Script::Taiwan), "裡應外合");
  EXPECT_EQ(scripts.Idiom(1, Script::HongKong), "裏應外合");
  EXPECT_EQ(scripts.Explanation(1, Script::Simplified), "内外配合");
  EXPECT_EQ(scripts.Explanation(1, Script::HongKong), "內外配合");
  EXPECT_EQ(scripts.ExplanationLine(0, Script::Simplified), "千钧一发：qiān jūn yī fà, 比喻极其危急。");
  EXPECT_EQ(scripts.ExplanationLine(0, Script::Taiwan), "千鈞一髮：qiān jūn yī fà, 比喻極其危急。");
  EXPECT_EQ(scripts.ExplanationLine(1, Script::HongKong), "裏應外合：lǐ yìng, 內外配合。");
}

// A character is written as its own idiom writes it: the 发 of one idiom need not be another's.
TEST_F(IdiomScriptsTest, WritesEachCharacterAsItsIdiomDoes) {
  // Each character is taken from its own record's text in the chosen script, so record 0's fourth
  // character reads 髮 in the Taiwan script.
  EXPECT_EQ(scripts.Character(0, 3, Script::Taiwan), "髮");
  EXPECT_EQ(scripts.Character(0, 3, Script::Simplified), "发");
  EXPECT_EQ(scripts.Character(1, 0, Script::Taiwan), "裡");
  EXPECT_EQ(scripts.Character(1, 0, Script::HongKong), "裏");
  // FirstPlaceOf gives the first record and position that hold a code, and nothing for code 0 or
  // for a code found in neither idiom.
  const std::pair<CharCode, std::optional<CharacterPlace>> places[] = {
      {table.Table().Character(0, 3), CharacterPlace{0, 3}},
      {table.Table().Character(1, 2), CharacterPlace{1, 2}},
      {0, std::nullopt},
      {0xB0BB, std::nullopt},  // 话, in neither idiom
  };
  for (const auto& [code, place] : places) EXPECT_EQ(FirstPlaceOf(table.Table(), code), place) << code;
}

// The typed text may be in any of the three scripts and in any order, but all four characters must
// come from one script of one record. Wrong lengths, empty text and emoji find nothing, which is
// -1.
TEST_F(IdiomScriptsTest, FindsAnIdiomTypedInAnyScriptAndOrder) {
  const TypedIdiomIndex index(scripts);
  const std::pair<std::string_view, int> cases[] = {
      {"千钧一发", 0}, {"发一钧千", 0},    {"千鈞一髮", 0},  {"髮千一鈞", 0},
      {"裡應外合", 1}, {"合外應裏", 1},    {"里應外合", -1},  // the scripts mixed in one idiom
      {"千钧一", -1},  {"千钧一发发", -1}, {"", -1},         {"😀😀😀😀", -1},
  };
  for (const auto& [typed, record] : cases) EXPECT_EQ(index.RecordOf(typed), record) << typed;
}

}  // namespace
}  // namespace jadeink::dictionary
