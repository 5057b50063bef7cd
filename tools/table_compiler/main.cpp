// table_compiler CSV OUTPUT: compiles the idiom CSV into the cy_tab asset, or stops the build.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <variant>

#include "table_compiler/table_layout.h"

namespace {

std::optional<std::string> ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(text).str();
}

// Written beside the output and renamed over it, so that a failed run never leaves a table
// that the build would take for up to date.
bool WriteWhole(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::path temporary = path;
  temporary += ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  return !error;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: table_compiler IDIOMS.csv OUTPUT\n";
    return 2;
  }
  const std::filesystem::path csvPath = argv[1];
  const std::filesystem::path outputPath = argv[2];
  const std::optional<std::string> csv = ReadWhole(csvPath);
  if (!csv) {
    std::cerr << csvPath.string() << ": cannot be read\n";
    return 1;
  }
  auto table = jadeink::table_compiler::CompileTable(*csv, jadeink::table_compiler::ShippedIdiomCount);
  if (const auto* error = std::get_if<jadeink::table_compiler::CompileError>(&table)) {
    std::cerr << csvPath.string() << ": " << Describe(*error) << '\n';
    return 1;
  }
  if (!WriteWhole(outputPath, std::get<std::string>(table))) {
    std::cerr << outputPath.string() << ": cannot be written\n";
    return 1;
  }
  return 0;
}
