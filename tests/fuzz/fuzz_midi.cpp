// MIDI files a player may drop into the music folder: the check the music cycle makes, the program
// changes read for the cut-down font, and FluidSynth's own player over every file the check passes.
#include <fluidsynth.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "audio/midi_file_check.h"
#include "audio/midi_programs.h"
#include "fuzz_check.h"

namespace {

using jadeink::audio::ProgramSet;

// The lowest rate FluidSynth takes and the fastest tempo it takes, so that the player gets through
// as much of a piece as it can per rendered sample.
constexpr double SampleRate = 8000;
constexpr double MicrosecondsPerQuarter = 1;
constexpr int FramesPerRender = 4096;
// Half a minute of sound: some thirty million beats at that tempo. A longer piece is played only
// that far.
constexpr int RenderLimit = 64;

struct Synthesiser {
  Synthesiser() {
    for (const int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
      fluid_set_log_function(level, nullptr, nullptr);
    settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", SampleRate);
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    synth = new_fluid_synth(settings);
    FUZZ_CHECK(synth != nullptr);
  }
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
};

Synthesiser& TheSynthesiser() {
  static Synthesiser* const made = new Synthesiser;
  return *made;
}

struct Sent {
  ProgramSet programs;
};

int Hear(void* data, fluid_midi_event_t* event) {
  if ((fluid_midi_event_get_type(event) & 0xF0) == 0xC0) {
    const int program = fluid_midi_event_get_program(event);
    if (program >= 0 && program < static_cast<int>(ProgramSet().size()))
      static_cast<Sent*>(data)->programs.set(static_cast<std::size_t>(program));
  }
  return FLUID_OK;
}

// The programs the player sends while it plays the file, as far as RenderLimit goes. The player
// reads the whole file at its first render, on the synthesiser's thread in the game: a file it
// cannot finish reading hangs here, and libFuzzer reports the time-out.
ProgramSet PlayedPrograms(std::string_view midi) {
  Synthesiser& synthesiser = TheSynthesiser();
  fluid_player_t* player = new_fluid_player(synthesiser.synth);
  FUZZ_CHECK(player != nullptr);
  Sent sent;
  fluid_player_set_playback_callback(player, Hear, &sent);
  FUZZ_CHECK(fluid_player_set_tempo(player, FLUID_PLAYER_TEMPO_EXTERNAL_MIDI, MicrosecondsPerQuarter) ==
             FLUID_OK);
  FUZZ_CHECK(fluid_player_add_mem(player, midi.data(), midi.size()) == FLUID_OK);
  FUZZ_CHECK(fluid_player_play(player) == FLUID_OK);
  static std::array<float, FramesPerRender> left, right;
  for (int render = 0; render < RenderLimit && fluid_player_get_status(player) == FLUID_PLAYER_PLAYING;
       ++render)
    fluid_synth_write_float(synthesiser.synth, FramesPerRender, left.data(), 0, 1, right.data(), 0, 1);
  fluid_player_stop(player);
  delete_fluid_player(player);
  fluid_synth_system_reset(synthesiser.synth);
  return sent.programs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view midi = jadeink::fuzz::Bytes(data, size);
  const std::optional<ProgramSet> programs = jadeink::audio::ProgramsInMidi(midi);
  const std::string path = jadeink::fuzz::WriteScratchFile("piece.mid", midi);
  if (const std::optional<std::string> problem = jadeink::audio::MidiFileProblem(path)) {
    FUZZ_CHECK(!problem->empty());
    return 0;
  }
  const ProgramSet played = PlayedPrograms(midi);
  // Where the programs were read for certain, the player sends no other.
  if (programs) FUZZ_CHECK((played & ~*programs).none());
  return 0;
}
