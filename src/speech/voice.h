// The voice: espeak-ng, run as a program of its own, reading numbered pinyin in its Mandarin voice.
#pragma once

#include <span>
#include <string>
#include <variant>
#include <vector>

#include "speech/syllable.h"

namespace jadeink::speech {

// The program the voice is, looked up on PATH, and the Debian package that brings it: the game
// only recommends it, so every caller must cope with its absence.
inline constexpr char VoiceProgramName[] = "espeak-ng";
inline constexpr char VoicePackage[] = "espeak-ng";

enum class VoiceError {
  Missing,  // the program cannot be started
  Failed,   // it ran but gave no speech (a missing Mandarin voice, a crash)
};

// The arguments that have the voice read `syllables` at a learner's pace, with a short pause
// between the idiom's halves; with `toStandardOutput` it writes the speech as WAV to its standard
// output instead of playing it. The syllables are one argument after "--", never parsed as options.
std::vector<std::string> SpeakArguments(std::span<const Syllable> syllables, bool toStandardOutput);

// The arguments that have the voice print the phonemes it would say for `text`, one line per clause.
std::vector<std::string> PhonemeArguments(const std::string& text);

// Speech as the bytes of a WAV file with its sizes filled in (the voice streams its WAV with
// placeholder sizes); `program` is the voice's path.
std::variant<std::string, VoiceError> SynthesizeWav(const std::string& program,
                                                    std::span<const Syllable> syllables);

// Has the voice play the syllables on the system's sound device itself, waiting until it is done.
std::variant<std::monostate, VoiceError> SpeakAloud(const std::string& program,
                                                    std::span<const Syllable> syllables);

}  // namespace jadeink::speech
