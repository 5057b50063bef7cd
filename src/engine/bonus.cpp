// UseBonus: the spent idiom's beads of its colour vanish and its waiting characters leave the pool.
#include <algorithm>
#include <cassert>
#include <vector>

#include "dictionary/idiom_key.h"
#include "engine/operations.h"
#include "engine/turn_steps.h"

namespace jadeink::engine {
namespace {

// The idiom's characters not yet accounted for, in their order in the idiom.
using WorkingList = std::vector<CharCode>;

// Takes the first character of the list equal to `ch`; false when there is none.
bool TakeCharacter(WorkingList& list, CharCode ch) {
  // Only the first match is taken, so a character repeated in the idiom has to be found once for
  // each time it occurs.
  const auto found = std::find(list.begin(), list.end(), ch);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

CellMask MarkBoardBeads(const Board& board, WorkingList& list, ColourIndex colour) {
  CellMask mask{};
  // Cells are taken in index order and only beads of the idiom's colour count, each matching one
  // character at most; an idiom holding a character twice can mark two beads, and the scan stops
  // once all four are accounted for.
  for (std::size_t cell = 0; cell < CellCount && !list.empty(); ++cell)
    if (board.Colours[cell] == colour && TakeCharacter(list, board.Chars[cell])) mask[cell] = 1;
  return mask;
}

void WithdrawFromPool(CharacterPool& pool, WorkingList& list, ColourIndex colour) {
  int entry = 0;
  while (entry < pool.Count) {
    const auto index = static_cast<std::size_t>(entry);
    // RemoveAt shifts the later entries down, so the index only advances when nothing was removed.
    if (pool.Colours[index] == colour && TakeCharacter(list, pool.Chars[index])) {
      pool.RemoveAt(entry);
    } else {
      ++entry;
    }
  }
}

// The first record whose idiom field holds these 8 bytes in this order, or -1.
int FindExactIdiom(const dictionary::IdiomTable& table, std::string_view idiom) {
  const dictionary::IdiomKey key = dictionary::IdiomKeyOf(idiom);
  // FindIdiom finds the first record with these characters in any order; since that record shares
  // the key, the exact text can only lie at it or after it, so the scan starts there and compares
  // key and text.
  const int first = table.FindIdiom(dictionary::CharAt(idiom, 0), dictionary::CharAt(idiom, 1),
                                    dictionary::CharAt(idiom, 2), dictionary::CharAt(idiom, 3));
  if (first < 0) return -1;
  for (int record = first; record < table.RecordCount(); ++record)
    if (table.Key(record) == key && table.IdiomText(record) == idiom) return record;
  return -1;
}

}  // namespace

TurnRecord UseBonus(Game& game, int selectedEntry) {
  GameState& state = game.State;
  const int entries = static_cast<int>(state.TargetList.size());
  // Without a bonus or with an entry outside the list nothing changes, not even BeforeLastTurn,
  // and an empty TurnRecord comes back.
  if (state.BonusCount <= 0 || selectedEntry < 0 || selectedEntry >= entries) return {};
  // Saved before the first change, so an undo restores the state from before the bonus was spent.
  game.BeforeLastTurn = state;
  TurnRecord record;
  --state.BonusCount;
  record.Add(BonusCountChanged{state.BonusCount});
  // Copied because the list is changed further down in this turn.
  const TargetEntry entry = state.TargetList[static_cast<std::size_t>(selectedEntry)];
  const std::string_view idiom = game.Table.IdiomText(entry.Record);
  WorkingList list;
  for (int position = 0; position < 4; ++position)
    list.push_back(game.Table.Character(entry.Record, position));
  const CellMask mask = MarkBoardBeads(state.Board, list, entry.Colour);
  // Board beads are matched first; characters already found there are not withdrawn from the pool.
  WithdrawFromPool(state.CharacterPool, list, entry.Colour);
  RefillTargets(game, record);
  record.Add(EffectPlayed{Effect::BonusSpent, true});
  // BeadsAt reads the board, so the vanishing beads are recorded before RemoveBeads clears them.
  record.Add(BeadsVanished{BeadsAt(state.Board, mask)});
  RemoveBeads(state.Board, mask);
  // The exact text is looked up, so the spent idiom's own record is shown, not an earlier one with
  // the same characters in another order.
  if (const int found = FindExactIdiom(game.Table, idiom); found >= 0) {
    record.Add(ExplanationShown{found});
    game.Hooks.IdiomCleared(found);
  }
  state.TargetList.erase(state.TargetList.begin() + selectedEntry);
  record.Add(TargetsChanged{state.TargetList});
  state.ChainScore = 0;
  // When spending the bonus emptied the board, a deal follows at once.
  if (CountEmptyCells(state.Board) == CellCount) DealAfterQuietMove(game, record);
  assert(CheckConsistent(state));
  game.Hooks.TurnEnded();
  return record;
}

}  // namespace jadeink::engine
