// The idiom table the program ships with, as embedded by the build.
#include "support/shipped_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <unordered_set>

#include "assets/assets.h"
#include "assets/builtin_table.h"
#include "dictionary/gbk.h"
#include "dictionary/idiom_key.h"
#include "dictionary/idiom_table.h"
#include "support/test_seed.h"

namespace jadeink::dictionary {
namespace {

using jadeink::testing::ShippedTable;

// Converts the idiom to GBK and looks it up by its four characters. The input must encode, since
// the optional is dereferenced.
int Find(std::string_view utf8) {
  const std::string gbk = *Utf8ToGbk(utf8);
  return ShippedTable().FindIdiom(CharAt(gbk, 0), CharAt(gbk, 1), CharAt(gbk, 2), CharAt(gbk, 3));
}

TEST(BuiltinTable, ReportsALoadErrorAndGivesNothing) {
  std::ostringstream err;
  // An empty span fails to load and writes a message containing "missing". The embedded table
  // still loads, with 12000 records.
  EXPECT_FALSE(assets::LoadTable({}, err).has_value());
  EXPECT_NE(err.str().find("missing"), std::string::npos) << err.str();
  EXPECT_EQ(assets::LoadBuiltinTable(err)->RecordCount(), 12000);
}

TEST(Assets, FindsTheTableByNameIgnoringCase) {
  // Lookup ignores case but needs the exact name, so the shorter, longer and space-padded names
  // below find nothing. Different spellings return the same data pointer, so they reach one
  // buffer.
  EXPECT_EQ(assets::FindAsset("cy_tab").size(), 12000 * RecordSize);
  EXPECT_EQ(assets::FindAsset("CY_TAB").data(), assets::FindAsset("cy_tab").data());
  EXPECT_EQ(assets::FindAsset("Cy_Tab").size(), 12000 * RecordSize);
  for (std::string_view unknown : {"", "cy_ta", "cy_tab ", "cy_tabs"})
    EXPECT_TRUE(assets::FindAsset(unknown).empty());
}

TEST(ShippedTable, HoldsTheIdiomsTheGameQuotes) {
  EXPECT_EQ(ShippedTable().RecordCount(), 12000);
  for (std::string_view idiom : {"阿党相为", "安邦定国", "定国安邦", "好自为之", "一心一意"}) {
    const int record = Find(idiom);
    ASSERT_GE(record, 0) << idiom;
    // 定国安邦 shares its key with 安邦定国, which may come first.
    if (idiom != "定国安邦") {
      EXPECT_EQ(GbkToUtf8(ShippedTable().IdiomText(record)), std::string(idiom));
    }
  }
  // The same four characters in another order reach the same record.
  EXPECT_EQ(Find("定国安邦"), Find("安邦定国"));
  EXPECT_EQ(GbkToUtf8(ShippedTable().Pinyin(Find("阿党相为"))), "ē dǎng xiāng wéi");
}

// Every field decodes, fits its room, and is followed only by zero bytes.
TEST(ShippedTable, EveryRecordIsWellFormed) {
  const std::span<const std::byte> bytes = assets::FindAsset("cy_tab");
  // True when the bytes from offset up to end are all zero. Both offsets are measured from the
  // start of this record's slot.
  const auto zeroFrom = [&](int record, std::size_t offset, std::size_t end) {
    const auto* base = bytes.data() + static_cast<std::size_t>(record) * RecordSize;
    return std::all_of(base + offset, base + end, [](std::byte b) { return b == std::byte{0}; });
  };
  const IdiomTable& table = ShippedTable();
  for (int i = 0; i < table.RecordCount(); ++i) {
    SCOPED_TRACE(i);
    const std::string_view idiom = table.IdiomText(i);
    ASSERT_TRUE(GbkToUtf8(idiom).has_value());
    // Each of the four even offsets must start a two-byte GBK character, so the idiom is exactly
    // four double-byte characters.
    for (int position = 0; position < 4; ++position)
      ASSERT_EQ(GbkCharLength(static_cast<unsigned char>(idiom[static_cast<std::size_t>(position) * 2])), 2);
    // The idiom field past its text must be zero.
    ASSERT_TRUE(zeroFrom(i, IdiomTextSize, IdiomFieldSize));
    ASSERT_TRUE(GbkToUtf8(table.Pinyin(i)).has_value());
    ASSERT_FALSE(table.Pinyin(i).empty());
    // Pinyin must not be empty. Every byte after it, up to the explanation's offset, must be zero,
    // as every byte after the explanation must be up to the record's end.
    ASSERT_TRUE(zeroFrom(i, PinyinOffset + table.Pinyin(i).size(), ExplanationOffset));
    ASSERT_TRUE(GbkToUtf8(table.Explanation(i)).has_value());
    ASSERT_TRUE(zeroFrom(i, ExplanationOffset + table.Explanation(i).size(), RecordSize));
  }
}

// The build's keys and index against the ones computed from the records by Load.
TEST(ShippedTable, PrebuiltKeysAndIndexAgreeWithTheRecords) {
  const IdiomTable& table = ShippedTable();
  // Load recomputes keys and index from the same asset bytes. Comparing every key and every lookup
  // catches prebuilt data that is out of step with the records.
  const IdiomTable computed = std::get<IdiomTable>(IdiomTable::Load(assets::FindAsset("cy_tab")));
  ASSERT_EQ(computed.RecordCount(), table.RecordCount());
  // Equal data pointers show both tables view the one embedded buffer.
  EXPECT_EQ(table.IdiomText(0).data(), computed.IdiomText(0).data());
  for (int i = 0; i < table.RecordCount(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(table.Key(i), computed.Key(i));
    const CharCode c[4] = {table.Character(i, 0), table.Character(i, 1), table.Character(i, 2),
                           table.Character(i, 3)};
    const int found = table.FindIdiom(c[0], c[1], c[2], c[3]);
    ASSERT_EQ(found, table.FindIdiomLinearScan(c[0], c[1], c[2], c[3]));
    // A record's own characters must find it or an earlier record with the same key, as 安邦定国 is
    // found for 定国安邦.
    ASSERT_LE(found, i);
  }
}

TEST(ShippedTable, RecordsOfTheSameFirstCharacterLieTogether) {
  const IdiomTable& table = ShippedTable();
  // Holds first characters whose run has ended; meeting one again means its records were split.
  std::unordered_set<CharCode> finished;
  for (int i = 1; i < table.RecordCount(); ++i) {
    const CharCode previous = table.Character(i - 1, 0);
    if (table.Character(i, 0) == previous) continue;
    finished.insert(previous);
    ASSERT_FALSE(finished.contains(table.Character(i, 0))) << "record " << i << " reopens a group";
  }
}

// Four characters that are mostly near an idiom: all of one (shuffled), three of one and a
// stranger, or four strangers; now and then an empty cell.
std::array<CharCode, 4> RandomLine(std::mt19937& random, const std::vector<CharCode>& characters) {
  const IdiomTable& table = ShippedTable();
  // A random record supplies the starting characters.
  const int record = static_cast<int>(random() % static_cast<unsigned>(table.RecordCount()));
  std::array<CharCode, 4> line{};
  for (int p = 0; p < 4; ++p) line[static_cast<std::size_t>(p)] = table.Character(record, p);
  const auto stranger = [&] { return characters[random() % characters.size()]; };
  // Case 0 keeps the idiom, case 1 swaps one cell for a stranger, case 2 swaps all four, and the
  // default empties one cell with 0. Strangers come from the table, so a line may still happen to
  // form an idiom.
  switch (random() % 4) {
    case 0:
      break;
    case 1:
      line[random() % 4] = stranger();
      break;
    case 2:
      for (CharCode& c : line) c = stranger();
      break;
    default:
      line[random() % 4] = 0;
  }
  // Shuffling puts the characters in any order, which the lookup and the linear scan must treat
  // alike.
  std::shuffle(line.begin(), line.end(), random);
  return line;
}

TEST(ShippedTable, FindIdiomAgreesWithTheLinearScan) {
  const IdiomTable& table = ShippedTable();
  std::set<CharCode> distinct;
  for (int i = 0; i < table.RecordCount(); ++i)
    for (int p = 0; p < 4; ++p) distinct.insert(table.Character(i, p));
  // The table's distinct characters, sorted, form the pool that strangers are drawn from.
  const std::vector<CharCode> characters(distinct.begin(), distinct.end());
  const std::uint32_t seed = jadeink::testing::TestSeed();
  // The seed is traced so a failing run can be replayed.
  SCOPED_TRACE(jadeink::testing::ReplayLine(seed));
  std::mt19937 random(seed);
  int hits = 0;
  for (int n = 0; n < 5000; ++n) {
    const auto c = RandomLine(random, characters);
    const int found = table.FindIdiom(c[0], c[1], c[2], c[3]);
    ASSERT_EQ(found, table.FindIdiomLinearScan(c[0], c[1], c[2], c[3]))
        << std::hex << c[0] << ' ' << c[1] << ' ' << c[2] << ' ' << c[3];
    hits += found >= 0;
  }
  // The bounds show that both hits and misses were exercised.
  EXPECT_GT(hits, 500);
  EXPECT_LT(hits, 4500);
}

}  // namespace
}  // namespace jadeink::dictionary
