// Changes to the options, stored at once and told to whoever follows them.
#include "main/settings.h"

#include <cstdlib>

#include "cli/script_choice.h"

namespace jadeink::main {

// Every setter works the same way: an unchanged value returns early with no save and no signal.
// Otherwise the value is stored before the signal, so followers that read the getter see the new
// value.
void Settings::SetSound(bool on) {
  if (kept_.Sound == on) return;
  kept_.Sound = on;
  records_.OptionsChanged();
  emit SoundChanged(on);
}

void Settings::SetMusic(bool on) {
  if (kept_.Music == on) return;
  kept_.Music = on;
  records_.OptionsChanged();
  emit MusicChanged(on);
}

void Settings::SetLevel(int level) {
  if (kept_.Level == level) return;
  kept_.Level = level;
  records_.OptionsChanged();
  emit LevelChanged(level);
}

void Settings::SetResume(bool on) {
  if (kept_.Resume == on) return;
  kept_.Resume = on;
  records_.OptionsChanged();
  emit ResumeChanged(on);
}

void Settings::SetDealDue(bool on) {
  if (kept_.DealDue == on) return;
  kept_.DealDue = on;
  records_.OptionsChanged();
  emit DealDueChanged(on);
}

// Worked out again on each call from the stored choice and the environment, which is read through
// getenv.
dictionary::Script Settings::Script() const { return cli::ChooseScript(kept_.Script, std::getenv); }

void Settings::SetScript(dictionary::Script script) {
  if (kept_.Script == script) return;
  // The script shown before the change. When the stored choice comes to equal what was already
  // shown, it is saved but no ScriptChanged follows.
  const dictionary::Script before = Script();
  kept_.Script = script;
  records_.OptionsChanged();
  if (script != before) emit ScriptChanged(script);
}

void Settings::SetSpeak(bool on) {
  if (kept_.Speak == on) return;
  kept_.Speak = on;
  records_.OptionsChanged();
  emit SpeakChanged(on);
}

// Emits every value, changed or not; the script is sent as the effective one, not as the stored
// choice.
void Settings::Announce() {
  emit SoundChanged(kept_.Sound);
  emit MusicChanged(kept_.Music);
  emit LevelChanged(kept_.Level);
  emit ResumeChanged(kept_.Resume);
  emit DealDueChanged(kept_.DealDue);
  emit ScriptChanged(Script());
  emit SpeakChanged(kept_.Speak);
}

}  // namespace jadeink::main
