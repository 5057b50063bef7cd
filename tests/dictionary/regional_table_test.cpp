// The reviewed corrections and the regional texts the table compiler builds from them, over a
// converter that stands in for OpenCC.
#include "table_compiler/regional_table.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <span>

#include "dictionary/gbk.h"
#include "dictionary/regional_texts.h"
#include "table_compiler/corrections.h"
#include "table_compiler/table_layout.h"

namespace jadeink::table_compiler {
namespace {

using dictionary::Script;

// Converts the way OpenCC goes wrong: one traditional form for every 发 and every 里.
std::string Convert(const std::string& text) {
  // Each key is replaced wherever it stands, whatever its neighbours. That makes 发 come out as 發
  // in both 千钧一发 and 头发, which leaves work for the corrections to do. Characters outside the map,
  // such as 计, pass through unchanged.
  static const std::map<std::string, std::string> forms = {{"发", "發"}, {"钧", "鈞"}, {"里", "裡"},
                                                           {"应", "應"}, {"头", "頭"}, {"扬", "揚"}};
  std::string out = text;
  // After a replacement the next search starts at the inserted traditional form, which holds no
  // key, so the scan moves forward. The replacements contain no other key, so map order does not
  // change the result.
  for (const auto& [simplified, traditional] : forms)
    for (std::size_t pos = out.find(simplified); pos != std::string::npos; pos = out.find(simplified, pos))
      out.replace(pos, simplified.size(), traditional);
  return out;
}

// Writes four records of rank 1 with pinyin "p", in this order. 千钧一发 is both record 0 and record
// 3, so a correction has to reach both records.
std::string Records() {
  auto row = [](std::string_view idiom, std::string_view explanation) {
    return IdiomRow{*dictionary::Utf8ToGbk(idiom), "p", *dictionary::Utf8ToGbk(explanation), 1};
  };
  return WriteRecords({row("千钧一发", "千钧一发：一根头发"), row("里应外合", "里应外合之计"),
                       row("发扬光大", "发扬"), row("千钧一发", "重复的一行")});
}

std::vector<Correction> Read(std::string_view text) {
  return std::get<std::vector<Correction>>(ReadCorrections(text));
}

// Reads the list and builds one region's texts from Records and Convert. If either reading or
// building returns an error, std::get fails the test.
dictionary::RegionalTexts Built(Script region, std::string_view corrections) {
  const std::string bytes =
      std::get<std::string>(BuildRegionalTexts(Records(), region, Convert, Read(corrections)));
  // A deque keeps its earlier elements in place when it grows, so texts returned by earlier calls
  // stay valid for the whole run.
  static std::deque<std::string> keep;  // the texts are views of their bytes, which must stay put
  keep.push_back(bytes);
  const auto span = std::as_bytes(std::span(keep.back().data(), keep.back().size()));
  // The 4 matches the four rows Records writes.
  return std::get<dictionary::RegionalTexts>(dictionary::RegionalTexts::Load(span, 4));
}

TEST(ReadCorrections, ReadsFormsAndExplanationFixesForEachRegion) {
  const auto corrections = Read(
      "# reviewed\n\n千钧一发 both 千鈞一髮  # hair\n里应外合\thongkong\t裏應外合\r\n千钧一发 taiwan 頭發 "
      "頭髮\n");
  ASSERT_EQ(corrections.size(), 3u);
  EXPECT_EQ(corrections[0].line, 3);
  EXPECT_EQ(corrections[0].right, "千鈞一髮");
  EXPECT_TRUE(corrections[0].AppliesTo(Script::Taiwan) && corrections[0].AppliesTo(Script::HongKong));
  EXPECT_FALSE(corrections[1].AppliesTo(Script::Taiwan));
  EXPECT_TRUE(corrections[1].AppliesTo(Script::HongKong));
  EXPECT_EQ(corrections[2].wrong, "頭發");
  EXPECT_FALSE(corrections[2].AppliesTo(Script::HongKong));
  EXPECT_FALSE(corrections[2].AppliesTo(Script::Simplified));
}

TEST(ReadCorrections, NamesTheLineAndReasonOfAMalformedLine) {
  const std::pair<std::string_view, CorrectionProblem> cases[] = {
      {"千钧一发 both", CorrectionProblem::WrongFieldCount},
      {"千钧一发 both a b c", CorrectionProblem::WrongFieldCount},
      {"千钧一发 macau 千鈞一髮", CorrectionProblem::UnknownRegion},
      {"千钧一发 both 千鈞一", CorrectionProblem::FormNotFourCharacters},
  };
  for (const auto& [line, problem] : cases) {
    SCOPED_TRACE(line);
    const auto result = ReadCorrections("# first\n" + std::string(line) + "\n");
    ASSERT_TRUE(std::holds_alternative<CorrectionError>(result));
    EXPECT_EQ(std::get<CorrectionError>(result).line, 2);
    EXPECT_EQ(std::get<CorrectionError>(result).problem, problem);
  }
}

TEST(BuildRegionalTexts, AppliesTheRegionsCorrectionsOverTheConverter) {
  const std::string list =
      "千钧一发 both 千鈞一髮\n"
      "千钧一发 both 頭發 頭髮\n"
      "里应外合 hongkong 裏應外合\n";
  // For Taiwan, Convert turns record 0's explanation into 千鈞一發：一根頭發. The form then replaces the
  // quoted idiom, and the 頭發 line turns the rest into 頭髮.
  const dictionary::RegionalTexts taiwan = Built(Script::Taiwan, list);
  // The form replaces the converter's also where the explanation quotes the idiom, in every
  // record of that idiom.
  EXPECT_EQ(taiwan.Idiom(0), "千鈞一髮");
  EXPECT_EQ(taiwan.Explanation(0), "千鈞一髮：一根頭髮");
  EXPECT_EQ(taiwan.Idiom(3), "千鈞一髮");
  EXPECT_EQ(taiwan.Idiom(1), "裡應外合");  // the Hong Kong line is not Taiwan's
  EXPECT_EQ(taiwan.Idiom(2), "發揚光大");
  const dictionary::RegionalTexts hongKong = Built(Script::HongKong, list);
  EXPECT_EQ(hongKong.Idiom(1), "裏應外合");
  // 之计 stays as the converter left it, since Convert knows no 计 and no line changes it.
  EXPECT_EQ(hongKong.Explanation(1), "裏應外合之计");
  EXPECT_EQ(hongKong.Explanation(2), "發揚");
}

TEST(BuildRegionalTexts, StopsOnALineThatDoesNotFitTheTable) {
  // Every list here reads without error and fails only while Taiwan's texts are built. The second
  // case shows each line is checked against the table whatever its region. Two forms for 千钧一发 that
  // both reach Taiwan clash. 光大 is not in the converted explanation 發揚.
  const std::pair<std::string_view, CorrectionProblem> cases[] = {
      {"安邦定国 both 安邦定國", CorrectionProblem::UnknownIdiom},
      {"安邦定国 hongkong 安 安", CorrectionProblem::UnknownIdiom},  // even for the other region
      {"千钧一发 taiwan 千鈞一髮\n千钧一发 both 千鈞一發", CorrectionProblem::DuplicateForm},
      {"发扬光大 taiwan 光大 光太", CorrectionProblem::WrongTextAbsent},
  };
  for (const auto& [list, problem] : cases) {
    SCOPED_TRACE(list);
    const auto result = BuildRegionalTexts(Records(), Script::Taiwan, Convert, Read(list));
    ASSERT_TRUE(std::holds_alternative<CorrectionError>(result));
    EXPECT_EQ(std::get<CorrectionError>(result).problem, problem);
  }
}

}  // namespace
}  // namespace jadeink::table_compiler
