// sound_maker OUTPUT_FOLDER: synthesises the game's six sound effects as wave files.
#include <iostream>
#include <string>
#include <vector>

#include "sound_maker/tone.h"
#include "sound_maker/wav_writer.h"

namespace jadeink::sound_maker {
namespace {

const Timbre Pluck{{{1.0, 1.0, 0.22}, {2.0, 0.45, 0.10}, {3.0, 0.2, 0.06}, {4.0, 0.1, 0.04}}, 0.003};
const Timbre Chime{{{1.0, 1.0, 0.55}, {2.76, 0.5, 0.30}, {5.40, 0.25, 0.16}, {8.93, 0.1, 0.09}}, 0.002};
const Timbre Gong{
    {{1.0, 1.0, 0.9}, {1.48, 0.6, 0.6}, {2.09, 0.4, 0.45}, {2.56, 0.3, 0.35}, {3.9, 0.12, 0.2}}, 0.015, 0.88};
const Timbre Breath{{{1.0, 1.0, 0.9}, {2.0, 0.3, 0.5}, {3.0, 0.08, 0.3}}, 0.04};
const Timbre Tick{{{1.0, 1.0, 0.006}, {2.63, 0.5, 0.004}}, 0.0005};

// Silence around every effect, so that all of its sound gets through to the speakers (the
// audible-sound test measures it through a PulseAudio server).
constexpr double LeadingSilenceSeconds = 0.1;
constexpr double TrailingSilenceSeconds = 0.4;

struct EffectSound {
  std::string fileName;
  const Timbre& timbre;
  std::vector<Note> notes;
  double peak;
};

// Five notes of the pentatonic scale on C5 (72) and their neighbours make every effect.
const std::vector<EffectSound> Effects{
    // Appear: two quick soft plucks, a fourth apart.
    {"chuxian.wav", Pluck, {{0.0, 76, 0.40, 0.8}, {0.07, 81, 0.38, 1.0}}, 0.55},
    // Vanish: a bright chime with its fifth.
    {"xiaoshi.wav", Chime, {{0.0, 84, 0.85, 1.0}, {0.05, 91, 0.80, 0.6}}, 0.6},
    // Bonus earned: a rising pentatonic arpeggio.
    {"juezhaoa.wav",
     Chime,
     {{0.00, 72, 0.45, 0.7},
      {0.08, 74, 0.45, 0.7},
      {0.16, 76, 0.45, 0.75},
      {0.24, 79, 0.45, 0.8},
      {0.32, 81, 0.45, 0.85},
      {0.40, 84, 0.60, 1.0}},
     0.6},
    // Bonus spent: a low gong whose pitch falls as it dies away.
    {"juezhao.wav", Gong, {{0.0, 57, 1.3, 1.0}}, 0.65},
    // Game over: a gentle descending phrase, the last note held.
    {"gameover.wav",
     Breath,
     {{0.00, 69, 0.55, 0.9},
      {0.30, 67, 0.55, 0.85},
      {0.60, 64, 0.55, 0.8},
      {0.90, 62, 0.55, 0.8},
      {1.20, 60, 1.00, 0.9}},
     0.55},
    // Button: a short wooden tick.
    {"button.wav", Tick, {{0.0, 91, 0.05, 1.0}}, 0.35},
};

}  // namespace
}  // namespace jadeink::sound_maker

int main(int argc, char** argv) {
  using namespace jadeink::sound_maker;
  if (argc != 2) {
    std::cerr << "usage: sound_maker OUTPUT_FOLDER\n";
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  for (const EffectSound& effect : Effects) {
    const std::vector<std::int16_t> samples = WithSilenceAround(
        Render(effect.timbre, effect.notes, effect.peak), LeadingSilenceSeconds, TrailingSilenceSeconds);
    if (!WriteWave(folder + effect.fileName, samples)) {
      std::cerr << "sound_maker: cannot write " << folder << effect.fileName << '\n';
      return 1;
    }
  }
  return 0;
}
