// The chunks of a Standard MIDI File: a header chunk, then track chunks, each a name and a length.
#pragma once

#include <cstddef>
#include <string_view>

namespace jadeink::audio {

inline constexpr std::string_view HeaderChunkName = "MThd";
inline constexpr std::string_view TrackChunkName = "MTrk";
// The four-byte name and the big-endian 32-bit length of the data that follows.
inline constexpr std::size_t ChunkHeaderSize = 8;
inline constexpr int ChunkLengthSize = 4;
// Format, track count and division, 16 bits each.
inline constexpr std::size_t HeaderDataSize = 6;
inline constexpr std::size_t TracksStart = ChunkHeaderSize + HeaderDataSize;

}  // namespace jadeink::audio
