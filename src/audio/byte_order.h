// The fixed-size integers of the files the audio reads and writes: big-endian in MIDI files,
// little-endian in RIFF files (SoundFonts and wave files).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace jadeink::audio {

// The `size` (1 to 4) bytes of `bytes` from `at` as an unsigned number; the caller has checked
// that they are there.
std::uint32_t ReadBigEndian(std::string_view bytes, std::size_t at, int size);
std::uint32_t ReadLittleEndian(std::string_view bytes, std::size_t at, int size);

// The low `size` (1 to 4) bytes of `value` in that order.
std::string BigEndianBytes(std::uint32_t value, int size);
std::string LittleEndianBytes(std::uint32_t value, int size);

// Overwrites the `size` bytes of `bytes` from `at`, which are there, with `value` little-endian.
void PutLittleEndian(std::string& bytes, std::size_t at, std::uint32_t value, int size);

}  // namespace jadeink::audio
