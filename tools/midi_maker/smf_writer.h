// Writing Standard MIDI Files (format 1) from tracks of timed events.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace jadeink::midi_maker {

inline constexpr int TicksPerBeat = 480;

// Events at absolute ticks; at one tick, settings come first, then note-offs, then note-ons, so
// that a repeated note is released before it sounds again.
class MidiTrack {
 public:
  void NoteOn(std::uint32_t tick, int channel, int note, int velocity);
  void NoteOff(std::uint32_t tick, int channel, int note);
  void Note(std::uint32_t start, std::uint32_t length, int channel, int note, int velocity);
  void Program(std::uint32_t tick, int channel, int program);
  void Controller(std::uint32_t tick, int channel, int controller, int value);
  void Tempo(std::uint32_t tick, int beatsPerMinute);
  void TimeSignature(std::uint32_t tick, int beatsPerBar);
  void Name(const std::string& name);

  // The track chunk, ended at the last event.
  std::string Encode() const;

 private:
  struct Event {
    std::uint32_t tick;
    int order;
    std::string bytes;
  };
  void Add(std::uint32_t tick, int order, std::string bytes);

  std::vector<Event> events_;
};

// True when the whole file was written.
bool WriteMidiFile(const std::string& path, const std::vector<MidiTrack>& tracks);

}  // namespace jadeink::midi_maker
