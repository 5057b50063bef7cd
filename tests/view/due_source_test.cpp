// The controller asks its due source (a notebook query in the window) only before a turn that deals.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "view/view_fixture.h"

namespace jadeink::view {
namespace {

class DueSourceAsks;

struct AskCase {
  std::string name;
  std::function<void(DueSourceAsks&)> turn;
  int turnsShown;
  int asks;
};

// Shown in the test list and in failures instead of the struct's bytes.
void PrintTo(const AskCase& c, std::ostream* out) { *out << c.name; }

class DueSourceAsks : public testing::PlayFixture, public ::testing::WithParamInterface<AskCase> {
 public:
  void MoveBead(int fromRow, int fromColumn, int toRow, int toColumn) {
    view_.PressAt(Pixel(fromRow, fromColumn));
    view_.MoveOver(Pixel(toRow, toColumn));
    view_.ReleaseAt(Pixel(toRow, toColumn));
  }
  // The first idiom of the filler table, 啊鳌鳍鳎, one move from standing in a line.
  void AlmostAnIdiom() { SetBoard({{0, "啊鳌鳍"}, {2, "...鳎"}}); }
  void SpendBonus(int entry) { controller_->SpendBonus(entry); }

  int asks_ = 0;
};

TEST_P(DueSourceAsks, OnlyBeforeATurnThatDeals) {
  controller_->SetDueSource([this] {
    ++asks_;
    return std::vector<int>{5};
  });
  GetParam().turn(*this);
  EXPECT_EQ(turnsShown_, GetParam().turnsShown);
  EXPECT_EQ(asks_, GetParam().asks);
}

INSTANTIATE_TEST_SUITE_P(
    Turns, DueSourceAsks,
    ::testing::Values(
        AskCase{"AMoveThatDeals", [](DueSourceAsks& t) { t.MoveBead(0, 0, 2, 0); }, 1, 1},
        AskCase{"AMoveThatClearsDealsNothing",
                [](DueSourceAsks& t) {
                  t.AlmostAnIdiom();
                  t.MoveBead(2, 3, 0, 3);
                },
                1, 0},
        AskCase{"AReleaseWithoutAPathMovesNothing", [](DueSourceAsks& t) { t.MoveBead(0, 0, 8, 8); }, 0, 0},
        AskCase{"ABonusOnAnEntryDeals", [](DueSourceAsks& t) { t.SpendBonus(0); }, 1, 1},
        AskCase{"ABonusOnNoEntryDoesNothing", [](DueSourceAsks& t) { t.SpendBonus(-1); }, 0, 0}),
    [](const ::testing::TestParamInfo<AskCase>& info) { return info.param.name; });

}  // namespace
}  // namespace jadeink::view
