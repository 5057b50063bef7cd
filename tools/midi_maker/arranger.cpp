// Turning a piece into the tracks of a MIDI file: lead, zither accompaniment, bass and strings.
#include "midi_maker/arranger.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "midi_maker/jianpu.h"

namespace jadeink::midi_maker {
namespace {

// Each value is the MIDI channel of its part; Track finds that part's track one slot further on,
// because slot 0 holds the tempo map.
enum Channel { Lead = 0, Zither = 1, Bass = 2, Strings = 3 };
constexpr int ReverbController = 91;
constexpr std::uint32_t Eighth = TicksPerBeat / 2;

// Semitones above the tonic, raised to the nearest note of the pentatonic scale 1 2 3 5 6.
int RaiseToPentatonic(int semitones) {
  auto inScale = [](int s) {
    // Folds any value, negatives included, into 0 to 11: -3 becomes 9.
    const int step = ((s % 12) + 12) % 12;
    return step == 0 || step == 2 || step == 4 || step == 7 || step == 9;
  };
  while (!inScale(semitones)) ++semitones;
  return semitones;
}

// A bass degree as semitones above the tonic, kept within a sixth below and a fifth above it.
int RootSemitones(int degree) {
  const int semitones = DegreeSemitones(degree);
  // A degree more than a fifth above the tonic drops an octave: 9 becomes -3.
  return semitones > 7 ? semitones - 12 : semitones;
}

struct Arranger {
  const Piece& piece;
  std::array<MidiTrack, 5> tracks{};  // the tempo map first, then one track a channel
  std::uint32_t now = 0;

  std::uint32_t BarLength() const { return static_cast<std::uint32_t>(piece.beatsPerBar) * TicksPerBeat; }
  MidiTrack& Track(Channel channel) { return tracks[static_cast<std::size_t>(channel) + 1]; }

  void Begin() {
    tracks[0].Name(piece.title);
    tracks[0].Tempo(0, piece.beatsPerMinute);
    tracks[0].TimeSignature(0, piece.beatsPerBar);
    // The lead gets no program here; each verse sets its own at the verse's start.
    Track(Zither).Program(0, Zither, gm::Koto);
    Track(Bass).Program(0, Bass, gm::PizzicatoStrings);
    Track(Strings).Program(0, Strings, gm::SlowStrings);
    // Reverb at 80 goes on every part but the bass.
    for (Channel channel : {Lead, Zither, Strings})
      Track(channel).Controller(0, channel, ReverbController, 80);
  }

  // A sweep over two octaves of the pentatonic scale from the root, up or down.
  void Glissando(std::uint32_t start, std::uint32_t end, int root, bool upwards) {
    constexpr int Steps = 11;
    std::array<int, Steps> notes{};
    // Eleven pentatonic notes from the raised root span two octaves: from 0 they are 0 2 4 7 9 12
    // 14 16 19 21 24, placed an octave below the tonic.
    for (int step = 0, semitones = RaiseToPentatonic(root); step < Steps; ++step) {
      notes[static_cast<std::size_t>(step)] = piece.tonic - 12 + semitones;
      semitones = RaiseToPentatonic(semitones + 1);
    }
    if (!upwards) std::reverse(notes.begin(), notes.end());
    for (int step = 0; step < Steps; ++step) {
      // The notes enter an eighth of a beat apart and all last until `end`. Velocity rises with
      // time from 45 to 75, in either direction of the sweep.
      const std::uint32_t at = start + static_cast<std::uint32_t>(step) * TicksPerBeat / 8;
      Track(Zither).Note(at, end - at, Zither, notes[static_cast<std::size_t>(step)], 45 + 3 * step);
    }
  }

