// SimplifiedOnly over OpenCC's character tables as text, one "key<TAB>values separated by spaces" a line.
#include "support/simplified_only.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace jadeink::testing {
namespace {

// Each line is split at its first tab: the key comes before it and the values after it, split on
// whitespace. On a line without a tab, find returns npos, and npos + 1 wraps to 0, so the whole
// line serves as both key and values.
std::vector<std::pair<std::string, std::vector<std::string>>> ReadOpenCcTable(const char* path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(std::string(path) + " cannot be read");
  std::vector<std::pair<std::string, std::vector<std::string>>> entries;
  for (std::string line; std::getline(in, line);) {
    const std::size_t tab = line.find('\t');
    std::istringstream values(line.substr(tab + 1));
    std::vector<std::string> forms;
    for (std::string form; values >> form;) forms.push_back(form);
    entries.emplace_back(line.substr(0, tab), std::move(forms));
  }
  return entries;
}

// A character is kept when none of its forms is itself, that is, when conversion always changes
// it. Then every form in the region's variants table is removed again; erasing an absent character
// does nothing.
std::set<std::string> ReadSimplifiedOnly(const char* regionVariants) {
  std::set<std::string> characters;
  for (const auto& [character, forms] : ReadOpenCcTable(OPENCC_ST_CHARACTERS))
    if (std::find(forms.begin(), forms.end(), character) == forms.end()) characters.insert(character);
  for (const auto& [variant, forms] : ReadOpenCcTable(regionVariants))
    for (const std::string& form : forms) characters.erase(form);
  return characters;
}

}  // namespace

std::set<std::string> Utf8Characters(std::string_view text) {
  std::set<std::string> characters;
  for (std::size_t pos = 0; pos < text.size();) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    // Takes the length from the lead byte: "国a" starts E5 9B BD, so it takes 3 bytes, then 'a',
    // below 0x80, takes 1. substr stops at the text's end if the last character is cut short.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    characters.insert(std::string(text.substr(pos, length)));
    pos += length;
  }
  return characters;
}

const std::set<std::string>& SimplifiedOnly(dictionary::Script region) {
  // Holds one set per region, read on the first request. std::map never moves its nodes on insert,
  // so the returned references stay valid. If reading throws, nothing is stored and the next call
  // reads again.
  static std::map<dictionary::Script, std::set<std::string>> read;
  auto found = read.find(region);
  if (found == read.end()) {
    // Every region other than HongKong reads the Taiwan variants.
    const char* variants = region == dictionary::Script::HongKong ? OPENCC_HK_VARIANTS : OPENCC_TW_VARIANTS;
    found = read.emplace(region, ReadSimplifiedOnly(variants)).first;
  }
  return found->second;
}

std::set<std::string> SimplifiedOnlyIn(std::string_view text, dictionary::Script region) {
  std::set<std::string> found;
  const std::set<std::string>& simplifiedOnly = SimplifiedOnly(region);
  for (const std::string& character : Utf8Characters(text))
    if (simplifiedOnly.contains(character)) found.insert(character);
  return found;
}

}  // namespace jadeink::testing
