// The version line of the About box, built from the four numbers of the program's version.
#pragma once

#include <string>

namespace jadeink::main {

// "ver " major "." minor "." release build, in decimal: release and build stand together, so
// 2.0.2.614 reads "ver 2.0.2614".
std::string VersionText(int major, int minor, int release, int build);

// VersionText of the version this program was built as.
std::string ProgramVersionText();

}  // namespace jadeink::main
