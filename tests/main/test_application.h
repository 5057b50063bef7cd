// The one application object of the shell's tests, with the messages it has shown.
#pragma once

#include <QString>
#include <QStringList>

namespace jadeink::main::testing {

// Made on first use, on the offscreen platform; closing a window never ends a loop.
void EnsureApplication();
// Every message the application's error reporter was given, oldest first.
QStringList& ReportedErrors();

}  // namespace jadeink::main::testing
