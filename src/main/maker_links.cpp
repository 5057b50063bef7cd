// The configured maker's links, from the header the build writes.
#include "main/maker_links.h"

#include "main/configured_links.h"

namespace jadeink::main {

MakerLinks ConfiguredMakerLinks() {
  return {QString::fromUtf8(ConfiguredHomePage), QString::fromUtf8(ConfiguredMailAddress)};
}

}  // namespace jadeink::main
