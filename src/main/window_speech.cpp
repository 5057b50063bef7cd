// WindowSpeech: the hint line's speaker and key, and the cleared idioms spoken after their turn.
#include "main/window_speech.h"

#include <QKeySequence>
#include <QShortcut>
#include <QToolButton>
#include <QWidget>
#include <string>

#include "dictionary/gbk.h"
#include "dictionary/idiom_table.h"
#include "main/settings.h"
#include "main/window_audio.h"
#include "view/hint_bar.h"

namespace jadeink::main {
namespace {

// The table's texts are checked GBK when it is compiled; a damaged record is spoken as nothing.
std::string Utf8(std::string_view gbk) { return dictionary::GbkToUtf8(gbk).value_or(std::string()); }

}  // namespace

WindowSpeech::WindowSpeech(QWidget& window, const dictionary::IdiomTable& table, const Settings& settings,
                           WindowAudio& audio, view::HintBar& hint)
    : QObject(&window), table_(table), settings_(settings), audio_(audio), hint_(hint) {
  hint_.SetVoice(audio_.HasVoice(), QString::fromLatin1(SpeakKey));
  connect(&hint_, &view::HintBar::SpeakRequested, this, &WindowSpeech::SpeakShownIdiom);
  auto* key = new QShortcut(QKeySequence(QString::fromLatin1(SpeakKey)), &window);
  connect(key, &QShortcut::activated, this, [this] {
    if (hint_.SpeakButton()->isEnabled()) SpeakShownIdiom();
  });
}

void WindowSpeech::IdiomShown(int record) {
  if (settings_.Speak()) clearedThisTurn_.push_back(record);
}

void WindowSpeech::TurnShown() {
  for (const int record : clearedThisTurn_)
    audio_.SpeakAfter(Utf8(table_.IdiomText(record)), Utf8(table_.Pinyin(record)));
  clearedThisTurn_.clear();
}

widgets::SpeakIdiom WindowSpeech::Speaker() {
  if (!audio_.HasVoice()) return {};
  return [this](const std::string& idiom, const std::string& pinyin) { audio_.SpeakNow(idiom, pinyin); };
}

void WindowSpeech::SpeakShownIdiom() {
  if (const std::optional<int> record = hint_.ShownRecord())
    audio_.SpeakNow(Utf8(table_.IdiomText(*record)), Utf8(table_.Pinyin(*record)));
}

}  // namespace jadeink::main
