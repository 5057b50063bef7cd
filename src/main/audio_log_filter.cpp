// The filter of Qt's messages and its installation as the process's message handler.
#include "main/audio_log_filter.h"

#include <array>

#include "texts/translate.h"

namespace jadeink::main {
namespace {

// Qt Multimedia's messages when no device or sound server can be had (its PulseAudio back end
// names itself first); a message that begins with one of these says the same.
constexpr std::array NoDeviceMessages{
    "No audio device detected",
    "PulseAudioService: pa_context_connect() failed",
    "PulseAudioService: Connection failure",
    "PulseAudioService: Context terminated",
    "PulseAudioService: Unable to create new pulseaudio context",
    "PulseAudioService: unable to create pulseaudio mainloop",
    "PulseAudioService: unable to start pulseaudio mainloop",
};

}  // namespace

AudioLogFilter::AudioLogFilter(MessageWriter passOn) : passOn_(std::move(passOn)) {}

bool AudioLogFilter::SaysNoAudioDevice(const QString& text) {
  for (const char* message : NoDeviceMessages)
    if (text.startsWith(QLatin1String(message))) return true;
  return false;
}

void AudioLogFilter::Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (!SaysNoAudioDevice(text)) return passOn_(type, context, text);
  if (told_.exchange(true)) return;
  const std::string said =
      "jadeink: " +
      texts::Translate("AudioLogFilter", "no audio device; sound and music stay silent until one appears");
  passOn_(QtWarningMsg, QMessageLogContext(), QString::fromStdString(said));
}

namespace {

QtMessageHandler qtHandler = nullptr;

AudioLogFilter& InstalledFilter() {
  static AudioLogFilter filter([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
    qtHandler(type, context, text);
  });
  return filter;
}

}  // namespace

void InstallAudioLogFilter() {
  InstalledFilter();  // made before any message can reach it
  qtHandler =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        InstalledFilter().Handle(type, context, text);
      });
}

}  // namespace jadeink::main
