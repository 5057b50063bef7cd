// What a piece of the game's music is made of: verses of a melody over a bass line.
#pragma once

#include <string>
#include <vector>

namespace jadeink::midi_maker {

// General MIDI programs (counted from 0) of the instruments our pieces use.
namespace gm {
inline constexpr int PizzicatoStrings = 45;
inline constexpr int SlowStrings = 49;
inline constexpr int Flute = 73;
inline constexpr int PanFlute = 75;
inline constexpr int Shamisen = 106;
inline constexpr int Koto = 107;
}  // namespace gm

// One pass through a melody: its notes (numbered notation, see jianpu.h), the bass degree of each
// bar (degrees 1 to 7 separated by blanks) and the instrument and octave that carry it.
struct Verse {
  std::string melody;
  std::string harmony;
  int leadProgram;
  int octave;
};

struct Piece {
  std::string fileName;
  std::string title;
  int beatsPerMinute;
  int beatsPerBar;
  int tonic;        // MIDI note of degree 1 in the melody's written octave
  int finalDegree;  // the home note of the piece's mode, on which the opening and ending rest
  std::vector<Verse> verses;
};

const std::vector<Piece>& Pieces();

}  // namespace jadeink::midi_maker
