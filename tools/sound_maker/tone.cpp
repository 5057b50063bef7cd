// Additive synthesis: notes made of decaying partials, mixed into one buffer.
#include "sound_maker/tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sound_maker/wav_writer.h"

namespace jadeink::sound_maker {
namespace {

// Every note fades out linearly over its last 12 ms.
constexpr double FadeSeconds = 0.012;

// Equal temperament with note 69 at 440 Hz: note 72 gives about 523.25 Hz.
double Frequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

void AddNote(const Timbre& timbre, const Note& note, std::vector<double>& mix) {
  // The start and length are truncated to whole samples.
  const auto first = static_cast<std::size_t>(note.startSeconds * SampleRate);
  const auto count = static_cast<std::size_t>(note.lengthSeconds * SampleRate);
  // The mix grows to hold the note, and overlapping notes add together.
  if (mix.size() < first + count) mix.resize(first + count, 0.0);
  // After SampleRate samples the product of this factor is glidePerSecond; at the default 1.0 the
  // pitch holds still.
  const double glidePerSample = std::pow(timbre.glidePerSecond, 1.0 / SampleRate);
  double frequency = Frequency(note.midiNote);
  // Phase is accumulated sample by sample rather than taken as time times frequency, so a gliding
  // pitch never jumps, and each partial keeps its ratio.
  double phase = 0.0;  // of the fundamental, in cycles
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / SampleRate;
    // A linear rise from 0 over attackSeconds, which must be above zero.
    const double attack = std::min(1.0, t / timbre.attackSeconds);
    // Reaches zero only at the note's very end, so the last samples fall to silence without a
    // click.
    const double fade = std::min(1.0, (note.lengthSeconds - t) / FadeSeconds);
    double value = 0.0;
    for (const Partial& partial : timbre.partials)
      value += partial.level * std::exp(-t / partial.decaySeconds) *
               std::sin(2.0 * std::numbers::pi * partial.ratio * phase);
    mix[first + i] += note.level * attack * fade * value;
    phase += frequency / SampleRate;
    frequency *= glidePerSample;
  }
}

}  // namespace

std::vector<std::int16_t> Render(const Timbre& timbre, const std::vector<Note>& notes, double peak) {
  std::vector<double> mix;
  for (const Note& note : notes) AddNote(timbre, note, mix);
  double loudest = 0.0;
  for (double value : mix) loudest = std::max(loudest, std::abs(value));
  // A silent or empty mix gets scale 0 instead of a division by zero; a peak of 0.6 puts the
  // loudest sample at about 19660.
  const double scale = loudest > 0.0 ? peak * 32767.0 / loudest : 0.0;
  std::vector<std::int16_t> samples;
  samples.reserve(mix.size());
  for (double value : mix) samples.push_back(static_cast<std::int16_t>(std::lround(value * scale)));
  return samples;
}

std::vector<std::int16_t> WithSilenceAround(const std::vector<std::int16_t>& sound, double leadingSeconds,
                                            double trailingSeconds) {
  // At 44100 samples a second, 0.1 s is 4410 zero samples before the sound and 0.4 s is 17640
  // after it.
  std::vector<std::int16_t> samples(static_cast<std::size_t>(leadingSeconds * SampleRate), 0);
  samples.insert(samples.end(), sound.begin(), sound.end());
  samples.resize(samples.size() + static_cast<std::size_t>(trailingSeconds * SampleRate), 0);
  return samples;
}

}  // namespace jadeink::sound_maker
