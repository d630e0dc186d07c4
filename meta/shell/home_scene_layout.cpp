/*
 * Creates the home scene's object tree when the scene manager loads the registered scene. The root
 * carries the canvas and the HomeScene controller, whose references are filled in as the matching
 * label and button are made. Taps go from the buttons to the controller, except for the daily
 * button, which looks up its box directly.
 */
#include "meta/shell/home_scene_layout.h"

#include "board/level_scene/mugvale_scene.h"
#include "framework/ui/ui_build.h"
#include "meta/daily_reward/box_daily_reward.h"
#include "meta/shell/home_scene.h"
#include "meta/shell/scene_names.h"
#include "meta/widgets/home_widgets_layout.h"
#include "platform/assets/asset_database.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world/world.h"

namespace Qorv::Tazzle {
namespace {

using VeltoEngine::UI::AddButton;
using VeltoEngine::UI::AddLabel;

const plat::Color kBackground{0.98f, 0.86f, 0.66f, 1};
const plat::Color kInk{0.36f, 0.22f, 0.14f, 1};

}  // namespace

void BuildHomeScene(plat::World& world) {
  plat::GameObject& root = *world.CreateGameObject("Home");
  // The launch loader finds this root by its tag in order to hide it, so the tag must stay on the
  // object that holds the whole screen.
  root.SetTag(kHomeTag);
  root.AddComponent<plat::Canvas>();
  root.AddComponent<plat::GraphicRaycaster>();
  VeltoEngine::UI::AddStretchedRect(root, "Background").AddComponent<plat::Image>()->SetColor(kBackground);
  AddLabel(root, "Title", {0, 300}, {480, 90}, "Mugvale Cafe", 56).SetColor(kInk);

  auto* home = root.AddComponent<HomeScene>();
  // The level is a shared asset, created if absent, so the controller sees changes made to it
  // elsewhere.
  home->currentLevel = plat::AssetDatabase::GetOrCreate<plat::IntVariable>(kCurrentLevelAsset);
  home->textLevel = &AddLabel(root, "TextLevel", {0, 120}, {400, 70}, "", 44);
  home->textLevel->SetColor(kInk);
  const plat::Ref<HomeScene> self(home);
  // Wraps an action so that it runs only while the controller still exists.
  auto call = [self](auto action) {
    return [self, action] {
      if (HomeScene* h = self.Get()) action(*h);
    };
  };
  AddButton(root, "ButtonPlay", {0, -40}, {300, 110}, "Play", call([](HomeScene& h) { h.Play(); }));
  AddButton(root, "ButtonShop", {-170, -330}, {150, 90}, "Shop", call([](HomeScene& h) { h.OpenShop("Home"); }));
  home->btnDecor =
      &AddButton(root, "ButtonDecor", {0, -330}, {150, 90}, "Decor", call([](HomeScene& h) { h.OpenDecor(); }));
  // The box is looked up at tap time, so it need not exist when this scene is built; with no box
  // the tap does nothing.
  AddButton(root, "ButtonDailyReward", {170, -330}, {150, 90}, "Daily", [] {
    if (BoxDailyReward* box = BoxDailyReward::Find()) box->Show();
  });
  AddHomeWidgets(root);
}

void RegisterHomeScene(plat::World& world) {
  world.scenes().Register(kHomeSceneName, [](plat::World& w, plat::Scene&) { BuildHomeScene(w); });
}

}  // namespace Qorv::Tazzle
