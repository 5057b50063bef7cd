// The one form of the window program's messages on a terminal.
#pragma once

#include <QString>
#include <ostream>
#include <string_view>

namespace jadeink::main {

// Writes "jadeink: ", the message and a line end, so that every message names the program that
// wrote it, as the headless commands' messages do.
void ReportToTerminal(std::ostream& err, std::string_view message);
void ReportToTerminal(std::ostream& err, const QString& message);

}  // namespace jadeink::main
