// WouldDeal: an operation tried on a silent copy of the game.
#include "engine/deal_forecast.h"

#include "engine/hooks.h"

namespace jadeink::engine {
namespace {

class AppendWatch final : public GameHooks {
 public:
  void TargetAppended(const TargetEntry& /*entry*/) override { appended = true; }
  bool appended = false;
};

}  // namespace

bool WouldDeal(const Game& game, const std::function<void(Game&)>& operation) {
  AppendWatch watch;
  Game trial{game.Table, watch, game.State};
  operation(trial);
  return watch.appended;
}

}  // namespace jadeink::engine
