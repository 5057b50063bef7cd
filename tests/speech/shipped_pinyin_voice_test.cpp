// Every idiom of the shipped table can be spoken: its pinyin converts, and the voice reads each
// syllable as Mandarin, not letter by letter and not as English.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "dictionary/gbk.h"
#include "dictionary/idiom_table.h"
#include "speech/program_run.h"
#include "speech/spoken_idiom.h"
#include "speech/voice.h"
#include "support/shipped_table.h"

namespace jadeink::speech {
namespace {

using jadeink::testing::ShippedTable;

// Every syllable any idiom is spoken with, after the tone changes.
std::set<std::string> SpokenSyllablesOfTheTable() {
  std::set<std::string> spoken;
  const dictionary::IdiomTable& table = ShippedTable();
  for (int record = 0; record < table.RecordCount(); ++record) {
    const std::string idiom = *dictionary::GbkToUtf8(table.IdiomText(record));
    const std::string pinyin = *dictionary::GbkToUtf8(table.Pinyin(record));
    const auto syllables = SpokenSyllables(idiom, pinyin);
    if (!std::holds_alternative<std::vector<Syllable>>(syllables)) {
      ADD_FAILURE() << idiom << " " << pinyin;
      continue;
    }
    for (const Syllable& syllable : std::get<std::vector<Syllable>>(syllables))
      spoken.insert(Numbered(syllable));
  }
  return spoken;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

// The voice marks a syllable it reads as Mandarin with the pitch digits of its tone; one it spells
// out letter by letter has none, and one it takes for English switches language, "(en)".
bool ReadsAsMandarin(const std::string& phonemes) {
  return phonemes.find('(') == std::string::npos && phonemes.find_first_of("12345") != std::string::npos;
}

TEST(ShippedPinyin, EverySyllableIsOneTheVoiceReads) {
  const std::set<std::string> spoken = SpokenSyllablesOfTheTable();
  ASSERT_GT(spoken.size(), 1000u);
  const std::optional<std::string> voice = FindProgramOnPath(VoiceProgramName);
  if (!voice) GTEST_SKIP() << "espeak-ng is not installed (Debian package espeak-ng); ./setup installs it";
  // One clause a syllable, so the voice prints one line of phonemes for each, all in one run.
  std::string text;
  for (const std::string& syllable : spoken) text += syllable + ",\n";
  const auto run = RunProgram(*voice, PhonemeArguments(text));
  ASSERT_TRUE(std::holds_alternative<ProgramOutput>(run));
  const ProgramOutput& output = std::get<ProgramOutput>(run);
  ASSERT_EQ(output.exitStatus, 0) << output.standardError;
  const std::vector<std::string> lines = Lines(output.standardOutput);
  ASSERT_EQ(lines.size(), spoken.size()) << output.standardOutput;
  auto syllable = spoken.begin();
  for (const std::string& phonemes : lines) {
    EXPECT_TRUE(ReadsAsMandarin(phonemes)) << *syllable << " is read as " << phonemes;
    ++syllable;
  }
}

TEST(ShippedPinyin, TheCheckCatchesWhatTheVoiceCannotRead) {
  const std::optional<std::string> voice = FindProgramOnPath(VoiceProgramName);
  if (!voice) GTEST_SKIP() << "espeak-ng is not installed (Debian package espeak-ng); ./setup installs it";
  const auto run = RunProgram(*voice, PhonemeArguments("hua4,\nxqz4,\nhello,\n"));
  const std::vector<std::string> lines = Lines(std::get<ProgramOutput>(run).standardOutput);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(ReadsAsMandarin(lines[0])) << lines[0];
  EXPECT_FALSE(ReadsAsMandarin(lines[1])) << lines[1];
  EXPECT_FALSE(ReadsAsMandarin(lines[2])) << lines[2];
}

}  // namespace
}  // namespace jadeink::speech
