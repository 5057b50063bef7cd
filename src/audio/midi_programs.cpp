// Reading the program changes out of a Standard MIDI File, bounds-checked at every byte.
#include "audio/midi_programs.h"

#include <cstdint>

#include "audio/byte_order.h"
#include "audio/midi_chunks.h"
#include "audio/midi_track_reader.h"

namespace jadeink::audio {
namespace {

bool IsAscii(std::string_view id) {
  for (const char c : id)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace

// The chunks are walked as the player walks them. It reads tracks until the header's count, and
// cannot read past a chunk with a name that is not ASCII; reading every track to the end of the
// file instead can only find more program changes. A chunk cut short by the end of the file is
// read as far as it goes; a length with its top bit set the player would read as negative.
std::optional<ProgramSet> ProgramsInMidi(std::string_view midiFile) {
  if (midiFile.size() < TracksStart || !midiFile.starts_with(HeaderChunkName) ||
      ReadBigEndian(midiFile, 4, ChunkLengthSize) != HeaderDataSize)
    return std::nullopt;
  ProgramSet programs;
  int runningStatus = 0;
  for (std::size_t at = TracksStart; midiFile.size() - at >= ChunkHeaderSize;) {
    const std::string_view id = midiFile.substr(at, 4);
    const std::uint32_t length = ReadBigEndian(midiFile, at + 4, ChunkLengthSize);
    if (!IsAscii(id)) break;
    if (length >= 0x80000000U) return std::nullopt;
    const std::string_view data = midiFile.substr(at + ChunkHeaderSize, length);
    if (id == TrackChunkName && !ReadTrackAsThePlayerDoes(data, runningStatus, programs)) return std::nullopt;
    at += ChunkHeaderSize + data.size();
  }
  return programs;
}

}  // namespace jadeink::audio
