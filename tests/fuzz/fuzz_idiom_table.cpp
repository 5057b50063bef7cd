// The idiom table from arbitrary bytes, with its keys and index computed or built beforehand, and
// lookups that must agree with a plain scan of the records.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <variant>
#include <vector>

#include "dictionary/explanation_line.h"
#include "dictionary/idiom_key.h"
#include "dictionary/idiom_table.h"
#include "dictionary/key_index.h"
#include "fuzz_check.h"

namespace {

namespace dictionary = jadeink::dictionary;
using dictionary::CharCode;
using dictionary::IdiomTable;

// Bytes in storage aligned as the build's arrays are.
template <typename T>
std::vector<std::byte> BytesOf(const std::vector<T>& values) {
  std::vector<std::byte> bytes(values.size() * sizeof(T));
  if (!values.empty()) std::memcpy(bytes.data(), values.data(), bytes.size());
  return bytes;
}

// The key and index the build would compute for these records, laid out as it lays them out.
struct Prebuilt {
  std::vector<dictionary::IdiomKey> keys;
  std::vector<dictionary::KeySlot> slots;
};

void CheckRecords(const IdiomTable& table) {
  for (int record = 0; record < table.RecordCount(); ++record) {
    FUZZ_CHECK(table.IdiomText(record).size() == dictionary::IdiomTextSize);
    FUZZ_CHECK(table.Pinyin(record).size() <= dictionary::PinyinFieldSize);
    FUZZ_CHECK(table.Explanation(record).size() <= dictionary::ExplanationFieldSize);
    dictionary::ExplanationLine(table, record);
  }
}

// Every lookup gives the same record by the index, built either way, as by the scan.
void CheckLookup(const IdiomTable& computed, const IdiomTable& prebuilt, CharCode a, CharCode b, CharCode c,
                 CharCode d) {
  const int scanned = computed.FindIdiomLinearScan(a, b, c, d);
  FUZZ_CHECK(computed.FindIdiom(a, b, c, d) == scanned);
  FUZZ_CHECK(prebuilt.FindIdiom(d, c, b, a) == scanned);
  if (scanned >= 0) FUZZ_CHECK(computed.Key(scanned) == dictionary::IdiomKeyOf(a, b, c, d));
}

void CheckLookups(const IdiomTable& computed, const IdiomTable& prebuilt, std::string_view bytes) {
  for (const int record : {0, computed.RecordCount() / 2, computed.RecordCount() - 1}) {
    CheckLookup(computed, prebuilt, computed.Character(record, 0), computed.Character(record, 1),
                computed.Character(record, 2), computed.Character(record, 3));
    // One character changed: usually no idiom, or another record's.
    CheckLookup(computed, prebuilt, computed.Character(record, 0), computed.Character(record, 1),
                computed.Character(record, 2), static_cast<CharCode>(computed.Character(record, 3) + 1));
  }
  // The last eight bytes of the input as four characters, as a board might hold them.
  const std::string_view tail = bytes.substr(bytes.size() - dictionary::IdiomTextSize);
  CheckLookup(computed, prebuilt, dictionary::CharAt(tail, 0), dictionary::CharAt(tail, 1),
              dictionary::CharAt(tail, 2), dictionary::CharAt(tail, 3));
  CheckLookup(computed, prebuilt, 0, 0, 0, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::byte> asset(reinterpret_cast<const std::byte*>(data), size);
  auto loaded = IdiomTable::Load(asset);
  const std::vector<std::byte> noBytes;
  if (const auto* error = std::get_if<dictionary::TableError>(&loaded)) {
    FUZZ_CHECK(!dictionary::Describe(*error).empty());
    // The prebuilt path refuses the same bytes for the same reason.
    const auto prebuilt = IdiomTable::LoadPrebuilt(asset, noBytes, noBytes);
    FUZZ_CHECK(std::get<dictionary::TableError>(prebuilt) == *error);
    return 0;
  }
  const IdiomTable& computed = std::get<IdiomTable>(loaded);
  FUZZ_CHECK(static_cast<std::size_t>(computed.RecordCount()) == size / dictionary::RecordSize);
  CheckRecords(computed);

  const std::span<const std::byte> records =
      asset.first(size / dictionary::RecordSize * dictionary::RecordSize);
  const std::vector<dictionary::IdiomKey> keys = dictionary::RecordKeys(records);
  const std::vector<dictionary::KeySlot> slots = dictionary::KeyIndex::BuildSlots(keys);
  const std::vector<std::byte> keyBytes = BytesOf(keys);
  const std::vector<std::byte> slotBytes = BytesOf(slots);
  // Keys or slots of the wrong size are refused, never read.
  FUZZ_CHECK(std::get<dictionary::TableError>(IdiomTable::LoadPrebuilt(asset, noBytes, slotBytes)) ==
             dictionary::TableError::KeysMismatch);
  FUZZ_CHECK(std::get<dictionary::TableError>(IdiomTable::LoadPrebuilt(asset, keyBytes, noBytes)) ==
             dictionary::TableError::IndexMismatch);
  const auto prebuilt = IdiomTable::LoadPrebuilt(asset, keyBytes, slotBytes);
  const IdiomTable& fromBuild = std::get<IdiomTable>(prebuilt);
  FUZZ_CHECK(fromBuild.RecordCount() == computed.RecordCount());
  CheckLookups(computed, fromBuild, jadeink::fuzz::Bytes(data, size));
  return 0;
}
