// The order-free key of an idiom's four characters.
#pragma once

#include <string_view>

#include "dictionary/types.h"

namespace jadeink::dictionary {

// The four CharCodes of the first 8 bytes of a record's idiom field or of a target list entry.
CharCode CharAt(std::string_view idiomText, int position);

IdiomKey IdiomKeyOf(CharCode a, CharCode b, CharCode c, CharCode d);
IdiomKey IdiomKeyOf(std::string_view idiomText);

}  // namespace jadeink::dictionary
