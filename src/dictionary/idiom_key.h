// The order-free key of an idiom's four characters.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "dictionary/types.h"

namespace jadeink::dictionary {

// The four CharCodes of the first 8 bytes of a record's idiom field or of a target list entry.
CharCode CharAt(std::string_view idiomText, int position);

IdiomKey IdiomKeyOf(CharCode a, CharCode b, CharCode c, CharCode d);
IdiomKey IdiomKeyOf(std::string_view idiomText);

// The key of every whole record of a table, in record order.
std::vector<IdiomKey> RecordKeys(std::span<const std::byte> records);

}  // namespace jadeink::dictionary
