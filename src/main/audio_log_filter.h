// Qt's messages on the terminal, with the sound system's complaints about a missing device said
// once, in the game's own words.
#pragma once

#include <QString>
#include <QtGlobal>
#include <atomic>
#include <functional>

namespace jadeink::main {

// Where a message goes on: Qt's own handler in the program, a list in tests.
using MessageWriter =
    std::function<void(QtMsgType type, const QMessageLogContext& context, const QString& text)>;

// Without a sound device Qt Multimedia says so for every sound effect and once more for each
// failed connection to the sound server. Those messages become one line of the game's own, the
// first time one comes; every other message passes on unchanged. Messages come from any
// thread: the effects and the music play on threads of their own.
class AudioLogFilter {
 public:
  explicit AudioLogFilter(MessageWriter passOn);

  void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

  // Whether `text` is one of Qt Multimedia's words for a missing device or sound server.
  static bool SaysNoAudioDevice(const QString& text);

 private:
  MessageWriter passOn_;
  std::atomic<bool> told_ = false;
};

// Puts a filter in front of Qt's message handler for the rest of the run.
void InstallAudioLogFilter();

}  // namespace jadeink::main
