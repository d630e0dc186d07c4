#pragma once
// The revive of a lost level, as the auto-play bot reaches it. The level
// HUD's component implements it; callers take the first loaded, active
// implementation. The revive raises ReviveEvent once it has run.
namespace Qorv::Tazzle {

// A lost level was revived (by the player, or by the auto-play bot). One of
// the shell's bus records; declared here so that the bot, below the shell,
// can listen to it.
struct ReviveEvent {};

class ILevelRevive {
 public:
  virtual ~ILevelRevive() = default;
  virtual void Revive() = 0;
};

}  // namespace Qorv::Tazzle
