// midi_maker OUTPUT_FOLDER: writes the game's background music as MIDI files.
#include <iostream>
#include <string>
#include <variant>

#include "midi_maker/arranger.h"
#include "midi_maker/piece.h"
#include "midi_maker/smf_writer.h"

namespace {

// Every piece must last one to three minutes.
constexpr double ShortestSeconds = 60.0;
// Checked against arrangement.seconds below; the error message repeats these bounds as text.
constexpr double LongestSeconds = 180.0;

}  // namespace

int main(int argc, char** argv) {
  using namespace jadeink::midi_maker;
  // Exit codes: 2 for a wrong call, 1 for the first failing piece, 0 once every piece is written.
  if (argc != 2) {
    std::cerr << "usage: midi_maker OUTPUT_FOLDER\n";
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  for (const Piece& piece : Pieces()) {
    // The first failing piece stops the run, and files for the pieces before it have already been
    // written.
    const auto arranged = Arrange(piece);
    if (const auto* error = std::get_if<std::string>(&arranged)) {
      std::cerr << "midi_maker: " << *error << '\n';
      return 1;
    }
    const Arrangement& arrangement = std::get<Arrangement>(arranged);
    // The length is tested before writing, so a piece that is too short or too long leaves no
    // file.
    if (arrangement.seconds < ShortestSeconds || arrangement.seconds > LongestSeconds) {
      std::cerr << "midi_maker: " << piece.fileName << " lasts " << arrangement.seconds
                << " s, outside 60 to 180 s\n";
      return 1;
    }
    if (!WriteMidiFile(folder + piece.fileName, arrangement.tracks)) {
      std::cerr << "midi_maker: cannot write " << folder << piece.fileName << '\n';
      return 1;
    }
  }
  return 0;
}
