// Checking a MIDI file's chunks.
#include "audio/midi_file_check.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

#include "audio/byte_order.h"
#include "audio/midi_chunks.h"
#include "texts/translate.h"

namespace jadeink::audio {
namespace {

using texts::Translate;

// The file's chunks: "MThd" with at least six bytes of data first, then whole chunks to the end.
std::optional<std::string> ChunkProblem(std::string_view bytes) {
  if (!bytes.starts_with(HeaderChunkName)) return Translate("MidiFileCheck", "is not a MIDI file");
  if (bytes.size() < TracksStart || ReadBigEndian(bytes, 4, ChunkLengthSize) < HeaderDataSize)
    return Translate("MidiFileCheck", "is cut short: its MIDI header is incomplete");
  int tracks = 0;
  for (std::size_t at = 0; at < bytes.size();) {
    if (bytes.size() - at < ChunkHeaderSize)
      return Translate("MidiFileCheck", "is cut short: its last chunk has no whole header");
    const std::uint32_t length = ReadBigEndian(bytes, at + 4, ChunkLengthSize);
    if (bytes.size() - at - ChunkHeaderSize < length)
      return Translate("MidiFileCheck", "is cut short: a chunk ends before its stated length");
    if (bytes.substr(at, 4) == TrackChunkName) ++tracks;
    at += ChunkHeaderSize + length;
  }
  if (tracks == 0) return Translate("MidiFileCheck", "holds no track, so there is no music to play");
  return std::nullopt;
}

}  // namespace

std::optional<std::string> MidiFileProblem(const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error))
    return Translate("MidiFileCheck", "is a folder, not a MIDI file");
  std::ifstream file(path, std::ios::binary);
  if (!file) return Translate("MidiFileCheck", "cannot be read: ") + std::strerror(errno);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (file.bad()) return Translate("MidiFileCheck", "cannot be read");
  return ChunkProblem(bytes);
}

}  // namespace jadeink::audio
