// The music's playback device: one piece at a time under one name, driven by six commands.
#pragma once

#include <optional>
#include <string>

namespace jadeink::audio {

// The music thread sends these in the order of its poll cycle and never examines what the
// plain commands did; a status command gives its reply text, or nothing when it failed (no piece
// open, a file the device could not read).
class MediaDevice {
 public:
  virtual ~MediaDevice() = default;

  // True when the piece is open; false leaves nothing open.
  virtual bool Open(const std::string& path) = 0;
  virtual void Play() = 0;
  // Length and position in one unit of the device's choosing; position reaches length at the end.
  virtual std::optional<std::string> Length() = 0;
  virtual std::optional<std::string> Position() = 0;
  virtual void Stop() = 0;
  virtual void Close() = 0;
};

}  // namespace jadeink::audio
