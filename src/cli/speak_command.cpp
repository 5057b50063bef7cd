// --speak [--wav FILE]: the record found in any script, its spoken syllables, and the voice's run.
#include "cli/speak_command.h"

#include <CLI/CLI.hpp>
#include <memory>
#include <variant>
#include <vector>

#include "cli/file_replacement.h"
#include "cli/typed_idiom.h"
#include "dictionary/gbk.h"
#include "dictionary/idiom_scripts.h"
#include "speech/program_run.h"
#include "speech/spoken_idiom.h"
#include "speech/voice.h"
#include "texts/translate.h"

namespace jadeink::cli {
namespace {

using texts::Filled;
using texts::Translate;

constexpr int ExitFailed = 1;

// Writes the message under the program's name and returns the failure status, so callers can
// return its result directly.
int Fail(std::ostream& err, const std::string& message) {
  err << "jadeink: " << message << '\n';
  return ExitFailed;
}

// Missing names the package to install; any other VoiceError is reported as the voice giving no
// speech, naming the voice program.
std::string VoiceErrorText(speech::VoiceError error) {
  if (error == speech::VoiceError::Missing)
    return Filled(Translate("SpeakCommand", "the voice cannot be started; install the package %1"),
                  {speech::VoicePackage});
  return Filled(Translate("SpeakCommand", "the voice (%1) gave no speech; is its Mandarin voice installed?"),
                {speech::VoiceProgramName});
}

// The record's syllables as spoken; nothing (after a message) for a table whose pinyin is damaged.
std::optional<std::vector<speech::Syllable>> SyllablesOf(const dictionary::IdiomTable& table, int record) {
  // The table stores GBK text; if either the idiom or its pinyin fails to convert, or
  // SpokenSyllables yields its other alternative, the result is nothing.
  const std::optional<std::string> idiom = dictionary::GbkToUtf8(table.IdiomText(record));
  const std::optional<std::string> pinyin = dictionary::GbkToUtf8(table.Pinyin(record));
  if (!idiom || !pinyin) return std::nullopt;
  auto syllables = speech::SpokenSyllables(*idiom, *pinyin);
  if (!std::holds_alternative<std::vector<speech::Syllable>>(syllables)) return std::nullopt;
  // Moves the vector out of the variant instead of copying it.
  return std::get<std::vector<speech::Syllable>>(std::move(syllables));
}

int SpeakSyllables(const SpeakRequest& request, const std::vector<speech::Syllable>& syllables,
                   std::ostream& out, std::ostream& err) {
  // The voice program is looked up along the request's search path, and not finding it is reported
  // as Missing before any synthesis.
  const std::optional<std::string> voice = speech::FindProgram(speech::VoiceProgramName, request.searchPath);
  if (!voice) return Fail(err, VoiceErrorText(speech::VoiceError::Missing));
  // With --wav the speech is synthesized and written to the file instead of played; a nonempty
  // error code from ReplaceFileWith is shown with its message.
  if (request.wav) {
    const auto wav = speech::SynthesizeWav(*voice, syllables);
    if (const auto* error = std::get_if<speech::VoiceError>(&wav)) return Fail(err, VoiceErrorText(*error));
    if (const std::error_code error = ReplaceFileWith(*request.wav, std::get<std::string>(wav)))
      return Fail(
          err, Filled(Translate("SpeakCommand", "cannot write \"%1\": %2"), {*request.wav, error.message()}));
  } else {
    const auto spoken = speech::SpeakAloud(*voice, syllables);
    if (const auto* error = std::get_if<speech::VoiceError>(&spoken))
      return Fail(err, VoiceErrorText(*error));
  }
  // The syllables line is printed only after the speech was played or the file written.
  out << speech::SyllablesLine(syllables) << '\n';
  return 0;
}

}  // namespace

int Speak(const SpeakRequest& request, std::ostream& out, std::ostream& err) {
  // WithTypedIdiom resolves the typed characters, in any script, to a record and calls this with
  // the scripts and that record.
  return WithTypedIdiom(request.idiom, err, [&](const dictionary::IdiomScripts& scripts, int record) {
    const std::optional<std::vector<speech::Syllable>> syllables = SyllablesOf(scripts.Table(), record);
    if (!syllables)
      return Fail(err, Filled(Translate("SpeakCommand", "the table's pinyin of \"%1\" cannot be spoken"),
                              {request.idiom}));
    return SpeakSyllables(request, *syllables, out, err);
  });
}

CommandRunner DeclareSpeak(CLI::App& app) {
  auto request = std::make_shared<SpeakRequest>();
  app.add_option("--speak", request->idiom,
                 Translate("SpeakCommand", "four Chinese characters, in any script and order"))
      ->required()
      ->type_name("FOUR");
  app.add_option("--wav", request->wav, Translate("SpeakCommand", "writes the speech to FILE as WAV instead"))
      ->type_name("FILE")
      ->check([](const std::string& path) {
        // Rejects an empty --wav path; the empty string returned means the check passed.
        return path.empty() ? Translate("SpeakCommand", "the file name is empty") : std::string();
      });
  return [request](CommandContext& context) {
    // The search path is read when the command runs, not when its options are declared.
    request->searchPath = speech::ProcessSearchPath();
    return Speak(*request, context.out, context.err);
  };
}

}  // namespace jadeink::cli
