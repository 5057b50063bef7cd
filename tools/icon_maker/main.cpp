// icon_maker SIZE FILE.png: writes the game's icon at one size, for the desktop's icon theme.
#include <QGuiApplication>
#include <QString>
#include <cstdio>
#include <string>

#include "icon_maker/bead_icon.h"

namespace {

constexpr int SmallestSize = 8;
constexpr int LargestSize = 1024;

int Usage() {
  std::fprintf(stderr, "usage: icon_maker SIZE FILE.png   (SIZE from %d to %d pixels)\n", SmallestSize,
               LargestSize);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Usage();
  bool isNumber = false;
  const int size = QString::fromLocal8Bit(argv[1]).toInt(&isNumber);
  if (!isNumber || size < SmallestSize || size > LargestSize) return Usage();

  // A build step has no display; drawing needs none.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const QString file = QString::fromLocal8Bit(argv[2]);
  if (!jadeink::icon_maker::DrawBeadIcon(size).save(file, "PNG")) {
    std::fprintf(stderr, "icon_maker: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
