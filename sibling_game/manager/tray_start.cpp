/*
 * Puts together what a tray puzzle run adds to the shell. AddTrayObjects() only queues builders
 * for the three kept objects; they run when the list is built, which BuildTrayObjects() does at
 * once for a given world. The two report functions register save keys, preferences and sections,
 * and the sections gather their content through callbacks instead of at registration.
 */
#include "sibling_game/manager/tray_start.h"

#include <string>

#include "framework/core/bootstrap_objects.h"
#include "framework/core/save_report.h"
#include "framework/core/shell_report.h"
#include "framework/timer/time_keeper.h"
#include "meta/player_record/energy_time.h"
#include "meta/shell/game_manager.h"
#include "meta/shell/global_canvas.h"
#include "meta/settings/language_setting.h"
#include "meta/settings/sound_controller.h"
#include "meta/shell/player_record_store.h"
#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/save_store.h"
#include "platform/world/world.h"
#include "services/rating/rated_flag.h"
#include "sibling_game/level_data/game_config.h"
#include "sibling_game/manager/game_manager.h"
#include "sibling_game/manager/tray_report.h"
#include "sibling_game/scene/menu_scene.h"
#include "sibling_game/scene/sample_scene.h"
#include "sibling_game/ui/first_tutorial.h"
#include "sibling_game/ui/global_canvas.h"
#include "sibling_game/ui/global_canvas_layout.h"

namespace Qorv::Loftra {
namespace {

constexpr std::string_view kTrayMusicClip = "music_tray";

}  // namespace

bool IsTrayScene(std::string_view name) { return name == kSampleScene || name == kMenuScene; }

void AddTrayObjects(VeltoEngine::Core::BootstrapObjects& objects) {
  objects.Add(kTrayGameObject, [](plat::GameObject& object) {
    // Binding belongs here, in the builder, because it has to precede the manager's creation step:
    // a manager still unbound by then stays inert and loads or saves nothing.
    object.AddComponent<GameManager>()->BindAssets();
    auto* musicSource = object.AddComponent<plat::AudioSource>();
    musicSource->SetClip(plat::AudioClips::Find(kTrayMusicClip));
    musicSource->SetLoop(true);
    // The current game's controller: both games' settings are the same shared variables.
    object.AddComponent<Tazzle::SoundController>()->isMusic = true;
  });
  // The time-scale groups of the home screen's idle motions.
  objects.Add(kTrayTimeKeeperObject, [](plat::GameObject& object) {
    auto* keeper = object.AddComponent<VeltoEngine::Timer::TimeKeeper>();
    auto* global = object.AddComponent<VeltoEngine::Timer::TimeController>();
    global->nameGroup = kGlobalTimeGroup;
    // The group gets its name and its parent, the root, before the keeper takes it over.
    global->SetParent(0);
    keeper->addTimerGroup(global);
  });
  objects.Add(kTrayCanvasObject, [](plat::GameObject& object) { BuildTrayGlobalCanvas(object); });
}

void BuildTrayObjects(plat::World& world) {
  VeltoEngine::Core::BootstrapObjects objects;
  AddTrayObjects(objects);
  // The scope must stay a named local: an unnamed temporary would end on this line, before Build()
  // creates the objects.
  plat::World::ConstructionScope construction(world);
  objects.Build(world);
}

void RegisterTrayScenes(plat::World& world) { RegisterMenuScene(world); }

void AddTraySaveKeys(VeltoEngine::Core::SaveReport& report) {
  for (const char* key : {Tazzle::kPlayerRecordKey, kEnergyTimeKey, Tazzle::kCoinFreeTimeKey, Tazzle::kLanguageKey,
                          Tazzle::kVibrateKey, Tazzle::kSoundKey, Tazzle::kMusicKey})
    report.AddSaveKey(key);
  // The board needs its own reader because it lives in a separate save file, which a plain key
  // does not name. When nothing can be loaded, a default Json stands in for it.
  report.Add(kTableSaveKey, [] {
    return plat::SaveStore::LoadJson(kTableSaveKey, kTableSaveFile).value_or(plat::Json());
  });
  for (const char* key :
       {Tazzle::RatedFlag::kKey, Tazzle::kAttributionSandboxPreference, kTutorialPreference, kPaidMatchKey})
    report.AddIntPreference(key);
  report.AddIntPreference(kEnableLogPreference);
  report.AddIntPreference(kFirstTutorialPreference);
  // Each booster's name doubles as its preference key, so a booster added to kBoosterItems is
  // reported with no change here, while renaming one changes the key that is read.
  for (BoosterItem booster : kBoosterItems) report.AddIntPreference(std::string(BoosterItemName(booster)));
}

void AddTrayReportSections(VeltoEngine::Core::ShellReport& report) {
  report.Add("scenes", [] {
    plat::Json scenes = plat::Json::array();
    // The world is looked up on each report, and without a current one the section is an empty
    // array.
    if (plat::World* world = plat::World::TryCurrent())
      for (const plat::Scene* scene : world->scenes().LoadedScenes()) scenes.push_back(scene->name);
    return scenes;
  });
  report.Add("tray", [] { return TrayReport(); });
}

}  // namespace Qorv::Loftra
