// The table compiler on small CSV fixtures: malformed lines, the explanation cut, order and layout.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "dictionary/gbk.h"
#include "dictionary/types.h"
#include "table_compiler/csv_line.h"
#include "table_compiler/explanation_cut.h"
#include "table_compiler/table_layout.h"

namespace jadeink::table_compiler {
namespace {

// The quoted header that fixtures put before their rows.
constexpr std::string_view Header = "\"Idiom\",\"Pinyin\",\"Explanation\",\"Rank\"\n";

// Dereferences the conversion, so fixture text must encode to GBK.
std::string Gbk(std::string_view utf8) { return *dictionary::Utf8ToGbk(utf8); }

std::vector<std::string> Fields(std::string_view line) {
  // A failed split records a test failure but returns no fields, so the test carries on.
  auto fields = SplitCsvLine(line);
  EXPECT_TRUE(fields.has_value()) << line;
  return fields.value_or(std::vector<std::string>{});
}

TEST(SplitCsvLine, ReadsQuotedAndBareFields) {
  // Quoted fields may hold commas and doubled quotes, and each doubled quote becomes one quote. An
  // empty field, quoted or bare, stays empty.
  EXPECT_EQ(Fields(R"("a","b,c","say ""hi""","")"), (std::vector<std::string>{"a", "b,c", "say \"hi\"", ""}));
  EXPECT_EQ(Fields("a,,3"), (std::vector<std::string>{"a", "", "3"}));
  // Each of these breaks the quoting: an unclosed quote, text after a closing quote, a quote
  // inside a bare field, and a last field that opens a quote and then ends.
  for (std::string_view broken : {R"("a,b)", R"("a"x,b)", R"(a"b,c)", R"("a",")"})
    EXPECT_FALSE(SplitCsvLine(broken).has_value()) << broken;
}

struct BadLine {
  std::string_view line;
  LineError error;
};

TEST(ReadIdiomRows, NamesTheLineAndReasonOfEveryMalformedKind) {
  const std::string good = "\"阿党相为\",\"ē dǎng xiāng wéi\",\"偏袒。\",\"3\"\n";
  // Characters are counted in GBK, so "ab定国" fails as not four characters although it has four
  // letters. The empty line is not skipped but read with the wrong field count.
  const BadLine cases[] = {
      {R"("安邦定国","ān bāng dìng guó","使国家安定巩固")", LineError::WrongFieldCount},
      {R"("安邦定国","ān bāng dìng guó","使国家安定巩固","1","x")", LineError::WrongFieldCount},
      {R"("安邦定国","ān bāng dìng guó,"使国家安定巩固","1")", LineError::BrokenQuoting},
      {R"("安邦定","ān bāng dìng","使国家安定巩固","1")", LineError::IdiomNotFourCharacters},
      {R"("安邦定国家","ān bāng dìng guó jiā","使国家安定巩固","1")", LineError::IdiomNotFourCharacters},
      {R"("ab定国","ab dìng guó","使国家安定巩固","1")", LineError::IdiomNotFourCharacters},
      {R"("安邦定😀","ān bāng dìng","使国家安定巩固","1")", LineError::IdiomNotGbk},
      {R"("安邦定国","ān bāng dìng ǵuó","使国家安定巩固","1")", LineError::PinyinNotGbk},
      {R"("安邦定国","ān bāng dìng guó","使国家安定巩固😀","1")", LineError::ExplanationNotGbk},
      {"\"安邦定国\",\"\xFF\",\"使国家安定巩固\",\"1\"", LineError::PinyinNotGbk},
      {R"("安邦定国","ān bāng dìng guó ān bāng dìng","使国家安定巩固","1")", LineError::PinyinTooLong},
      {R"("安邦定国","ān bāng dìng guó","使国家安定巩固","一")", LineError::RankNotNumber},
      {R"("安邦定国","ān bāng dìng guó","使国家安定巩固","")", LineError::RankNotNumber},
      {"", LineError::WrongFieldCount},
  };
  for (const BadLine& bad : cases) {
    SCOPED_TRACE(bad.line);
    const std::string csv = std::string(Header) + good + good + std::string(bad.line) + "\n" + good;
    const auto result = ReadIdiomRows(csv);
    ASSERT_TRUE(std::holds_alternative<CompileError>(result));
    const CompileError error = std::get<CompileError>(result);
    EXPECT_EQ(error.line, 4);
    EXPECT_EQ(error.error, bad.error);
    // Describe puts the line number first.
    EXPECT_TRUE(Describe(error).starts_with("line 4: "));
  }
}

TEST(ReadIdiomRows, ChecksTheHeaderAndAcceptsByteOrderMarkAndCrLf) {
  EXPECT_EQ(std::get<CompileError>(ReadIdiomRows("Idiom,Pinyin,Rank\n")).error, LineError::BadHeader);
  EXPECT_EQ(std::get<CompileError>(ReadIdiomRows("")).line, 1);
  // A bare header is accepted as well as a quoted one, and the byte order mark and CRLF endings
  // are stripped. Pinyin is kept as given, even when short.
  const std::string csv =
      "\xEF\xBB\xBFIdiom,Pinyin,Explanation,Rank\r\n\"安邦定国\",\"ān bāng\",\"安定。\",\"7\"\r\n";
  const auto rows = std::get<std::vector<IdiomRow>>(ReadIdiomRows(csv));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].idiom, Gbk("安邦定国"));
  EXPECT_EQ(rows[0].pinyin, Gbk("ān bāng"));
  EXPECT_EQ(rows[0].explanation, Gbk("安定。"));
  EXPECT_EQ(rows[0].rank, 7);
}

TEST(CutExplanation, CutsAfterTheLastStopThatFitsOrAtACharacterBoundary) {
  struct Case {
    std::string text;
    std::size_t limit;
    std::string expected;
  };
  // GBK letters here take two bytes and "a" takes one. With limit 13, 。 ends at byte 6 and ； at
  // 10, so the cut falls after ；. With limit 12, ； would end at 16, so it falls after 。 at 6. With
  // limit 9 and no stop, four characters make 8 bytes. For "a一二三四" with limit 6, 三 would end at 7,
  // leaving 5 bytes.
  const Case cases[] = {
      {Gbk("一二三。四五六"), 14, Gbk("一二三。四五六")},  // fits as it is
      {Gbk("一二。三；四五六七"), 13, Gbk("一二。三；")},  // the last stop that fits
      {Gbk("一二。三四五六；七"), 12, Gbk("一二。")},      // the later ； does not fit
      {Gbk("一二三四五六七八"), 9, Gbk("一二三四")},       // no stop: never half a character
      {Gbk("a一二三四"), 6, Gbk("a一二")},                 // single-byte letters shift the boundaries
      {Gbk("一二三四，五"), 9, Gbk("一二三四")},           // "，" is no stop
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(*dictionary::GbkToUtf8(c.text));
    EXPECT_EQ(CutExplanation(c.text, c.limit), c.expected);
  }
}

TEST(ReadIdiomRows, CutsALongExplanationToItsField) {
  std::string explanation;
  // Nine sentences plus the 8 bytes of 再说一遍 make 134 bytes.
  for (int i = 0; i < 9; ++i) explanation += "安定巩固国家。";  // 14 bytes a sentence in GBK
  explanation += "再说一遍";
  const std::string csv = std::string(Header) + "\"安邦定国\",\"ān bāng\",\"" + explanation + "\",\"1\"\n";
  const auto rows = std::get<std::vector<IdiomRow>>(ReadIdiomRows(csv));
  // 112 bytes is eight whole sentences. Since the cut falls after the last stop that fits, the
  // explanation's room is at least 112 bytes and under 126.
  EXPECT_EQ(rows[0].explanation.size(), 112u);
  EXPECT_TRUE(rows[0].explanation.ends_with("\xA1\xA3"));
}

IdiomRow Row(std::string_view idiom, long long rank) { return IdiomRow{Gbk(idiom), "p", "e", rank}; }

TEST(ChooseRecords, TakesTheLowestRanksGroupedByFirstCharacter) {
  // 国 first begins an idiom on the first line, even though that line is not chosen.
  std::vector<IdiomRow> rows = {Row("国泰民安", 90), Row("安邦定国", 1), Row("国色天香", 3),
                                Row("安居乐业", 4),  Row("定国安邦", 2), Row("安然无恙", 5),
                                Row("国富民强", 5)};
  const auto chosen = ChooseRecords(rows, 5);
  std::vector<std::string> idioms;
  for (const IdiomRow& row : chosen) idioms.push_back(*dictionary::GbkToUtf8(row.idiom));
  // Rank 5 twice: the tie goes to the earlier line, 安然无恙.
  EXPECT_EQ(idioms, (std::vector<std::string>{"国色天香", "安邦定国", "安居乐业", "安然无恙", "定国安邦"}));
}

TEST(WriteRecords, LaysOutNulTerminatedFieldsWithZeroPadding) {
  const IdiomRow row{Gbk("安邦定国"), Gbk("ān bāng dìng guó"), Gbk("使国家安定巩固"), 1};
  const std::string bytes = WriteRecords({row, row});
  ASSERT_EQ(bytes.size(), 2 * dictionary::RecordSize);
  std::string expected(dictionary::RecordSize, '\0');
  // The idiom takes eight bytes, its four double-byte characters. Every byte outside the three
  // texts stays zero, so each text is followed by a NUL.
  expected.replace(dictionary::IdiomOffset, 8, row.idiom);
  expected.replace(dictionary::PinyinOffset, row.pinyin.size(), row.pinyin);
  expected.replace(dictionary::ExplanationOffset, row.explanation.size(), row.explanation);
  EXPECT_EQ(bytes.substr(0, dictionary::RecordSize), expected);
  EXPECT_EQ(bytes.substr(dictionary::RecordSize), expected);
}

// The tool itself: a malformed CSV or correction stops it with the file and line named and leaves
// none of its outputs (table, keys, index, regional texts) behind.
struct ToolRun {
  int status;
  std::string message;
};

ToolRun RunCompiler(const std::filesystem::path& folder, std::string_view csvText,
                    std::string_view corrections) {
  const auto csv = folder / "idioms.csv";
  const auto correctionsFile = folder / "corrections.txt";
  const auto messages = folder / "messages.txt";
  std::ofstream(csv) << csvText;
  std::ofstream(correctionsFile) << corrections;
  // The arguments are, in order: the CSV, the corrections, OpenCC's Taiwan and Hong Kong
  // configurations, and then the five outputs. Each path is wrapped in single quotes for the
  // shell.
  std::string command = std::string(TABLE_COMPILER_PATH) + " '" + csv.string() + "' '" +
                        correctionsFile.string() +
                        "' '" OPENCC_DATA "/s2tw.json' '" OPENCC_DATA "/s2hk.json'";
  for (std::string_view output : {"cy_tab.bin", "keys.bin", "index.bin", "taiwan.bin", "hongkong.bin"})
    command += " '" + (folder / output).string() + "'";
  // Standard error goes to messages.txt so the tool's message can be searched.
  command += " 2>'" + messages.string() + "'";
  const int status = std::system(command.c_str());
  std::ifstream in(messages);
  // The status is whatever std::system returns; the tests only compare it with 0.
  return {status, std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>())};
}

TEST(TableCompilerTool, FailsOnAMalformedLineOrCorrectionWithoutWritingAnyOutput) {
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "table_compiler_test";
  std::filesystem::create_directories(folder);
  const std::string good = std::string(Header) + "\"安邦定国\",\"ān bāng\",\"安定。\",\"1\"\n";
  struct Case {
    std::string csv;
    std::string corrections;
    std::string message;
  };
  const Case cases[] = {
      {good + "\"安邦定\",\"ān bāng\",\"安定。\",\"2\"\n", "", "idioms.csv: line 3: the idiom is not four"},
      {good, "# a comment\n安邦定国 taiwan 安邦定國\n国泰民安 both 國泰民安\n",
       "corrections.txt: line 3: the table holds no such idiom"},
      {good, "安邦定国 both 巩固 鞏固\n", "corrections.txt: line 1: the converted explanation does not hold"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Emptying the folder first means any output found afterwards came from this run.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove(entry);
    const ToolRun run = RunCompiler(folder, c.csv, c.corrections);
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.message.find(c.message), std::string::npos) << run.message;
    for (std::string_view output : {"cy_tab.bin", "keys.bin", "index.bin", "taiwan.bin", "hongkong.bin"})
      EXPECT_FALSE(std::filesystem::exists(folder / output)) << output;
  }
  // A good run exits with 0 and writes Taiwan's texts. That shows the absence checks above could
  // fail, rather than pass for a tool that never writes anything.
  EXPECT_EQ(RunCompiler(folder, good, "安邦定国 taiwan 安邦定國\n").status, 0);
  EXPECT_GT(std::filesystem::file_size(folder / "taiwan.bin"), 0u);
}

}  // namespace
}  // namespace jadeink::table_compiler
