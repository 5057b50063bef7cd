// table_compiler CSV CORRECTIONS S2TW S2HK TABLE KEYS INDEX TAIWAN HONGKONG: compiles the idiom CSV
// into the cy_tab asset, its prebuilt keys and index and its Taiwan and Hong Kong texts, or stops
// the build.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "table_compiler/corrections.h"
#include "table_compiler/opencc_converter.h"
#include "table_compiler/prebuilt_index.h"
#include "table_compiler/regional_table.h"
#include "table_compiler/table_layout.h"

namespace {

// One file to produce: where it goes and its full contents.
struct Output {
  std::filesystem::path path;
  std::string bytes;
};

std::optional<std::string> ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // Only a read error fails here. An empty file gives empty text.
  if (in.bad()) return std::nullopt;
  return std::move(text).str();
}

// Appends to the whole file name rather than replacing the extension: "table.bin" becomes
// "table.bin.part".
std::filesystem::path PartOf(const std::filesystem::path& path) {
  std::filesystem::path part = path;
  part += ".part";
  return part;
}

bool WritePart(const Output& output) {
  std::ofstream out(PartOf(output.path), std::ios::binary | std::ios::trunc);
  // Truncating overwrites any part file left by an earlier run. Success needs both the write and
  // the flush to succeed.
  return out.write(output.bytes.data(), static_cast<std::streamsize>(output.bytes.size())) && out.flush();
}

// Every output is written beside its place first and renamed over it only once all are written,
// so that a failed run never leaves a table that the build would take for up to date. Names the
// file that failed.
std::optional<std::filesystem::path> WriteAll(const std::vector<Output>& outputs) {
  for (const Output& output : outputs) {
    if (WritePart(output)) continue;
    std::error_code ignored;
    // Removes the part file of every output, including those not yet attempted. Removal errors are
    // ignored.
    for (const Output& written : outputs) std::filesystem::remove(PartOf(written.path), ignored);
    return output.path;
  }
  for (const Output& output : outputs) {
    std::error_code error;
    // Renames run in output order. The first path whose rename fails is returned.
    std::filesystem::rename(PartOf(output.path), output.path, error);
    if (error) return output.path;
  }
  return std::nullopt;
}

namespace tc = jadeink::table_compiler;

// The member order matches the command-line order, which `main` relies on when it fills this by
// position.
struct Arguments {
  std::filesystem::path csv, corrections;
  std::string taiwanConfig, hongKongConfig;
  std::filesystem::path table, keys, index, taiwan, hongKong;
};

// These refer to members of `Arguments`, so a `Region` is valid only while those arguments live.
struct Region {
  jadeink::dictionary::Script script;
  const std::string& config;
  const std::filesystem::path& output;
};

// The region's texts, or nothing once the reason is printed.
std::optional<std::string> RegionalTexts(const std::string& records, const Region& region,
                                         const std::vector<tc::Correction>& corrections,
                                         const std::filesystem::path& correctionsPath) {
  std::string problem;
  // `problem` is filled only when the converter cannot be built.
  const std::optional<tc::Converter> convert = tc::OpenCcConverter(region.config, problem);
  if (!convert) {
    std::cerr << region.config << ": " << problem << '\n';
    return std::nullopt;
  }
  auto texts = tc::BuildRegionalTexts(records, region.script, *convert, corrections);
  if (const auto* error = std::get_if<tc::CorrectionError>(&texts)) {
    std::cerr << correctionsPath.string() << ": " << Describe(*error) << '\n';
    return std::nullopt;
  }
  return std::move(std::get<std::string>(texts));
}

std::optional<std::vector<tc::Correction>> Corrections(const std::filesystem::path& path) {
  const std::optional<std::string> text = ReadWhole(path);
  if (!text) {
    std::cerr << path.string() << ": cannot be read\n";
    return std::nullopt;
  }
  auto corrections = tc::ReadCorrections(*text);
  if (const auto* error = std::get_if<tc::CorrectionError>(&corrections)) {
    std::cerr << path.string() << ": " << Describe(*error) << '\n';
    return std::nullopt;
  }
  return std::move(std::get<std::vector<tc::Correction>>(corrections));
}

// Every input is read and every output is built before anything is written, so any failure returns
// 1 with no file changed.
int Compile(const Arguments& args) {
  const std::optional<std::string> csv = ReadWhole(args.csv);
  if (!csv) {
    std::cerr << args.csv.string() << ": cannot be read\n";
    return 1;
  }
  auto table = tc::CompileTable(*csv, tc::ShippedIdiomCount);
  if (const auto* error = std::get_if<tc::CompileError>(&table)) {
    std::cerr << args.csv.string() << ": " << Describe(*error) << '\n';
    return 1;
  }
  const std::optional<std::vector<tc::Correction>> corrections = Corrections(args.corrections);
  if (!corrections) return 1;
  // This refers into `table`. The regional texts and the index must be built from it before it is
  // moved into the outputs below.
  std::string& records = std::get<std::string>(table);
  std::vector<Output> outputs;
  for (const Region& region :
       {Region{jadeink::dictionary::Script::Taiwan, args.taiwanConfig, args.taiwan},
        Region{jadeink::dictionary::Script::HongKong, args.hongKongConfig, args.hongKong}}) {
    // Both regions read the same simplified records, so the Taiwan texts never pass through the
    // Hong Kong conversion.
    std::optional<std::string> texts = RegionalTexts(records, region, *corrections, args.corrections);
    if (!texts) return 1;
    outputs.push_back({region.output, std::move(*texts)});
  }
  tc::PrebuiltIndex index = tc::BuildPrebuiltIndex(records);
  // Moving the records is allowed only here, after `BuildPrebuiltIndex` has read them.
  outputs.push_back({args.table, std::move(records)});
  outputs.push_back({args.keys, std::move(index.keys)});
  outputs.push_back({args.index, std::move(index.slots)});
  if (const std::optional<std::filesystem::path> failed = WriteAll(outputs)) {
    std::cerr << failed->string() << ": cannot be written\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Ten means the program name plus nine paths. Exit code 2 marks a usage error and 1 marks a
  // failed compile.
  if (argc != 10) {
    std::cerr << "usage: table_compiler IDIOMS.csv CORRECTIONS S2TW.json S2HK.json TABLE KEYS INDEX TAIWAN "
                 "HONGKONG\n";
    return 2;
  }
  // Filled in `Arguments` member order: csv, corrections, the two configs, then the five outputs.
  return Compile({argv[1], argv[2], argv[3], argv[4], argv[5], argv[6], argv[7], argv[8], argv[9]});
}
