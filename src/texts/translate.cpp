// The installed translator, and the placing of values into a translated text.
#include "texts/translate.h"

#include <vector>

namespace jadeink::texts {
namespace {

Translator& Installed() {
  static Translator translator;
  return translator;
}

}  // namespace

void SetTranslator(Translator translator) { Installed() = std::move(translator); }

std::string Translate(const char* context, const char* text) {
  if (!Installed()) return text;
  std::string translated = Installed()(context, text);
  return translated.empty() ? std::string(text) : translated;
}

// One pass from left to right, so that a value holding "%2" is not itself filled in.
std::string Filled(std::string_view text, std::initializer_list<std::string_view> values) {
  const std::vector<std::string_view> value(values);
  std::string filled;
  filled.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    const bool marker = text[at] == '%' && at + 1 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9';
    const std::size_t number = marker ? static_cast<std::size_t>(text[at + 1] - '1') : value.size();
    if (number < value.size()) {
      filled.append(value[number]);
      ++at;
    } else {
      filled.push_back(text[at]);
    }
  }
  return filled;
}

}  // namespace jadeink::texts
