// The hint bar pnlHint with the scrolling hint line lHint and the speaker that speaks its idiom.
#pragma once

#include <QFrame>
#include <QString>
#include <optional>

#include "view/idiom_writing.h"

class QLabel;
class QToolButton;

namespace jadeink::view {

// Black, 498 x 21, a single 1-pixel border; lHint in lime 13-pixel Song type at top 2, sized to
// its text, scrolling one pixel left per tick (under the speaker at its left) and coming back in
// at the bar's right edge. The speaker ("bSpeak") asks for the idiom shown to be spoken
// (SpeakRequested).
class HintBar : public QFrame {
  Q_OBJECT

 public:
  explicit HintBar(QWidget* parent = nullptr);

  // The text the line scrolls before any other (the game's credits), in the language of the
  // moment: a later call, after the translation changed, replaces it until another text is shown.
  void ShowFirstText(const QString& text);

  // A text in the explanation's place (a notice, the game's end): the line restarts at left 160.
  void ShowExplanation(const QString& text);
  // The explanation line of the idiom just found, as `writing` writes it, at left 160.
  void ShowExplanationOf(int record, const IdiomWriting& writing);
  // Where the line stands, an idiom's explanation line as `writing` writes it now, and any text
  // in the hint font of the moment.
  void Rewrite(const IdiomWriting& writing);
  // The idiom whose explanation line is shown; nothing while another text is.
  std::optional<int> ShownRecord() const { return record_; }
  // Whether the voice is there; without it the speaker is greyed for good, saying why; with it,
  // it is enabled while an idiom is shown. `key` is the window's key that speaks too, named in
  // the tooltip.
  void SetVoice(bool hasVoice, const QString& key);
  QToolButton* SpeakButton() const { return speakButton_; }
  // The ticker's step of the 50 ms tick.
  void Tick();
  QLabel* lHint() const { return hint_; }

 signals:
  void SpeakRequested();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void NameForReaders();
  void PlaceLine(int left);
  void FollowSpeakable();

  QLabel* hint_;
  QToolButton* speakButton_;
  std::optional<int> record_;  // the idiom whose explanation line is shown
  bool hasVoice_ = false;
  QString speakKey_;
  bool showsFirstText_ = true;  // until another text is shown
};

}  // namespace jadeink::view
