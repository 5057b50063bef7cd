// Qt's messages on the terminal: a missing sound device said once in the game's words, every
// other message unchanged.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "main/audio_log_filter.h"

namespace jadeink::main {
namespace {

// The single line the filter prints in place of Qt's audio warnings. The test runs with
// LANGUAGE=en, so it must match this English text.
constexpr char Said[] = "jadeink: no audio device; sound and music stay silent until one appears";

struct Written {
  QtMsgType type;
  QString category;
  QString text;
};

// The three PulseAudio warnings and six no-device warnings collapse into one Said line, which
// comes first because the first PulseAudio warning arrives first. The font warning passes on with
// its category, and the critical decode error passes on too, making three lines.
TEST(AudioLogFilter, SaysNoDeviceOnceAndPassesEveryOtherMessageOn) {
  std::vector<Written> written;
  AudioLogFilter filter([&](QtMsgType type, const QMessageLogContext& context, const QString& text) {
    written.push_back({type, QString::fromUtf8(context.category), text});
  });
  const QMessageLogContext plain;
  const QMessageLogContext font("qfont.cpp", 12, "Load", "qt.text.font.db");
  filter.Handle(QtWarningMsg, plain, "PulseAudioService: pa_context_connect() failed");
  for (int effect = 0; effect < 6; ++effect) filter.Handle(QtWarningMsg, plain, "No audio device detected");
  filter.Handle(QtWarningMsg, font, "OpenType support missing for \"AR PL UMing CN\"");
  filter.Handle(QtWarningMsg, plain, "PulseAudioService: Connection failure: Connection refused");
  filter.Handle(QtCriticalMsg, plain, "QSoundEffect(qaudio): Error decoding source file:///x.wav");

  ASSERT_EQ(written.size(), 3u);
  EXPECT_EQ(written[0].type, QtWarningMsg);
  EXPECT_EQ(written[0].text, Said);
  EXPECT_EQ(written[1].category, "qt.text.font.db");
  EXPECT_EQ(written[1].text, "OpenType support missing for \"AR PL UMing CN\"");
  EXPECT_EQ(written[2].type, QtCriticalMsg);
  EXPECT_EQ(written[2].text, "QSoundEffect(qaudio): Error decoding source file:///x.wav");
}

// The program itself, in a folder of its own with the build's sounds, and a sound server that
// cannot be reached: its six effects find no device.
TEST(AudioLogFilter, TheProgramWithoutASoundServerSaysSoOnce) {
  QTemporaryDir temp;
  const QString program = temp.filePath("program/jadeink");
  QDir().mkpath(temp.filePath("program"));
  // A hard link puts the program in a folder of its own, next to a link to the build's sound
  // folder. A copy is the fallback when linking fails.
  if (::link(JADEINK_EXECUTABLE, QFile::encodeName(program).constData()) != 0) {
    ASSERT_TRUE(QFile::copy(JADEINK_EXECUTABLE, program));
  }
  const QString sounds = QFileInfo(JADEINK_EXECUTABLE).absolutePath() + "/sound";
  ASSERT_TRUE(QFile::link(sounds, temp.filePath("program/sound")));

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // PULSE_SERVER names a socket that does not exist, so connecting fails. The XDG folders point
  // into the temporary folder so that no real user data or other game is touched.
  environment.insert("PULSE_SERVER", "unix:" + temp.filePath("no-server"));
  environment.insert("XDG_DATA_HOME", temp.filePath("share"));
  environment.insert("XDG_CONFIG_HOME", temp.filePath("config"));
  environment.insert("XDG_RUNTIME_DIR", temp.filePath("run"));  // no other game's
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("LANGUAGE", "en");
  QProcess game;
  game.setProcessEnvironment(environment);
  game.setWorkingDirectory(temp.path());
  game.setReadChannel(QProcess::StandardError);
  game.start(program, {});
  QString errors;
  // Reads standard error until Said appears or 30 seconds pass with no new output.
  while (!errors.contains(Said) && game.waitForReadyRead(30000))
    errors += QString::fromUtf8(game.readAllStandardError());
  game.terminate();  // as a logout ends it
  ASSERT_TRUE(game.waitForFinished(30000));
  // Output written after terminating is collected too, so a second Said printed late would still
  // be counted below.
  errors += QString::fromUtf8(game.readAllStandardError());

  // Said must appear exactly once, and none of Qt's raw audio messages may get through.
  EXPECT_EQ(errors.count(Said), 1) << errors.toStdString();
  EXPECT_FALSE(errors.contains("No audio device detected")) << errors.toStdString();
  EXPECT_FALSE(errors.contains("PulseAudioService")) << errors.toStdString();
}

}  // namespace
}  // namespace jadeink::main
