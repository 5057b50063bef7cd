// The application object that widget benchmarks need, made once on the offscreen platform.
#include "qt_application.h"

#include <QApplication>

namespace jadeink::bench {

void EnsureQtApplication() {
  if (QApplication::instance() != nullptr) return;
  qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  static int argc = 1;
  static char name[] = "jadeink_bench";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

}  // namespace jadeink::bench
