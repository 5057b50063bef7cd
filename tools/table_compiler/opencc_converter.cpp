// OpenCcConverter: OpenCC reports a missing or broken configuration by exception.
#include "table_compiler/opencc_converter.h"

#include <opencc/opencc.h>

#include <exception>
#include <memory>

namespace jadeink::table_compiler {

std::optional<Converter> OpenCcConverter(const std::string& configPath, std::string& problem) {
  try {
    auto converter = std::make_shared<opencc::SimpleConverter>(configPath);
    return Converter([converter](const std::string& text) { return converter->Convert(text); });
  } catch (const std::exception& error) {
    problem = error.what();
    return std::nullopt;
  }
}

}  // namespace jadeink::table_compiler
