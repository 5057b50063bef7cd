// A program that leaks on purpose from a Qt timer's slot: the sanitizer run must report it, so
// that the leak suppressions are known to hide no leak of the game's own made under Qt's frames.
#include <QCoreApplication>
#include <QTimer>

namespace {

// volatile, so that the optimiser can neither drop the allocation nor keep the pointer.
int* volatile lastBlock = nullptr;

void LeakABlock() {
  lastBlock = new int[16];
  lastBlock = nullptr;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QTimer::singleShot(0, &app, [&app] {
    LeakABlock();
    app.quit();
  });
  return QCoreApplication::exec();
}
