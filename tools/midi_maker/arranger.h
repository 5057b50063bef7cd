// Turning a piece into the tracks of a MIDI file: lead, zither accompaniment, bass and strings.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "midi_maker/piece.h"
#include "midi_maker/smf_writer.h"

namespace jadeink::midi_maker {

struct Arrangement {
  std::vector<MidiTrack> tracks;
  double seconds;  // from the first event to the last note's end
};

// An error names the verse and what is wrong with its melody or its bass line.
std::variant<Arrangement, std::string> Arrange(const Piece& piece);

}  // namespace jadeink::midi_maker
