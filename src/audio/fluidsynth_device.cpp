// The music device played with FluidSynth: a MIDI file player on a General MIDI synthesiser.
#include "audio/fluidsynth_device.h"

#include <alsa/asoundlib.h>
#include <fluidsynth.h>
#include <malloc.h>

#include <algorithm>
#include <mutex>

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

}  // namespace

FluidSynthDevice::FluidSynthDevice(std::string soundFont, AudioOutput output)
    : soundFont_(std::move(soundFont)), output_(output) {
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
  if (synth_ && fluid_synth_sfload(synth_, soundFont_.c_str(), 1) != FLUID_FAILED) {
    // Reading the font's presets leaves some 2 MB of freed blocks that malloc would otherwise keep.
    malloc_trim(0);
    return true;
  }
  ReleaseSynth();
  return false;
}

// The memory goes back to the system at once: without a sound output the music thread may rest
// for a minute before it tries again.
void FluidSynthDevice::ReleaseSynth() {
  if (synth_) delete_fluid_synth(synth_);
  if (settings_) delete_fluid_settings(settings_);
  synth_ = nullptr;
  settings_ = nullptr;
  malloc_trim(0);
}

std::optional<OpenError> FluidSynthDevice::OpenPiece(const std::string& path) {
  Close();
  if (!fluid_is_midifile(path.c_str())) return OpenError::NotMidi;
  if (!MakeSynth()) return OpenError::NoSoundFont;
  if (output_ == AudioOutput::System) {
    driver_ = new_fluid_audio_driver(settings_, synth_);
    if (!driver_) {
      // The synthesiser and its font hold some 7 MB that nobody could hear.
      ReleaseSynth();
      return OpenError::NoAudioOutput;
    }
  }
  player_ = new_fluid_player(synth_);
  if (!player_ || fluid_player_add(player_, path.c_str()) == FLUID_FAILED) {
    Close();
    return OpenError::NotMidi;
  }
  return std::nullopt;
}

void FluidSynthDevice::Play() {
  if (player_) fluid_player_play(player_);
}

// The player reads its file only once it plays, and its ticks stay 0 until then; the end of a piece
// is when the player has finished. So while it plays, the length stays ahead of the position, and
// once it has finished (or never started), the position stands at the length.
bool FluidSynthDevice::Playing() const { return fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING; }

std::optional<std::string> FluidSynthDevice::Length() {
  if (!player_) return std::nullopt;
  const int total = fluid_player_get_total_ticks(player_);
  return std::to_string(Playing() ? std::max(total, fluid_player_get_current_tick(player_) + 1) : total);
}

std::optional<std::string> FluidSynthDevice::Position() {
  if (!player_) return std::nullopt;
  const int current = fluid_player_get_current_tick(player_);
  return std::to_string(Playing() ? current : std::max(current, fluid_player_get_total_ticks(player_)));
}

void FluidSynthDevice::Stop() {
  if (!player_) return;
  fluid_player_stop(player_);
  fluid_synth_all_sounds_off(synth_, -1);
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

std::vector<std::int16_t> FluidSynthDevice::Render(int frames) {
  if (output_ != AudioOutput::Buffer || frames <= 0) return {};
  std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * 2);
  if (synth_) fluid_synth_write_s16(synth_, frames, samples.data(), 0, 2, samples.data(), 1, 2);
  return samples;
}

}  // namespace jadeink::audio
