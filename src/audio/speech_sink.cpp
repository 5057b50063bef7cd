// SpeechSink: each utterance's samples in a buffer the audio sink pulls, the next started when it idles.
#include "audio/speech_sink.h"

#include <QAudioSink>
#include <QMediaDevices>

#include "speech/wav_data.h"

namespace jadeink::audio {
namespace {

QAudioFormat FormatOf(const speech::WavLayout& layout) {
  QAudioFormat format;
  format.setSampleRate(layout.sampleRate);
  format.setChannelCount(layout.channels);
  format.setSampleFormat(layout.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
  return format;
}

}  // namespace

SpeechSink::SpeechSink() = default;

SpeechSink::~SpeechSink() { Stop(); }

void SpeechSink::Enqueue(std::string wav) {
  const std::optional<speech::WavLayout> layout = speech::ReadWavLayout(wav);
  if (!layout || layout->samplesSize == 0) return;
  waiting_.push_back({FormatOf(*layout), QByteArray(wav.data() + layout->samplesOffset,
                                                    static_cast<qsizetype>(layout->samplesSize))});
  if (!Playing()) PlayNext();
}

void SpeechSink::Stop() {
  waiting_.clear();
  if (sink_) sink_->stop();
  playing_.close();
}

bool SpeechSink::Playing() const {
  return sink_ && sink_->state() == QAudio::ActiveState && playing_.isOpen();
}

void SpeechSink::PlayNext() {
  if (sink_) sink_->stop();
  playing_.close();
  if (waiting_.empty()) return;
  Utterance next = std::move(waiting_.front());
  waiting_.pop_front();
  if (!sink_ || sink_->format() != next.format) {
    sink_ = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), next.format);
    // Idle: the buffer is played out (or the device failed); either way the next one may start,
    // from the event loop rather than inside the sink's own signal, since it may replace the sink.
    QObject::connect(sink_.get(), &QAudioSink::stateChanged, &playing_, [this](QAudio::State state) {
      if (state == QAudio::IdleState)
        QMetaObject::invokeMethod(
            &playing_, [this] { PlayNext(); }, Qt::QueuedConnection);
    });
  }
  playing_.setData(next.samples);
  playing_.open(QIODevice::ReadOnly);
  sink_->start(&playing_);
}

}  // namespace jadeink::audio
