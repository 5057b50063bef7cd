// table_compiler CSV TABLE KEYS INDEX: compiles the idiom CSV into the cy_tab asset and its
// prebuilt keys and index, or stops the build.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "table_compiler/prebuilt_index.h"
#include "table_compiler/table_layout.h"

namespace {

struct Output {
  std::filesystem::path path;
  std::string bytes;
};

std::optional<std::string> ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(text).str();
}

std::filesystem::path PartOf(const std::filesystem::path& path) {
  std::filesystem::path part = path;
  part += ".part";
  return part;
}

bool WritePart(const Output& output) {
  std::ofstream out(PartOf(output.path), std::ios::binary | std::ios::trunc);
  return out.write(output.bytes.data(), static_cast<std::streamsize>(output.bytes.size())) && out.flush();
}

// Every output is written beside its place first and renamed over it only once all are written,
// so that a failed run never leaves a table that the build would take for up to date. Names the
// file that failed.
std::optional<std::filesystem::path> WriteAll(const std::vector<Output>& outputs) {
  for (const Output& output : outputs) {
    if (WritePart(output)) continue;
    std::error_code ignored;
    for (const Output& written : outputs) std::filesystem::remove(PartOf(written.path), ignored);
    return output.path;
  }
  for (const Output& output : outputs) {
    std::error_code error;
    std::filesystem::rename(PartOf(output.path), output.path, error);
    if (error) return output.path;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: table_compiler IDIOMS.csv TABLE KEYS INDEX\n";
    return 2;
  }
  const std::filesystem::path csvPath = argv[1];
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
  std::string& records = std::get<std::string>(table);
  jadeink::table_compiler::PrebuiltIndex index = jadeink::table_compiler::BuildPrebuiltIndex(records);
  const std::vector<Output> outputs = {
      {argv[2], std::move(records)}, {argv[3], std::move(index.keys)}, {argv[4], std::move(index.slots)}};
  if (const std::optional<std::filesystem::path> failed = WriteAll(outputs)) {
    std::cerr << failed->string() << ": cannot be written\n";
    return 1;
  }
  return 0;
}
