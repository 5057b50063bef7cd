// The last step of every command: its output written out, or the command counted as failed.
#pragma once

#include <ostream>

namespace jadeink::cli {

// Writes out what the command left in standard output's buffers. A command whose output could
// not all be written (a full disk, a closed standard output) has not done its work, whatever it
// returned: a message on `err` and status 1, unless its status already tells of a failure.
int FinishOutput(int status, std::ostream& err);

}  // namespace jadeink::cli
