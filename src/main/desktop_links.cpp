// Opening the help page, the home page, a mail and the mixer, with a notice for each failure.
#include "main/desktop_links.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "main/help_window.h"

namespace jadeink::main {
namespace {

constexpr char HelpPage[] = "help.htm";
// The PulseAudio mixer, which Debian packages under the same name.
constexpr char VolumeControl[] = "pavucontrol";

}  // namespace

DesktopLinks::DesktopLinks(MakerLinks links, UrlOpener opener, ProgramStarter startProgram, Notifier notify)
    : links_(std::move(links)),
      opener_(std::move(opener)),
      startProgram_(std::move(startProgram)),
      notify_(std::move(notify)) {}

// The notices of a failed opening copy what they name: the desktop may report long after.
// A game started from the desktop's menu runs in the home folder, where no help page lies. The
// page in the player's language comes first; the game's own Chinese page stands in for it.
// Without a browser the game shows the page itself, so that help always opens.
void DesktopLinks::OpenHelp(const std::string& exeFolder) {
  //: The file name of the help page in this language, installed beside the Chinese help.htm.
  const QString translated = QCoreApplication::translate("MenuCommands", "help.htm");
  const QString here = QDir::current().absoluteFilePath(HelpPage);
  const QString beside = QDir::cleanPath(QString::fromStdString(exeFolder) + HelpPage);
  const QString pages[] = {QDir::current().absoluteFilePath(translated),
                           QDir::cleanPath(QString::fromStdString(exeFolder) + translated), here, beside};
  for (const QString& page : pages) {
    if (!QFileInfo(page).isFile()) continue;
    opener_(QUrl::fromLocalFile(page), [page] { HelpWindow::ShowPage(page); });
    return;
  }
  notify_(tr("帮助"), tr("没有找到帮助页面 help.htm。\n找过的位置：\n") + here + '\n' + beside);
}

void DesktopLinks::OpenHomePage(const std::string& exeFolder) {
  if (links_.HomePage.isEmpty()) return OpenHelp(exeFolder);
  opener_(QUrl(links_.HomePage), [notify = notify_, page = links_.HomePage] {
    notify(tr("主页"), tr("没有找到网页浏览器，主页未能打开。\n主页地址：") + page);
  });
}

void DesktopLinks::WriteMail() {
  if (links_.MailAddress.isEmpty()) return;
  opener_(QUrl(QStringLiteral("mailto:") + links_.MailAddress),
          [notify = notify_, address = links_.MailAddress] {
            notify(tr("邮件"), tr("没有找到邮件程序，无法写信。\n邮件地址：") + address);
          });
}

void DesktopLinks::OpenVolumeControl() {
  const QString program = QStandardPaths::findExecutable(VolumeControl);
  if (program.isEmpty()) {
    notify_(tr("音量控制"), tr("没有找到音量控制程序。\n请安装 pavucontrol（PulseAudio 音量控制）。"));
  } else if (!startProgram_(program)) {
    notify_(tr("音量控制"), tr("音量控制程序未能启动：") + program);
  }
}

}  // namespace jadeink::main
