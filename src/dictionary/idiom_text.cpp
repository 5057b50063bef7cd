// EncodeIdiomText: an idiom field holds exactly four double-byte characters and nothing else.
#include "dictionary/idiom_text.h"

#include <optional>
#include <utility>

#include "dictionary/gbk.h"
#include "dictionary/types.h"

namespace jadeink::dictionary {
namespace {

bool IsFourDoubleByteCharacters(std::string_view gbk) {
  if (gbk.size() != IdiomTextSize) return false;
  for (std::size_t i = 0; i < gbk.size(); i += 2)
    if (GbkCharLength(static_cast<unsigned char>(gbk[i])) != 2) return false;
  return true;
}

}  // namespace

std::variant<std::string, IdiomTextError> EncodeIdiomText(std::string_view utf8) {
  std::optional<std::string> gbk = Utf8ToGbk(utf8);
  // Invalid UTF-8 and characters outside GBK both land here, before the length is looked at.
  if (!gbk) return IdiomTextError::NotGbk;
  // Checking the 8 bytes at even offsets is enough: a first single-byte character can only follow
  // whole double-byte ones, so it starts on an even offset and fails there.
  if (!IsFourDoubleByteCharacters(*gbk)) return IdiomTextError::NotFourCharacters;
  return std::move(*gbk);
}

}  // namespace jadeink::dictionary
