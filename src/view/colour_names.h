// The spoken names of the bead colours, for assistive technology.
#pragma once

#include <QString>

#include "engine/types.h"

namespace jadeink::view {

// "红色" for colour index 1 and so on, named after the bead tiles' actual colours; empty for 0 and
// for indices beyond the tile set.
QString ColourName(engine::ColourIndex colour);

}  // namespace jadeink::view
