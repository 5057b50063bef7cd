// Reading the program changes out of a Standard MIDI File, bounds-checked at every byte.
#include "audio/midi_programs.h"

#include <cstdint>

#include "audio/byte_order.h"
#include "audio/midi_chunks.h"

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

bool ReadTrack(std::string_view track, int& runningStatus, ProgramSet& programs) {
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

bool IsAscii(std::string_view id) {
  for (const char c : id)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace

// The chunks are walked as the player walks them. It reads tracks until the header's count, and
// cannot read past a chunk with a name that is not ASCII; reading every track to the end of the
// file instead can only find more program changes. A chunk cut short by the end of the file is
// read as far as it goes; a length with its top bit set the player would read as negative.
std::optional<ProgramSet> ProgramsInMidi(std::string_view midiFile) {
  if (midiFile.size() < TracksStart || !midiFile.starts_with(HeaderChunkName) ||
      ReadBigEndian(midiFile, 4, ChunkLengthSize) != HeaderDataSize)
    return std::nullopt;
  ProgramSet programs;
  int runningStatus = 0;
  for (std::size_t at = TracksStart; midiFile.size() - at >= ChunkHeaderSize;) {
    const std::string_view id = midiFile.substr(at, 4);
    const std::uint32_t length = ReadBigEndian(midiFile, at + 4, ChunkLengthSize);
    if (!IsAscii(id)) break;
    if (length >= 0x80000000U) return std::nullopt;
    const std::string_view data = midiFile.substr(at + ChunkHeaderSize, length);
    if (id == TrackChunkName && !ReadTrack(data, runningStatus, programs)) return std::nullopt;
    at += ChunkHeaderSize + data.size();
  }
  return programs;
}

}  // namespace jadeink::audio
