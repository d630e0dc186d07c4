/*
 * Runs the board's life cycle: Awake fetches the camera and the shared saved table, Start builds
 * the level, and Update keeps the play clock, the frame rate and the physics mode. Other code
 * moves the level on by setting CurrentStageIndex; the listener added in OnEnable then runs
 * ChangeStage, which points CurrentStage at the stage that dealing reads. tableInfo_ is the shared
 * record that stage changes and play time are written into. The static helpers turn a level number
 * into a skin and a rate table.
 */
#include "sibling_game/board/level_manager.h"

#include <exception>

#include "platform/camera/camera.h"
#include "platform/events/event_bus.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/physics/physics_system.h"
#include "platform/scene/game_object.h"
#include "platform/time/time.h"
#include "services/analytics/tray_event_tracker.h"
#include "sibling_game/level_data/game_config.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/elements/tray_behavior.h"
#include "sibling_game/ui/global_canvas.h"

namespace Qorv::Loftra {
namespace {

constexpr int kTargetFrameRate = 60;
constexpr float kFullRateSeconds = 5;

}  // namespace

void LevelManager::Awake() {
  Camera = plat::Camera::main();
  tableInfo_ = TableInfoVariable::GetOrCreate();
  Singleton<LevelManager>::Awake();
}

void LevelManager::Start() {
  GlobalCanvas::SetCover(false);
  try {
    LoadLevel();
  } catch (const std::exception& error) {
    // A failed build ends here with an error in the log. The change event is raised only if there
    // was a table to discard.
    plat::Log::Error(std::string("LevelManager: the level could not be built: ") + error.what());
    // The board in progress is discarded and saved so.
    TableSave& save = tableInfo_->MutableValue();
    if (!save.table.empty()) {
      save.table.clear();
      save.currentRequire.clear();
      save.currentStage = 0;
      tableInfo_->Raise();
    }
  }
}

void LevelManager::OnEnable() {
  if (CurrentStageIndex) stageChanged_ = CurrentStageIndex->AddListener([this](const int&) { ChangeStage(); });
  startDrag_ = plat::EventBus::Listen<StartDragEvent>([this](const StartDragEvent&) {
    if (plat::GameObject* dropPlane = plane.Get()) dropPlane->SetActive(true);
  });
  stopDrag_ = plat::EventBus::Listen<StopDragEvent>([this](const StopDragEvent&) {
    if (plat::GameObject* dropPlane = plane.Get()) dropPlane->SetActive(false);
  });
}

void LevelManager::OnDisable() {
  stageChanged_ = {};
  startDrag_ = {};
  stopDrag_ = {};
  if (!quitting) AppEventTracker::Currency(collectCoint, "Collect", "cash");
}

void LevelManager::ChangeStage() {
  if (!CurrentLevelData || !CurrentStageIndex) return;
  const int32_t index = CurrentStageIndex->Value();
  // An index outside the stages leaves CurrentStage and the saved index as they were: with 3
  // stages, index 3 only logs.
  if (index < 0 || static_cast<size_t>(index) >= CurrentLevelData->stages.size()) {
    plat::Log::Warning("LevelManager: stage index " + std::to_string(index) + " is outside the level's stages");
    return;
  }
  tableInfo_->MutableValue().currentStage = index;
  CurrentStage = &CurrentLevelData->stages[static_cast<size_t>(index)];
}

void LevelManager::Update() {
  tableInfo_->MutableValue().timeMatch += plat::Time::deltaTime();
  // A running level counts as active, so the countdown stays at 5 until the level ends; after
  // that, only touches refill it.
  const bool active = plat::Input::GetMouseButton(0) || plat::Input::touchCount() > 0 || !isEndGame_;
  if (active || countDownTime > 0) {
    if (active) countDownTime = kFullRateSeconds;
    else countDownTime -= plat::Time::deltaTime();
    plat::Time::SetRenderFrameInterval(1);
    plat::Time::SetTargetFrameRate(kTargetFrameRate);
  }
  auto& physics = plat::PhysicsSystem::Get();
  physics.SetSimulationMode(plat::Time::renderFrameInterval() < 2 ? plat::PhysicsSystem::SimulationMode::FixedUpdate
                                                                  : plat::PhysicsSystem::SimulationMode::Script);
}

int32_t LevelManager::SkinIndex(int32_t level) {
  // Floored in 64 bits, so that a level below 1 still gives a skin in 0..4.
  const int64_t steps = static_cast<int64_t>(level) - 1;
  // Division truncates toward zero, so negative steps are shifted by 4 to floor them. Level 7
  // gives 6 / 5 = 1, skin 1; level 0 gives (-1 - 4) / 5 = -1, which wraps to skin 4.
  const int64_t block = steps >= 0 ? steps / 5 : (steps - 4) / 5;
  return static_cast<int32_t>(((block % kSkinCount) + kSkinCount) % kSkinCount);
}

// Each real row sums to 100. Levels below 7, the first stage and stages past index 2 get {1, 1,
// 1}, which GetQuantity answers with -1.
RateTable LevelManager::RateTableFor(int32_t level, int32_t stageIndex) {
  if (level >= 7 && level <= 14) {
    if (stageIndex == 1) return {20, 40, 40};
    if (stageIndex == 2) return {10, 30, 60};
  } else if (level >= 15) {
    if (stageIndex == 1) return {15, 45, 40};
    if (stageIndex == 2) return {5, 30, 65};
  }
  return {1, 1, 1};
}

int32_t LevelManager::LevelNumber() const { return currentLevel ? currentLevel->Value() : 1; }

// With Col = 4, position (2, 1) is entry 2 + 1 * 4 = 6. The last check covers a grid list shorter
// than Col * Row.
GridComponent* LevelManager::GetGrid(plat::Vec2Int position) const {
  if (position.x < 0 || position.y < 0 || position.x >= Col || position.y >= Row) return nullptr;
  const size_t index = static_cast<size_t>(position.x) + static_cast<size_t>(position.y) * static_cast<size_t>(Col);
  return index < grids.size() ? grids[index].Get() : nullptr;
}

}  // namespace Qorv::Loftra
