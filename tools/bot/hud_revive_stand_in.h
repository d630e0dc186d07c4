#pragma once
// A stand-in for the level HUD's revive, for levels played without a HUD:
// it does to the board what the HUD's revive does (clears the end-of-level
// flag, opens the first locked bar slot, re-sorts the line) and raises
// ReviveEvent. The HUD's own revive also closes its lose panel and reports
// the revive to analytics; that is not the board's and not done here.
#include "board/ports/level_revive.h"

namespace Qorv::Tazzle {

class LevelManager;

class HudReviveStandIn final : public ILevelRevive {
 public:
  void Revive() override;

  // The line re-sort of a revive: the line's cups go back to the reserve,
  // the cups the bar boxes want move to its front, and the line is dealt
  // again from the front of the reserve.
  static void SortLine(LevelManager& board);
};

}  // namespace Qorv::Tazzle
