// Setting the option keys in an INI text.
#include "records/profile_text.h"

#include <array>
#include <optional>

namespace jadeink::records {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view Blanks = " \t\r\n";

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(Blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// The name of the section a "[name]" line opens; nothing for another line.
std::optional<std::string_view> SectionOf(std::string_view line) {
  if (line.size() < 2 || line.front() != '[' || line.back() != ']') return std::nullopt;
  return line.substr(1, line.size() - 2);
}

// The index in OptionKeys of the key a "key=value" line sets; nothing for another line.
std::optional<std::size_t> OptionOf(std::string_view line) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  const std::string_view key = Trim(line.substr(0, equals));
  for (std::size_t i = 0; i < OptionKeys.size(); ++i)
    if (key == OptionKeys[i]) return i;
  return std::nullopt;
}

class OptionWriter {
 public:
  explicit OptionWriter(const Preferences& preferences)
      : texts_{OptionText(preferences.Sound), OptionText(preferences.Music), OptionText(preferences.Level)} {}

  std::string Apply(std::string_view ini) {
    for (std::size_t start = 0; start < ini.size();) {
      const std::size_t end = std::min(ini.find('\n', start), ini.size() - 1) + 1;
      TakeLine(ini.substr(start, end - start), start == 0);
      start = end;
    }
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
  void TakeLine(std::string_view line, bool first) {
    std::string_view content = Trim(line);
    if (first && content.starts_with(ByteOrderMark)) content = Trim(content.substr(ByteOrderMark.size()));
    if (const auto section = SectionOf(content)) {
      if (inSection_) AddMissing();
      inSection_ = *section == ProfileSection;
      sectionSeen_ = sectionSeen_ || inSection_;
    } else if (const auto option = inSection_ ? OptionOf(content) : std::nullopt) {
      const std::string_view ending = line.ends_with("\r\n") ? "\r\n" : "\n";
      out_ += std::string(OptionKeys[*option]) + '=' + texts_[*option] + std::string(ending);
      written_[*option] = true;
      return;
    }
    out_ += line;
  }

  void AddMissing() {
    EndLine();
    for (std::size_t i = 0; i < OptionKeys.size(); ++i) {
      if (!written_[i]) out_ += std::string(OptionKeys[i]) + '=' + texts_[i] + '\n';
      written_[i] = true;
    }
  }

  void EndLine() {
    if (!out_.empty() && out_.back() != '\n') out_ += '\n';
  }

  std::array<std::string, OptionKeys.size()> texts_;
  std::array<bool, OptionKeys.size()> written_{};
  std::string out_;
  bool inSection_ = false;
  bool sectionSeen_ = false;
};

}  // namespace

std::string WithOptions(std::string_view ini, const Preferences& preferences) {
  return OptionWriter(preferences).Apply(ini);
}

}  // namespace jadeink::records
