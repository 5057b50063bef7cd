// The terminal's texts: the installed translator or the English text, and values put in place.
#include "texts/translate.h"

#include <gtest/gtest.h>

#include <string>

namespace jadeink::texts {
namespace {

TEST(Filled, PutsEachValueAtItsMarkerOnce) {
  const struct {
    const char* text;
    std::initializer_list<std::string_view> values;
    const char* filled;
  } cases[] = {
      {"cannot write %1: %2", {"a.png", "disk full"}, "cannot write a.png: disk full"},
      {"第 %2 局第 %1 步", {"7", "3"}, "第 3 局第 7 步"},  // a translation may reorder them
      {"%1 and %1", {"x"}, "x and x"},                     // or repeat one
      {"needs %1", {"%2"}, "needs %2"},                    // a value is never filled in itself
      {"100% of %2", {"one"}, "100% of %2"},               // markers without a value stay
      {"ends in %", {"x"}, "ends in %"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Filled(c.text, c.values), c.filled);
  }
}

TEST(Translate, GivesTheTranslationOrElseTheEnglishText) {
  EXPECT_EQ(Translate("Output", "could not write the output"), "could not write the output");
  SetTranslator([](const char* context, const char* text) {
    return std::string(context) == "Output" && std::string(text) == "could not write the output"
               ? "无法写出输出"
               : std::string();
  });
  EXPECT_EQ(Translate("Output", "could not write the output"), "无法写出输出");
  EXPECT_EQ(Translate("Output", "a text it does not know"), "a text it does not know");
  EXPECT_EQ(Translate("Elsewhere", "could not write the output"), "could not write the output");
  SetTranslator({});
  EXPECT_EQ(Translate("Output", "could not write the output"), "could not write the output");
}

}  // namespace
}  // namespace jadeink::texts
