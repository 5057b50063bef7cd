// --speak: an idiom spoken by the voice, or written as WAV, with the syllables it was spoken with.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "cli/command.h"

namespace jadeink::cli {

struct SpeakRequest {
  std::string idiom;               // four characters, in any script and order
  std::optional<std::string> wav;  // write the speech here instead of playing it
  std::string searchPath;          // where to look for the voice (PATH's form)
};

// Finds the idiom as --lookup does, speaks its pinyin with the tone changes (or writes it to the
// WAV file, whole or not at all) and prints the syllables spoken. Exit 1 when no idiom has the
// characters, the voice is missing or fails, or the file cannot be written; 2 when the idiom is
// not four GBK characters.
int Speak(const SpeakRequest& request, std::ostream& out, std::ostream& err);

CommandRunner DeclareSpeak(CLI::App& app);

}  // namespace jadeink::cli
