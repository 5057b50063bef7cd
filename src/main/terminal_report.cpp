// Messages on the terminal, each on a line of its own after the program's name.
#include "main/terminal_report.h"

namespace jadeink::main {

void ReportToTerminal(std::ostream& err, std::string_view message) { err << "jadeink: " << message << '\n'; }

void ReportToTerminal(std::ostream& err, const QString& message) {
  ReportToTerminal(err, message.toStdString());
}

}  // namespace jadeink::main
