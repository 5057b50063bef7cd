// The window's audio: making the outputs, following the settings, and stopping in order.
#include "main/window_audio.h"

#include <QString>

#include "audio/effect_thread.h"
#include "audio/fluidsynth_device.h"
#include "audio/music_files.h"
#include "audio/music_thread.h"
#include "audio/play_effect.h"
#include "audio/sound_effects.h"
#include "audio/speech_player.h"
#include "audio/speech_sink.h"
#include "main/settings.h"
#include "speech/program_run.h"
#include "speech/voice.h"

namespace jadeink::main {

// The folder becomes a QString for audio::SoundEffects.
std::unique_ptr<audio::EffectOutput> MakeSoundEffects(const std::string& exeFolder) {
  return std::make_unique<audio::SoundEffects>(QString::fromStdString(exeFolder));
}

std::unique_ptr<audio::MediaDevice> MakeMusicDevice() { return std::make_unique<audio::FluidSynthDevice>(); }

std::unique_ptr<audio::SpeechOutput> MakeSpeechSink() { return std::make_unique<audio::SpeechSink>(); }

// Nothing comes back when the voice's program is not found on PATH.
std::optional<std::string> FindVoice() { return speech::FindProgramOnPath(speech::VoiceProgramName); }

// A quiet window gives the speech player no voice, so HasVoice is false. The Sound setting is
// passed once here, and then at each SoundChanged.
WindowAudio::WindowAudio(const Settings& settings, bool audible, Makers makers)
    : settings_(settings),
      audible_(audible),
      makers_(std::move(makers)),
      speech_(std::make_unique<audio::SpeechPlayer>(audible ? makers_.Voice : std::nullopt, makers_.Speech)) {
  speech_->SetSoundOn(settings_.Sound());
  // Switching Sound on can be the first chance to make the effects; switching it off keeps them,
  // and PlayEffect passes the current Sound on with each effect.
  connect(&settings_, &Settings::SoundChanged, this, [this](bool on) {
    if (speech_) speech_->SetSoundOn(on);
    if (on) MakeEffects();
  });
  connect(&settings_, &Settings::MusicChanged, this, [this](bool on) {
    // Before StartMusic there is no thread to tell; the thread takes the Music value current when
    // it is made.
    if (musicThread_) musicThread_->SetMusic(on ? 1 : 0);
  });
}

WindowAudio::~WindowAudio() { Stop(); }

void WindowAudio::StartEffects(const std::string& exeFolder) {
  effectsFolder_ = exeFolder;
  if (settings_.Sound()) MakeEffects();
}

void WindowAudio::MakeEffects() {
  // The effects are made at most once, and never for a quiet window or before StartEffects has
  // given the folder.
  if (!audible_ || effects_ || !effectsFolder_) return;
  effects_ = std::make_unique<audio::EffectThread>(
      [maker = makers_.Effects, folder = *effectsFolder_] { return maker(folder); });
}

bool WindowAudio::EffectsReady() const { return effects_ && effects_->Ready(); }

void WindowAudio::PlayEffect(engine::Effect effect, bool stopFirst) {
  if (effects_) audio::PlayEffect(*effects_, settings_.Sound(), effect, stopFirst);
}

void WindowAudio::CollectMusicFiles(const std::string& exeFolder) {
  musicList_ = audio::CollectMusicFiles(exeFolder);
}

void WindowAudio::StartMusic() {
  if (!audible_ || musicThread_) return;
  // The thread starts with musicList_ as it is now, so CollectMusicFiles must come first; a second
  // call makes no second thread.
  musicThread_ =
      std::make_unique<audio::MusicThread>(makers_.MusicDevice(), musicList_, settings_.Music() ? 1 : 0);
}

bool WindowAudio::HasVoice() const { return speech_ && speech_->HasVoice(); }

void WindowAudio::SpeakNow(const std::string& idiom, const std::string& pinyin) {
  if (speech_) speech_->SpeakNow(idiom, pinyin);
}

void WindowAudio::SpeakAfter(const std::string& idiom, const std::string& pinyin) {
  if (speech_) speech_->Enqueue(idiom, pinyin);
}

void WindowAudio::Stop() {
  // Each reset leaves its pointer null, so after Stop the settings' handlers and the play and
  // speak methods find nothing and do nothing. The destructor relies on this too.
  musicThread_.reset();
  effects_.reset();
  speech_.reset();
}

}  // namespace jadeink::main
