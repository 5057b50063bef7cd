// jadeink --selfplay: the signature of the rules, options, the trace and the player's preference.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "cli/command_line.h"
#include "cli/command_run.h"
#include "cli/selfplay_player.h"
#include "engine/test_fixtures.h"

namespace jadeink::cli {
namespace {

// The output without its last line, the speed, which differs from run to run.
std::string WithoutSpeed(const std::string& out) {
  // If the speed line is missing, the expectation fails and npos makes substr keep the whole
  // output.
  const auto speed = out.find("turns per second: ");
  EXPECT_NE(speed, std::string::npos);
  return out.substr(0, speed);
}

// Changes on purpose when the rules, the dealing or the player change; say so in the commit.
TEST(Selfplay, SignatureOfTwentySeededGames) {
  // Twenty games from seed 1 must give exactly these totals; the match includes the newline before
  // "total" and the start of the speed line after it.
  const CommandRun run = RunCommand({"--selfplay", "20", "--seed", "1"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(
      run.out.find("\ntotal: games 20, turns 840, idioms cleared 164, bonuses spent 60, mean score 87.35, "
                   "best score 197\nturns per second: "),
      std::string::npos)
      << run.out;
}

// The same seed and level must give the same output whatever order the options come in; only the
// speed line is cut off before comparing.
TEST(Selfplay, SameSeedSameOutputAtEveryLevel) {
  for (const char* level : {"1", "2", "3"}) {
    SCOPED_TRACE(level);
    const CommandRun first = RunCommand({"--selfplay", "3", "--seed", "77", "--level", level});
    const CommandRun second = RunCommand({"--level", level, "--seed", "77", "--selfplay", "3"});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(WithoutSpeed(first.out), WithoutSpeed(second.out));
    EXPECT_NE(first.out.find("game 3: score "), std::string::npos);
  }
}

// The cases are a missing count, a count of zero, trailing text after a number, an unknown option,
// a seed without a value, a negative seed, level 4, and --trace without a path. All of them print
// the usage on standard error and exit 2.
TEST(Selfplay, BadOptionsPrintUsageAndExitTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"--selfplay"},
      {"--selfplay", "0"},
      {"--selfplay", "3x"},
      {"--selfplay", "2", "-v"},
      {"--selfplay", "2", "--seed"},
      {"--selfplay", "2", "--seed", "-1"},
      {"--selfplay", "2", "--level", "4"},
      {"--selfplay", "2", "--trace"},
  };
  for (const auto& words : cases) {
    SCOPED_TRACE(words.back());
    const CommandRun run = RunCommand(words);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("Usage: jadeink"), std::string::npos);
    EXPECT_TRUE(run.out.empty());
  }
}

// A trace path in a folder that does not exist fails with status 1, not the usage status 2.
TEST(Selfplay, UnwritableTraceFileIsAnError) {
  const CommandRun run = RunCommand({"--selfplay", "1", "--trace", "/nonexistent-folder/trace.jsonl"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("cannot write the trace file"), std::string::npos);
}

// Every trace line is one JSON object of kind new, move or bonus, carrying all the listed fields.
TEST(Trace, OneLinePerNewGameMoveAndBonusWithEveryField) {
  const std::string path = ::testing::TempDir() + "selfplay_trace.jsonl";
  const CommandRun run = RunCommand({"--selfplay", "2", "--seed", "3", "--trace", path});
  ASSERT_EQ(run.status, 0) << run.err;
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  int news = 0, moves = 0, bonuses = 0;
  for (const std::string& line : lines) {
    // A new-game line must start with the game field and have a null before board; two games give
    // two such lines.
    news +=
        line.starts_with(R"({"game":)") && line.find(R"("kind":"new","before":null,)") != std::string::npos;
    moves += line.find(R"("kind":"move","before":[[)") != std::string::npos;
    bonuses += line.find(R"("kind":"bonus","before":[[)") != std::string::npos;
    // Each field is searched from where the previous one was found, so the fields must appear in
    // this order, not merely all be present.
    std::size_t at = 0;
    for (const char* field :
         {"game",        "kind",  "before",      "after",       "from",    "to",
          "path",        "entry", "entry_index", "passes",      "removed", "spawned",
          "score",       "chain", "bonus_mark",  "bonus_count", "level",   "pool_capacity",
          "next_colour", "hint",  "targets",     "appended",    "pool",    "game_over"}) {
      at = line.find("\"" + std::string(field) + "\":", at);
      ASSERT_NE(at, std::string::npos) << field << " in " << line.substr(0, 200);
    }
    EXPECT_TRUE(line.ends_with("}"));
  }
  EXPECT_EQ(news, 2);
  // The three kinds must account for every line, so no line may be of any other kind.
  EXPECT_EQ(static_cast<std::size_t>(news + moves + bonuses), lines.size());
  std::smatch total;
  ASSERT_TRUE(std::regex_search(run.out, total,
                                std::regex("total: games 2, turns (\\d+), idioms cleared \\d+, "
                                           "bonuses spent (\\d+)")));
  // Each turn writes one move line and each spent bonus writes one bonus line, so the counts must
  // match the printed totals.
  EXPECT_EQ(moves, std::stoi(total[1]));
  EXPECT_EQ(bonuses, std::stoi(total[2]));
}

// With 一心一 drawn at 0 and 意 at 7, and BonusCount at zero, each of 20 seeds must choose a move, not
// a bonus, and that move must go from CellOf(7, 0) to 3 to complete the listed idiom.
TEST(SelfplayPlayer, CompletesAListedIdiomWhenItCan) {
  engine::GameHooks hooks;
  engine::Game game{testing::SmallTable().Table(), hooks, {}};
  game.State.Board = testing::DrawBoard({{0, "一心一"}, {6, "口"}, {7, "意"}, {8, "口"}});
  game.State.TargetList = {testing::Entry("一心一意", 1)};
  game.State.BonusCount = 0;
  for (std::uint64_t seed = 0; seed < 20; ++seed) {
    SelfplayPlayer player(seed);
    const auto choice = player.Choose(game);
    ASSERT_TRUE(choice.has_value());
    const auto* move = std::get_if<MoveChoice>(&*choice);
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->from, engine::CellOf(7, 0));
    EXPECT_EQ(move->to, 3);
  }
}

}  // namespace
}  // namespace jadeink::cli
