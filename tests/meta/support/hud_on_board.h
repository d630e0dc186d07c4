#pragma once
// The level HUD over a hand-built board, with the analytics simulator of the
// board's World ready, so a test can drive the HUD's steps and read what
// they sent.
#include <string>
#include <string_view>
#include <vector>

#include "board/support/hand_built_board.h"
#include "framework/ui/ui_element.h"
#include "meta/hud/hud_manager.h"

namespace plat {
class GameObject;
}

namespace Qorv::Tazzle::testing {

class HudOnBoard {
 public:
  explicit HudOnBoard(int lineSlots = 8, int barSlots = 5, std::vector<int> lockedSlots = {});

  HandBuiltBoard& b() { return b_; }
  LevelManager& board() { return b_.board(); }
  HUDManager& hud() { return *hud_.Get(); }
  // A HUD object by its path below the HUD's root ("Content/PanelLose").
  plat::GameObject& Object(std::string_view path) const;
  VeltoEngine::UI::UIElement& Panel(std::string_view path) const;
  // Clicks the button at that path, as a tap on it would.
  void Click(std::string_view path) const;

  // Analytics events sent since the last call, as "name key=value ...".
  std::vector<std::string> TakeEvents();
  int Count(std::string_view fragment, const std::vector<std::string>& events) const;

 private:
  HandBuiltBoard b_;
  plat::Ref<HUDManager> hud_;
};

}  // namespace Qorv::Tazzle::testing
