// The hint line's text for an idiom: idiom, "：", pinyin, ", ", explanation, closing "。".
#pragma once

#include <string>

#include "dictionary/idiom_table.h"

namespace jadeink::dictionary {

// In GBK bytes, as the hint line stores it.
std::string ExplanationLine(const IdiomTable& table, int record);
// The same text in UTF-8 (the table's fields are validated GBK at build time).
std::string ExplanationLineUtf8(const IdiomTable& table, int record);

}  // namespace jadeink::dictionary
