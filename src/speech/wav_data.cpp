// ReadWavLayout walks the RIFF chunks; WithSizesFilledIn rewrites the two sizes a stream leaves open.
#include "speech/wav_data.h"

#include <algorithm>

namespace jadeink::speech {
namespace {

// The id and the 32-bit size that open each chunk.
constexpr std::size_t ChunkHeaderSize = 8;
// "RIFF", the RIFF size, then "WAVE".
constexpr std::size_t RiffHeaderSize = 12;
constexpr std::size_t FormatChunkMinimum = 16;
constexpr std::uint16_t IntegerPcm = 1;

// Reads `width` bytes starting at `at`, most significant last, by walking from the highest index
// down. For example, bytes 10 27 with width 2 give 0x2710, which is 10000. The caller must keep at
// + width within the bytes.
std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t width) {
  std::uint32_t value = 0;
  for (std::size_t i = width; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Writes the low byte first. `bytes` must already hold at + 4 bytes.
void WriteLittleEndian32(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Reads the fmt chunk's fields into `layout`; false for a format other than 8- or 16-bit PCM.
bool ReadFormat(std::string_view chunk, WavLayout& layout) {
  // Reads the format tag at offset 0, the channels at 2, the sample rate at 4 and the bits per
  // sample at 14. The fields at 8 and 12 are not read.
  if (chunk.size() < FormatChunkMinimum || LittleEndian(chunk, 0, 2) != IntegerPcm) return false;
  layout.channels = static_cast<int>(LittleEndian(chunk, 2, 2));
  layout.sampleRate = static_cast<int>(LittleEndian(chunk, 4, 4));
  layout.bitsPerSample = static_cast<int>(LittleEndian(chunk, 14, 2));
  return layout.channels > 0 && layout.channels <= 8 && layout.sampleRate > 0 &&
         (layout.bitsPerSample == 8 || layout.bitsPerSample == 16);
}

}  // namespace

std::optional<WavLayout> ReadWavLayout(std::string_view bytes) {
  // The RIFF size at offset 4 is never read, so a streamed placeholder there does no harm.
  if (bytes.size() < RiffHeaderSize || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
    return std::nullopt;
  WavLayout layout;
  bool formatRead = false;
  std::size_t at = RiffHeaderSize;
  while (at + ChunkHeaderSize <= bytes.size()) {
    const std::string_view id = bytes.substr(at, 4);
    // `declared` may claim more than is present. It is clamped to what follows: if 1000 is
    // declared but 600 bytes remain, size is 600. The loop condition keeps start within the bytes,
    // so the subtraction cannot wrap.
    const std::size_t declared = LittleEndian(bytes, at + 4, 4);
    const std::size_t start = at + ChunkHeaderSize;
    const std::size_t size = std::min(declared, bytes.size() - start);
    if (id == "fmt ") {
      if (!ReadFormat(bytes.substr(start, size), layout)) return std::nullopt;
      formatRead = true;
    } else if (id == "data") {
      // A data chunk before fmt is rejected, because the frame size is still unknown.
      if (!formatRead) return std::nullopt;
      // ReadFormat allows 1 to 8 channels of 8 or 16 bits, so frameSize is between 1 and 16 and
      // never zero. With 2 channels of 16 bits it is 4, and 1003 bytes become 1000.
      const std::size_t frameSize = static_cast<std::size_t>(layout.channels * layout.bitsPerSample / 8);
      layout.samplesOffset = start;
      layout.samplesSize = size - size % frameSize;
      return layout;
    }
    // Chunks are padded to an even length. An odd, truncated chunk may step past the end, which
    // ends the loop.
    at = start + size + size % 2;
  }
  return std::nullopt;
}

std::optional<std::string> WithSizesFilledIn(std::string bytes) {
  const std::optional<WavLayout> layout = ReadWavLayout(bytes);
  if (!layout) return std::nullopt;
  // The samples end the file: resize drops a partial frame and any chunk after them.
  const std::size_t end = layout->samplesOffset + layout->samplesSize;
  // Both sizes are 32-bit fields.
  if (end > 0xFFFFFFFFu) return std::nullopt;
  bytes.resize(end);
  // The RIFF size counts everything after its own 8-byte header. The data size sits just before
  // samplesOffset, in the last 4 bytes of the data chunk's header.
  WriteLittleEndian32(bytes, 4, static_cast<std::uint32_t>(end - ChunkHeaderSize));
  WriteLittleEndian32(bytes, layout->samplesOffset - 4, static_cast<std::uint32_t>(layout->samplesSize));
  return bytes;
}

}  // namespace jadeink::speech
