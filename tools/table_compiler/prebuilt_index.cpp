// BuildPrebuiltIndex: the in-memory images of the keys and slots, byte for byte.
#include "table_compiler/prebuilt_index.h"

#include <span>
#include <vector>

#include "dictionary/idiom_key.h"
#include "dictionary/key_index.h"

namespace jadeink::table_compiler {
namespace {

template <class T>
std::string BytesOf(const std::vector<T>& items) {
  const std::span<const std::byte> bytes = std::as_bytes(std::span(items));
  return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace

PrebuiltIndex BuildPrebuiltIndex(std::string_view records) {
  const std::vector<dictionary::IdiomKey> keys = dictionary::RecordKeys(std::as_bytes(std::span(records)));
  return {BytesOf(keys), BytesOf(dictionary::KeyIndex::BuildSlots(keys))};
}

}  // namespace jadeink::table_compiler
