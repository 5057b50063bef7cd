// The music's playback device: one piece at a time, opened, played, and stopped at its end.
#pragma once

#include <string>

namespace jadeink::audio {

// The music thread opens a piece and plays it, asks at every poll whether it has finished, and
// stops it at its end or when the music is switched off. Nothing is open at first, after a failed
// Open and after Stop.
class MediaDevice {
 public:
  virtual ~MediaDevice() = default;

  // Opens the piece at `path`, ready to play from its start. False when it cannot be played (not
  // a sound MIDI file, no sound font, no audio output); nothing is open then.
  virtual bool Open(const std::string& path) = 0;
  // Starts the open piece.
  virtual void Play() = 0;
  // True once the open piece has played to its end, and while nothing is open.
  virtual bool Finished() = 0;
  // Stops the open piece and closes it, so that the device makes no sound and holds no output;
  // harmless when nothing is open.
  virtual void Stop() = 0;
};

}  // namespace jadeink::audio
