// The player's options while the window runs, with a signal for each change.
#pragma once

#include <QObject>

#include "dictionary/script.h"
#include "records/store/record_keeper.h"

namespace jadeink::main {

// The one value of the options Sound, Music, Level, Resume, DealDue, Speak and Script: it lives in the
// records, which load it at the first show and save it at each change and at exit, and everything that shows
// or obeys an option (the menu's checks, the effects, the music thread) follows it through the signals. Each
// setter signals only a change; Announce tells every follower every value, as the records have just loaded
// them.
class Settings : public QObject {
  Q_OBJECT

 public:
  // `records` keeps the options and must outlive this.
  explicit Settings(records::store::RecordKeeper& records) : records_(records), kept_(records.Options()) {}

  bool Sound() const { return kept_.Sound; }
  bool Music() const { return kept_.Music; }
  int Level() const { return kept_.Level; }
  bool Resume() const { return kept_.Resume; }
  bool DealDue() const { return kept_.DealDue; }
  // The script the idioms are shown in: the player's choice, else the desktop's language's
  // (cli::ChooseScript, as for the command line).
  dictionary::Script Script() const;
  // Each idiom cleared on the board is spoken.
  bool Speak() const { return kept_.Speak; }

  void SetSound(bool on);
  void SetMusic(bool on);
  void SetLevel(int level);
  void SetResume(bool on);
  void SetDealDue(bool on);
  // The player's choice, kept from now on even where it is what the desktop would choose.
  void SetScript(dictionary::Script script);
  void SetSpeak(bool on);
  void Announce();

 signals:
  void SoundChanged(bool on);
  void MusicChanged(bool on);
  void LevelChanged(int level);
  void ResumeChanged(bool on);
  void DealDueChanged(bool on);
  void ScriptChanged(dictionary::Script script);
  void SpeakChanged(bool on);

 private:
  records::store::RecordKeeper& records_;
  records::Preferences& kept_;
};

}  // namespace jadeink::main
