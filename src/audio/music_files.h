// Listing the MIDI files of the folder `midi` beside the program.
#pragma once

#include <string_view>

#include "audio/music_cycle.h"

namespace jadeink::audio {

// ExeFolder + "midi/" + name for every plain, visible file of ExeFolder + "midi" whose name ends
// in ".mid" in any case, in the order the folder yields them, at most MusicListCapacity. A
// missing or unreadable folder gives an empty list. exeFolder ends in the path separator.
MusicList CollectMusicFiles(std::string_view exeFolder);

}  // namespace jadeink::audio
