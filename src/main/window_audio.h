// The main window's audio outputs: the sound effects, the music device with its thread, and the
// spoken idioms.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "audio/effect_output.h"
#include "audio/media_device.h"
#include "audio/music_cycle.h"
#include "audio/speech_output.h"
#include "engine/types.h"

namespace jadeink::audio {
class EffectThread;
class MusicThread;
class SpeechPlayer;
}  // namespace jadeink::audio

namespace jadeink::main {

class Settings;

// Makers of the audio outputs, called from the first show on when the window plays sound: the
// effects on a thread of their own, the music device on the window's thread (the music thread
// then opens it, with its synthesiser and sound font, on its own).
using EffectsMaker = std::function<std::unique_ptr<audio::EffectOutput>(const std::string& exeFolder)>;
using MusicDeviceMaker = std::function<std::unique_ptr<audio::MediaDevice>()>;
// Qt's sound effects from ExeFolder's "sound" folder.
std::unique_ptr<audio::EffectOutput> MakeSoundEffects(const std::string& exeFolder);
// The FluidSynth synthesiser on the system's audio output, opened only while a piece plays.
std::unique_ptr<audio::MediaDevice> MakeMusicDevice();
// The spoken idioms' output, made on the speech thread at the first utterance.
using SpeechOutputMaker = std::function<std::unique_ptr<audio::SpeechOutput>()>;
std::unique_ptr<audio::SpeechOutput> MakeSpeechSink();
// The voice's program on PATH; nothing when espeak-ng is not installed.
std::optional<std::string> FindVoice();

// Owns what the window plays through and follows the settings: the effects are made once the
// program's folder is known and Sound is on (finding the audio device can take the better part
// of a second, and with Sound off nothing would be heard), they play while Sound is on, and the
// music thread is told each change of Music. Idioms are spoken while Sound is on, through the
// voice if there is one. A quiet audio (the screenshot's) makes nothing, plays nothing and speaks
// nothing.
class WindowAudio : public QObject {
 public:
  struct Makers {
    EffectsMaker Effects = MakeSoundEffects;
    MusicDeviceMaker MusicDevice = jadeink::main::MakeMusicDevice;
    std::optional<std::string> Voice;  // the voice's program (FindVoice); nothing: no voice
    SpeechOutputMaker Speech = MakeSpeechSink;
  };

  // `settings` must outlive this.
  WindowAudio(const Settings& settings, bool audible, Makers makers);
  ~WindowAudio() override;
  WindowAudio(const WindowAudio&) = delete;
  WindowAudio& operator=(const WindowAudio&) = delete;

  // The program's folder is known: the effects are made now if Sound is on, else when it is
  // switched on.
  void StartEffects(const std::string& exeFolder);
  // The effects are made and can be heard.
  bool EffectsReady() const;
  void PlayEffect(engine::Effect effect, bool stopFirst);

  // The pieces of the folder's "midi" folder, complete before the music thread starts.
  void CollectMusicFiles(const std::string& exeFolder);
  const audio::MusicList& MusicList() const { return musicList_; }
  void StartMusic();

  // Whether idioms can be spoken: the window is audible and the voice is there.
  bool HasVoice() const;
  // Speaks an idiom (its characters and the table's pinyin, UTF-8), silencing any other: the
  // player asked for it. Nothing while Sound is off.
  void SpeakNow(const std::string& idiom, const std::string& pinyin);
  // Speaks an idiom after those asked before it (the idioms of one clearing, in turn).
  void SpeakAfter(const std::string& idiom, const std::string& pinyin);

  // The music thread ends first, with its piece closed, then the effects and the speech go.
  // Harmless when called again.
  void Stop();

 private:
  void MakeEffects();

  const Settings& settings_;
  bool audible_;
  Makers makers_;
  // Where the effects' files are; nothing before StartEffects.
  std::optional<std::string> effectsFolder_;
  std::unique_ptr<audio::EffectThread> effects_;
  // Complete before the music thread starts with a copy of it.
  audio::MusicList musicList_;
  std::unique_ptr<audio::MusicThread> musicThread_;
  std::unique_ptr<audio::SpeechPlayer> speech_;
};

}  // namespace jadeink::main
