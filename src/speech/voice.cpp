// The voice's arguments, and its runs through RunProgram.
#include "speech/voice.h"

#include "speech/program_run.h"
#include "speech/spoken_idiom.h"
#include "speech/wav_data.h"

namespace jadeink::speech {
namespace {

// The voice name passed with -v on every run, whether it speaks or prints phonemes.
constexpr char VoiceName[] = "cmn-latn-pinyin";
// Words a minute: a little below the voice's default of 175, for a learner.
constexpr char LearnerRate[] = "150";

// Maps CannotStart to Missing and a read failure to Failed. A nonzero exit status, including 128
// plus a signal number for a killed run, is also Failed. The output is returned only after an exit
// status of 0.
std::variant<ProgramOutput, VoiceError> RunVoice(const std::string& program,
                                                 const std::vector<std::string>& arguments) {
  std::variant<ProgramOutput, ProgramRunError> run = RunProgram(program, arguments);
  if (const auto* error = std::get_if<ProgramRunError>(&run))
    return *error == ProgramRunError::CannotStart ? VoiceError::Missing : VoiceError::Failed;
  ProgramOutput& output = std::get<ProgramOutput>(run);
  if (output.exitStatus != 0) return VoiceError::Failed;
  return std::move(output);
}

}  // namespace

// The order is -v name -s rate, then --stdout if asked, then "--", then the text. The text must
// stay last after "--", so a text starting with '-' is never read as an option. The whole
// VoiceText is a single argument.
std::vector<std::string> SpeakArguments(std::span<const Syllable> syllables, bool toStandardOutput) {
  std::vector<std::string> arguments{"-v", VoiceName, "-s", LearnerRate};
  if (toStandardOutput) arguments.emplace_back("--stdout");
  arguments.emplace_back("--");
  arguments.push_back(VoiceText(syllables));
  return arguments;
}

// Uses -q and -x in place of the speaking arguments, so the voice prints phonemes for `text`
// rather than speaking it.
std::vector<std::string> PhonemeArguments(const std::string& text) {
  return {"-v", VoiceName, "-q", "-x", "--", text};
}

std::variant<std::string, VoiceError> SynthesizeWav(const std::string& program,
                                                    std::span<const Syllable> syllables) {
  std::variant<ProgramOutput, VoiceError> run = RunVoice(program, SpeakArguments(syllables, true));
  if (const auto* error = std::get_if<VoiceError>(&run)) return *error;
  // Standard output must be a PCM WAV whose fmt chunk comes before its data chunk. Anything else,
  // even after an exit status of 0, is Failed.
  std::optional<std::string> wav = WithSizesFilledIn(std::move(std::get<ProgramOutput>(run).standardOutput));
  if (!wav) return VoiceError::Failed;
  return std::move(*wav);
}

std::variant<std::monostate, VoiceError> SpeakAloud(const std::string& program,
                                                    std::span<const Syllable> syllables) {
  // Only the exit status matters here; whatever the voice wrote is dropped.
  std::variant<ProgramOutput, VoiceError> run = RunVoice(program, SpeakArguments(syllables, false));
  if (const auto* error = std::get_if<VoiceError>(&run)) return *error;
  return std::monostate{};
}

}  // namespace jadeink::speech
