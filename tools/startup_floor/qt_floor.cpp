// The first floor of the start-up measurement: a Qt window with one Chinese label, linked with Qt
// Widgets alone, so that it shows what Qt itself costs on this machine.
#include <QApplication>
#include <QLabel>
#include <QString>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QLabel label(QString::fromUtf8("翰墨方阵"));
  label.show();
  return application.exec();
}
