// A sound font cut down to some programs' presets, as a file FluidSynth can read.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "audio/midi_programs.h"

namespace jadeink::audio {

// The bytes FluidSynth reads: the real font's RIFF header, INFO and sample data in place (read
// from the font file on demand, so sample offsets keep their meaning and samples still load from
// disk), then a preset-data chunk of its own with the chosen presets alone.
class SubsetFontFile {
 public:
  // The presets of `programs` (any bank) from the SoundFont 2 file at `fontPath`; nothing when that
  // file cannot be read or is not laid out as FluidSynth reads a font: INFO, sdta, pdta in order.
  static std::optional<SubsetFontFile> Make(const std::string& fontPath, const ProgramSet& programs);

  const std::string& FontPath() const { return fontPath_; }
  std::uint64_t FontSize() const { return fontSize_; }
  std::uint64_t Size() const { return presetDataAt_ + presetData_.size(); }

  // Fills `buffer` with the `count` bytes at `offset`, taking the real font's from `font` (open on
  // FontPath()); false when they run past the end or the font cannot be read.
  bool Read(std::FILE* font, std::uint64_t offset, std::size_t count, char* buffer) const;

 private:
  std::string fontPath_;
  std::uint64_t fontSize_ = 0;
  std::string riffHeader_;
  std::uint64_t presetDataAt_ = 0;
  std::string presetData_;
};

}  // namespace jadeink::audio
