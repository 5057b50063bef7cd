// The maker's home page and mail address, as the build was configured with them.
#pragma once

#include <QString>

namespace jadeink::main {

// Either may be empty: without a home page its links open the game's own help page, without a
// mail address the About box shows no mail line.
struct MakerLinks {
  QString HomePage;
  QString MailAddress;
};

// JADEINK_HOME_PAGE and JADEINK_MAIL_ADDRESS of the CMake cache.
MakerLinks ConfiguredMakerLinks();

}  // namespace jadeink::main
