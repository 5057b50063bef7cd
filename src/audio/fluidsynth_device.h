// The music device played with FluidSynth: a MIDI file player on a General MIDI synthesiser.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/media_device.h"
#include "audio/midi_programs.h"

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_audio_driver_t fluid_audio_driver_t;
typedef struct _fluid_player_t fluid_player_t;

namespace jadeink::audio {

inline constexpr const char* DefaultSoundFont = "/usr/share/sounds/sf2/default-GM.sf2";
inline constexpr int MusicSampleRate = 44100;
inline constexpr double MusicGain = 0.5;
// Voices the synthesiser can sound at once (FluidSynth's default is 256): our pieces need at most
// about 45, and a player's own General MIDI files rarely more than a hundred.
inline constexpr int MusicPolyphony = 128;

// Where the synthesiser's sound goes: the system's audio output, or buffers the caller asks for
// with Render (no audio driver at all, for tests and for rendering faster than real time).
enum class AudioOutput { System, Buffer };

// Damaged: a MIDI file that the player would play nothing of, or read on for ever (MidiProblem).
enum class OpenError { NotMidi, Damaged, NoSoundFont, NoAudioOutput };

// Which of the font's presets the synthesiser holds: all of them, or those a piece's program
// changes could select (any bank) and those of program 0, which every channel starts on and which
// FluidSynth falls back to for a missing preset. Both sound the same; the second needs far less
// memory, and falls back to the whole font whenever the subset cannot be made.
enum class FontPresets { All, PieceOnly };

class SubsetFontRegistration;

// A piece has finished once FluidSynth's player says it is done. The synthesiser and its sound font are made
// at the first Open and kept while the audio output can be opened; the font is loaded again only for a piece
// that needs other presets. The audio output lives only while a piece is open, so a closed device makes no
// sound and holds no sound card. FluidSynth's own messages are silenced: the music fails silently.
class FluidSynthDevice final : public MediaDevice {
 public:
  explicit FluidSynthDevice(std::string soundFont = DefaultSoundFont,
                            AudioOutput output = AudioOutput::System,
                            FontPresets presets = FontPresets::PieceOnly);
  ~FluidSynthDevice() override;
  FluidSynthDevice(const FluidSynthDevice&) = delete;
  FluidSynthDevice& operator=(const FluidSynthDevice&) = delete;

  // Open, telling why it failed.
  std::optional<OpenError> OpenPiece(const std::string& path);

  bool Open(const std::string& path) override { return !OpenPiece(path).has_value(); }
  void Play() override;
  bool Finished() override;
  void Stop() override;

  // The player's tick and the piece's length in ticks, to show how far it has come; nothing while
  // no piece is open. The length is 0 until the player has read the piece, once it plays.
  struct Ticks {
    int Position = 0;
    int Length = 0;
  };
  std::optional<Ticks> PieceTicks() const;

  // With AudioOutput::Buffer: the next frames of the sound as interleaved stereo samples at
  // MusicSampleRate (silence when nothing plays); empty with AudioOutput::System.
  std::vector<std::int16_t> Render(int frames);
  // The synthesiser's voices sounding now, counting those still dying away.
  int VoicesSounding() const;
  // The presets of the loaded font, 0 before the first piece.
  int PresetsLoaded() const;

 private:
  bool MakeSynth();
  bool LoadFontFor(std::string_view piece);
  bool LoadSubset(const ProgramSet& programs);
  void UnloadFont();
  void ReleaseSynth();
  void Close();

  std::string soundFont_;
  AudioOutput output_;
  FontPresets presets_;
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  fluid_audio_driver_t* driver_ = nullptr;
  fluid_player_t* player_ = nullptr;
  // FluidSynth's number for the loaded font; -1 (FLUID_FAILED) for none.
  int fontId_ = -1;
  // The programs whose presets the loaded font holds; nothing for the whole font.
  std::optional<ProgramSet> fontPrograms_;
  std::unique_ptr<SubsetFontRegistration> subset_;
};

}  // namespace jadeink::audio
