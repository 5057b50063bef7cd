// Idiom tables built in memory: the GBK record layout written from UTF-8 text.
#include "support/idiom_table_builder.h"

#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <variant>

#include "dictionary/gbk.h"
#include "dictionary/types.h"

namespace jadeink::testing {

// Utf8ToGbk's result is tested like an optional; when it holds nothing, the UTF-8 text is named in
// std::invalid_argument, so a fixture with a character GBK lacks fails at once instead of writing
// a short record.
std::string Gbk(std::string_view utf8) {
  const auto gbk = dictionary::Utf8ToGbk(utf8);
  if (!gbk) throw std::invalid_argument("not GBK: " + std::string(utf8));
  return *gbk;
}

// One character means exactly two GBK bytes, so ASCII or longer text throws. The first byte lands
// in the low half: the bytes 0xB0 0xA1 give 0xA1B0.
dictionary::CharCode Char(std::string_view utf8) {
  const std::string gbk = Gbk(utf8);
  if (gbk.size() != 2) throw std::invalid_argument("not one character: " + std::string(utf8));
  return static_cast<dictionary::CharCode>(static_cast<unsigned char>(gbk[0]) |
                                           static_cast<unsigned char>(gbk[1]) << 8);
}

// The own character's first byte cycles through 64 values and its second through 94, so pairs
// repeat only after 94 × 64 = 6016 records. The last six bytes are the same in every record, and
// every byte past the eight stays zero from the vector's creation.
std::vector<std::byte> FillerTable(std::size_t count) {
  std::vector<std::byte> table(count * dictionary::RecordSize);
  for (std::size_t i = 0; i < count; ++i) {
    const unsigned char idiom[8] = {static_cast<unsigned char>(0xB0 + i / 94 % 0x40),
                                    static_cast<unsigned char>(0xA1 + i % 94),
                                    0xF7,
                                    0xA1,
                                    0xF7,
                                    0xA2,
                                    0xF7,
                                    0xA3};
    std::memcpy(&table[i * dictionary::RecordSize], idiom, sizeof idiom);
  }
  return table;
}

void PutRecord(std::vector<std::byte>& table, std::size_t index, const FixtureRecord& record) {
  // at() throws std::out_of_range for an index past the table. Clearing the whole record first
  // drops any filler or earlier record there, and those zeros end each field written without a
  // terminator of its own.
  std::byte* bytes = &table.at(index * dictionary::RecordSize);
  std::memset(bytes, 0, dictionary::RecordSize);
  const auto put = [bytes](std::size_t offset, std::string_view text) {
    if (!text.empty()) std::memcpy(bytes + offset, text.data(), text.size());
  };
  const std::string pinyin = Gbk(record.pinyin);
  put(dictionary::IdiomOffset, Gbk(record.idiom));
  put(dictionary::PinyinOffset, pinyin);
  // The leftovers start one byte past the pinyin, so the zero at pinyin.size() stays as the
  // pinyin's terminator. They are copied as raw bytes, not converted to GBK.
  put(dictionary::PinyinOffset + pinyin.size() + 1, record.pinyinLeftovers);
  put(dictionary::ExplanationOffset, Gbk(record.explanation));
}

std::vector<std::byte> TableBytes(const std::vector<FixtureRecord>& records) {
  std::vector<std::byte> table(records.size() * dictionary::RecordSize);
  for (std::size_t i = 0; i < records.size(); ++i) PutRecord(table, i, records[i]);
  return table;
}

namespace {

dictionary::IdiomTable LoadOrThrow(std::span<const std::byte> bytes) {
  auto loaded = dictionary::IdiomTable::Load(bytes);
  if (!std::holds_alternative<dictionary::IdiomTable>(loaded))
    throw std::invalid_argument("the fixture table does not load: " +
                                std::string(dictionary::Describe(std::get<dictionary::TableError>(loaded))));
  return std::get<dictionary::IdiomTable>(std::move(loaded));
}

}  // namespace

// bytes_ is declared before table_, so it is initialised first and the table loads from the stored
// vector. Swapping the two declarations would make the table read bytes_ before it holds anything.
FixtureTable::FixtureTable(std::vector<std::byte> bytes)
    : bytes_(std::move(bytes)), table_(LoadOrThrow(bytes_)) {}

namespace {

// Writes four bytes, least significant first: 0x01020304 becomes 04 03 02 01.
void AppendNumber(std::string& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

// A header of the record count and a zero, then for each record the end offsets of its idiom and
// its explanation within the text appended last. Each offset is the running length after
// appending. With 12-byte idioms and a 6-byte first explanation, the first record gives 12 and 18,
// and the second idiom ends at 30.
std::string RegionalLayout(const std::vector<RegionalRecord>& records) {
  std::string out;
  std::string text;
  AppendNumber(out, static_cast<std::uint32_t>(records.size()));
  AppendNumber(out, 0);
  for (const RegionalRecord& record : records) {
    AppendNumber(out, static_cast<std::uint32_t>((text += record.idiom).size()));
    AppendNumber(out, static_cast<std::uint32_t>((text += record.explanation).size()));
  }
  return out + text;
}

}  // namespace jadeink::testing
