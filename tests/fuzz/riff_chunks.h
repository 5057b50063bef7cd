// RIFF files as a tree of chunks, so that a mutator can change what is inside a chunk and still
// write every size field right: a reader then gets past the sizes to the records they hold.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jadeink::fuzz {

struct RiffChunk {
  std::string Id;    // four bytes
  std::string Form;  // a RIFF or LIST chunk's four-byte name; empty for a chunk of plain data
  std::string Data;  // a plain chunk's bytes
  std::vector<RiffChunk> Children;

  bool IsList() const { return Id == "RIFF" || Id == "LIST"; }
};

// The chunks of `bytes`, which must be whole chunks to the last byte, none with a pad byte.
std::optional<std::vector<RiffChunk>> ParseRiff(std::string_view bytes);
// The chunks again, every size field computed from what the chunk now holds.
std::string WriteRiff(const std::vector<RiffChunk>& chunks);

// Every chunk of plain data in the tree, depth first.
std::vector<RiffChunk*> PlainChunks(std::vector<RiffChunk>& chunks);

}  // namespace jadeink::fuzz
