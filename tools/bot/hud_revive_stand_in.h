#pragma once
// A stand-in for the level HUD's revive, for levels played without a HUD:
// it does to the board what the HUD's revive does (clears the end-of-level
// flag, opens the first locked bar slot, runs the board's line sort) and raises
// ReviveEvent. The HUD's own revive also closes its lose panel and reports
// the revive to analytics; that is not the board's and not done here.
#include "board/ports/level_revive.h"

namespace Qorv::Tazzle {

class HudReviveStandIn final : public ILevelRevive {
 public:
  void Revive() override;
};

}  // namespace Qorv::Tazzle
