// The help page, the maker's links and the volume control, and what the player is told when the
// desktop cannot open them.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>

#include "main/maker_links.h"
#include "main/shell_requests.h"

namespace jadeink::main {

// Each request goes to the desktop; when nothing can open it, a message box names what could not
// be opened and where it is (the page's path, the address), so that the player can go there.
class DesktopLinks {
  Q_DECLARE_TR_FUNCTIONS(DesktopLinks)

 public:
  DesktopLinks(MakerLinks links, UrlOpener opener, ProgramStarter startProgram, Notifier notify);

  // "help.htm" in the current folder, else the copy in `exeFolder` (ending in '/').
  void OpenHelp(const std::string& exeFolder);
  // The configured home page; without one, the help page.
  void OpenHomePage(const std::string& exeFolder);
  // A new message to the configured address; nothing without one.
  void WriteMail();
  // The desktop's sound mixer, or a word on which one to install.
  void OpenVolumeControl();

  const QString& MailAddress() const { return links_.MailAddress; }

 private:
  MakerLinks links_;
  UrlOpener opener_;
  ProgramStarter startProgram_;
  Notifier notify_;
};

}  // namespace jadeink::main
