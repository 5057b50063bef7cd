// Reading and writing the chunk tree of a RIFF file.
#include "riff_chunks.h"

#include <cstdint>

namespace jadeink::fuzz {
namespace {

// Each chunk header is a four-byte id followed by a four-byte little-endian size that counts only
// the data after the header.
constexpr std::size_t HeaderSize = 8;
// A RIFF or LIST chunk's data begins with its four-byte form name, and its children follow that
// name.
constexpr std::size_t FormSize = 4;
// Deeper nesting than a SoundFont's is not worth the recursion.
constexpr int DepthLimit = 4;

// Reads the first four bytes low byte first, so the caller must pass at least four bytes; Parse
// has already checked HeaderSize before it calls this.
std::uint32_t Little32(std::string_view bytes) {
  std::uint32_t value = 0;
  for (int index = 3; index >= 0; --index)
    value = (value << 8U) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(index)]);
  return value;
}

// Writes the low 32 bits, low byte first; any higher bits of a size_t are dropped.
void AppendLittle32(std::string& out, std::size_t value) {
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((value >> shift) & 0xFFU);
}

// Consumes whole chunks until nothing is left. A short header, a size running past the end, a list
// too short for its form name, or a list at DepthLimit fails the whole parse. An odd-sized chunk's
// pad byte would be read as the next header.
std::optional<std::vector<RiffChunk>> Parse(std::string_view bytes, int depth) {
  std::vector<RiffChunk> chunks;
  while (!bytes.empty()) {
    if (bytes.size() < HeaderSize) return std::nullopt;
    RiffChunk chunk;
    chunk.Id = std::string(bytes.substr(0, 4));
    const std::uint32_t size = Little32(bytes.substr(4));
    // Compares against the bytes left instead of adding size to HeaderSize, so a size near 2^32
    // cannot overflow. With 12 bytes left, a size of 5 fails because only 4 remain.
    if (size > bytes.size() - HeaderSize) return std::nullopt;
    const std::string_view data = bytes.substr(HeaderSize, size);
    if (chunk.IsList()) {
      // The top level is depth 0, so lists are accepted at depths 0 to 3.
      if (size < FormSize || depth == DepthLimit) return std::nullopt;
      chunk.Form = std::string(data.substr(0, FormSize));
      auto children = Parse(data.substr(FormSize), depth + 1);
      if (!children) return std::nullopt;
      chunk.Children = std::move(*children);
    } else {
      chunk.Data = std::string(data);
    }
    chunks.push_back(std::move(chunk));
    bytes.remove_prefix(HeaderSize + size);
  }
  return chunks;
}

// Writes a zero size first and patches it once the content is known. For a plain chunk of 6 bytes,
// sizeAt is the offset just after the id, and out.size() - sizeAt - 4 gives 6. For a list, the
// size covers the form name and every child's header.
void Write(const RiffChunk& chunk, std::string& out) {
  out += chunk.Id;
  const std::size_t sizeAt = out.size();
  AppendLittle32(out, 0);
  if (chunk.IsList()) {
    out += chunk.Form;
    for (const RiffChunk& child : chunk.Children) Write(child, out);
  } else {
    out += chunk.Data;
  }
  std::string size;
  AppendLittle32(size, out.size() - sizeAt - 4);
  out.replace(sizeAt, 4, size);
}

// The pointers lead into the tree's vectors. Changing a chunk's Data keeps them valid, but adding
// or removing chunks can leave them dangling.
void CollectPlain(std::vector<RiffChunk>& chunks, std::vector<RiffChunk*>& plain) {
  for (RiffChunk& chunk : chunks) {
    if (chunk.IsList())
      CollectPlain(chunk.Children, plain);
    else
      plain.push_back(&chunk);
  }
}

}  // namespace

std::optional<std::vector<RiffChunk>> ParseRiff(std::string_view bytes) { return Parse(bytes, 0); }

std::string WriteRiff(const std::vector<RiffChunk>& chunks) {
  std::string out;
  for (const RiffChunk& chunk : chunks) Write(chunk, out);
  return out;
}

std::vector<RiffChunk*> PlainChunks(std::vector<RiffChunk>& chunks) {
  std::vector<RiffChunk*> plain;
  CollectPlain(chunks, plain);
  return plain;
}

}  // namespace jadeink::fuzz
