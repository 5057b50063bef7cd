// The second floor of the start-up measurement: the same window with the game's sound stack playing
// (its six effects loaded and its music thread on, as the game runs them with sound and music on),
// and nothing else of the game: what the platform's sound costs before any of the game.
//
// usage: sound_floor FOLDER   (the game's folder, holding sound/ and midi/)
#include <QApplication>
#include <QLabel>
#include <QString>
#include <iostream>
#include <memory>
#include <string>

#include "audio/fluidsynth_device.h"
#include "audio/music_files.h"
#include "audio/music_thread.h"
#include "audio/sound_effects.h"

namespace {

struct SoundStack {
  explicit SoundStack(const std::string& folder)
      : effects(QString::fromStdString(folder)),
        thread(std::make_unique<jadeink::audio::FluidSynthDevice>(),
               jadeink::audio::CollectMusicFiles(folder), 1) {}

  jadeink::audio::SoundEffects effects;
  jadeink::audio::MusicThread thread;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: sound_floor FOLDER\n";
    return 2;
  }
  QApplication application(argc, argv);
  QLabel label(QString::fromUtf8("翰墨方阵"));
  label.show();
  std::string folder = argv[1];
  if (!folder.ends_with('/')) folder += '/';
  SoundStack sound(folder);
  return application.exec();
}
