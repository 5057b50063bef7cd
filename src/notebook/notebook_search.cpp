// The notebook's search over keys prepared once per list.
#include "notebook/notebook_search.h"

#include <algorithm>

#include "notebook/pinyin_key.h"

namespace jadeink::notebook {
namespace {

// The first byte of a UTF-8 sequence of three or more bytes: U+0800 and above, where the Chinese
// characters lie and no pinyin letter does.
bool HoldsChineseText(std::string_view query) {
  return std::any_of(query.begin(), query.end(),
                     [](char byte) { return static_cast<unsigned char>(byte) >= 0xE0; });
}

std::string WithoutBlanks(std::string_view text) {
  std::string kept;
  for (const char byte : text)
    if (byte != ' ' && byte != '\t') kept += byte;
  return kept;
}

}  // namespace

NotebookSearch::NotebookSearch(const std::vector<NotebookEntry>& entries) {
  keys_.reserve(entries.size());
  for (const NotebookEntry& entry : entries) {
    std::string pinyin = TonelessPinyin(entry.Pinyin);
    std::string withU = pinyin;
    std::replace(withU.begin(), withU.end(), 'v', 'u');
    // Newlines part the scripts' forms: a query never holds one, so none matches across two.
    std::string idiom = entry.Idiom;
    for (const std::string& other : entry.OtherScripts) idiom.append("\n").append(other);
    keys_.push_back({std::move(idiom), std::move(pinyin), std::move(withU)});
  }
}

std::vector<std::size_t> NotebookSearch::Find(std::string_view query) const {
  const bool byCharacters = HoldsChineseText(query);
  const std::string characters = byCharacters ? WithoutBlanks(query) : std::string();
  const std::string pinyin = byCharacters ? std::string() : TonelessPinyin(query);
  const bool everything = WithoutBlanks(query).empty();
  std::vector<std::size_t> found;
  for (std::size_t at = 0; at < keys_.size(); ++at)
    if (everything || Matches(keys_[at], characters, pinyin)) found.push_back(at);
  return found;
}

bool NotebookSearch::Matches(const Keys& keys, std::string_view characters, std::string_view pinyin) const {
  if (!characters.empty()) return keys.Idiom.find(characters) != std::string::npos;
  if (pinyin.empty()) return false;
  return keys.Pinyin.find(pinyin) != std::string::npos || keys.PinyinWithU.find(pinyin) != std::string::npos;
}

}  // namespace jadeink::notebook
