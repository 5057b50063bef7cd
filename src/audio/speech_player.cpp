// SpeechPlayer: the syllables worked out at the call, the voice's run and the playing posted to its thread.
#include "audio/speech_player.h"

#include <QMetaObject>
#include <QtGlobal>
#include <variant>
#include <vector>

#include "speech/spoken_idiom.h"
#include "speech/voice.h"

namespace jadeink::audio {

SpeechPlayer::SpeechPlayer(std::optional<std::string> voiceProgram, OutputMaker maker)
    : voiceProgram_(std::move(voiceProgram)), maker_(std::move(maker)) {
  thread_.setObjectName("speech");
  // Calls posted to inThread_ run on thread_'s event loop, one after another in the order they
  // were posted.
  inThread_.moveToThread(&thread_);
  thread_.start();
}

SpeechPlayer::~SpeechPlayer() {
  // Raising the generation first makes every utterance still waiting return at its check, so the
  // thread reaches the quit quickly.
  generation_.fetch_add(1);
  Post([this] {
    output_.reset();
    thread_.quit();
  });
  // Blocks until the voice already running and the release of the output have finished.
  thread_.wait();
}

void SpeechPlayer::SetSoundOn(bool on) {
  // Only a switch from on to off silences, so switching off twice posts nothing more.
  if (soundOn_ && !on) Silence();
  soundOn_ = on;
}

void SpeechPlayer::SpeakNow(const std::string& idiom, const std::string& pinyin) {
  if (!soundOn_ || !voiceProgram_) return;
  Silence();
  Enqueue(idiom, pinyin);
}

void SpeechPlayer::Enqueue(const std::string& idiom, const std::string& pinyin) {
  if (!soundOn_ || !voiceProgram_) return;
  auto syllables = speech::SpokenSyllables(idiom, pinyin);
  if (!std::holds_alternative<std::vector<speech::Syllable>>(syllables)) return;
  // The generation is captured at the call, so any Silence after this point makes this utterance
  // stale.
  Post([this, generation = generation_.load(),
        syllables = std::get<std::vector<speech::Syllable>>(syllables)] {
    // Checking before the voice runs spares the cost of synthesising speech that would be dropped
    // anyway.
    if (generation != generation_.load()) return;
    auto wav = speech::SynthesizeWav(*voiceProgram_, syllables);
    if (std::holds_alternative<speech::VoiceError>(wav)) {
      qWarning("jadeink: the voice %s gave no speech", voiceProgram_->c_str());
      return;
    }
    // The voice ran for a while: a silencing in the meantime still holds.
    if (generation != generation_.load()) return;
    // When the maker gives nothing, this WAV is dropped and the output is tried again on the next
    // utterance.
    if (!output_) output_ = maker_();
    if (output_) output_->Enqueue(std::get<std::string>(std::move(wav)));
  });
}

void SpeechPlayer::Silence() {
  // Raising the generation drops the utterances still queued here; the posted Stop ends those
  // already handed to the output.
  generation_.fetch_add(1);
  Post([this] {
    if (output_) output_->Stop();
  });
}

void SpeechPlayer::Post(std::function<void()> call) {
  QMetaObject::invokeMethod(&inThread_, std::move(call), Qt::QueuedConnection);
}

}  // namespace jadeink::audio
