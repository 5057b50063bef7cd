// The help page in a window of the game's own, for a desktop without a browser to show it.
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace jadeink::main {

// One window for the whole run, made at its first use and hidden when closed: it shows a local
// HTML page with its pictures, follows the page's own links within itself and hands any other
// address to the desktop. It keeps no game running once the main window has closed, and goes
// when the event loop ends. Object names: "helpWindow", its browser "helpBrowser".
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  // Shows `page` in the help window, brought to the front.
  static HelpWindow& ShowPage(const QString& page);

  QTextBrowser& Browser() const { return *browser_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  HelpWindow();

  QTextBrowser* browser_;
};

}  // namespace jadeink::main
