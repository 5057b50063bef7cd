// The requests the game hands to the desktop: open an address, start a program.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

namespace jadeink::main {

// Hands an address to the desktop (mail program, web browser, a page). Injected so that tests
// open nothing.
using UrlOpener = std::function<void(const QUrl& url)>;

// Starts a program on its own, not waiting for it. Injected for the same reason.
using ProgramStarter = std::function<void(const QString& program)>;

// QDesktopServices::openUrl; a request that fails shows nothing.
void OpenWithDesktop(const QUrl& url);

// QProcess::startDetached without arguments; a program that does not start shows nothing.
void StartDetached(const QString& program);

}  // namespace jadeink::main
