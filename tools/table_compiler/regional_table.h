// A region's traditional texts of the compiled records, converted and then corrected by the
// reviewed list, in the layout dictionary::RegionalTexts reads.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "dictionary/script.h"
#include "table_compiler/corrections.h"

namespace jadeink::table_compiler {

// Simplified UTF-8 text to the region's traditional UTF-8 text.
using Converter = std::function<std::string(const std::string&)>;

// `records` are the compiled 158-byte records. The region's lines of `corrections` replace the
// converted form of their idiom (also where the explanation quotes it) or a converted text of its
// explanation. A line that names no idiom of the table, gives a second form, or corrects a text
// the explanation does not hold stops the build: the list must fit the table it corrects.
std::variant<std::string, CorrectionError> BuildRegionalTexts(std::string_view records,
                                                              dictionary::Script region,
                                                              const Converter& convert,
                                                              const std::vector<Correction>& corrections);

}  // namespace jadeink::table_compiler
