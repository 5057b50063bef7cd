// Laying out a subset sound font over the real font file.
#include "audio/subset_font_file.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "audio/byte_order.h"
#include "audio/preset_subset.h"

namespace jadeink::audio {
namespace {

// Every chunk header written or checked here is 12 bytes: 4 for the kind, 4 for the size, 4 for
// the name.
constexpr std::size_t ListHeaderSize = 12;  // "LIST" or "RIFF", its size, its name
// A chunk's size field excludes its own kind and size bytes, so the chunk ends 8 bytes past its
// size.
constexpr std::uint64_t SizeFieldEnd = 8;

std::string ChunkHeader(std::string_view kind, std::uint64_t size, std::string_view name) {
  return std::string(kind) + LittleEndianBytes(static_cast<std::uint32_t>(size), 4) + std::string(name);
}

std::optional<std::string> ReadBytes(std::ifstream& file, std::uint64_t at, std::uint64_t count) {
  std::string bytes(count, '\0');
  file.seekg(static_cast<std::streamoff>(at));
  if (!file.read(bytes.data(), static_cast<std::streamsize>(count))) return std::nullopt;
  return bytes;
}

// The size of the list chunk `name` at `at`, checked to lie within a file of `fileSize` bytes.
std::optional<std::uint32_t> ListSize(std::ifstream& file, std::uint64_t at, std::uint64_t fileSize,
                                      std::string_view kind, std::string_view name) {
  // The first test comes first so that the subtraction cannot underflow on a file shorter than a
  // header.
  if (fileSize < ListHeaderSize || at > fileSize - ListHeaderSize) return std::nullopt;
  const std::optional<std::string> header = ReadBytes(file, at, ListHeaderSize);
  if (!header || header->substr(0, 4) != kind || header->substr(8, 4) != name) return std::nullopt;
  const std::uint32_t size = ReadLittleEndian(*header, 4, 4);
  // The size counts the 4-byte name, so a value under 4 cannot be valid; the upper bound keeps the
  // whole chunk inside the file.
  if (size < 4 || size > fileSize - at - SizeFieldEnd) return std::nullopt;
  return size;
}

}  // namespace

std::optional<SubsetFontFile> SubsetFontFile::Make(const std::string& fontPath, const ProgramSet& programs) {
  std::ifstream file(fontPath, std::ios::binary | std::ios::ate);
  if (!file) return std::nullopt;
  const std::uint64_t fileSize = static_cast<std::uint64_t>(file.tellg());
  // FluidSynth refuses a font whose RIFF size is not the file's.
  const std::optional<std::uint32_t> riffSize = ListSize(file, 0, fileSize, "RIFF", "sfbk");
  // For example, a 1000-byte file needs a RIFF size of exactly 992.
  if (!riffSize || *riffSize != fileSize - SizeFieldEnd) return std::nullopt;
  const std::optional<std::uint32_t> infoSize = ListSize(file, ListHeaderSize, fileSize, "LIST", "INFO");
  if (!infoSize) return std::nullopt;
  // INFO sits right after the 12-byte RIFF header, and sdta follows it. With an INFO size of 100,
  // sdta starts at 12 + 8 + 100 = 120.
  const std::uint64_t sampleDataAt = ListHeaderSize + SizeFieldEnd + *infoSize;
  const std::optional<std::uint32_t> sampleSize = ListSize(file, sampleDataAt, fileSize, "LIST", "sdta");
  if (!sampleSize) return std::nullopt;
  const std::uint64_t presetDataAt = sampleDataAt + SizeFieldEnd + *sampleSize;
  const std::optional<std::uint32_t> presetSize = ListSize(file, presetDataAt, fileSize, "LIST", "pdta");
  if (!presetSize) return std::nullopt;
  // The body starts after the chunk's 12-byte header; its length is the size minus the 4 bytes of
  // the name already read.
  const std::optional<std::string> body = ReadBytes(file, presetDataAt + ListHeaderSize, *presetSize - 4);
  if (!body) return std::nullopt;
  std::optional<std::string> subsetBody = SubsetPresetData(*body, programs);
  if (!subsetBody) return std::nullopt;

  SubsetFontFile font;
  font.fontPath_ = fontPath;
  font.fontSize_ = fileSize;
  font.presetDataAt_ = presetDataAt;
  // The list size counts the 4-byte name along with the body.
  font.presetData_ = ChunkHeader("LIST", 4 + subsetBody->size(), "pdta") + *subsetBody;
  // This comes last because Size() depends on presetData_. The new RIFF header is 12 bytes and
  // stands in for the real font's first 12 bytes.
  font.riffHeader_ = ChunkHeader("RIFF", font.Size() - SizeFieldEnd, "sfbk");
  return font;
}

bool SubsetFontFile::Read(std::FILE* font, std::uint64_t offset, std::size_t count, char* buffer) const {
  // Comparing count against Size() - offset, rather than adding them, avoids overflow. The read
  // succeeds when count is 0 at the very end.
  if (offset > Size() || count > Size() - offset) return false;
  // The three parts in turn: our RIFF header, the real font up to its preset data, our preset data.
  const std::uint64_t end = offset + count;
  // For example, offset 4 and count 20 take min(24, 12) - 4 = 8 header bytes, then continue at
  // offset 12.
  if (offset < riffHeader_.size()) {
    const std::size_t part =
        static_cast<std::size_t>(std::min<std::uint64_t>(end, riffHeader_.size()) - offset);
    std::memcpy(buffer, riffHeader_.data() + offset, part);
    buffer += part;
    offset += part;
  }
  // Up to presetDataAt_, the layout is the real font's own, so these bytes are read from the same
  // offsets in the file.
  if (offset < end && offset < presetDataAt_) {
    const std::size_t part = static_cast<std::size_t>(std::min(end, presetDataAt_) - offset);
    if (fseeko(font, static_cast<off_t>(offset), SEEK_SET) != 0 || std::fread(buffer, 1, part, font) != part)
      return false;
    buffer += part;
    offset += part;
  }
  // What remains lies in our preset data, indexed from presetDataAt_; the check at the top keeps
  // it within presetData_.
  if (offset < end)
    std::memcpy(buffer, presetData_.data() + (offset - presetDataAt_),
                static_cast<std::size_t>(end - offset));
  return true;
}

}  // namespace jadeink::audio
