// The time from a click on the hint line's speaker to the first samples of the idiom reaching the
// sound output: the voice's run on the speech thread and the hand-over, with the real espeak-ng.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QToolButton>
#include <atomic>
#include <memory>

#include "audio/speech_player.h"
#include "dictionary/gbk.h"
#include "qt_application.h"
#include "speech/program_run.h"
#include "speech/voice.h"
#include "support/shipped_table.h"
#include "view/hint_bar.h"
#include "view/idiom_writing.h"

namespace {

using namespace jadeink;

// Notes when the first samples arrive, as a device would start to play them.
class FirstSampleOutput final : public audio::SpeechOutput {
 public:
  explicit FirstSampleOutput(std::atomic<int>& arrived) : arrived_(arrived) {}
  void Enqueue(std::string wav) override {
    if (!wav.empty()) arrived_.fetch_add(1, std::memory_order_release);
  }
  void Stop() override {}

 private:
  std::atomic<int>& arrived_;
};

void BM_SpeakerClickToFirstSample(benchmark::State& state) {
  bench::EnsureQtApplication();
  const std::optional<std::string> voice = speech::FindProgramOnPath(speech::VoiceProgramName);
  if (!voice) {
    state.SkipWithError("espeak-ng is not installed");
    return;
  }
  std::atomic<int> arrived = 0;
  audio::SpeechPlayer player(voice, [&arrived] { return std::make_unique<FirstSampleOutput>(arrived); });
  // The hint line's own speaker, showing an idiom, wired to the player as the window wires it.
  view::HintBar hint;
  hint.SetVoice(true, QStringLiteral("F3"));
  const dictionary::IdiomTable& table = testing::ShippedTable();
  const view::IdiomWriting writing(table);
  const int record = 0;
  hint.ShowExplanationOf(record, writing);
  const std::string idiom = *dictionary::GbkToUtf8(table.IdiomText(record));
  const std::string pinyin = *dictionary::GbkToUtf8(table.Pinyin(record));
  QObject::connect(&hint, &view::HintBar::SpeakRequested, [&] { player.SpeakNow(idiom, pinyin); });
  QToolButton& speaker = *hint.SpeakButton();
  for (auto _ : state) {
    const int before = arrived.load(std::memory_order_acquire);
    QElapsedTimer clock;
    clock.start();
    speaker.click();
    while (arrived.load(std::memory_order_acquire) == before) QCoreApplication::processEvents();
    state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) * 1e-9);
  }
}
BENCHMARK(BM_SpeakerClickToFirstSample)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20)
    ->Repetitions(5);

}  // namespace
