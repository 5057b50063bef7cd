// Cutting a SoundFont 2 preset-data chunk (pdta) down to the presets of some programs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "audio/midi_programs.h"

namespace jadeink::audio {

// The body of a new pdta list (what follows its "pdta" name) holding the presets of any bank whose
// program is in `programs`, in their order, with the instruments they name, every index renumbered;
// the sample headers stay whole, so sample numbers and offsets keep their meaning. Nothing unless
// `pdtaBody` is exactly the nine sub-chunks in order, whole records, each index list starting at 0,
// rising, ending in its terminal record, and every instrument and sample number in range: where
// FluidSynth would read a font otherwise or refuse it, the whole font decides.
std::optional<std::string> SubsetPresetData(std::string_view pdtaBody, const ProgramSet& programs);

}  // namespace jadeink::audio
