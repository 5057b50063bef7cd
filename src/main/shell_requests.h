// The requests the game hands to the desktop: open an address, start a program, tell the player.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

namespace jadeink::main {

// Hands an address to the desktop (mail program, web browser, a page) and calls `failed`, at
// once or later from the event loop, when the desktop reports that nothing could open it.
// Injected so that tests open nothing.
using UrlOpener = std::function<void(const QUrl& url, std::function<void()> failed)>;

// Starts a program on its own, not waiting for it; false when it could not be started.
// Injected for the same reason.
using ProgramStarter = std::function<bool(const QString& program)>;

// Tells the player something in a message box with this title; injected so that tests are not
// held up by a modal box.
using Notifier = std::function<void(const QString& title, const QString& text)>;

// Runs xdg-open and reports its failure (no such tool, or a non-zero exit: nothing to open the
// address with); without xdg-open, QDesktopServices::openUrl and its result.
void OpenWithDesktop(const QUrl& url, std::function<void()> failed);

// QProcess::startDetached without arguments.
bool StartDetached(const QString& program);

// An information box over the active window.
void ShowNotice(const QString& title, const QString& text);

}  // namespace jadeink::main
