// The music device played with FluidSynth: a MIDI file player on a General MIDI synthesiser.
#include "audio/fluidsynth_device.h"

#include <alsa/asoundlib.h>
#include <fluidsynth.h>
#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <mutex>

#include "audio/midi_file_check.h"
#include "audio/subset_font_loader.h"

namespace jadeink::audio {
namespace {

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

// The music fails silently: without a sound card the ALSA library would otherwise print its
// complaints at every piece the thread tries.
void SilenceLibraries() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
      fluid_set_log_function(level, nullptr, nullptr);
    snd_lib_error_set_handler(IgnoreAlsaError);
  });
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (!file || file.bad()) return std::nullopt;
  return bytes;
}

}  // namespace

FluidSynthDevice::FluidSynthDevice(std::string soundFont, AudioOutput output, FontPresets presets)
    : soundFont_(std::move(soundFont)), output_(output), presets_(presets) {
  SilenceLibraries();
}

FluidSynthDevice::~FluidSynthDevice() {
  Close();
  ReleaseSynth();
}

bool FluidSynthDevice::MakeSynth() {
  if (synth_) return true;
  settings_ = new_fluid_settings();
  fluid_settings_setnum(settings_, "synth.sample-rate", MusicSampleRate);
  // FluidSynth's default gain leaves our pieces far quieter than the effects.
  fluid_settings_setnum(settings_, "synth.gain", MusicGain);
  // Only the samples of the instruments that a piece selects are read into memory, not the whole
  // General MIDI font.
  fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
  // Every voice is allocated up front, about 10 KB each.
  fluid_settings_setint(settings_, "synth.polyphony", MusicPolyphony);
  synth_ = new_fluid_synth(settings_);
  if (!synth_) return false;
  // Without it every font is loaded whole.
  if (fluid_sfloader_t* loader = NewSubsetFontLoader(settings_)) fluid_synth_add_sfloader(synth_, loader);
  return true;
}

// Loads the font `piece` needs unless it is loaded already: the presets its program changes could
// select, or the whole font when the piece cannot be read for them or the font cannot be cut.
bool FluidSynthDevice::LoadFontFor(std::string_view piece) {
  std::optional<ProgramSet> programs;
  if (presets_ == FontPresets::PieceOnly) programs = ProgramsInMidi(piece);
  if (programs) programs->set(0);
  if (fontId_ != FLUID_FAILED && fontPrograms_ == programs) return true;
  if (programs && LoadSubset(*programs)) return true;
  // No subset, and the whole font is loaded already.
  if (fontId_ != FLUID_FAILED && !fontPrograms_) return true;
  UnloadFont();
  fontId_ = fluid_synth_sfload(synth_, soundFont_.c_str(), 1);
  // Reading the font's presets leaves some 2 MB of freed blocks that malloc would otherwise keep.
  malloc_trim(0);
  return fontId_ != FLUID_FAILED;
}

bool FluidSynthDevice::LoadSubset(const ProgramSet& programs) {
  std::optional<SubsetFontFile> subset = SubsetFontFile::Make(soundFont_, programs);
  if (!subset) return false;
  UnloadFont();
  auto registration = std::make_unique<SubsetFontRegistration>(std::move(*subset));
  fontId_ = fluid_synth_sfload(synth_, registration->Name().c_str(), 1);
  malloc_trim(0);
  if (fontId_ == FLUID_FAILED) return false;
  subset_ = std::move(registration);
  fontPrograms_ = programs;
  return true;
}

// The synthesiser frees a font only once no voice plays it; Close has silenced them all, and a font
// being unloaded loads no more samples, so its name can go at once.
void FluidSynthDevice::UnloadFont() {
  if (fontId_ != FLUID_FAILED) fluid_synth_sfunload(synth_, fontId_, 1);
  fontId_ = FLUID_FAILED;
  fontPrograms_.reset();
  subset_.reset();
}

// The memory goes back to the system at once: without a sound output the music thread may rest
// for a minute before it tries again.
void FluidSynthDevice::ReleaseSynth() {
  if (synth_) delete_fluid_synth(synth_);
  if (settings_) delete_fluid_settings(settings_);
  synth_ = nullptr;
  settings_ = nullptr;
  fontId_ = FLUID_FAILED;
  fontPrograms_.reset();
  subset_.reset();
  malloc_trim(0);
}

std::optional<OpenError> FluidSynthDevice::OpenPiece(const std::string& path) {
  Close();
  if (!fluid_is_midifile(path.c_str())) return OpenError::NotMidi;
  // The player plays the very bytes whose program changes chose the presets.
  const std::optional<std::string> piece = ReadWholeFile(path);
  if (!piece) return OpenError::NotMidi;
  // FluidSynth reads the piece in its audio thread, where a file it cannot read to the end can
  // keep it busy for ever, and closing the piece would then wait for ever too.
  if (MidiProblem(*piece)) return OpenError::Damaged;
  if (!MakeSynth() || !LoadFontFor(*piece)) {
    ReleaseSynth();
    return OpenError::NoSoundFont;
  }
  if (output_ == AudioOutput::System) {
    driver_ = new_fluid_audio_driver(settings_, synth_);
    if (!driver_) {
      // The synthesiser and its font hold some 3 to 4 MB (8 with the whole font) that nobody could hear.
      ReleaseSynth();
      return OpenError::NoAudioOutput;
    }
  }
  player_ = new_fluid_player(synth_);
  if (!player_ || fluid_player_add_mem(player_, piece->data(), piece->size()) == FLUID_FAILED) {
    Close();
    return OpenError::NotMidi;
  }
  return std::nullopt;
}

void FluidSynthDevice::Play() {
  if (player_) fluid_player_play(player_);
}

// The player reads its piece only once it plays: it is ready until then, and done once it has
// played to the end or found it could not read the piece.
bool FluidSynthDevice::Finished() {
  return !player_ || fluid_player_get_status(player_) == FLUID_PLAYER_DONE;
}

std::optional<FluidSynthDevice::Ticks> FluidSynthDevice::PieceTicks() const {
  if (!player_) return std::nullopt;
  return Ticks{fluid_player_get_current_tick(player_), fluid_player_get_total_ticks(player_)};
}

void FluidSynthDevice::Stop() {
  if (player_) {
    fluid_player_stop(player_);
    fluid_synth_all_sounds_off(synth_, -1);
  }
  Close();
}

void FluidSynthDevice::Close() {
  // The audio thread drives the player, so it goes first.
  if (driver_) delete_fluid_audio_driver(driver_);
  if (player_) delete_fluid_player(player_);
  driver_ = nullptr;
  player_ = nullptr;
  if (synth_) fluid_synth_system_reset(synth_);
}

int FluidSynthDevice::VoicesSounding() const {
  return synth_ ? fluid_synth_get_active_voice_count(synth_) : 0;
}

int FluidSynthDevice::PresetsLoaded() const {
  fluid_sfont_t* font =
      synth_ && fontId_ != FLUID_FAILED ? fluid_synth_get_sfont_by_id(synth_, fontId_) : nullptr;
  if (!font) return 0;
  int count = 0;
  fluid_sfont_iteration_start(font);
  while (fluid_sfont_iteration_next(font)) ++count;
  return count;
}

std::vector<std::int16_t> FluidSynthDevice::Render(int frames) {
  if (output_ != AudioOutput::Buffer || frames <= 0) return {};
  std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * 2);
  if (synth_) fluid_synth_write_s16(synth_, frames, samples.data(), 0, 2, samples.data(), 1, 2);
  return samples;
}

}  // namespace jadeink::audio
