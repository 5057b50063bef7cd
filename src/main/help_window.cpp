// The help window: a text browser on the page, sized to read it, closed by Esc.
#include "main/help_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace jadeink::main {
namespace {

constexpr QSize PreferredSize{720, 600};

QPointer<HelpWindow>& Shown() {
  static QPointer<HelpWindow> window;
  return window;
}

}  // namespace

HelpWindow::HelpWindow() : browser_(new QTextBrowser(this)) {
  setObjectName("helpWindow");
  setWindowTitle(tr("帮助"));
  // Closing the main window ends the game even while help is open; the window goes with it.
  setAttribute(Qt::WA_QuitOnClose, false);
  connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &QObject::deleteLater);
  browser_->setObjectName("helpBrowser");
  browser_->setOpenExternalLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
  QSize size = PreferredSize;
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
  resize(size);
}

// The title follows a new translation at once; the page shown stays until help is asked for
// again, which opens the page of the new language.
void HelpWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) setWindowTitle(tr("帮助"));
  QWidget::changeEvent(event);
}

HelpWindow& HelpWindow::ShowPage(const QString& page) {
  QPointer<HelpWindow>& window = Shown();
  if (!window) window = new HelpWindow;
  window->browser_->setSource(QUrl::fromLocalFile(page));
  window->show();
  window->raise();
  window->activateWindow();
  return *window;
}

}  // namespace jadeink::main