  void Accompany(std::uint32_t start, std::uint32_t length, int degree, bool arpeggio) {
    const int root = RootSemitones(degree);
    // Root 4 gives 11, which is raised to 12.
    const int fifth = RaiseToPentatonic(root + 7);
    // The bass is two octaves below the tonic and plays one beat on the downbeat. Only a four-beat
    // bar adds the fifth on its third beat.
    Track(Bass).Note(start, TicksPerBeat, Bass, piece.tonic - 24 + root, 72);
    if (piece.beatsPerBar == 4)
      Track(Bass).Note(start + 2 * TicksPerBeat, TicksPerBeat, Bass, piece.tonic - 24 + fifth, 60);
    Track(Strings).Note(start, length, Strings, piece.tonic - 12 + root, 38);
    Track(Strings).Note(start, length, Strings, piece.tonic - 12 + fifth, 34);
    if (!arpeggio) return;
    const std::array<int, 4> pattern{root, fifth, root + 12, fifth};
    // Eighth-note steps cycle through the pattern. Each note lasts two eighths, so each note
    // overlaps the next, and the first of each four is louder. A four-beat bar gets two cycles.
    for (std::uint32_t at = 0, i = 0; at < length; at += Eighth, ++i)
      Track(Zither).Note(start + at, Eighth * 2, Zither, piece.tonic - 12 + pattern[i % 4],
                         i % 4 == 0 ? 64 : 52);
  }

  void Opening() {
    // A bar of fewer than four beats is doubled: in 3/4 the opening lasts six beats, in 4/4 it
    // lasts four.
    const std::uint32_t length = BarLength() * (piece.beatsPerBar < 4 ? 2 : 1);
    Glissando(now, now + length, DegreeSemitones(piece.finalDegree), true);
    Accompany(now, length, piece.finalDegree, false);
    now += length;
  }

  void Ending() {
    const std::uint32_t length = BarLength() * (piece.beatsPerBar < 4 ? 4 : 2);
    Glissando(now, now + length, DegreeSemitones(piece.finalDegree), false);
    Accompany(now, length, piece.finalDegree, false);
    now += length;
  }

  std::variant<std::monostate, std::string> AddVerse(const Verse& verse, std::size_t number) {
    const std::string name = piece.fileName + " verse " + std::to_string(number + 1);
    const auto read = ReadMelody(verse.melody, piece.beatsPerBar);
    if (const auto* error = std::get_if<MelodyError>(&read))
      return name + ": " + error->where + ' ' + error->what;
    const Melody& melody = std::get<Melody>(read);
    std::istringstream words(verse.harmony);
    std::vector<int> degrees;
    // Reads numbers until a read fails. A failure that is not the end of the text, such as a word
    // like "x", leaves eof false and is rejected below.
    for (int degree = 0; words >> degree;) degrees.push_back(degree);
    const bool degreesValid =
        std::all_of(degrees.begin(), degrees.end(), [](int d) { return d >= 1 && d <= 7; });
    if (!words.eof() || !degreesValid || static_cast<int>(degrees.size()) != melody.bars)
      return name + ": the bass line needs one degree 1 to 7 for each of its " + std::to_string(melody.bars) +
             " bars";
    Track(Lead).Program(now, Lead, verse.leadProgram);
    for (const MelodyNote& note : melody.notes) {
      const bool downbeat = note.start % BarLength() == 0;
      // A lead other than the koto is released at 19/20 of the written length, so a note of 400
      // ticks sounds for 380.
      const std::uint32_t held = verse.leadProgram == gm::Koto ? note.length : note.length * 19 / 20;
      Track(Lead).Note(now + note.start, held, Lead, piece.tonic + 12 * verse.octave + note.semitones,
                       downbeat ? 100 : 88);
    }
    for (int bar = 0; bar < melody.bars; ++bar)
      Accompany(now + static_cast<std::uint32_t>(bar) * BarLength(), BarLength(),
                degrees[static_cast<std::size_t>(bar)], true);
    // The next verse starts where this melody ends.
    now += melody.length;
    return std::monostate{};
  }
};

}  // namespace

std::variant<Arrangement, std::string> Arrange(const Piece& piece) {
  Arranger arranger{piece};
  arranger.Begin();
  arranger.Opening();
  // Each verse begins at `now`, where the one before it ended. The first verse that fails ends the
  // arrangement with its message.
  for (std::size_t i = 0; i < piece.verses.size(); ++i) {
    auto added = arranger.AddVerse(piece.verses[i], i);
    if (auto* error = std::get_if<std::string>(&added)) return *error;
  }
  arranger.Ending();
  // Ticks become beats and then seconds at the single tempo: 96 beats at 120 beats a minute last
  // 48 seconds.
  const double seconds = static_cast<double>(arranger.now) / TicksPerBeat * 60.0 / piece.beatsPerMinute;
  return Arrangement{std::vector<MidiTrack>(arranger.tracks.begin(), arranger.tracks.end()), seconds};
}

}  // namespace jadeink::midi_maker
