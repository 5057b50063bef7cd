// The idiom table on in-memory fixtures: loading, with or without prebuilt keys and index, record
// access, keys and FindIdiom.
#include "dictionary/idiom_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/explanation_line.h"
#include "dictionary/gbk.h"
#include "dictionary/idiom_key.h"
#include "dictionary/idiom_text_index.h"
#include "dictionary/key_index.h"
#include "support/idiom_table_builder.h"

namespace jadeink::dictionary {
namespace {

// Records a failure when Load gives an error instead of a table; otherwise it moves the table out
// of the variant.
IdiomTable LoadOrFail(const std::vector<std::byte>& bytes) {
  auto table = IdiomTable::Load(bytes);
  EXPECT_TRUE(std::holds_alternative<IdiomTable>(table));
  return std::move(std::get<IdiomTable>(table));
}

using testing::Gbk;

// 2400 records: records 0, 76 and 2326 as the real table has them, and 好自为之 at 1000 and 1500.
std::vector<std::byte> QuotedRecordsTable() {
  // The quoted records overwrite fillers at their indexes. Records 1000 and 1500 share one idiom,
  // so tests can see which of two equal keys wins.
  std::vector<std::byte> table = testing::FillerTable(2400);
  // Record 0 carries two leftover bytes after its pinyin's NUL.
  testing::PutRecord(
      table, 0,
      {"阿党相为", "ē dǎng xiāng wéi", "阿党：偏袒、偏私一方。为了谋求私利相互偏袒、包庇。", "\xA6\x69"});
  testing::PutRecord(table, 76, {"安邦定国", "ān bāng dìng guó", "邦：泛指国家。使国家安定巩固"});
  testing::PutRecord(table, 2326,
                     {"定国安邦", "dìng guó ān bāng", "邦：国家。治理和保卫国家，使国家安定稳固。"});
  testing::PutRecord(table, 1000, {"好自为之", "hǎo zì wéi zhī", "自己妥善处理。"});
  testing::PutRecord(table, 1500, {"好自为之", "hǎo zì wéi zhī", "好好地自己处理。"});
  return table;
}

// Converts to GBK and reads the four two-byte character codes by position.
std::array<CharCode, 4> CharactersOf(std::string_view utf8) {
  const std::string gbk = Gbk(utf8);
  return {CharAt(gbk, 0), CharAt(gbk, 1), CharAt(gbk, 2), CharAt(gbk, 3)};
}

// Zero bytes give Missing, fewer bytes than one record give TooShort, and more than KeyRoom
// records give TooLarge. Exactly KeyRoom records load.
TEST(IdiomTableLoad, RejectsMissingShortAndOversizedAssets) {
  EXPECT_EQ(std::get<TableError>(IdiomTable::Load({})), TableError::Missing);
  const std::vector<std::byte> short_(RecordSize - 1);
  EXPECT_EQ(std::get<TableError>(IdiomTable::Load(short_)), TableError::TooShort);
  const std::vector<std::byte> oversized = testing::FillerTable(KeyRoom + 1);
  EXPECT_EQ(std::get<TableError>(IdiomTable::Load(oversized)), TableError::TooLarge);
  EXPECT_EQ(LoadOrFail(testing::FillerTable(KeyRoom)).RecordCount(), KeyRoom);
}

// 11983 records of 158 bytes are 1,893,314 bytes; one extra byte is not a whole record and is
// ignored.
TEST(IdiomTableLoad, IgnoresBytesPastTheLastWholeRecord) {
  std::vector<std::byte> bytes = testing::FillerTable(11983);
  ASSERT_EQ(bytes.size(), 1'893'314u);
  EXPECT_EQ(LoadOrFail(bytes).RecordCount(), 11983);
  bytes.push_back(std::byte{0x41});
  ASSERT_EQ(bytes.size(), 1'893'315u);
  EXPECT_EQ(LoadOrFail(bytes).RecordCount(), 11983);
}

// Keys and slots as the build lays them out, in buffers of 8-byte numbers with room to spare, so
// that a case can shift or resize them.
struct PrebuiltBuffers {
  // Keys are computed from the records and slots from those keys, which is the data LoadPrebuilt
  // reads.
  explicit PrebuiltBuffers(std::span<const std::byte> records)
      : keys(RecordKeys(records)), slots(KeyIndex::BuildSlots(keys)) {
    // Two spare keys and doubled slots let cases ask for one key too many, a one-byte shift, or
    // twice the slots without reading past the vectors.
    keys.resize(keys.size() + 2);
    slots.resize(slots.size() * 2);
  }
  std::span<const std::byte> Keys(std::size_t offset, std::size_t count) const {
    return std::as_bytes(std::span(keys)).subspan(offset, count * sizeof(IdiomKey));
  }
  std::span<const std::byte> Slots(std::size_t offset, std::size_t count) const {
    return std::as_bytes(std::span(slots)).subspan(offset, count * sizeof(KeySlot));
  }
  std::vector<IdiomKey> keys;
  std::vector<KeySlot> slots;
};

TEST(IdiomTableLoadPrebuilt, ReadsTheKeysAndIndexInPlaceAndFindsWhatLoadFinds) {
  const auto bytes = QuotedRecordsTable();
  const IdiomTable computed = LoadOrFail(bytes);
  PrebuiltBuffers prebuilt(bytes);
  // The spans given below hold exactly 2400 keys and the slot count for 2400 records.
  const std::size_t slotCount = KeyIndex::SlotCountFor(2400);
  auto loaded = IdiomTable::LoadPrebuilt(bytes, prebuilt.Keys(0, 2400), prebuilt.Slots(0, slotCount));
  ASSERT_TRUE(std::holds_alternative<IdiomTable>(loaded));
  const IdiomTable& table = std::get<IdiomTable>(loaded);
  ASSERT_EQ(table.RecordCount(), 2400);
  // A found idiom, a reordered one and a missing one must give the same answers as the table that
  // computed its own keys.
  for (const char* idiom : {"阿党相为", "国邦安定", "之为自好", "阿党相国"}) {
    const auto c = CharactersOf(idiom);
    EXPECT_EQ(table.FindIdiom(c[0], c[1], c[2], c[3]), computed.FindIdiom(c[0], c[1], c[2], c[3])) << idiom;
  }
  // Both tables return the idiom text at the same address inside bytes.
  EXPECT_EQ(table.IdiomText(76).data(), computed.IdiomText(76).data());
  // Read in place, never recomputed from the records: a change to the buffer shows through.
  prebuilt.keys[5] = 42;
  EXPECT_EQ(table.Key(5), 42u);
}

TEST(IdiomTableLoadPrebuilt, RejectsKeysAndIndexThatCannotBelongToTheRecords) {
  const std::vector<std::byte> bytes = testing::FillerTable(100);
  const PrebuiltBuffers prebuilt(bytes);
  const std::size_t slotCount = KeyIndex::SlotCountFor(100);
  // 100 records need 256 slots, a power of two.
  ASSERT_EQ(slotCount, 256u);
  struct Case {
    const char* what;
    std::span<const std::byte> records, keys, slots;
    TableError error;
  };
  // Keys must fill exactly 100 × 8 = 800 bytes, so 799 fails. Slots must fill exactly 256 × 16 =
  // 4096 bytes, so 4097 fails, as do 255, 128 or 512 slots. Keys shifted by one byte or slots by
  // four give IndexMisaligned, and empty records give Missing.
  const Case cases[] = {
      {"no records", {}, prebuilt.Keys(0, 100), prebuilt.Slots(0, slotCount), TableError::Missing},
      {"a key short", bytes, prebuilt.Keys(0, 99), prebuilt.Slots(0, slotCount), TableError::KeysMismatch},
      {"a key over", bytes, prebuilt.Keys(0, 101), prebuilt.Slots(0, slotCount), TableError::KeysMismatch},
      {"a key's byte short", bytes, prebuilt.Keys(0, 100).first(799), prebuilt.Slots(0, slotCount),
       TableError::KeysMismatch},
      {"no keys", bytes, {}, prebuilt.Slots(0, slotCount), TableError::KeysMismatch},
      {"twice the slots", bytes, prebuilt.Keys(0, 100), prebuilt.Slots(0, 2 * slotCount),
       TableError::IndexMismatch},
      {"half the slots", bytes, prebuilt.Keys(0, 100), prebuilt.Slots(0, slotCount / 2),
       TableError::IndexMismatch},
      {"not a power of two", bytes, prebuilt.Keys(0, 100), prebuilt.Slots(0, slotCount - 1),
       TableError::IndexMismatch},
      {"a slot's byte over", bytes, prebuilt.Keys(0, 100), prebuilt.Slots(0, slotCount + 1).first(4097),
       TableError::IndexMismatch},
      {"no slots", bytes, prebuilt.Keys(0, 100), {}, TableError::IndexMismatch},
      {"keys off by a byte", bytes, prebuilt.Keys(1, 100), prebuilt.Slots(0, slotCount),
       TableError::IndexMisaligned},
      {"slots off by four bytes", bytes, prebuilt.Keys(0, 100), prebuilt.Slots(4, slotCount),
       TableError::IndexMisaligned},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto loaded = IdiomTable::LoadPrebuilt(c.records, c.keys, c.slots);
    ASSERT_TRUE(std::holds_alternative<TableError>(loaded));
    EXPECT_EQ(std::get<TableError>(loaded), c.error);
  }
}

TEST(IdiomTableRecords, FieldsReadUpToTheirNulAndIgnoreLeftovers) {
  const auto bytes = QuotedRecordsTable();
  const IdiomTable table = LoadOrFail(bytes);
  // The idiom field is the record's raw GBK bytes up to its NUL.
  EXPECT_EQ(table.IdiomText(0), "\xB0\xA2\xB5\xB3\xCF\xE0\xCE\xAA");
  // The real record's pinyin field: A6 69 after the NUL are leftovers.
  EXPECT_EQ(table.Pinyin(0),
            "\xA8\xA5\x20\x64\xA8\xA3\x6E\x67\x20\x78\x69\xA8\xA1\x6E\x67\x20\x77\xA8\xA6\x69");
  EXPECT_EQ(table.Explanation(76), Gbk("邦：泛指国家。使国家安定巩固"));
  // A character code reads its two bytes with the first byte low: the text starts B0 A2, which
  // gives 0xA2B0.
  EXPECT_EQ(table.Character(0, 0), 0xA2B0);
}

TEST(IdiomKey, MatchesTheQuotedBytes) {
  const auto bytes = QuotedRecordsTable();
  const IdiomTable table = LoadOrFail(bytes);
  // Keys are stored little-endian: the bytes CF E0 B5 B3 CE AA B0 A2 read as one number.
  EXPECT_EQ(table.Key(0), 0xA2B0'AACE'B3B5'E0CFULL);
  EXPECT_EQ(table.Key(76), 0xA8B6'B2B0'EEB0'FAB9ULL);
  // Record 2326 holds record 76's characters in another order, so their keys are equal.
  EXPECT_EQ(table.Key(2326), table.Key(76));
}

// Sorting first lets next_permutation walk all 24 orders of the four distinct codes. Each order
// must give record 0's key and find record 0.
TEST(FindIdiom, FindsRecordZeroInAllTwentyFourOrders) {
  const auto bytes = QuotedRecordsTable();
  const IdiomTable table = LoadOrFail(bytes);
  std::array<CharCode, 4> c = CharactersOf("阿党相为");
  std::sort(c.begin(), c.end());
  int orders = 0;
  do {
    SCOPED_TRACE(::testing::Message() << std::hex << c[0] << ' ' << c[1] << ' ' << c[2] << ' ' << c[3]);
    EXPECT_EQ(IdiomKeyOf(c[0], c[1], c[2], c[3]), table.Key(0));
    EXPECT_EQ(table.FindIdiom(c[0], c[1], c[2], c[3]), 0);
    ++orders;
  } while (std::next_permutation(c.begin(), c.end()));
  EXPECT_EQ(orders, 24);
}

// With equal keys the lowest index wins, 76 over 2326 and 1000 over 1500, for the indexed search
// and the linear scan alike.
TEST(FindIdiom, ReportsTheFirstOfEqualKeys) {
  const auto bytes = QuotedRecordsTable();
  const IdiomTable table = LoadOrFail(bytes);
  for (const char* idiom : {"安邦定国", "定国安邦", "国邦安定"}) {
    const auto c = CharactersOf(idiom);
    EXPECT_EQ(table.FindIdiom(c[0], c[1], c[2], c[3]), 76) << idiom;
  }
  const auto twice = CharactersOf("之为自好");
  EXPECT_EQ(table.FindIdiom(twice[0], twice[1], twice[2], twice[3]), 1000);
  EXPECT_EQ(table.FindIdiomLinearScan(twice[0], twice[1], twice[2], twice[3]), 1000);
}

// A zero code never matches, and neither does a repeated character or a character from outside the
// record.
TEST(FindIdiom, MissesWithAnEmptyCellOrAStrangerAmongTheFour) {
  const auto bytes = QuotedRecordsTable();
  const IdiomTable table = LoadOrFail(bytes);
  const auto c = CharactersOf("阿党相为");
  EXPECT_EQ(table.FindIdiom(c[0], c[1], c[2], 0), -1);
  EXPECT_EQ(table.FindIdiom(0, 0, 0, 0), -1);
  EXPECT_EQ(table.FindIdiom(c[0], c[1], c[2], c[2]), -1);
  const auto stranger = CharactersOf("阿党相国");
  EXPECT_EQ(table.FindIdiom(stranger[0], stranger[1], stranger[2], stranger[3]), -1);
}

// Record 0's explanation already ends with 。 and is kept as it is, while record 76's lacks one and
// gets it. The GBK form equals the UTF-8 line converted to GBK.
TEST(ExplanationLine, AddsTheFullStopOnlyWhenMissing) {
  const auto bytes = QuotedRecordsTable();
  const IdiomTable table = LoadOrFail(bytes);
  const std::string line0 = "阿党相为：ē dǎng xiāng wéi, 阿党：偏袒、偏私一方。为了谋求私利相互偏袒、包庇。";
  const std::string line76 = "安邦定国：ān bāng dìng guó, 邦：泛指国家。使国家安定巩固。";
  EXPECT_EQ(ExplanationLineUtf8(table, 0), line0);
  EXPECT_EQ(ExplanationLineUtf8(table, 76), line76);
  EXPECT_EQ(ExplanationLine(table, 0), Gbk(line0));
  EXPECT_EQ(ExplanationLine(table, 76), Gbk(line76));
}

// Unlike FindIdiom, the order of the characters counts, and the first of equal idioms wins.
TEST(IdiomTextIndex, FindsTheRecordOfExactlyThisIdiom) {
  // Text is matched only as UTF-8: the same idiom given as GBK bytes gives -1, as do three
  // characters and empty text.
  const auto bytes = QuotedRecordsTable();
  const IdiomTextIndex index(LoadOrFail(bytes));
  const std::vector<std::pair<std::string, int>> cases{
      {"阿党相为", 0},  {"安邦定国", 76}, {"定国安邦", 2326}, {"好自为之", 1000},
      {"安定邦国", -1}, {"", -1},         {"安邦定", -1},     {Gbk("安邦定国"), -1},
  };
  for (const auto& [text, record] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(index.RecordOf(text), record);
  }
}

}  // namespace
}  // namespace jadeink::dictionary
