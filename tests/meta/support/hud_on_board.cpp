/*
 * Puts the level HUD on a hand-built board and turns the analytics calls into strings a test can
 * compare. The constructor sets up the SDK and tracker first, then the HUD, and runs frames until
 * the tracker is ready. A test then clicks a button by its path and takes the events, which also
 * empties the simulator.
 */
#include "meta/support/hud_on_board.h"

#include <gtest/gtest.h>

#include "meta/hud/hud_layout.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/world/world.h"
#include "services/analytics/tracker_controller.h"
#include "services/support/service_world.h"

namespace Qorv::Tazzle::testing {

HudOnBoard::HudOnBoard(int lineSlots, int barSlots, std::vector<int> lockedSlots)
    : b_(lineSlots, barSlots, std::move(lockedSlots)) {
  plat::sdk::Sdk::Install(b_.world(), Services::testing::TestSettings());
  b_.world().CreateGameObject("TrackerController")->AddComponent<Analytics::TrackerController>();
  {
    plat::World::ConstructionScope scope(b_.world());  // wakes once laid out, as in a scene
    hud_ = &BuildHud(*b_.world().CreateGameObject(kHudObject));
  }
  b_.world().RunFrames(2);  // the logger's dependency check passes
  // Drops what startup sent, so a test's first take holds only its own events.
  TakeEvents();
}

plat::GameObject& HudOnBoard::Object(std::string_view path) const {
  plat::Transform* found = hud_->transform().Find(path);
  if (!found) {
    // The failure is recorded, but the caller still needs a reference, so it gets the HUD's root.
    ADD_FAILURE() << "no HUD object " << path;
    return hud_->gameObject();
  }
  return found->gameObject();
}

VeltoEngine::UI::UIElement& HudOnBoard::Panel(std::string_view path) const {
  return *Object(path).GetComponent<VeltoEngine::UI::UIElement>();
}

void HudOnBoard::Click(std::string_view path) const {
  plat::Button* button = Object(path).GetComponent<plat::Button>();
  ASSERT_NE(button, nullptr) << path << " is no button";
  button->Click();
}

std::vector<std::string> HudOnBoard::TakeEvents() {
  auto& analytics = b_.world().System<plat::sdk::Sdk>().analyticsSimulator();
  std::vector<std::string> events;
  // Keeps only event calls and cuts the six characters of "event ", so "event win level=3" is
  // returned as "win level=3".
  for (const std::string& line : Services::testing::CallLines(analytics))
    if (line.rfind("event ", 0) == 0) events.push_back(line.substr(6));
  analytics.ClearCalls();
  return events;
}

int HudOnBoard::Count(std::string_view fragment, const std::vector<std::string>& events) const {
  int n = 0;
  for (const std::string& e : events) n += e.find(fragment) != std::string::npos;
  return n;
}

}  // namespace Qorv::Tazzle::testing
