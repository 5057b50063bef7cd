// The command --play-music: hear one MIDI file through the music device and watch its poll.
#include "audio/play_music_command.h"

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "audio/fluidsynth_device.h"
#include "audio/music_thread.h"
#include "audio/reply_number.h"

namespace jadeink::audio {
namespace {

constexpr std::string_view SecondsOption = "--seconds";
// The upper bound for --seconds: 86400 seconds is one day.
constexpr long long MostSeconds = 86400;

struct PlayRequest {
  std::string path;
  std::optional<long long> seconds;  // nothing: to the end of the piece
};

std::optional<PlayRequest> ReadRequest(const cli::Arguments& arguments) {
  // Anything Unknown reports beyond these two options makes the whole request a usage error.
  if (!arguments.Unknown({}, {PlayMusicOption, SecondsOption}).empty()) return std::nullopt;
  const auto path = arguments.Value(PlayMusicOption);
  if (!path || path->empty()) return std::nullopt;
  PlayRequest request{*path, std::nullopt};
  if (arguments.Has(SecondsOption)) {
    const auto text = arguments.Value(SecondsOption);
    // A --seconds with no value, or with one ParseNumber refuses for the range 1 to 86400, fails
    // the request instead of being ignored.
    request.seconds = text ? cli::ParseNumber(*text, 1, MostSeconds) : std::nullopt;
    if (!request.seconds) return std::nullopt;
  }
  return request;
}

std::string_view Reason(OpenError error) {
  switch (error) {
    case OpenError::NotMidi: return "is not a MIDI file";
    case OpenError::NoSoundFont: return "cannot be played: the sound font cannot be loaded";
    case OpenError::NoAudioOutput: return "cannot be played: no audio output is available";
  }
  // Reached only for a value outside the three cases, which gives an empty reason.
  return {};
}

// Polls like the music thread until the position reaches the length or the time is up.
void PollToEnd(FluidSynthDevice& device, std::optional<long long> seconds, std::ostream& out) {
  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    std::this_thread::sleep_for(MusicPollInterval);
    const std::int32_t length = ReadReplyNumber(device.Length().value_or(""));
    const std::int32_t position = ReadReplyNumber(device.Position().value_or(""));
    out << "length " << length << " position " << position << '\n' << std::flush;
    // The time is checked only after each sleep, so play can overrun by up to one poll: with
    // --seconds 1 and 500 ms polls, the second check, at about one second, ends it.
    const bool timeUp = seconds && std::chrono::steady_clock::now() - start >= std::chrono::seconds(*seconds);
    // Without --seconds only the position reaching the length ends the loop.
    if (position >= length || timeUp) return;
  }
}

}  // namespace

int PlayMusicCommand(const cli::Arguments& arguments, std::ostream& out, std::ostream& err) {
  const auto request = ReadRequest(arguments);
  if (!request) {
    err << "usage: jadeink " << PlayMusicUsage << '\n';
    return 2;
  }
  FluidSynthDevice device;
  // When the piece cannot be opened nothing is played and the exit status is 1.
  if (const auto error = device.OpenPiece(request->path)) {
    err << "jadeink: " << request->path << ' ' << Reason(*error) << '\n';
    return 1;
  }
  device.Play();
  PollToEnd(device, request->seconds, out);
  // The piece is stopped before the device is closed.
  device.Stop();
  device.Close();
  return 0;
}

}  // namespace jadeink::audio
