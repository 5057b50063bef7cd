// Font families and sizes of the game, written once.
#include "widgets/fonts.h"

#include <QStringList>

namespace jadeink::widgets {
namespace {

dictionary::Script glyphScript = dictionary::Script::Simplified;

// AR PL UMing in the region's glyph shapes; the other regions' variants catch what it lacks.
QStringList UmingFamilies() {
  switch (glyphScript) {
    case dictionary::Script::Taiwan:
      return {"AR PL UMing TW", "AR PL UMing HK", "AR PL UMing CN"};
    case dictionary::Script::HongKong:
      return {"AR PL UMing HK", "AR PL UMing TW", "AR PL UMing CN"};
    case dictionary::Script::Simplified:
      break;
  }
  return {"AR PL UMing CN", "AR PL UMing TW", "AR PL UMing HK"};
}

// SimSun draws the mainland's shapes, so a traditional script takes its region's face first.
QStringList SongFamilies() {
  if (glyphScript == dictionary::Script::Simplified) return QStringList{"SimSun"} + UmingFamilies();
  return UmingFamilies() + QStringList{"SimSun"};
}

QStringList TahomaFamilies() { return QStringList{"Tahoma", "DejaVu Sans"} + UmingFamilies(); }

QStringList SansSerifFamilies() { return QStringList{"MS Sans Serif", "DejaVu Sans"} + UmingFamilies(); }

QStringList ReadingFamilies() { return QStringList{"DejaVu Sans"} + SongFamilies(); }

// The later families catch the Chinese glyphs that a Latin face lacks.
QFont MakeFont(const QStringList& families, QFont::StyleHint hint, int pixelSize, bool bold) {
  QFont font;
  font.setFamilies(families);
  font.setStyleHint(hint);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

}  // namespace

void UseGlyphsOf(dictionary::Script script) { glyphScript = script; }

QFont SongFont(int pixelSize, bool bold) { return MakeFont(SongFamilies(), QFont::Serif, pixelSize, bold); }

QFont TahomaFont(int pixelSize, bool bold) {
  return MakeFont(TahomaFamilies(), QFont::SansSerif, pixelSize, bold);
}

QFont SansSerifFont(int pixelSize, bool bold) {
  return MakeFont(SansSerifFamilies(), QFont::SansSerif, pixelSize, bold);
}

QFont ReadingFont(int pixelSize, bool bold) {
  return MakeFont(ReadingFamilies(), QFont::SansSerif, pixelSize, bold);
}

QFont BoardFont() { return SongFont(19, true); }

QFont ListFont() { return TahomaFont(16, true); }

QFont HintFont() { return SongFont(13, false); }

}  // namespace jadeink::widgets
