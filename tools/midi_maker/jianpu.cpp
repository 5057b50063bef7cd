// Reading melodies written in numbered notation (jianpu) as timed notes.
#include "midi_maker/jianpu.h"

#include <array>
#include <optional>
#include <sstream>

#include "midi_maker/smf_writer.h"

namespace jadeink::midi_maker {
namespace {

// One note of a word as read: its length in ticks, and its semitones above the tonic, or none for
// a rest (degree 0).
struct ParsedNote {
  std::uint32_t length;
  std::optional<int> semitones;
};

// A word holds one note or several beamed together ("3_5_"): each starts at its digit.
std::optional<std::vector<ParsedNote>> ReadNotes(std::string_view word) {
  std::vector<ParsedNote> notes;
  // Degrees and octaves run index for index beside notes, because a note's pitch is known only
  // once all its octave marks have been read.
  std::vector<int> degrees;
  std::vector<int> octaves;
  for (char mark : word) {
    // A digit 0 to 7 starts a new one-beat note of TicksPerBeat ticks; 8 and 9 reach the last
    // branch and fail the word.
    if (mark >= '0' && mark <= '7') {
      notes.push_back({TicksPerBeat, std::nullopt});
      degrees.push_back(mark - '0');
      octaves.push_back(0);
    } else if (notes.empty()) {
      // A mark before any digit has no note to change, so the word is rejected.
      return std::nullopt;
    } else if (mark == '\'') {
      ++octaves.back();
    } else if (mark == ',') {
      --octaves.back();
    } else if (mark == '_' && notes.back().length % 2 == 0) {
      // Halving needs an even length so that ticks stay whole: 480 goes to 240, 120, 60, 30 and
      // 15, and a sixth "_" fails.
      notes.back().length /= 2;
    } else if (mark == '.' && notes.back().length % 2 == 0) {
      // A dot adds half the current length: "3_." is 240 + 120 = 360 ticks.
      notes.back().length += notes.back().length / 2;
    } else {
      return std::nullopt;
    }
  }
  for (std::size_t i = 0; i < notes.size(); ++i)
    if (degrees[i] != 0) notes[i].semitones = DegreeSemitones(degrees[i]) + 12 * octaves[i];
  return notes;
}

}  // namespace

// Valid only for degrees 1 to 7, which index 0 to 6; rests never reach it because degree 0 is
// skipped before the call.
int DegreeSemitones(int degree) {
  constexpr std::array<int, 7> Major{0, 2, 4, 5, 7, 9, 11};
  return Major[static_cast<std::size_t>(degree - 1)];
}

std::variant<Melody, MelodyError> ReadMelody(std::string_view text, int beatsPerBar) {
  // With two beats a bar this is 960 ticks.
  const std::uint32_t barLength = static_cast<std::uint32_t>(beatsPerBar) * TicksPerBeat;
  Melody melody;
  std::uint32_t barStart = 0;
  std::istringstream words{std::string(text)};
  std::string word;
  // Whether the last sound read was a pitched note, so that "-" after a rest is rejected even when
  // earlier notes exist.
  bool previousIsNote = false;
  auto closeBar = [&]() -> std::optional<MelodyError> {
    // Checks the ticks since the last "|"; bars are counted from 1 in the error.
    if (melody.length - barStart != barLength)
      return MelodyError{"bar " + std::to_string(melody.bars + 1),
                         "does not hold " + std::to_string(beatsPerBar) + " beats"};
    ++melody.bars;
    barStart = melody.length;
    return std::nullopt;
  };
  while (words >> word) {
    if (word == "|") {
      if (auto error = closeBar()) return *error;
    } else if (word == "-") {
      if (melody.notes.empty() || !previousIsNote) return MelodyError{word, "holds no note"};
      // The hold lengthens both the last note and the melody by one beat.
      melody.notes.back().length += TicksPerBeat;
      melody.length += TicksPerBeat;
    } else if (const auto notes = ReadNotes(word)) {
      for (const ParsedNote& note : *notes) {
        // A rest advances time without adding a note, and it makes a following "-" fail.
        previousIsNote = note.semitones.has_value();
        if (note.semitones) melody.notes.push_back({melody.length, note.length, *note.semitones});
        melody.length += note.length;
      }
    } else {
      return MelodyError{word, "is not a note"};
    }
  }
  // Text after the last "|" must be empty; an empty text gives a melody of zero bars.
  if (melody.length != barStart) return MelodyError{"the end", "leaves a bar open"};
  return melody;
}

}  // namespace jadeink::midi_maker
