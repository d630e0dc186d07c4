#pragma once
// A board controller without a level record, with a bar of open slots, on
// which the tests build obstacles from the game's own templates the way the
// level start does (instantiate, SetID, AddBoxes, extra data, Init).
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/level_data/box_info.h"
#include "board/level_manager.h"
#include "board/level_scene/i_tunnel.h"
#include "board/level_scene/board_templates.h"
#include "board/obstacles/obstacle_templates.h"
#include "board/elements/box_coffee_behavior.h"
#include "board/elements/slot_bar.h"
#include "platform/assets/variable.h"
#include "platform/physics/physics.h"
#include "platform/pool/object_pool.h"
#include "platform/random/random.h"
#include "platform/scene/scene_graph.h"
#include "platform/scene/template.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/world/world.h"

namespace Qorv::Tazzle::testing {

// Box types by their number of places.
inline constexpr int32_t kFour = 0;
inline constexpr int32_t kSix = 1;

inline BoxInfo HeldRecord(int32_t colour, int32_t type = kFour, bool hidden = false) {
  BoxInfo record;
  record.typeBox = type;
  record.colorBox = colour;
  record.isHideBox = hidden;
  return record;
}

class ObstacleBoard {
 public:
  static constexpr int kBarSlots = 5;
  static constexpr float kFrame = 1.0f / 60.0f;

  ObstacleBoard()
      : random_(std::make_shared<plat::ScriptedRandom>()), previousRandom_(plat::Random::SetSource(random_)) {
    world_ = std::make_unique<plat::World>(plat::WorldConfig{.fixed_delta = kFrame, .seed = 1});
    RegisterPieceTemplates();
    RegisterObstacleTemplates();
    // The level start's look swap draws until its two ids differ.
    random_->PushInt(0);
    random_->PushInt(1);

    plat::GameObject* level = world_->CreateGameObject("LevelManager");
    board_ = level->AddComponent<LevelManager>();
    board_->currentLevel = std::make_shared<plat::IntVariable>();
    board_->currentLevel->SetRawValue(kNoSuchLevel);
    board_->currentCombo = std::make_shared<plat::IntVariable>();
    for (std::string_view name : kBoxTemplateNames) board_->templateBox.push_back(plat::TemplateLibrary::Find(name));
    for (int i = 0; i < kBarSlots; ++i) {
      plat::GameObject* object = world_->CreateGameObject("SlotBar" + std::to_string(i), &level->transform());
      object->transform().SetPosition({(static_cast<float>(i) - 2) * 1.9f, 0, -8.5f});
      board_->posSlot.emplace_back(object->AddComponent<SlotBar>());
    }
    boxRoot_ = world_->CreateGameObject("Boxes");
    world_->Step();  // the level start finds no record and blocks input for 2 s
    board_->CancelInvoke("StartGame");
  }

  ~ObstacleBoard() {
    world_.reset();
    plat::Random::SetSource(previousRandom_);
    LevelManager::SetIsEndGame(false);
    LevelManager::countMove = 0;
  }

  ObstacleBoard(const ObstacleBoard&) = delete;
  ObstacleBoard& operator=(const ObstacleBoard&) = delete;

  plat::World& world() { return *world_; }
  LevelManager& board() { return *board_; }

  // Builds an obstacle as the level start does, under the box root; every
  // colour of its records gets its bookkeeping first.
  template <typename T>
  T& Build(std::string_view templateName, int32_t id, std::vector<BoxInfo> records, plat::Vec3 position = {},
           plat::Vec3 euler = {}, std::shared_ptr<IExtraData> data = nullptr) {
    plat::GameObject* object = plat::Instantiate(plat::TemplateLibrary::Find(templateName), &boxRoot_->transform());
    object->transform().SetLocalEulerAngles(euler);
    object->transform().SetLocalPosition(position);
    auto* tunnel = object->GetComponent<T>();
    tunnel->SetID(id);
    for (BoxInfo& record : records) {
      record.tunnelID = std::to_string(id);
      EnsureColour(record.colorBox);
    }
    tunnel->AddBoxes(records);
    tunnel->SetExtraData(std::move(data));
    tunnel->Init();
    return *tunnel;
  }

  // A free box standing on the board, as the level start places one.
  BoxCoffeeBehavior& PutOnBoard(int32_t colour, plat::Vec3 position) {
    EnsureColour(colour);
    plat::GameObject* object =
        plat::ObjectPool::Get("Main").Spawn(board_->templateBox[kFour], position, plat::Quat::Identity());
    auto* box = object->GetComponent<BoxCoffeeBehavior>();
    box->SetID(colour);
    board_->spawnedBox.emplace_back(box);
    board_->activeBox.emplace_back(box);
    box->Init();
    plat::Physics::SyncTransforms();
    return *box;
  }

  // The demand of the colour's reachable boxes, less the cups dealt.
  int32_t Require(int32_t colour) { return board_->FindColor(colour)->require; }

  // The box's tap: it goes to the first free bar slot.
  void Tap(BoxCoffeeBehavior& box) { box.OnMouseDownCustom(); }
  // Lets taps in, as the level start does 2 s in.
  void Release() { LevelManager::SetIsEndGame(false); }

  void Frame() { world_->Step(); }
  void Run(float seconds) { world_->RunFrames(static_cast<int64_t>(std::lround(seconds / kFrame))); }
  double Now() const { return world_->time().time; }

 private:
  void EnsureColour(int32_t colour) {
    if (!board_->FindColor(colour)) board_->coloringInfo.push_back(ColorPickElement{.colorID = colour});
  }

  // A level number with no record: the controller's own level start builds nothing.
  static constexpr int32_t kNoSuchLevel = 99999;

  plat::TemporaryDataFolder dataFolder_;
  std::shared_ptr<plat::ScriptedRandom> random_;
  std::shared_ptr<plat::RandomSource> previousRandom_;
  std::unique_ptr<plat::World> world_;
  LevelManager* board_ = nullptr;
  plat::GameObject* boxRoot_ = nullptr;
};

inline bool Contains(const std::vector<plat::Ref<BoxCoffeeBehavior>>& list, const BoxCoffeeBehavior* box) {
  for (const auto& entry : list)
    if (entry.Get() == box) return true;
  return false;
}

}  // namespace Qorv::Tazzle::testing
