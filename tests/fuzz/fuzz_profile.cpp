// The profile's text: read, and saved with the options, whatever bytes a person has left in it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "records/profile_text.h"

namespace {

using jadeink::records::Preferences;

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Judged without the rules of the profile's own reader: a line that does not even begin, after
// blanks, with an option's name cannot be an option's line, so saving must keep it as it was.
bool CannotSetAnOption(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return true;
  const std::string_view rest = line.substr(first);
  return !rest.starts_with("sound") && !rest.starts_with("music") && !rest.starts_with("level") &&
         !rest.starts_with("dealdue") && !rest.starts_with("resume") && !rest.starts_with("script") &&
         !rest.starts_with("speak");
}

// Every such line of `before` is a line of `after`, in the same order.
bool KeepsTheOtherLines(std::string_view before, std::string_view after) {
  const std::vector<std::string_view> kept = Lines(after);
  std::size_t next = 0;
  for (const std::string_view line : Lines(before)) {
    if (!CannotSetAnOption(line)) continue;
    while (next < kept.size() && kept[next] != line) ++next;
    if (next == kept.size()) return false;
    ++next;
  }
  return true;
}

bool Same(const Preferences& a, const Preferences& b) {
  return a.Sound == b.Sound && a.Music == b.Music && a.Level == b.Level && a.DealDue == b.DealDue &&
         a.Resume == b.Resume && a.Speak == b.Speak && a.Script == b.Script;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view ini = jadeink::fuzz::Bytes(data, size);
  const Preferences read = jadeink::records::ReadOptions(ini);
  FUZZ_CHECK(read.Level >= 1 && read.Level <= 3);
  // Two sets that differ in every option, so no option can come back right by chance.
  for (const Preferences options :
       {Preferences{0, 0, 3, 0, 0}, Preferences{1, 1, 2, 1, 1, 1, jadeink::dictionary::Script::Taiwan}}) {
    const std::string saved = jadeink::records::WithOptions(ini, options);
    FUZZ_CHECK(Same(jadeink::records::ReadOptions(saved), options));
    FUZZ_CHECK(jadeink::records::WithOptions(saved, options) == saved);
    FUZZ_CHECK(KeepsTheOtherLines(ini, saved));
  }
  return 0;
}
