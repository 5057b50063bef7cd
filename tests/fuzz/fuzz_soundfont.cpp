// Damaged SoundFont files under the code that cuts a font down to a piece's programs: the preset
// data it parses and the subset font file it lays out over the real one. The custom mutator keeps
// the RIFF chunks whole, so that inputs get past the size checks to the preset records.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "audio/midi_programs.h"
#include "audio/subset_font_file.h"
#include "fuzz_check.h"
#include "riff_chunks.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using jadeink::audio::ProgramSet;
using jadeink::audio::SubsetFontFile;
using jadeink::fuzz::RiffChunk;

// An input is one byte that chooses the programs, then the font's bytes.
ProgramSet ChosenPrograms(std::uint8_t choice) {
  ProgramSet programs;
  if ((choice & 0xC0U) == 0xC0U) return programs.set();
  programs.set(choice & 0x7FU);
  programs.set((choice * 37U + 11U) & 0x7FU);
  programs.set(0);
  return programs;
}

std::string ReadAll(const SubsetFontFile& font, std::uint64_t split) {
  std::FILE* file = std::fopen(font.FontPath().c_str(), "rb");
  FUZZ_CHECK(file != nullptr);
  std::string bytes(font.Size(), '\0');
  split = std::min(split, font.Size());
  FUZZ_CHECK(font.Read(file, 0, split, bytes.data()));
  FUZZ_CHECK(font.Read(file, split, font.Size() - split, bytes.data() + split));
  char beyond = 0;
  FUZZ_CHECK(!font.Read(file, font.Size(), 1, &beyond));
  std::fclose(file);
  return bytes;
}

std::uint32_t Little32(std::string_view bytes) {
  std::uint32_t value = 0;
  for (int index = 3; index >= 0; --index)
    value = (value << 8U) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(index)]);
  return value;
}

// The size of one record of a preset-data sub-chunk; 2 for any other chunk.
std::size_t RecordSize(const std::string& id) {
  static const std::map<std::string, std::size_t> sizes{{"phdr", 38}, {"pbag", 4},  {"pmod", 10},
                                                        {"pgen", 4},  {"inst", 22}, {"ibag", 4},
                                                        {"imod", 10}, {"igen", 4},  {"shdr", 46}};
  const auto found = sizes.find(id);
  return found == sizes.end() ? 2 : found->second;
}

// Changes one chunk's data in one of the ways that reach deep: its bytes as libFuzzer mutates
// bytes, a 16-bit number (an index, a program, a generator) set near its old value or to a
// boundary, a record removed or repeated.
void MutateChunk(RiffChunk& chunk, std::minstd_rand& random) {
  std::string& data = chunk.Data;
  const std::size_t record = RecordSize(chunk.Id);
  switch (random() % 4) {
    case 0: {
      const std::size_t oldSize = data.size();
      data.resize(oldSize * 2 + 64);
      data.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(data.data()), oldSize, data.size()));
      break;
    }
    case 1: {
      if (data.size() < 2) break;
      const std::size_t at = random() % (data.size() - 1);
      static constexpr std::array<int, 6> Boundaries{0, 1, 0x7F, 0x80, 0x7FFF, 0xFFFF};
      std::uint16_t value = static_cast<std::uint16_t>(static_cast<unsigned char>(data[at]) |
                                                       (static_cast<unsigned char>(data[at + 1]) << 8U));
      if (random() % 2 == 0)
        value = static_cast<std::uint16_t>(value + static_cast<int>(random() % 5) - 2);
      else
        value = static_cast<std::uint16_t>(Boundaries[random() % Boundaries.size()]);
      data[at] = static_cast<char>(value & 0xFFU);
      data[at + 1] = static_cast<char>(value >> 8U);
      break;
    }
    default: {
      const std::size_t records = data.size() / record;
      if (records == 0) break;
      const std::size_t at = random() % records * record;
      if (random() % 4 == 3)
        data.erase(at, record);
      else
        data.insert(at, data.substr(at, record));
    }
  }
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
  std::minstd_rand random(seed);
  // Now and then a plain byte mutation, which may break the structure on purpose.
  if (size < 2 || random() % 16 == 0) return LLVMFuzzerMutate(data, size, maxSize);
  auto chunks = jadeink::fuzz::ParseRiff(jadeink::fuzz::Bytes(data + 1, size - 1));
  std::vector<RiffChunk*> plain;
  if (chunks) plain = jadeink::fuzz::PlainChunks(*chunks);
  if (plain.empty()) return LLVMFuzzerMutate(data, size, maxSize);
  std::uint8_t choice = data[0];
  if (random() % 8 == 0) choice = static_cast<std::uint8_t>(random());
  const int changes = 1 + static_cast<int>(random() % 3);
  for (int change = 0; change < changes; ++change) MutateChunk(*plain[random() % plain.size()], random);
  const std::string font = jadeink::fuzz::WriteRiff(*chunks);
  if (font.size() + 1 > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  data[0] = choice;
  std::memcpy(data + 1, font.data(), font.size());
  return font.size() + 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const ProgramSet programs = ChosenPrograms(data[0]);
  const std::string_view font = jadeink::fuzz::Bytes(data + 1, size - 1);
  const std::string path = jadeink::fuzz::WriteScratchFile("font.sf2", font);
  const std::optional<SubsetFontFile> subset = SubsetFontFile::Make(path, programs);
  if (!subset) return 0;
  FUZZ_CHECK(subset->FontSize() == font.size());
  const std::string bytes = ReadAll(*subset, data[0] * 7U);
  // A RIFF file of its own size, whose preset data cut down again to the same programs is itself.
  FUZZ_CHECK(bytes.starts_with("RIFF") && Little32(bytes.substr(4)) == bytes.size() - 8);
  const std::string again = jadeink::fuzz::WriteScratchFile("subset.sf2", bytes);
  const std::optional<SubsetFontFile> twice = SubsetFontFile::Make(again, programs);
  FUZZ_CHECK(twice && twice->Size() == subset->Size());
  FUZZ_CHECK(ReadAll(*twice, 0) == bytes);
  return 0;
}
