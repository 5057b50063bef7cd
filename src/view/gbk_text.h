// The game's GBK (code page 936) characters and idioms as Qt text.
#pragma once

#include <QString>
#include <string_view>

#include "dictionary/types.h"

namespace jadeink::view {

// The character whose two GBK bytes, low byte first, form this CharCode; cached per CharCode.
const QString& CharText(dictionary::CharCode code);
QString GbkText(std::string_view bytes);

}  // namespace jadeink::view
