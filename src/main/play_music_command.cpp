// The command --play-music: hear one MIDI file through the music device and watch its poll.
#include "main/play_music_command.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "audio/fluidsynth_device.h"
#include "audio/midi_file_check.h"
#include "audio/music_thread.h"
#include "cli/option_checks.h"
#include "main/terminal_report.h"
#include "texts/translate.h"

namespace jadeink::main {
namespace {

using texts::Translate;

// The upper bound for --seconds, one day.
constexpr long long MostSeconds = 86400;

struct PlayRequest {
  std::string path;
  // Stays empty unless --seconds was given.
  std::optional<long long> seconds;  // nothing: to the end of the piece
};

// Turns the device's open error into the text printed after the file's path.
std::string Reason(audio::OpenError error) {
  switch (error) {
    case audio::OpenError::NotMidi:
      return Translate("PlayMusicCommand", "is not a MIDI file");
    case audio::OpenError::Damaged:
      return Translate("PlayMusicCommand", "is damaged");
    case audio::OpenError::NoSoundFont:
      return Translate("PlayMusicCommand", "cannot be played: the sound font cannot be loaded");
    case audio::OpenError::NoAudioOutput:
      return Translate("PlayMusicCommand", "cannot be played: no audio output is available");
  }
  // Reached only by a value outside the four cases, which then gives an empty reason.
  return {};
}

// Polls like the music thread until the piece has finished or the time is up.
void PollToEnd(audio::FluidSynthDevice& device, std::optional<long long> seconds, std::ostream& out) {
  // Uses a steady clock, so a change of the wall clock does not shorten or lengthen the play.
  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    // Sleeps before the first report, so the first line comes after one poll interval.
    std::this_thread::sleep_for(audio::MusicPollInterval);
    const audio::FluidSynthDevice::Ticks ticks =
        device.PieceTicks().value_or(audio::FluidSynthDevice::Ticks{});
    out << "length " << ticks.Length << " position " << ticks.Position << '\n' << std::flush;
    // Only checked after each sleep, so play can run up to one interval past the limit. For
    // example, --seconds 1 stops at the first poll at or after one second.
    const bool timeUp = seconds && std::chrono::steady_clock::now() - start >= std::chrono::seconds(*seconds);
    if (device.Finished() || timeUp) return;
  }
}

int PlayMusic(const PlayRequest& request, std::ostream& out, std::ostream& err) {
  // A bad file is reported before any device is created or opened.
  if (const std::optional<std::string> problem = audio::MidiFileProblem(request.path)) {
    ReportToTerminal(err, request.path + ' ' + *problem);
    return 1;
  }
  audio::FluidSynthDevice device;
  if (const auto error = device.OpenPiece(request.path)) {
    ReportToTerminal(err, request.path + ' ' + Reason(*error));
    return 1;
  }
  device.Play();
  PollToEnd(device, request.seconds, out);
  // Stops the device whether the piece finished or the time ran out.
  device.Stop();
  return 0;
}

}  // namespace

cli::CommandRunner DeclarePlayMusic(CLI::App& app) {
  // Shared by both options' setters and the runner, because parsing fills it after this function
  // has returned.
  auto request = std::make_shared<PlayRequest>();
  app.add_option("--play-music", request->path, Translate("PlayMusicCommand", "the MIDI file to play"))
      ->required()
      ->type_name("FILE")
      ->check(CLI::Validator(
          [](const std::string& path) {
            // The validator returns an empty string to accept a path and the message to reject it.
            return path.empty() ? Translate("PlayMusicCommand", "needs a file") : std::string();
          },
          ""));
  // The callback runs only when --seconds is given, so without it the request keeps no limit and
  // plays to the end.
  app.add_option_function<long long>(
         "--seconds", [request](const long long& seconds) { request->seconds = seconds; },
         Translate("PlayMusicCommand", "how long to play; to the end of the piece by default"))
      ->type_name("N")
      ->transform(cli::WholeNumber(1, MostSeconds));
  return [request](cli::CommandContext& context) { return PlayMusic(*request, context.out, context.err); };
}

}  // namespace jadeink::main
