// Writing mono 16-bit PCM wave files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace jadeink::sound_maker {

inline constexpr int SampleRate = 44100;

// True when the whole file was written.
bool WriteWave(const std::string& path, const std::vector<std::int16_t>& samples);

}  // namespace jadeink::sound_maker
