// The notebook's search: by the idiom's characters, or by its pinyin typed without tones.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "notebook/entry.h"

namespace jadeink::notebook {

// Built once over a list of entries, so that each keystroke only scans prepared keys. A query
// that holds Chinese characters matches the idioms that contain it (blanks ignored), as the entry
// writes them or as any of its OtherScripts do; any other
// query is read as pinyin: tones, blanks and case do not count, ü may be typed v or u, and it
// matches anywhere in the idiom's pinyin ("anbang" and "an bang" both find 安邦定国). A blank
// query matches every entry; a query with nothing to match by matches none.
class NotebookSearch {
 public:
  explicit NotebookSearch(const std::vector<NotebookEntry>& entries);

  // The positions in `entries` of the matching entries, in their order there.
  std::vector<std::size_t> Find(std::string_view query) const;

 private:
  struct Keys {
    std::string Idiom;        // the idiom and its other scripts' forms, a line each
    std::string Pinyin;       // ü as v
    std::string PinyinWithU;  // ü as u
  };
  bool Matches(const Keys& keys, std::string_view characters, std::string_view pinyin) const;

  std::vector<Keys> keys_;
};

}  // namespace jadeink::notebook
