// Idioms spoken on a thread of their own: the voice makes each WAV there, and the output plays it.
#pragma once

#include <QObject>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "audio/speech_output.h"

namespace jadeink::audio {

// The window only asks: the voice runs, and the output (made on the first utterance, since
// finding the audio device can take the better part of a second) plays, on the speech thread,
// so the window never waits for either. Without a voice nothing is ever spoken and the controls
// that speak are greyed (HasVoice). Calls come from the owner's thread.
class SpeechPlayer {
 public:
  using OutputMaker = std::function<std::unique_ptr<SpeechOutput>()>;

  // `voiceProgram`: the voice's path (speech::FindProgramOnPath), nothing when it is missing.
  SpeechPlayer(std::optional<std::string> voiceProgram, OutputMaker maker);
  // Drops what has not started, waits for the voice still running, and releases the output on
  // its own thread.
  ~SpeechPlayer();
  SpeechPlayer(const SpeechPlayer&) = delete;
  SpeechPlayer& operator=(const SpeechPlayer&) = delete;

  bool HasVoice() const { return voiceProgram_.has_value(); }
  // The sound switch: while off nothing is spoken, and switching it off silences what was.
  void SetSoundOn(bool on);

  // Speaks the idiom (its characters and the table's pinyin, UTF-8) after those asked before:
  // the idioms of one clearing, in turn.
  void Enqueue(const std::string& idiom, const std::string& pinyin);
  // Silences what is playing or waiting and speaks this idiom: the player asked for it.
  void SpeakNow(const std::string& idiom, const std::string& pinyin);

 private:
  void Silence();
  void Post(std::function<void()> call);

  std::optional<std::string> voiceProgram_;
  OutputMaker maker_;
  bool soundOn_ = true;
  // Raised by each silencing: an utterance asked for before it is dropped unheard.
  std::atomic<int> generation_ = 0;
  QThread thread_;
  QObject inThread_;                      // the context of the calls posted to the thread
  std::unique_ptr<SpeechOutput> output_;  // made, used and released on thread_ alone
};

}  // namespace jadeink::audio
