// MIDI files for tests, written as hexadecimal bytes per track.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>

#include "audio/byte_order.h"
#include "audio/midi_chunks.h"

namespace jadeink::audio {

// "C0 05 00 FF 2F 00" as bytes; spaces are ignored.
inline std::string HexBytes(std::string_view hex) {
  std::string bytes;
  std::istringstream words{std::string(hex)};
  for (std::string word; words >> word;) bytes += static_cast<char>(std::stoi(word, nullptr, 16));
  return bytes;
}

inline std::string BigEndian32Bytes(std::uint32_t value) { return BigEndianBytes(value, ChunkLengthSize); }

// A format 1 file at 96 ticks a quarter note with one track chunk per entry of `tracks`.
inline std::string MidiFile(std::initializer_list<std::string_view> tracks) {
  std::string file = std::string(HeaderChunkName) +
                     BigEndian32Bytes(static_cast<std::uint32_t>(HeaderDataSize)) + HexBytes("00 01 00") +
                     static_cast<char>(tracks.size()) + HexBytes("00 60");
  for (const std::string_view track : tracks) {
    const std::string bytes = HexBytes(track);
    file += std::string(TrackChunkName) + BigEndian32Bytes(static_cast<std::uint32_t>(bytes.size())) + bytes;
  }
  return file;
}

}  // namespace jadeink::audio
