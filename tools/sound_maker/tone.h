// Additive synthesis: notes made of decaying partials, mixed into one buffer.
#pragma once

#include <cstdint>
#include <vector>

namespace jadeink::sound_maker {

// One sine component of a timbre: its frequency as a multiple of the note's, its level and the
// time constant of its exponential decay in seconds.
struct Partial {
  double ratio;
  double level;
  double decaySeconds;
};

struct Timbre {
  std::vector<Partial> partials;
  double attackSeconds;
  // The pitch is multiplied by this every second (below 1 it falls, as a struck gong does).
  double glidePerSecond = 1.0;
};

struct Note {
  double startSeconds;
  int midiNote;
  double lengthSeconds;
  double level;
};

// Mixes the notes, each ending with a short fade so that nothing clicks, and scales the result
// so that its loudest sample reaches peak (0 to 1 of full scale).
std::vector<std::int16_t> Render(const Timbre& timbre, const std::vector<Note>& notes, double peak);

// The sound with silence before and after it. Through Qt Multimedia and PulseAudio the first
// moments of an effect's stream and what the server still holds when Qt ends the stream are lost:
// the 50 ms button tick was never heard, and longer effects lost their last tenth of a second.
std::vector<std::int16_t> WithSilenceAround(const std::vector<std::int16_t>& sound, double leadingSeconds,
                                            double trailingSeconds);

}  // namespace jadeink::sound_maker
