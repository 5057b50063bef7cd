// The command --play-music: hear one MIDI file through the music device and watch its poll.
#pragma once

#include <ostream>
#include <string_view>

#include "cli/arguments.h"

namespace jadeink::audio {

inline constexpr std::string_view PlayMusicOption = "--play-music";
inline constexpr std::string_view PlayMusicUsage =
    "--play-music FILE [--seconds N]    play a MIDI file for N seconds (1 to 86400) or to its end,\n"
    "                                     printing length and position at every poll";

// Exit status 0 when the piece was played, 1 when it could not be (not a MIDI file, no sound
// font, no audio output), 2 for bad arguments (with the usage on err).
int PlayMusicCommand(const cli::Arguments& arguments, std::ostream& out, std::ostream& err);

}  // namespace jadeink::audio
