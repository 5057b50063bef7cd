// The idioms the main window speaks: the hint line's, and each one cleared while the option Speak is on.
#pragma once

#include <QObject>
#include <vector>

#include "widgets/speak_control.h"

class QWidget;

namespace jadeink::dictionary {
class IdiomTable;
}
namespace jadeink::view {
class HintBar;
}

namespace jadeink::main {

class Settings;
class WindowAudio;

// The window's key that speaks the hint line's idiom, as its speaker does; no other control uses it.
inline constexpr char SpeakKey[] = "F3";

// The hint line's speaker and the key speak the idiom the line shows; an idiom cleared on the
// board, while Speak is on, is spoken once its turn has played (after its vanish), the idioms of
// one turn in turn. Everything `WindowSpeech` is given must outlive it.
class WindowSpeech : public QObject {
 public:
  WindowSpeech(QWidget& window, const dictionary::IdiomTable& table, const Settings& settings,
               WindowAudio& audio, view::HintBar& hint);

  // The playback showed the idiom of `record` on the hint line: it was cleared.
  void IdiomShown(int record);
  // The turn's record has played: its cleared idioms are spoken now.
  void TurnShown();
  // What the dialogs speak with; empty without the voice.
  widgets::SpeakIdiom Speaker();

 private:
  void SpeakShownIdiom();

  const dictionary::IdiomTable& table_;
  const Settings& settings_;
  WindowAudio& audio_;
  view::HintBar& hint_;
  std::vector<int> clearedThisTurn_;
};

}  // namespace jadeink::main
