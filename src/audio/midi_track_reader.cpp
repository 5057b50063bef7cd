// Reading a MIDI track's events the way FluidSynth's player reads them.
#include "audio/midi_track_reader.h"

#include <cstdint>
#include <optional>

namespace jadeink::audio {
namespace {

constexpr int SystemExclusive = 0xF0;
constexpr int MetaEvent = 0xFF;
constexpr int EndOfTrack = 0x2F;
constexpr int ProgramChange = 0xC0;
constexpr int ChannelPressure = 0xD0;

// One track's bytes, read forward; no read leaves the track.
class TrackReader {
 public:
  explicit TrackReader(std::string_view track) : track_(track) {}

  bool AtEnd() const { return at_ == track_.size(); }

  std::optional<int> Byte() {
    if (AtEnd()) return std::nullopt;
    return static_cast<unsigned char>(track_[at_++]);
  }

  // Gives back the byte just read: a data byte where a status byte was expected.
  void Unread() { --at_; }

  // A variable-length quantity of at most four bytes, as the player accepts.
  std::optional<std::uint32_t> Quantity() {
    std::uint32_t value = 0;
    for (int count = 0; count < 4; ++count) {
      const std::optional<int> byte = Byte();
      if (!byte) return std::nullopt;
      value = (value << 7U) | static_cast<std::uint32_t>(*byte & 0x7F);
      if ((*byte & 0x80) == 0) return value;
    }
    return std::nullopt;
  }

  bool Skip(std::uint32_t count) {
    if (track_.size() - at_ < count) return false;
    at_ += count;
    return true;
  }

 private:
  std::string_view track_;
  std::size_t at_ = 0;
};

enum class EventRead { More, TrackEnded, Unreadable };

// The data of a system-exclusive or meta event; a meta event may end the track.
EventRead SkipLongEvent(TrackReader& reader, int status) {
  std::optional<int> metaType;
  if (status == MetaEvent && !(metaType = reader.Byte())) return EventRead::Unreadable;
  const std::optional<std::uint32_t> length = reader.Quantity();
  if (!length || !reader.Skip(*length)) return EventRead::Unreadable;
  if (metaType == EndOfTrack) return *length == 0 ? EventRead::TrackEnded : EventRead::Unreadable;
  return EventRead::More;
}

// One event with its delta time. `runningStatus` is the last status byte of any kind (0 before
// the first): a data byte where the status should be repeats it, as the player does.
EventRead ReadEvent(TrackReader& reader, int& runningStatus, ProgramSet& programs) {
  if (!reader.Quantity()) return EventRead::Unreadable;
  std::optional<int> status = reader.Byte();
  if (!status) return EventRead::Unreadable;
  if ((*status & 0x80) == 0) {
    if (runningStatus == 0) return EventRead::Unreadable;
    reader.Unread();
    status = runningStatus;
  }
  runningStatus = *status;
  if (*status == SystemExclusive || *status == MetaEvent) return SkipLongEvent(reader, *status);
  const int type = *status & 0xF0;
  // The player refuses the other system messages.
  if (type == SystemExclusive) return EventRead::Unreadable;
  // The player takes whatever bytes follow as the data, even ones with the top bit set.
  const std::optional<int> first = reader.Byte();
  if (!first) return EventRead::Unreadable;
  if (type == ProgramChange) {
    if (*first < static_cast<int>(programs.size())) programs.set(static_cast<std::size_t>(*first));
    return EventRead::More;
  }
  if (type == ChannelPressure) return EventRead::More;
  return reader.Byte() ? EventRead::More : EventRead::Unreadable;
}

}  // namespace

bool ReadTrackAsThePlayerDoes(std::string_view track, int& runningStatus, ProgramSet& programs) {
  TrackReader reader(track);
  while (!reader.AtEnd()) {
    switch (ReadEvent(reader, runningStatus, programs)) {
      case EventRead::More:
        break;
      case EventRead::TrackEnded:
        return true;
      case EventRead::Unreadable:
        return false;
    }
  }
  return true;
}

}  // namespace jadeink::audio
