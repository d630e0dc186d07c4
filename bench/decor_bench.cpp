// The decor room's and the framework's per-frame costs: the decor list
// repainted for a category of 500 items (goal: under 1 ms), 1,000 member
// tracks sampled in one frame (under 50 us; no lookup by name per frame)
// and 1,000 time elements reading their delta time through a chain of 8
// time-scale groups (under 50 us).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/timer/time_controller_element.h"
#include "framework/timer/time_keeper.h"
#include "framework/ui/reflection_tweens.h"
#include "framework/ui/velto_group_tab_ngui.h"
#include "meta/player_record/player_data_variable.h"
#include "platform/app/application.h"
#include "platform/assets/asset_database.h"
#include "platform/assets/variable.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/tween/tween_player.h"
#include "platform/ui/image.h"
#include "platform/world/world.h"
#include "sibling_game/decor/decor_catalogue.h"
#include "sibling_game/decor/decor_room_layout.h"
#include "sibling_game/decor/item_decor_behavior.h"
#include "sibling_game/decor/panel_select_decor_item.h"
#include "sibling_game/scene/menu_scene.h"
#include "sibling_game/scene/sample_scene.h"
#include "sibling_game/ui/home_layout.h"

namespace {

using Qorv::Loftra::CategoryDecorate;

// Holds three independent benchmarks that do their one-time work before the clock starts, so the
// loops measure repetition only. The decor list goes through the real menu scene: catalogue,
// player record and level are stored first, the scene is loaded on top of them, and a slot is
// selected once to create the cells. The other two build bare objects in an empty world and call
// the sampled or read method directly, without running frames inside the loop.
void BM_DecorListRepaintOf500Items(benchmark::State& state) {
  plat::Application::SetPlaying(true);
  plat::TemporaryDataFolder folder;
  plat::AssetDatabase::Clear();
  std::vector<Qorv::Tazzle::ItemDecor> items;
  for (CategoryDecorate c : Qorv::Loftra::kCategoryDecorates) {
    // One category gets 500 items and the others one each, so the list painted for a chair slot is
    // the large one.
    const int count = c == CategoryDecorate::Chair ? 500 : 1;
    for (int i = 0; i < count; ++i)
      items.push_back({std::string(Qorv::Loftra::CategoryDecorateName(c)) + std::to_string(i), c, "", i % 12, i, false});
  }
  // The catalogue, the record and the level variable are in place before the scene loads, so its
  // objects can find them from their first frame.
  Qorv::Tazzle::InstallDecorCatalogue(std::move(items));
  auto record = plat::AssetDatabase::Create<Qorv::Loftra::PlayerDataVariable>(Qorv::Loftra::kPlayerDataAsset);
  record->MutableValue().countStar = 250;
  plat::AssetDatabase::GetOrCreate<plat::IntVariable>(Qorv::Loftra::kTrayCurrentLevelAsset)->SetRawValue(6);
  plat::World world;
  Qorv::Loftra::RegisterMenuScene(world);
  world.scenes().LoadScene(Qorv::Loftra::kMenuScene);
  world.Step();
  world.FindObjectOfType<VeltoGroupTabNGUI>()->ChangeTab(Qorv::Loftra::kDecorTab);
  world.Step();
  plat::AssetDatabase::Get<plat::BoolVariable>(Qorv::Tazzle::kDecorEditModeAsset)->SetValue(true);
  Qorv::Tazzle::ItemDecorBehavior* chair = nullptr;
  for (auto* slot : world.FindObjectsOfType<Qorv::Tazzle::ItemDecorBehavior>())
    if (slot->category == CategoryDecorate::Chair) chair = slot;
  chair->Select();  // the first paint makes the 500 cells
  for (auto _ : state) {
    // Passing through null makes the next assignment a real change of selection. An iteration
    // therefore times both the deselection and the repaint for the chair.
    Qorv::Tazzle::DecorSelection::slotSelecting.SetValue(nullptr);
    Qorv::Tazzle::DecorSelection::slotSelecting.SetValue(chair);
  }
  state.SetItemsProcessed(state.iterations() * 500);
  plat::AssetDatabase::Clear();
}
BENCHMARK(BM_DecorListRepaintOf500Items)->Unit(benchmark::kMicrosecond);

void BM_1000MemberTracksSampledInOneFrame(benchmark::State& state) {
  plat::World world;
  plat::GameObject* panel = world.CreateGameObject("Panel");
  auto* player = panel->AddComponent<plat::TweenPlayer>();
  // With the player disabled and the world not stepped, the explicit Sample calls are the only
  // thing that moves the tracks.
  player->SetEnabled(false);
  for (int i = 0; i < 1000; ++i) {
    auto* image = world.CreateGameObject("Dim" + std::to_string(i), &panel->transform())->AddComponent<plat::Image>();
    auto* track = panel->AddComponent<VeltoEngine::UI::ColorReflectionTween>();
    track->valueColor.Set(image, "color");
    track->from = {0, 0, 0, 0};
    track->to = {0, 0, 0, 0.6f};
    player->AddAnimation(*track);
  }
  player->Sample(0);  // each reference resolves its name once, here
  float t = 0;
  for (auto _ : state) {
    // Advances by a sixtieth and returns to 0 after a value of 1 or more. The test comes before
    // the addition, so a sample may land slightly past 1 before the wrap.
    t = t >= 1 ? 0 : t + 1.0f / 60;
    player->Sample(t);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_1000MemberTracksSampledInOneFrame)->Unit(benchmark::kMicrosecond);

void BM_1000TimeElementsThroughAChainOf8Groups(benchmark::State& state) {
  plat::World world;
  plat::GameObject* root = world.CreateGameObject("TimeKeeper");
  auto* keeper = root->AddComponent<VeltoEngine::Timer::TimeKeeper>();
  for (int g = 0; g < 8; ++g) {
    auto* group = root->AddComponent<VeltoEngine::Timer::TimeController>();
    group->nameGroup = "Group" + std::to_string(g);
    // Index 0 is the root and groups are numbered from 1 in the order they are added. For g = 3
    // the parent is index 3, which is Group2, so adding them in another order would break the
    // chain.
    group->SetParent(g);  // the group before, the first under the root
    group->SetTimScale(1.01f);
    keeper->addTimerGroup(group);
  }
  std::vector<VeltoEngine::Timer::TimeControllerElement*> elements;
  for (int i = 0; i < 1000; ++i) {
    auto* element = world.CreateGameObject("Element")->AddComponent<VeltoEngine::Timer::TimeControllerElement>();
    // Index 8 is Group7, the deepest group, so a read has all eight groups above it.
    element->_groupName = 8;
    elements.push_back(element);
  }
  // Runs one frame so that there is a delta time to read; the loop then reads that same frame's
  // value again and again.
  world.Step();
  for (auto _ : state) {
    float sum = 0;
    for (const auto* element : elements) sum += element->deltaTime();
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_1000TimeElementsThroughAChainOf8Groups)->Unit(benchmark::kMicrosecond);

}  // namespace
