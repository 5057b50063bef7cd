// Four characters given as UTF-8 turned into the 8 GBK bytes of an idiom field.
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace jadeink::dictionary {

enum class IdiomTextError {
  NotGbk,             // not UTF-8, or holds a character GBK cannot encode
  NotFourCharacters,  // encodes, but not as exactly four double-byte characters
};

std::variant<std::string, IdiomTextError> EncodeIdiomText(std::string_view utf8);

}  // namespace jadeink::dictionary
