// Where the spoken idioms go: utterances as WAV bytes, played one after another.
#pragma once

#include <string>

namespace jadeink::audio {

class SpeechOutput {
 public:
  virtual ~SpeechOutput() = default;

  // Plays the WAV (PCM, as the voice writes it) once the utterances before it have ended; one it
  // cannot play is dropped.
  virtual void Enqueue(std::string wav) = 0;
  // Ends the utterance playing and drops those waiting.
  virtual void Stop() = 0;
};

}  // namespace jadeink::audio
