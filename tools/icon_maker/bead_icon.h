// The game's icon: a red bead of the board carrying the character 翰, drawn at any size.
#pragma once

#include <QImage>

namespace jadeink::icon_maker {

// A square ARGB image of side `size`, transparent around the bead.
QImage DrawBeadIcon(int size);

}  // namespace jadeink::icon_maker
