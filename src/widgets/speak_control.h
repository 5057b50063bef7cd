// What every control that speaks an idiom shares: its accessible name and its tooltip.
#pragma once

#include <QString>
#include <functional>
#include <string>

class QAbstractButton;

namespace jadeink::widgets {

// Speaks an idiom, given its characters and the table's pinyin (UTF-8); an empty function where
// there is no voice.
using SpeakIdiom = std::function<void(const std::string& idiom, const std::string& pinyin)>;

// The package that brings the voice, named to a player who lacks it.
inline constexpr char VoicePackageName[] = "espeak-ng";

// Names the button 朗读 ("Speak") for screen readers and describes it, in its tooltip too: with
// the voice, what it speaks and the key that does the same (`key`, as the player types it);
// without, that the voice's package is missing, and the button is greyed for good. With the voice
// the caller enables it while there is an idiom to speak.
void DescribeSpeakControl(QAbstractButton& button, bool hasVoice, const QString& whatItSpeaks,
                          const QString& key);

}  // namespace jadeink::widgets
