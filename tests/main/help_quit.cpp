// A game that quits right after 帮助, while the desktop's opener still runs: "jadeink_help_quit
// FOLDER" opens FOLDER/help.htm with the opener on PATH and quits half a second later.
#include <QApplication>
#include <QTimer>

#include "main/desktop_links.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 2) return 2;
  jadeink::main::DesktopLinks links({}, jadeink::main::OpenWithDesktop, jadeink::main::StartDetached,
                                    jadeink::main::ShowNotice);
  links.OpenHelp(std::string(argv[1]) + '/');
  QTimer::singleShot(500, &application, &QCoreApplication::quit);
  return QApplication::exec();
}
