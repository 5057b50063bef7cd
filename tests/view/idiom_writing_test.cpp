// The board, the list and the hint line written in a traditional script: each bead as its own
// idiom writes its character, and everything rewritten at once when the script changes.
#include "view/idiom_writing.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <span>

#include "support/idiom_table_builder.h"
#include "view/board_accessible.h"
#include "view/board_view.h"
#include "view/hint_bar.h"
#include "view/target_list.h"
#include "view/view_fixture.h"

namespace jadeink::view {
namespace {

using dictionary::Script;
using jadeink::testing::Char;

std::span<const std::byte> Bytes(const std::string& text) {
  return std::as_bytes(std::span(text.data(), text.size()));
}

// 千钧一发 and 发扬光大 write their 发 differently in both traditional scripts.
class IdiomWritingTest : public ::testing::Test {
 protected:
  jadeink::testing::FixtureTable table{{"千钧一发", "qiān jūn yī fà", "比喻极其危急。"},
                                       {"发扬光大", "fā yáng guāng dà", "发展"}};
  std::string taiwan =
      jadeink::testing::RegionalLayout({{"千鈞一髮", "比喻極其危急。"}, {"發揚光大", "發展"}});
  std::string hongKong =
      jadeink::testing::RegionalLayout({{"千鈞一髮", "比喻極其危急。"}, {"發揚光大", "發展"}});
  dictionary::IdiomScripts scripts{
      table.Table(), std::get<dictionary::RegionalTexts>(dictionary::RegionalTexts::Load(Bytes(taiwan), 2)),
      std::get<dictionary::RegionalTexts>(dictionary::RegionalTexts::Load(Bytes(hongKong), 2))};
  IdiomWriting writing{scripts, Script::Taiwan};
  engine::CharCode fa = Char("发");
};

TEST_F(IdiomWritingTest, EachBeadIsWrittenAsItsOwnIdiomWritesIt) {
  const struct {
    engine::BeadOrigin origin;
    Script script;
    const char* shown;
  } cases[] =
      {
          {{0, 3}, Script::Taiwan, "髮"},   {{1, 0}, Script::Taiwan, "發"},
          {{1, 0}, Script::HongKong, "發"}, {{1, 0}, Script::Simplified, "发"},
          {{}, Script::Taiwan, "髮"},  // unknown: the table's first idiom with it
      };
  for (const auto& [origin, script, shown] : cases) {
    writing.SetScript(script);
    EXPECT_EQ(writing.BeadText({fa, 2, origin}), QString::fromUtf8(shown)) << origin.Record;
  }
  writing.SetScript(Script::HongKong);
  EXPECT_EQ(writing.Idiom(1), QStringLiteral("發揚光大"));
  EXPECT_EQ(writing.ExplanationLine(0), QStringLiteral("千鈞一髮：qiān jūn yī fà, 比喻極其危急。"));
  EXPECT_EQ(IdiomWriting(table.Table()).Idiom(1), QStringLiteral("发扬光大"));
}

// A change of script rewrites what is shown where it stands: the board's beads (and their names),
// the list's rows, the explanation on the hint line.
TEST_F(IdiomWritingTest, TheBoardTheListAndTheHintLineAreRewrittenAtOnce) {
  writing.SetScript(Script::Simplified);
  BoardView board(testing::PreparedImages());
  engine::Board shown;
  shown.Put(0, {fa, 1, {0, 3}});
  shown.Put(1, {fa, 2, {1, 0}});
  board.ShowBoard(shown);
  board.WriteIn(writing);
  TargetListBox list(testing::PreparedImages());
  list.SetEntries(writing, {{1, 2}});
  HintBar hint;
  hint.ShowExplanationOf(0, writing);

  writing.SetScript(Script::Taiwan);
  board.WriteIn(writing);
  list.Rewrite(writing);
  hint.Rewrite(writing);
  EXPECT_TRUE(CellName(board, board.Shown(), 0).endsWith(QStringLiteral(" 髮")));
  EXPECT_TRUE(CellName(board, board.Shown(), 1).endsWith(QStringLiteral(" 發")));
  QAccessibleInterface* cells = QAccessible::queryAccessibleInterface(&board);
  EXPECT_EQ(cells->child(0)->text(QAccessible::Name), CellName(board, board.Shown(), 0));
  EXPECT_EQ(list.item(0)->text(), QStringLiteral("發 揚 光 大"));
  EXPECT_TRUE(list.item(0)->data(Qt::AccessibleTextRole).toString().startsWith(QStringLiteral("發揚光大 ")));
  EXPECT_TRUE(hint.lHint()->text().startsWith(QStringLiteral("千鈞一髮：")));
  hint.ShowExplanation(QStringLiteral("没有奖励了"));
  hint.Rewrite(writing);
  EXPECT_EQ(hint.lHint()->text(), QStringLiteral("没有奖励了")) << "a text that is no explanation stays";
}

}  // namespace
}  // namespace jadeink::view
