// Changes to the options, told to whoever follows them.
#include "main/settings.h"

namespace jadeink::main {

void Settings::SetSound(bool on) {
  if (kept_.Sound == on) return;
  kept_.Sound = on;
  emit SoundChanged(on);
}

void Settings::SetMusic(bool on) {
  if (kept_.Music == on) return;
  kept_.Music = on;
  emit MusicChanged(on);
}

void Settings::SetLevel(int level) {
  if (kept_.Level == level) return;
  kept_.Level = level;
  emit LevelChanged(level);
}

void Settings::SetResume(bool on) {
  if (kept_.Resume == on) return;
  kept_.Resume = on;
  emit ResumeChanged(on);
}

void Settings::SetDealDue(bool on) {
  if (kept_.DealDue == on) return;
  kept_.DealDue = on;
  emit DealDueChanged(on);
}

void Settings::Announce() {
  emit SoundChanged(kept_.Sound);
  emit MusicChanged(kept_.Music);
  emit LevelChanged(kept_.Level);
  emit ResumeChanged(kept_.Resume);
  emit DealDueChanged(kept_.DealDue);
}

}  // namespace jadeink::main
