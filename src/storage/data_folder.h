// The user's data folder of the game, where the saved game, the notebook and, when the game's own
// folder cannot hold them, the high scores are kept.
#pragma once

#include <QString>

namespace jadeink::storage {

// Named after the game, whatever the executable is called.
inline constexpr char DataFolderName[] = "jadeink";

// <the user's data folder>/jadeink (~/.local/share/jadeink on Linux), not created.
QString DataFolder();

}  // namespace jadeink::storage
