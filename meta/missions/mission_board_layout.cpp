/*
 * Builds the weekly board panel with its row list, slider, time label and gifts, and a controller
 * wired to them. The controller sits on the canvas beside the panel, not inside it. Missions,
 * rewards and panelReward are not set here: the controller can take the first two from
 * MissionConfig and skips a reward panel that is not there.
 */
#include "meta/missions/mission_board_layout.h"

#include <memory>
#include <string>

#include "framework/ui/ui_build.h"
#include "framework/ui/ui_grid.h"
#include "meta/missions/mission_controller.h"
#include "meta/missions/slider_build.h"
#include "meta/shell/panel_layout.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace Qorv::Tazzle {
namespace {

constexpr float kRowHeight = 80;

// Makes a sprite that carries only a name and a size; no image is loaded here.
plat::SpriteRef Icon(const std::string& name) {
  auto sprite = std::make_shared<plat::Sprite>();
  sprite->name = name;
  sprite->size = {96, 96};
  return sprite;
}

}  // namespace

MissionController& BuildMissionBoard(plat::GameObject& canvas) {
  VeltoEngine::UI::UIElement& board = AddPanel(canvas, "MissionBoard", "Weekly missions", {520, 940});
  plat::GameObject& panel = board.gameObject();
  // The list area is eight rows high: 8 * 80 = 640.
  plat::GameObject& rows = VeltoEngine::UI::AddRect(panel, "Content", {0, -35}, {470, 8 * kRowHeight});
  auto* grid = rows.AddComponent<VeltoEngine::UI::UIGrid>();
  grid->col = 1;
  grid->cellSize = {0, kRowHeight};

  plat::GameObject& object = VeltoEngine::UI::AddRect(canvas, "MissionController", {0, 0}, {0, 0});
  auto* controller = object.AddComponent<MissionController>();
  controller->board = &board;
  controller->attachMent = &rows;
  controller->templateItem = ItemMissionUI::RowTemplate();
  controller->iconCash = Icon("icon_cash");
  // The order matters, because the controller uses a reward line's booster number as the index: 0
  // picks booster_SORT_LINE and 2 picks booster_CLEAR.
  for (const char* name : {"booster_SORT_LINE", "booster_REFRES_BOX", "booster_CLEAR", "booster_MEGA_CLEAR"})
    controller->iconBooster.push_back(Icon(name));

  controller->time = &VeltoEngine::UI::AddLabel(panel, "Time", {-70, 365}, {300, 36}, "", 26);
  controller->sliderComplete = &AddSlider(panel, "SliderComplete", {-70, 320}, {300, 22});
  const plat::Ref<MissionController> self(controller);
  // The claim button is a child of the toggle, so deactivating the toggle's object takes the
  // button away with it. The click handler copies `self` and `claim`, since it outlives this
  // function, and does nothing once the controller is gone.
  auto gift = [&](const char* name, float x, void (MissionController::*claim)()) {
    plat::Toggle& toggle = VeltoEngine::UI::AddToggle(panel, name, {x, 345}, "");
    // The toggle shows whether the gift is earned; claiming goes through the button alone.
    toggle.SetInteractable(false);
    plat::Button& button = VeltoEngine::UI::AddButton(toggle.gameObject(), "Claim", {0, -44}, {64, 34}, "Gift", [self, claim] {
      if (MissionController* c = self.Get()) (c->*claim)();
    });
    return std::pair<plat::Toggle*, plat::Button*>(&toggle, &button);
  };
  auto [gift1, button1] = gift("Gift1", 145, &MissionController::Claim1);
  auto [gift2, button2] = gift("Gift2", 215, &MissionController::Claim2);
  controller->gift1 = gift1;
  controller->gift1Button = button1;
  controller->gift2 = gift2;
  controller->gift2Button = button2;
  return *controller;
}

}  // namespace Qorv::Tazzle
