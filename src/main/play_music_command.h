// The command --play-music: hear one MIDI file through the music device and watch its poll.
#pragma once

#include "cli/command.h"

namespace jadeink::main {

// --play-music FILE [--seconds N]: plays the file for N seconds (1 to 86400) or to its end,
// printing length and position at every poll. Exit status 0 when the piece was played, 1 when it
// could not be (a missing or unreadable file, not a MIDI file, a cut or empty one, no sound font,
// no audio output).
cli::CommandRunner DeclarePlayMusic(CLI::App& app);

}  // namespace jadeink::main
