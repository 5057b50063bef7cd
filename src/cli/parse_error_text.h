// The option parser's own error messages, in the player's language.
#pragma once

#include <string>

namespace CLI {
class ParseError;
}

namespace jadeink::cli {

// CLI11 words its errors in English. Those a player meets (an unexpected word, options that
// exclude each other, a missing or repeated value) go through the translation with the words
// they name; any other stays as CLI11 wrote it. Our own checks' messages arrive translated.
std::string ParseErrorText(const CLI::ParseError& error);

}  // namespace jadeink::cli
