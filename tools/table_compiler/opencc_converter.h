// The converter from simplified to a region's traditional text, through libopencc.
#pragma once

#include <optional>
#include <string>

#include "table_compiler/regional_table.h"

namespace jadeink::table_compiler {

// A converter for the OpenCC configuration file at this path (s2tw.json for Taiwan, s2hk.json
// for Hong Kong), or nothing, with the reason in `problem`, when it cannot be loaded.
std::optional<Converter> OpenCcConverter(const std::string& configPath, std::string& problem);

}  // namespace jadeink::table_compiler
