// The version line of the About box.
#include "main/version_text.h"

#include "main/version.h"

namespace jadeink::main {

std::string VersionText(int major, int minor, int release, int build) {
  return "ver " + std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(release) +
         std::to_string(build);
}

std::string ProgramVersionText() {
  return VersionText(VersionMajor, VersionMinor, VersionRelease, VersionBuild);
}

}  // namespace jadeink::main
