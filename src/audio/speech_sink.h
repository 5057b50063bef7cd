// The spoken idioms played on the system's default audio output with Qt Multimedia.
#pragma once

#include <QAudioFormat>
#include <QBuffer>
#include <QByteArray>
#include <deque>
#include <memory>

#include "audio/speech_output.h"

class QAudioSink;

namespace jadeink::audio {

// Lives on the thread that made it, which must run an event loop: the sink pulls the samples there.
class SpeechSink final : public SpeechOutput {
 public:
  SpeechSink();
  ~SpeechSink() override;
  SpeechSink(const SpeechSink&) = delete;
  SpeechSink& operator=(const SpeechSink&) = delete;

  void Enqueue(std::string wav) override;
  void Stop() override;

 private:
  struct Utterance {
    QAudioFormat format;
    QByteArray samples;
  };

  bool Playing() const;
  void PlayNext();

  std::deque<Utterance> waiting_;
  QBuffer playing_;
  std::unique_ptr<QAudioSink> sink_;  // remade when an utterance comes in another format
};

}  // namespace jadeink::audio
