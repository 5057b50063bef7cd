// Reading melodies written in numbered notation (jianpu) as timed notes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace jadeink::midi_maker {

// Written as text: notes separated by blanks, bars by "|". A note is a scale degree 1 to 7 (0 a
// rest), then ' for each octave up or , for each octave down, then _ for each halving of its
// one-beat length and . to make it half as long again; notes beamed together share a word
// ("3_5_"). A lone - holds the note before for one more beat.
struct MelodyNote {
  std::uint32_t start;   // ticks from the melody's start
  std::uint32_t length;  // ticks
  int semitones;         // above the tonic; a rest has no note
};

struct Melody {
  std::vector<MelodyNote> notes;
  std::uint32_t length = 0;  // ticks, whole bars
  int bars = 0;
};

// Why a text is not a melody: the text at fault and what is wrong with it.
struct MelodyError {
  std::string where;
  std::string what;
};

// Every bar must hold exactly beatsPerBar beats.
std::variant<Melody, MelodyError> ReadMelody(std::string_view text, int beatsPerBar);

// The semitones above the tonic of a scale degree 1 to 7 in the major scale.
int DegreeSemitones(int degree);

}  // namespace jadeink::midi_maker
