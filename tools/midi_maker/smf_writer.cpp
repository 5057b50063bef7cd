// Writing Standard MIDI Files (format 1) from tracks of timed events.
#include "midi_maker/smf_writer.h"

#include <algorithm>
#include <fstream>

namespace jadeink::midi_maker {
namespace {

// Sort key within one tick, lowest first: a note ending at tick 480 and the same pitch starting at
// 480 sort Release (1) before Strike (2).
enum Order { Setting = 0, Release = 1, Strike = 2 };

// Most significant byte first: BigEndian(480, 2) gives 0x01 0xE0.
std::string BigEndian(std::uint32_t value, int size) {
  std::string bytes;
  for (int i = size - 1; i >= 0; --i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  return bytes;
}

// Seven bits per byte with the high bit set on every byte but the last, built from the low end:
// 480 is 3 × 128 + 96, so it becomes 0x83 0x60.
std::string VariableLength(std::uint32_t value) {
  std::string bytes(1, static_cast<char>(value & 0x7F));
  while (value >>= 7) bytes.insert(bytes.begin(), static_cast<char>(0x80 | (value & 0x7F)));
  return bytes;
}

// Each value is cut to one byte, so callers must pass 0 to 255.
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int value : values) bytes.push_back(static_cast<char>(value));
  return bytes;
}

}  // namespace

void MidiTrack::Add(std::uint32_t tick, int order, std::string bytes) {
  // Events are stored in call order; only Encode sorts them, and it sorts a copy.
  events_.push_back({tick, order, std::move(bytes)});
}

void MidiTrack::NoteOn(std::uint32_t tick, int channel, int note, int velocity) {
  // The channel is ORed into the status byte's low nibble, so it must be 0 to 15.
  Add(tick, Strike, Bytes({0x90 | channel, note, velocity}));
}

void MidiTrack::NoteOff(std::uint32_t tick, int channel, int note) {
  Add(tick, Release, Bytes({0x80 | channel, note, 0}));
}

void MidiTrack::Note(std::uint32_t start, std::uint32_t length, int channel, int note, int velocity) {
  NoteOn(start, channel, note, velocity);
  NoteOff(start + length, channel, note);
}

void MidiTrack::Program(std::uint32_t tick, int channel, int program) {
  Add(tick, Setting, Bytes({0xC0 | channel, program}));
}

void MidiTrack::Controller(std::uint32_t tick, int channel, int controller, int value) {
  Add(tick, Setting, Bytes({0xB0 | channel, controller, value}));
}

void MidiTrack::Tempo(std::uint32_t tick, int beatsPerMinute) {
  // Microseconds per beat in three bytes: 66 beats a minute give 60000000 / 66 = 909090.
  Add(tick, Setting, Bytes({0xFF, 0x51, 3}) + BigEndian(60'000'000 / beatsPerMinute, 3));
}

void MidiTrack::TimeSignature(std::uint32_t tick, int beatsPerBar) {
  // The denominator is a power of two (2 means a quarter note), with 24 MIDI clocks per click and
  // 8 thirty-seconds per quarter.
  Add(tick, Setting, Bytes({0xFF, 0x58, 4, beatsPerBar, 2, 24, 8}));
}

void MidiTrack::Name(const std::string& name) {
  Add(0, Setting, Bytes({0xFF, 0x03}) + VariableLength(static_cast<std::uint32_t>(name.size())) + name);
}

std::string MidiTrack::Encode() const {
  // stable_sort keeps call order among events that share both tick and order.
  std::vector<Event> sorted = events_;
  std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  std::string body;
  std::uint32_t now = 0;
  for (const Event& event : sorted) {
    // Each delta counts from the previous event's tick, which sorting keeps from ever being
    // negative.
    body += VariableLength(event.tick - now) + event.bytes;
    now = event.tick;
  }
  // The end-of-track event has delta 0, so the track ends at its last event's tick.
  body += VariableLength(0) + Bytes({0xFF, 0x2F, 0});
  // The chunk length counts only the body, not the 8-byte "MTrk" header.
  return "MTrk" + BigEndian(static_cast<std::uint32_t>(body.size()), 4) + body;
}

bool WriteMidiFile(const std::string& path, const std::vector<MidiTrack>& tracks) {
  // Header: length 6, format 1, the track count and the division in ticks per quarter note.
  std::string bytes = "MThd" + BigEndian(6, 4) + BigEndian(1, 2) +
                      BigEndian(static_cast<std::uint32_t>(tracks.size()), 2) + BigEndian(TicksPerBeat, 2);
  for (const MidiTrack& track : tracks) bytes += track.Encode();
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A stream that failed to open or write stays failed, so flush's result reports either failure.
  return static_cast<bool>(file.flush());
}

}  // namespace jadeink::midi_maker
