// Every font of the game, with the families that stand in for the original faces as data.
#pragma once

#include <QFont>

#include "dictionary/script.h"

namespace jadeink::widgets {

// The region whose glyph shapes every Chinese face below draws: AR PL UMing's variant of that
// region (fonts-arphic-uming: CN, TW, HK) comes first. Process-wide, like the application's font:
// the window sets it as the script changes; fonts made afterwards follow it, made ones do not.
void UseGlyphsOf(dictionary::Script script);

// "宋体": a Song/Ming face; AR PL UMing stands in where SimSun is missing, and for the traditional scripts.
QFont SongFont(int pixelSize, bool bold);
// "Tahoma" and "MS Sans Serif" fall back to the system sans.
QFont TahomaFont(int pixelSize, bool bold);
QFont SansSerifFont(int pixelSize, bool bold);
// Pinyin, digits and English beside Chinese: DejaVu Sans (fonts-dejavu-core), proportional and
// with every tone mark, for the Latin letters, and the Song face for the characters it lacks.
QFont ReadingFont(int pixelSize, bool bold);

// The characters on the board and on every off-screen bead composition.
QFont BoardFont();
// The rows of the target list.
QFont ListFont();
// The scrolling hint line.
QFont HintFont();

}  // namespace jadeink::widgets
