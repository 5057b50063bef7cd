// Checking a MIDI file before the player reads it.
#include "audio/midi_file_check.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "audio/byte_order.h"
#include "audio/midi_chunks.h"
#include "audio/midi_track_reader.h"
#include "texts/translate.h"

namespace jadeink::audio {
namespace {

using texts::Translate;

constexpr std::size_t FormatAt = ChunkHeaderSize;
constexpr std::size_t TrackCountAt = ChunkHeaderSize + 2;
constexpr std::size_t DivisionAt = ChunkHeaderSize + 4;
constexpr std::uint32_t LastFormat = 2;
constexpr std::uint32_t SmpteDivision = 0x8000;

// FluidSynth 2.3.1 reads the six bytes after "MThd" and its length whatever the length says, and
// the tracks straight after them. It refuses SMPTE time and formats above 2; with no ticks per
// beat its player never reaches the end of a piece.
std::optional<std::string> HeaderProblem(std::string_view bytes) {
  if (!bytes.starts_with(HeaderChunkName)) return Translate("MidiFileCheck", "is not a MIDI file");
  if (bytes.size() < TracksStart || ReadBigEndian(bytes, 4, ChunkLengthSize) < HeaderDataSize)
    return Translate("MidiFileCheck", "is cut short: its MIDI header is incomplete");
  if (ReadBigEndian(bytes, 4, ChunkLengthSize) != HeaderDataSize)
    return Translate("MidiFileCheck", "is damaged: its MIDI header is longer than six bytes");
  if (ReadBigEndian(bytes, FormatAt, 2) > LastFormat)
    return Translate("MidiFileCheck", "is of a MIDI format other than 0, 1 and 2");
  const std::uint32_t division = ReadBigEndian(bytes, DivisionAt, 2);
  if (division == 0 || division >= SmpteDivision)
    return Translate("MidiFileCheck",
                     "keeps time in SMPTE frames or without ticks, which the player cannot follow");
  return std::nullopt;
}

// How many chunks the player reads as tracks. FluidSynth 2.3.1 reads the header's count from signed
// bytes and shifts its high byte too far, so below 128 the count is what the header says, and for
// any other count the player is taken to read every chunk.
std::size_t TracksThePlayerReads(std::string_view bytes) {
  const std::uint32_t count = ReadBigEndian(bytes, TrackCountAt, 2);
  return count < 0x80 ? count : std::numeric_limits<std::size_t>::max();
}

// The player reads its tracks one after the other, each from where the one before ended. Where it
// meets a chunk that is not a track, or where a track's last event runs past the track's end, it
// reads lengths out of whatever bytes follow and skips by them, backwards too: a length of -4 or -8
// makes it read the same bytes for ever. Chunks after the tracks it reads are never looked at.
std::optional<std::string> ChunkProblem(std::string_view bytes) {
  const std::size_t tracksRead = TracksThePlayerReads(bytes);
  std::size_t chunks = 0;
  int runningStatus = 0;
  ProgramSet programs;
  for (std::size_t at = TracksStart; at < bytes.size(); ++chunks) {
    if (bytes.size() - at < ChunkHeaderSize)
      return Translate("MidiFileCheck", "is cut short: its last chunk has no whole header");
    const std::uint32_t length = ReadBigEndian(bytes, at + 4, ChunkLengthSize);
    if (bytes.size() - at - ChunkHeaderSize < length)
      return Translate("MidiFileCheck", "is cut short: a chunk ends before its stated length");
    if (chunks < tracksRead) {
      if (bytes.substr(at, 4) != TrackChunkName)
        return Translate("MidiFileCheck", "is damaged: a chunk where the player reads a track is not one");
      if (!ReadTrackAsThePlayerDoes(bytes.substr(at + ChunkHeaderSize, length), runningStatus, programs))
        return Translate("MidiFileCheck", "is damaged: a track cannot be read to its end");
    }
    at += ChunkHeaderSize + length;
  }
  if (chunks == 0 || tracksRead == 0)
    return Translate("MidiFileCheck", "holds no track, so there is no music to play");
  return std::nullopt;
}

}  // namespace

std::optional<std::string> MidiProblem(std::string_view bytes) {
  if (auto problem = HeaderProblem(bytes)) return problem;
  return ChunkProblem(bytes);
}

std::optional<std::string> MidiFileProblem(const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error))
    return Translate("MidiFileCheck", "is a folder, not a MIDI file");
  std::ifstream file(path, std::ios::binary);
  if (!file) return Translate("MidiFileCheck", "cannot be read: ") + std::strerror(errno);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (file.bad()) return Translate("MidiFileCheck", "cannot be read");
  return MidiProblem(bytes);
}

}  // namespace jadeink::audio
