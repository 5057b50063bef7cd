// FluidSynth's SoundFont loader taught to read subset fonts under names of their own.
#pragma once

#include <memory>
#include <string>

#include "audio/subset_font_file.h"

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_sfloader_t fluid_sfloader_t;

namespace jadeink::audio {

// FluidSynth's own SoundFont 2 loader reading through our file callbacks, which open only the
// names of registered subset fonts (any other name fails, for the synthesiser's default loader).
// The synthesiser it is added to owns it.
fluid_sfloader_t* NewSubsetFontLoader(fluid_settings_t* settings);

// A subset font readable under Name() while this lives. FluidSynth opens the font again by name
// each time it loads samples, so it stays registered while the synthesiser holds the font; a
// file it already has open stays readable after.
class SubsetFontRegistration {
 public:
  explicit SubsetFontRegistration(SubsetFontFile font);
  ~SubsetFontRegistration();
  SubsetFontRegistration(const SubsetFontRegistration&) = delete;
  SubsetFontRegistration& operator=(const SubsetFontRegistration&) = delete;

  const std::string& Name() const { return name_; }

 private:
  std::string name_;
};

}  // namespace jadeink::audio
