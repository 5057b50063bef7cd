// The fixed-size integers of the files the audio reads and writes: big-endian in MIDI files,
// little-endian in RIFF files (SoundFonts and wave files).
#include "audio/byte_order.h"

namespace jadeink::audio {
namespace {

constexpr unsigned BitsPerByte = 8;

// The cast to unsigned char keeps a byte above 0x7F from sign-extending, so 0xFF reads as 255.
std::uint32_t ByteAt(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

char ByteOf(std::uint32_t value, int index) {
  return static_cast<char>((value >> (BitsPerByte * static_cast<unsigned>(index))) & 0xFFU);
}

}  // namespace

// Each byte shifts the running total up by 8, so the first byte ends up most significant: bytes 12
// 34 with size 2 give 0x1234.
std::uint32_t ReadBigEndian(std::string_view bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int index = 0; index < size; ++index)
    value = (value << BitsPerByte) | ByteAt(bytes, at + static_cast<std::size_t>(index));
  return value;
}

// Walking from the last byte back to the first leaves the first byte lowest: bytes 12 34 with size
// 2 give 0x3412.
std::uint32_t ReadLittleEndian(std::string_view bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int index = size - 1; index >= 0; --index)
    value = (value << BitsPerByte) | ByteAt(bytes, at + static_cast<std::size_t>(index));
  return value;
}

// Appends from the highest requested byte to the lowest: 0x1234 with size 2 gives 12 34, and bits
// above `size` bytes are dropped.
std::string BigEndianBytes(std::uint32_t value, int size) {
  std::string bytes;
  for (int index = size - 1; index >= 0; --index) bytes += ByteOf(value, index);
  return bytes;
}

std::string LittleEndianBytes(std::uint32_t value, int size) {
  std::string bytes;
  for (int index = 0; index < size; ++index) bytes += ByteOf(value, index);
  return bytes;
}

// Overwrites in place, so the string's length never changes.
void PutLittleEndian(std::string& bytes, std::size_t at, std::uint32_t value, int size) {
  for (int index = 0; index < size; ++index)
    bytes[at + static_cast<std::size_t>(index)] = ByteOf(value, index);
}

}  // namespace jadeink::audio
