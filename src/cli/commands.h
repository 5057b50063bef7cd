// One function per headless command; each checks its own options and returns the exit status.
#pragma once

#include <ostream>

#include "cli/arguments.h"

namespace jadeink::cli {

using CommandFunction = int (*)(const Arguments& arguments, std::ostream& out, std::ostream& err);

}  // namespace jadeink::cli
