// Reading and setting the option keys in an INI text.
#include "records/profile_text.h"

#include <algorithm>
#include <array>
#include <optional>

namespace jadeink::records {
namespace {

// Skipped only at the very start of the text, on the first line.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view Blanks = " \t\r\n";

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(Blanks);
  // A line of blanks only becomes empty text.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// One line of the text as the rules read it.
struct Line {
  std::string_view Raw;  // with its line feed, if it has one
  std::optional<std::string_view> Section;
  // In a game section: the index in OptionKeys of the key the line sets, or whether it sets the
  // script, and its value.
  std::optional<std::size_t> Option;
  bool Script = false;
  std::string_view Value;
};

// The name of the section a "[name]" line opens; nothing for another line.
std::optional<std::string_view> SectionOf(std::string_view content) {
  // Needs both brackets on the trimmed line; "[]" opens a section with an empty name.
  if (content.size() < 2 || content.front() != '[' || content.back() != ']') return std::nullopt;
  return content.substr(1, content.size() - 2);
}

void ReadOption(std::string_view content, Line& line) {
  const std::size_t equals = content.find('=');
  // A line without '=' sets nothing; only the first '=' splits, so a value may hold more of them.
  if (equals == std::string_view::npos) return;
  const std::string_view key = Trim(content.substr(0, equals));
  // The script key is checked on its own, since it has no index in OptionKeys.
  if (key == ScriptKey) {
    line.Script = true;
    line.Value = Trim(content.substr(equals + 1));
    return;
  }
  for (std::size_t i = 0; i < OptionKeys.size(); ++i) {
    if (key == OptionKeys[i]) {
      line.Option = i;
      line.Value = Trim(content.substr(equals + 1));
      return;
    }
  }
}

// Calls `take(line)` for every line of `ini` in order, telling which are the game's section's
// option lines.
template <typename Take>
void ForEachLine(std::string_view ini, Take take) {
  bool inSection = false;
  for (std::size_t start = 0; start < ini.size();) {
    // When no line feed follows, npos is clamped to the last byte, so the final line runs to the
    // end of the text. For "a\nb" the lines are "a\n" (end 2) and "b" (end 3).
    const std::size_t end = std::min(ini.find('\n', start), ini.size() - 1) + 1;
    Line line;
    line.Raw = ini.substr(start, end - start);
    std::string_view content = Trim(line.Raw);
    if (start == 0 && content.starts_with(ByteOrderMark))
      content = Trim(content.substr(ByteOrderMark.size()));
    line.Section = SectionOf(content);
    if (line.Section) {
      // Every section line resets the flag, so a later section of the same name counts again.
      inSection = *line.Section == ProfileSection;
    } else if (inSection) {
      ReadOption(content, line);
    }
    take(line);
    start = end;
  }
}

std::string_view Unquoted(std::string_view value) {
  // Only one enclosing pair goes, and a lone quote stays.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    return value.substr(1, value.size() - 2);
  return value;
}

class OptionWriter {
 public:
  // The texts are fixed here; Apply builds out_ from them and the flags of each line.
  explicit OptionWriter(const Preferences& preferences) : script_(preferences.Script) {
    const auto values = OptionValues(preferences);
    std::transform(values.begin(), values.end(), texts_.begin(), OptionText);
  }

  std::string Apply(std::string_view ini) {
    ForEachLine(ini, [this](const Line& line) { Take(line); });
    // Without the game's section anywhere, it is appended with all keys after the last line, which
    // EndLine first closes.
    if (!sectionSeen_) {
      EndLine();
      out_ += '[';
      out_ += ProfileSection;
      out_ += "]\n";
      inSection_ = true;
    }
    if (inSection_) AddMissing();
    return out_;
  }

 private:
  void Take(const Line& line) {
    if (line.Section) {
      // Leaving the game's section: its missing keys are written before the next header line, and
      // their written_ flags keep a later section of the same name from receiving them again.
      if (inSection_) AddMissing();
      inSection_ = *line.Section == ProfileSection;
      sectionSeen_ = sectionSeen_ || inSection_;
    } else if (line.Option) {
      // The line keeps its CRLF or LF ending, and a last line without one gains a line feed.
      // Spacing and quotes around the old value go: "sound = \"0\"" becomes "sound=1".
      const std::string_view ending = line.Raw.ends_with("\r\n") ? "\r\n" : "\n";
      out_ += std::string(OptionKeys[*line.Option]) + '=' + texts_[*line.Option] + std::string(ending);
      written_[*line.Option] = true;
      return;
    } else if (line.Script) {
      TakeScript(line);
      return;
    }
    out_ += line.Raw;
  }

  void TakeScript(const Line& line) {
    if (script_) {
      const std::string_view ending = line.Raw.ends_with("\r\n") ? "\r\n" : "\n";
      out_ += std::string(ScriptKey) + '=' + std::string(ScriptText(*script_)) + std::string(ending);
      scriptWritten_ = true;
    } else if (!ScriptOfText(Unquoted(line.Value))) {
      out_ += line.Raw;
    }
  }

  void AddMissing() {
    EndLine();
    for (std::size_t i = 0; i < OptionKeys.size(); ++i) {
      // Added lines end in a bare line feed, whatever the file uses.
      if (!written_[i]) out_ += std::string(OptionKeys[i]) + '=' + texts_[i] + '\n';
      written_[i] = true;
    }
    if (script_ && !scriptWritten_)
      out_ += std::string(ScriptKey) + '=' + std::string(ScriptText(*script_)) + '\n';
    scriptWritten_ = true;
  }

  void EndLine() {
    if (!out_.empty() && out_.back() != '\n') out_ += '\n';
  }

  std::array<std::string, OptionKeys.size()> texts_;
  std::array<bool, OptionKeys.size()> written_{};
  std::optional<dictionary::Script> script_;
  bool scriptWritten_ = false;
  std::string out_;
  bool inSection_ = false;
  bool sectionSeen_ = false;
};

}  // namespace

Preferences ReadOptions(std::string_view ini) {
  std::array<std::optional<std::string>, OptionKeys.size()> values;
  std::optional<std::string> script;
  ForEachLine(ini, [&values, &script](const Line& line) {
    // Only the first line of each key counts; later ones are ignored.
    if (line.Option && !values[*line.Option]) values[*line.Option] = std::string(Unquoted(line.Value));
    if (line.Script && !script) script = std::string(Unquoted(line.Value));
  });
  // The gathered texts go to ReadPreferences through a reader, so defaults and the level's range
  // follow its rules.
  return ReadPreferences([&values, &script](std::string_view key) -> std::optional<std::string> {
    if (key == ScriptKey) return script;
    for (std::size_t i = 0; i < OptionKeys.size(); ++i)
      if (key == OptionKeys[i]) return values[i];
    return std::nullopt;
  });
}

std::string WithOptions(std::string_view ini, const Preferences& preferences) {
  return OptionWriter(preferences).Apply(ini);
}

}  // namespace jadeink::records
