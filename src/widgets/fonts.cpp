// Font families and sizes of the game, written once.
#include "widgets/fonts.h"

#include <QStringList>

namespace jadeink::widgets {
namespace {

const QStringList& SongFamilies() {
  static const QStringList families{"SimSun", "AR PL UMing CN", "AR PL UMing TW", "AR PL UMing HK"};
  return families;
}

const QStringList& TahomaFamilies() {
  static const QStringList families{"Tahoma", "DejaVu Sans", "AR PL UMing CN"};
  return families;
}

const QStringList& SansSerifFamilies() {
  static const QStringList families{"MS Sans Serif", "DejaVu Sans", "AR PL UMing CN"};
  return families;
}

const QStringList& ReadingFamilies() {
  static const QStringList families = QStringList{"DejaVu Sans"} + SongFamilies();
  return families;
}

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
