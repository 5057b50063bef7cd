// The saved game's text: a game read back from it plays on exactly as the unbroken game does, and
// a text that cannot be a game is refused with a reason, whatever it holds.
#include "saved_game/game_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>

#include "cli/selfplay_player.h"
#include "engine/bead_origins.h"
#include "engine/operations.h"
#include "support/shipped_table.h"

namespace jadeink::saved_game {
namespace {

using jadeink::testing::ShippedTable;

// One step of the selfplay player, through the operations the window's input uses; a game the
// player can take no further is dealt anew, from a seed the state decides.
void Step(engine::Game& game, cli::SelfplayPlayer& player) {
  const std::optional<cli::PlayerChoice> choice = player.Choose(game);
  // The round-trip test steps two games with two players made from one seed, so the games stay
  // equal only while equal games bring equal choices.
  if (choice)
    cli::PlayChoice(game, *choice);
  else
    engine::NewGame(game, static_cast<std::uint64_t>(game.State.Score) + 1);
}

// Compares every field that decides how the game plays on, ending with the random generator's
// state, which decides every later deal; SelectedCell and MovePath are left out, since the
// round-trip test checks that a resumed game starts with neither.
void ExpectSameGame(const engine::GameState& resumed, const engine::GameState& unbroken) {
  EXPECT_EQ(resumed.Board.Chars, unbroken.Board.Chars);
  EXPECT_EQ(resumed.Board.Colours, unbroken.Board.Colours);
  EXPECT_EQ(resumed.Board.Origins, unbroken.Board.Origins);
  EXPECT_EQ(resumed.Score, unbroken.Score);
  EXPECT_EQ(resumed.ChainScore, unbroken.ChainScore);
  EXPECT_EQ(resumed.BonusMark, unbroken.BonusMark);
  EXPECT_EQ(resumed.BonusCount, unbroken.BonusCount);
  EXPECT_EQ(resumed.TargetList, unbroken.TargetList);
  EXPECT_EQ(resumed.CharacterPool.Count, unbroken.CharacterPool.Count);
  // Only the entries in use: a removal leaves the old ones beyond the count.
  auto inUse = [](const engine::CharacterPool& pool, const auto& values) {
    // Count is an offset from the start, so a pool of 5 compares its entries 0 to 4; the lambda
    // takes each array by its own type, so one helper serves Chars, Colours and Origins.
    return std::vector(values.begin(), values.begin() + pool.Count);
  };
  EXPECT_EQ(inUse(resumed.CharacterPool, resumed.CharacterPool.Chars),
            inUse(unbroken.CharacterPool, unbroken.CharacterPool.Chars));
  EXPECT_EQ(inUse(resumed.CharacterPool, resumed.CharacterPool.Colours),
            inUse(unbroken.CharacterPool, unbroken.CharacterPool.Colours));
  EXPECT_EQ(inUse(resumed.CharacterPool, resumed.CharacterPool.Origins),
            inUse(unbroken.CharacterPool, unbroken.CharacterPool.Origins));
  EXPECT_EQ(resumed.NextColour, unbroken.NextColour);
  EXPECT_EQ(resumed.PoolCapacity, unbroken.PoolCapacity);
  EXPECT_EQ(resumed.Level, unbroken.Level);
  EXPECT_EQ(resumed.Random.State(), unbroken.Random.State());
}

// One case of the round trip: a game dealt from seed at level is played for before steps, written
// to text and read back, and then it and an unbroken twin each play after steps more.
struct Break {
  std::uint64_t seed;
  int level;
  int before;  // steps before the break
  int after;   // steps after it
  // The level chosen right after the break (0: none), in both games.
  int levelAfter;
};

TEST(GameText, AGameReadBackPlaysOnAsTheUnbrokenGame) {
  // The rows move the break from a single step in to a hundred, and two set a new level right
  // after reading back, so a level set on a resumed game must act as it does on the unbroken one.
  const Break breaks[] = {
      {4242, 1, 25, 40, 0}, {7, 2, 60, 60, 0}, {99, 3, 1, 80, 0}, {123, 1, 40, 40, 3}, {5, 3, 100, 60, 1},
  };
  for (const Break& row : breaks) {
    // One test loops over every row, so each failure is labelled with its seed and level.
    SCOPED_TRACE("seed " + std::to_string(row.seed) + " level " + std::to_string(row.level));
    engine::GameHooks hooks;
    // The level is set before NewGame, in the same order for both games, so both start alike.
    auto start = [&](engine::Game& game) {
      engine::SetLevel(game.State, row.level);
      engine::NewGame(game, row.seed);
    };
    engine::Game unbroken{ShippedTable(), hooks, {}};
    cli::SelfplayPlayer unbrokenPlayer(row.seed);
    start(unbroken);
    // first is the game written out. Its player goes on to steer resumed, so only the game state
    // passes through the text while the player's state runs on without a break.
    engine::Game first{ShippedTable(), hooks, {}};
    cli::SelfplayPlayer player(row.seed);
    start(first);
    for (int step = 0; step < row.before; ++step) {
      Step(unbroken, unbrokenPlayer);
      Step(first, player);
    }

    const std::string text = GameText(first.State, ShippedTable());
    auto read = ReadGame(text, ShippedTable());
    // On failure the reason and the whole text are printed, to show which field was refused.
    ASSERT_TRUE(std::holds_alternative<engine::GameState>(read)) << std::get<std::string>(read) << '\n'
                                                                 << text;
    engine::Game resumed{ShippedTable(), hooks, std::get<engine::GameState>(read)};
    // Writing the read game again must give the same text byte for byte, so nothing is lost or
    // reordered in a round trip.
    EXPECT_EQ(GameText(resumed.State, ShippedTable()), text);
    // A resumed game starts with no cell selected (-1) and no move path in progress.
    EXPECT_EQ(resumed.State.SelectedCell, -1);
    EXPECT_TRUE(resumed.State.MovePath.Empty());

    // A levelAfter of 0 leaves the level alone. Otherwise both games get the same level: row {123,
    // 1, 40, 40, 3} goes from level 1 to 3 after 40 steps.
    if (row.levelAfter != 0) {
      engine::SetLevel(unbroken.State, row.levelAfter);
      engine::SetLevel(resumed.State, row.levelAfter);
    }
    for (int step = 0; step < row.after; ++step) {
      Step(unbroken, unbrokenPlayer);
      Step(resumed, player);
    }
    ExpectSameGame(resumed.State, unbroken.State);
  }
}

// A sound text of a game some moves in, as JSON to spoil.
nlohmann::json SoundGame() {
  // Seed 31 for both the deal and the player, and twelve steps, so every call gives the same JSON,
  // with board, pool and target list entries for the spoils to change.
  engine::GameHooks hooks;
  engine::Game game{ShippedTable(), hooks, {}};
  engine::NewGame(game, 31);
  cli::SelfplayPlayer player(31);
  for (int step = 0; step < 12; ++step) Step(game, player);
  return nlohmann::json::parse(GameText(game.State, ShippedTable()));
}

// One spoiling: spoil may change the JSON it is given and returns the text to feed ReadGame, and
// reason is the exact string ReadGame must give back.
struct Damage {
  const char* name;
  const char* reason;  // as the player reads it, in English
  std::function<std::string(nlohmann::json&)> spoil;
};

// The compact one-line dump; the cut short case keeps its first half, so the text breaks off in
// the middle of its structure.
std::string Dumped(const nlohmann::json& json) { return json.dump(); }

TEST(GameText, ATextThatCannotBeAGameIsRefusedWithItsReason) {
  // The reasons fall into kinds: text that is not JSON, a field that is missing or of the wrong
  // shape (named), a newer format, a character or idiom outside the table, and values of the right
  // shape that no game can reach (named in brackets).
  const Damage damages[] = {
      {"empty", "it is not JSON: it may be empty or cut short",
       [](nlohmann::json&) { return std::string(); }},
      {"cut short", "it is not JSON: it may be empty or cut short",
       [](nlohmann::json& game) { return Dumped(game).substr(0, Dumped(game).size() / 2); }},
      {"not an object", "Format is missing or does not hold what a game holds",
       [](nlohmann::json&) { return std::string("[1, 2, 3]"); }},
      {"a later format", "it is of format 2, which this version of the game cannot read",
       [](nlohmann::json& game) {
         // One past the format this code writes; the expected reason reads format 2, which holds
         // while FormatVersion is 1.
         game["Format"] = FormatVersion + 1;
         return Dumped(game);
       }},
      {"no score", "Score is missing or does not hold what a game holds",
       [](nlohmann::json& game) {
         game.erase("Score");
         return Dumped(game);
       }},
      {"a score as text", "Score is missing or does not hold what a game holds",
       [](nlohmann::json& game) {
         // A number written as a string is refused, not converted.
         game["Score"] = "283";
         return Dumped(game);
       }},
      {"a negative score", "Score is missing or does not hold what a game holds",
       [](nlohmann::json& game) {
         game["Score"] = -5;
         return Dumped(game);
       }},
      {"a bad colour", "the game it holds cannot happen (Board)",
       [](nlohmann::json& game) {
         // The character is in the table and the digit is well formed, yet colour 8 is refused as
         // a board no game reaches.
         game["Board"]["Characters"][0] = "一........";
         game["Board"]["Colours"][0] = "800000000";
         return Dumped(game);
       }},
      {"a colour on an empty cell", "the game it holds cannot happen (Board)",
       [](nlohmann::json& game) {
         game["Board"]["Characters"][0] = ".........";
         game["Board"]["Colours"][0] = "300000000";
         return Dumped(game);
       }},
      {"a character not in the table", "Board holds a character that is not in the idiom table",
       [](nlohmann::json& game) {
         // Colour 1 is valid, so only the character is at fault.
         game["Board"]["Characters"][0] = "※........";
         game["Board"]["Colours"][0] = "100000000";
         return Dumped(game);
       }},
      {"too many beads in a row", "Board is missing or does not hold what a game holds",
       [](nlohmann::json& game) {
         // Ten beads in a row of nine cells is a wrong shape, so Board is refused as malformed
         // rather than as an impossible game.
         game["Board"]["Characters"][0] = "一一一一一一一一一一";
         game["Board"]["Colours"][0] = "1111111111";
         return Dumped(game);
       }},
      {"a tenth row", "Board is missing or does not hold what a game holds",
       [](nlohmann::json& game) {
         game["Board"]["Characters"].push_back(".........");
         game["Board"]["Colours"].push_back("000000000");
         return Dumped(game);
       }},
      {"a pool beyond its bounds", "the game it holds cannot happen (CharacterPool)",
       [](nlohmann::json& game) {
         // Forty beads of colour 1 are well formed, so the pool is refused as one no game can
         // reach, being too full.
         std::string chars;
         for (int i = 0; i < 40; ++i) chars += "一";
         game["CharacterPool"] = {{"Characters", chars}, {"Colours", std::string(40, '1')}};
         return Dumped(game);
       }},
      {"an idiom not in the table", "TargetList holds an idiom that is not in the idiom table",
       [](nlohmann::json& game) {
         game["TargetList"][0]["Idiom"] = "※※※※";
         return Dumped(game);
       }},
      {"an idiom of three characters", "TargetList holds an idiom that is not in the idiom table",
       [](nlohmann::json& game) {
         // Three characters cannot be a four-character idiom, so this is refused like one missing
         // from the table.
         game["TargetList"][0]["Idiom"] = "一心一";
         return Dumped(game);
       }},
      {"a listed idiom's colour 0", "the game it holds cannot happen (TargetList)",
       [](nlohmann::json& game) {
         game["TargetList"][0]["Colour"] = 0;
         return Dumped(game);
       }},
      {"a level of 4", "the game it holds cannot happen (Level)",
       [](nlohmann::json& game) {
         // Level 4 is read but refused; the round-trip rows use only 1 to 3.
         game["Level"] = 4;
         return Dumped(game);
       }},
      {"an odd pool capacity", "PoolCapacity is missing or does not hold what a game holds",
       [](nlohmann::json& game) {
         game["PoolCapacity"] = 9;
         return Dumped(game);
       }},
      {"origins that are no list", "Board is missing or does not hold what a game holds",
       [](nlohmann::json& game) {
         // Replaces the fifth row of board origins with a string that only looks like a list.
         game["Board"]["Origins"][4] = "[3, 1]";
         return Dumped(game);
       }},
      {"an origin beyond an idiom's four places",
       "CharacterPool is missing or does not hold what a game holds",
       [](nlohmann::json& game) {
         // The second number names a place in an idiom, so 4 is past its four places, 0 to 3.
         game["CharacterPool"]["Origins"][0] = {17, 4};
         return Dumped(game);
       }},
      {"a random state that is not hexadecimal", "Random is missing or does not hold what a game holds",
       [](nlohmann::json& game) {
         game["Random"] = "12345678xyz";
         return Dumped(game);
       }},
  };
  // The sound game must read back first, so each refusal below comes from its one spoiling.
  const nlohmann::json sound = SoundGame();
  ASSERT_TRUE(std::holds_alternative<engine::GameState>(ReadGame(Dumped(sound), ShippedTable())));
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    // Each case spoils a fresh copy, so no spoiling builds on an earlier one.
    nlohmann::json game = sound;
    const auto read = ReadGame(damage.spoil(game), ShippedTable());
    // Stops this case before std::get would throw on a game that was wrongly accepted.
    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    EXPECT_EQ(std::get<std::string>(read), damage.reason);
  }
}

// Beads keep the idiom they were dealt for only since a later version: a game kept before has no
// origins, and one kept with a table that has changed since may name places that no longer hold
// its characters. Either way the game loads, each bead with an origin that holds its character.
TEST(GameText, AGameWithoutFittingOriginsLoadsWithTheLikeliest) {
  nlohmann::json earlier = SoundGame();
  // Origins are dropped from both the board and the pool, as in a game kept before they were
  // written.
  earlier["Board"].erase("Origins");
  earlier["CharacterPool"].erase("Origins");
  nlohmann::json moved = SoundGame();
  // Each bead's first origin number is raised by one while its place stays, so the origin no
  // longer names the place that held its character; empty cells keep their null origin.
  for (nlohmann::json& row : moved["Board"]["Origins"])
    for (nlohmann::json& origin : row)
      if (!origin.is_null()) origin = {origin[0].get<int>() + 1, origin[1]};
  // Both games must load, and every bead on the board and in the pool must end with an origin that
  // fits its character.
  for (const nlohmann::json& game : {earlier, moved}) {
    const auto read = ReadGame(Dumped(game), ShippedTable());
    ASSERT_TRUE(std::holds_alternative<engine::GameState>(read));
    const auto& state = std::get<engine::GameState>(read);
    int beads = 0;
    for (engine::CellIndex cell = 0; cell < engine::CellCount; ++cell) {
      if (state.Board.IsEmpty(cell)) continue;
      ++beads;
      EXPECT_TRUE(engine::OriginFits(ShippedTable(), state.Board.At(cell))) << cell;
    }
    // Guards against an empty board, on which the checks above would pass with nothing checked.
    EXPECT_GT(beads, 0);
    for (int entry = 0; entry < state.CharacterPool.Count; ++entry)
      EXPECT_TRUE(engine::OriginFits(ShippedTable(), state.CharacterPool.At(entry))) << entry;
  }
}

}  // namespace
}  // namespace jadeink::saved_game
