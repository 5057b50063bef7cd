// Sound comes out: a private PulseAudio server with a null sink hears every effect and the music
// as the game plays them, recorded from the sink's monitor.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "audio/effect_files.h"
#include "audio/fluidsynth_device.h"
#include "audio/sound_effects.h"
#include "support/wait_until.h"

namespace jadeink::audio {
namespace {

using engine::Effect;

constexpr int RecordRate = 44100;
constexpr int Loud = 1000;  // a sample above this is sound, below it silence (full scale 32767)
constexpr int SettleMilliseconds = 800;
constexpr int MusicMilliseconds = 3000;

// Runs the event loop for a while, so that Qt's audio and the recorder's output are served.
void RunFor(int milliseconds) {
  const QDeadlineTimer deadline(milliseconds);
  while (!deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(5);
  }
}

// pulseaudio without its default configuration: a null sink "probe" and a socket of its own in a
// private runtime folder, so that it touches neither a desktop's server nor another test's.
class PrivateSoundServer {
 public:
  // Empty when the server answers; otherwise why it could not be started.
  std::string Start() {
    if (!folder_.isValid()) return "no temporary folder";
    socket_ = folder_.filePath("native");
    QStringList environment = QProcess::systemEnvironment();
    for (const char* name : {"XDG_RUNTIME_DIR", "PULSE_RUNTIME_PATH", "PULSE_STATE_PATH", "HOME"})
      environment << QString("%1=%2").arg(name, folder_.path());
    server_.setEnvironment(environment);
    server_.setProcessChannelMode(QProcess::MergedChannels);
    server_.start("pulseaudio",
                  {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--system=no",
                   "--log-target=stderr", "-L", "module-null-sink sink_name=probe rate=44100", "-L",
                   "module-native-protocol-unix auth-anonymous=1 socket=" + socket_});
    if (!server_.waitForStarted(5000))
      return "pulseaudio cannot be started: " + server_.errorString().toStdString();
    for (int attempt = 0; attempt < 50; ++attempt) {
      if (server_.state() != QProcess::Running) break;
      QProcess info;
      info.setEnvironment(ClientEnvironment());
      info.start("pactl", {"info"});
      if (info.waitForFinished(2000) && info.exitCode() == 0) return {};
      QThread::msleep(100);
    }
    return "pulseaudio did not answer: " + server_.readAll().toStdString();
  }

  ~PrivateSoundServer() {
    server_.terminate();
    if (!server_.waitForFinished(5000)) server_.kill();
  }

  QString ServerAddress() const { return "unix:" + socket_; }
  QStringList ClientEnvironment() const {
    return QProcess::systemEnvironment() << "PULSE_SERVER=" + ServerAddress();
  }

 private:
  QTemporaryDir folder_;
  QString socket_;
  QProcess server_;
};

// parec on the probe sink's monitor, mono 16-bit at 44.1 kHz, collected as it arrives.
class MonitorRecorder {
 public:
  bool Start(const QStringList& environment) {
    recorder_.setEnvironment(environment);
    recorder_.start("parec", {"--device=probe.monitor", "--raw", "--format=s16le", "--rate=44100",
                              "--channels=1", "--latency-msec=20"});
    return recorder_.waitForStarted(5000);
  }
  ~MonitorRecorder() {
    recorder_.kill();
    recorder_.waitForFinished(5000);
  }

  // Everything recorded so far.
  const std::vector<std::int16_t>& Samples() {
    bytes_ += recorder_.readAllStandardOutput();
    const auto complete = static_cast<std::size_t>(bytes_.size() / 2);
    for (std::size_t i = samples_.size(); i < complete; ++i)
      samples_.push_back(static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes_[2 * i]) |
                                                   static_cast<std::uint8_t>(bytes_[2 * i + 1]) << 8));
    return samples_;
  }

 private:
  QProcess recorder_;
  QByteArray bytes_;
  std::vector<std::int16_t> samples_;
};

// The loudest sample and the time from the first loud sample to the last, in seconds.
struct Heard {
  int peak = 0;
  double seconds = 0;
};

Heard Measure(const std::vector<std::int16_t>& samples, std::size_t from, int rate, int channels) {
  Heard heard;
  std::size_t first = samples.size(), last = 0;
  for (std::size_t i = from; i < samples.size(); ++i) {
    const int level = std::abs(static_cast<int>(samples[i]));
    heard.peak = std::max(heard.peak, level);
    if (level <= Loud) continue;
    first = std::min(first, i);
    last = i;
  }
  if (first < samples.size()) heard.seconds = static_cast<double>(last - first) / channels / rate;
  return heard;
}

// The samples of a 16-bit PCM wave file as our sound generator writes it: a 44-byte header.
std::vector<std::int16_t> WaveSamples(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::vector<std::int16_t> samples;
  for (std::size_t i = 44; i + 1 < bytes.size(); i += 2)
    samples.push_back(static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                                static_cast<std::uint8_t>(bytes[i + 1]) << 8));
  return samples;
}

int argc = 1;
char appName[] = "audible_sound_test";
char* argv[] = {appName, nullptr};

TEST(AudibleSound, EveryEffectAndTheMusicReachTheSoundServer) {
  PrivateSoundServer server;
  if (const std::string why = server.Start(); !why.empty())
    GTEST_SKIP() << "no private sound server: " << why;
  // Qt's audio and FluidSynth find the server through this, read when they first connect.
  qputenv("PULSE_SERVER", server.ServerAddress().toLocal8Bit());
  QCoreApplication app(argc, argv);
  MonitorRecorder recorder;
  ASSERT_TRUE(recorder.Start(server.ClientEnvironment()));

  const QString assets = QStringLiteral(JADEINK_AUDIO_ASSETS "/");
  {
    SoundEffects effects(assets);
    for (const Effect effect : {Effect::Appear, Effect::Vanish, Effect::BonusEarned, Effect::BonusSpent,
                                Effect::GameOver, Effect::Button}) {
      const std::string file = JADEINK_AUDIO_ASSETS "/" + std::string(EffectPath(effect));
      SCOPED_TRACE(file);
      ASSERT_TRUE(testing::WaitUntil([&] { return effects.IsLoaded(effect); }));
      const std::vector<std::int16_t> source = WaveSamples(file);
      const Heard written = Measure(source, 0, RecordRate, 1);
      RunFor(SettleMilliseconds);  // silence between effects, so that each is measured alone
      const std::size_t from = recorder.Samples().size();
      effects.Start(effect);
      RunFor(static_cast<int>(source.size() * 1000 / RecordRate) + SettleMilliseconds);
      const Heard heard = Measure(recorder.Samples(), from, RecordRate, 1);
      EXPECT_GT(heard.peak, written.peak / 2) << "peak " << heard.peak << " of " << written.peak;
      EXPECT_GE(heard.seconds, 0.8 * written.seconds) << heard.seconds << " s of " << written.seconds << " s";
    }
  }
  // Qt hands the effects' audio outputs to deleteLater: let that run while the application lives.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  FluidSynthDevice music;
  const std::size_t from = recorder.Samples().size();
  ASSERT_FALSE(music.OpenPiece(JADEINK_AUDIO_ASSETS "/midi/molihua.mid").has_value());
  music.Play();
  RunFor(MusicMilliseconds);
  music.Stop();
  const Heard heard = Measure(recorder.Samples(), from, RecordRate, 1);
  EXPECT_GT(heard.peak, 3000);
  EXPECT_GT(heard.seconds, 1.0) << "of " << MusicMilliseconds << " ms of music";
}

}  // namespace
}  // namespace jadeink::audio
