// Writing mono 16-bit PCM wave files.
#include "sound_maker/wav_writer.h"

#include <fstream>

namespace jadeink::sound_maker {
namespace {

// Least significant byte first, as RIFF headers need.
void PutLittleEndian(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool WriteWave(const std::string& path, const std::vector<std::int16_t>& samples) {
  constexpr int Channels = 1;
  constexpr int BytesPerSample = 2;
  const auto dataSize = static_cast<std::uint32_t>(samples.size() * BytesPerSample);
  std::string bytes = "RIFF";
  // The RIFF size counts everything after this field: "WAVE" (4), the format chunk (24) and the
  // data header (8) make 36, plus the samples.
  PutLittleEndian(bytes, 36 + dataSize, 4);
  bytes += "WAVEfmt ";
  PutLittleEndian(bytes, 16, 4);  // size of the format chunk
  PutLittleEndian(bytes, 1, 2);   // PCM
  PutLittleEndian(bytes, Channels, 2);
  PutLittleEndian(bytes, SampleRate, 4);
  // Byte rate: 44100 × 1 × 2 = 88200.
  PutLittleEndian(bytes, SampleRate * Channels * BytesPerSample, 4);
  // Block align is 2 bytes per frame, followed by 16 bits per sample.
  PutLittleEndian(bytes, Channels * BytesPerSample, 2);
  PutLittleEndian(bytes, 8 * BytesPerSample, 2);
  bytes += "data";
  PutLittleEndian(bytes, dataSize, 4);
  // The cast keeps the two's-complement bits, so -1 is written as 0xFF 0xFF.
  for (std::int16_t sample : samples) PutLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A stream that failed to open or write stays failed, so flush reports either.
  return static_cast<bool>(file.flush());
}

}  // namespace jadeink::sound_maker
