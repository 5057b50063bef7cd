// Listing the MIDI files of the folder `midi` beside the program.
#include "audio/music_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>

namespace jadeink::audio {
namespace {

bool IsMidiName(const std::string& name) {
  constexpr std::string_view Extension = ".mid";
  // A leading dot marks a hidden name and is refused, as is a name no longer than the extension,
  // such as ".mid" itself.
  if (name.empty() || name.front() == '.' || name.size() <= Extension.size()) return false;
  return std::equal(
      Extension.begin(), Extension.end(), name.end() - Extension.size(),
      [](char want, char have) { return want == std::tolower(static_cast<unsigned char>(have)); });
}

}  // namespace

MusicList CollectMusicFiles(std::string_view exeFolder) {
  const std::string folder = std::string(exeFolder) + "midi/";
  MusicList musicList;
  std::error_code error;
  std::filesystem::directory_iterator entry(folder, error);
  // An error opening the folder or stepping to the next entry ends the walk with whatever was
  // listed so far.
  for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    std::error_code typeError;
    // The name is tested first; an entry whose type cannot be read counts as not a regular file
    // and is left out.
    if (!IsMidiName(name) || !entry->is_regular_file(typeError)) continue;
    musicList.push_back(folder + name);
    if (musicList.size() == MusicListCapacity) break;
  }
  return musicList;
}

}  // namespace jadeink::audio
