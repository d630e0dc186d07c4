#pragma once
// The tray puzzle's board controller: one component of the scene
// "SampleScene", reached as LevelManager::Instance(). Before its first frame
// it builds the level (skin, table pieces, cells, tile items) and deals three
// trays, or restores the board in progress; it deals again whenever every
// tray is empty, pays coins, counts the goals, advances the stages, wins and
// loses the level, saves the board and keeps the rendering rate. Definitions
// by concern: level_manager.cpp (life cycle, frame step, cells),
// level_manager_start.cpp (the level start), level_manager_dealing.cpp
// (packs), level_manager_coins.cpp (coins), level_manager_merge.cpp,
// level_manager_collect.cpp (clearing routes), level_manager_goals.cpp
// (goals, stages, win and loss, the animation counter),
// level_manager_save.cpp (the saved board).
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/collections/dynamic_array.h"
#include "framework/core/singleton.h"
#include "platform/assets/variable.h"
#include "platform/events/signal.h"
#include "platform/math/vector.h"
#include "platform/routine/routine.h"
#include "platform/scene/object.h"
#include "platform/scene/template.h"
#include "meta/player_record/player_data_variable.h"
#include "sibling_game/level_data/level_records.h"
#include "sibling_game/save/table_save.h"

namespace plat {
class Camera;
class ObjectPool;
class GameObject;
class Renderer;
}  // namespace plat

namespace Qorv::Loftra {

class BoxClose;
class GridComponent;
class ItemObject;
class PackObject;
class TileObject;
class TrayBehavior;

// Rate tables: entry i weighs packs of i + 1 items; [1, 1, 1] means none applies.
using RateTable = std::array<float, 3>;

class LevelManager final : public VeltoEngine::Core::Singleton<LevelManager> {
 public:
  struct ItemPackCalculator {
    int32_t index = 0;  // an item type
    DynamicArray<plat::Ref<ItemObject>> items{64};
  };

  static constexpr int32_t kTrayCount = 3;
  static constexpr int32_t kCleanPoolCapacity = 100;
  static constexpr float kCoinDepth = 89;

  // ---- Scene values.
  plat::Ref<plat::GameObject> parentGrid;  // lays the cells out (a GridLayout)
  std::shared_ptr<plat::IntVariable> currentLevel;
  plat::TemplateRef gridTemplate;
  std::vector<plat::Ref<plat::GameObject>> barSlots;  // the first one's parent: where trays slide in from
  plat::TemplateRef packTemplate;
  plat::TemplateRef tunnelTemplate;  // not used
  plat::TemplateRef tablePart;
  plat::Ref<plat::GameObject> tablePartParent;  // lays the table pieces out (a GridLayout)
  plat::TemplateRef strikeTextTemplate, comboTextTemplate;
  std::array<plat::Ref<TrayBehavior>, kTrayCount> tray;
  std::shared_ptr<PlayerDataVariable> playerDataVariable;  // the shared player record
  plat::Ref<plat::GameObject> plane;  // the drop plane, shown while a tray is dragged
  plat::Ref<plat::Renderer> planeRender;
  plat::TemplateRef trailScore, boxClose, coinTemplate, coinFloating;
  std::shared_ptr<plat::IntVariable> CurrentStageIndex;
  plat::Ref<plat::GameObject> scoreObject;  // where score trails land

  // ---- Run-time state.
  int32_t Col = 0;
  int32_t Row = 0;
  const LevelData* CurrentLevelData = nullptr;  // owned by the level table
  const Stage* CurrentStage = nullptr;
  std::vector<plat::Ref<GridComponent>> grids;      // row-major, holes included
  std::vector<plat::Ref<TileObject>> tableParts;    // row-major
  std::vector<ItemPackCalculator> items;            // one per item type
  DynamicArray<int32_t> observeType{8};
  DynamicArray<plat::Ref<GridComponent>> totalGridAroundArray{8};
  DynamicArray<plat::Ref<GridComponent>> gridAroundArray{5};
  DynamicArray<plat::Vec2Int> posAround{4};
  DynamicArray<plat::Ref<GridComponent>> gridCombo{10};
  DynamicArray<int32_t> poolTypePack{6};
  RateTable rateQuantity{1, 1, 1};
  int32_t CountSpawned = 0;
  int32_t CountStrike = 0;
  int32_t CountCombo = 0;
  bool markedUpdateRequired = false;
  plat::Ref<plat::Camera> Camera;
  DynamicArray<plat::Ref<plat::GameObject>> cleanPool{kCleanPoolCapacity};
  float countDownTime = 0;
  std::map<int32_t, plat::Ref<BoxClose>> boxPool;   // closing boxes open, by pack identity
  bool quitting = false;
  int32_t collectCoint = 0;

  // ---- Statics.
  static inline float FactorCash = 1;  // one board coin: 2 on a hard level
  // Input blockers: adding and removing do nothing, so the count stays 0.
  static inline std::vector<const void*> BlockInput;
  static void AddBlock(const void*) {}
  static void RemoveBlock(const void*) {}
  static int32_t GetBlockCount() { return static_cast<int32_t>(BlockInput.size()); }

  bool IsEndGame() const { return isEndGame_; }
  void SetIsEndGame(bool value) { isEndGame_ = value; }

  // ---- Operations.
  static int32_t SkinIndex(int32_t level);
  static RateTable RateTableFor(int32_t level, int32_t stageIndex);
  // The level being played and the table entry (1-based) it plays.
  int32_t LevelNumber() const;
  int32_t LevelEntry() const;

  void LoadLevel();
  void ChangeStage();
  void SpawnNewPack();
  // Resuming: the saved trays' packs, or a fresh deal when none was saved.
  void SpawnPackTray();
  void CheckNextSpawn();
  int32_t GetQuantity();
  PackObject* SpawnPackWithID(const std::vector<int32_t>& itemTypes);
  PackObject* SpawnPack();
  void SpawnCoin(plat::Vec3 position);
  void CleanUp();
  GridComponent* GetGrid(plat::Vec2Int position) const;
  void StopCheck() {}

  // ---- Merging (level_manager_merge.cpp).
  void CheckGrid(std::span<GridComponent* const> checkGrids);
  void GetGridAround(const GridComponent& grid);
  GridComponent* GetBestGridAroundForType(int32_t index, std::span<GridComponent* const> mainGrid) const;
  // Larger counts first; equal counts keep their type order.
  static bool Comparison(const ItemPackCalculator& a, const ItemPackCalculator& b);
  void Strike(int32_t index, plat::Vec3 position);
  void Combo(int32_t index, plat::Vec3 position);

  // ---- Clearing (level_manager_collect.cpp).
  // The route of a clearing pack's item in slot `index`; `grid` is the cell the pack was on.
  void Collect(ItemObject& item, int32_t index, GridComponent* grid);
  // The first goal in progress of this item type (any kind).
  RequireDataInstanced* GoalFor(int32_t type);
  bool IsCleaningUp() const { return cleaningUp_; }
  // Hits the tile items of a cleared cell and of its neighbours.
  void ExplosionAround(GridComponent& grid);

  // ---- Goals, stages, win and loss (level_manager_goals.cpp).
  // The stage's goals in progress: the saved board's list, in the stage's goal order.
  std::vector<RequireDataInstanced>& currentRequire();
  const std::vector<RequireDataInstanced>& currentRequire() const;
  // The stage's goals, fresh.
  void ResetRequire();
  // A goal was counted: the goals are evaluated in this frame's late step.
  static void UpdateRequire();
  void MarkedUpdateRequire() { markedUpdateRequired = true; }
  // The next stage when every goal is met, or the win after the last one.
  void UpdateRequireLevel();
  // The lose rule; true when it ended the level (or found it ended). Asked
  // for while animations are in flight it waits for their end.
  bool ReCheckLevel();
  // Some empty cell has an empty cell right below it (where a two-pack tray fits).
  bool ExistDoubleSlot() const;
  void FailedLevel();
  // Animations in flight that keep the board from rest; its return to 0
  // runs the lose check and, when the level goes on, the save.
  int32_t DirtyCheckSave() const { return dirtyCheckSave_; }
  void SetDirtyCheckSave(int32_t value);
  // The HUD's no-more-space offer is in progress (false until the HUD answers).
  static bool IsNoMoreSpace();
  // Installs the HUD's answer; returns the previous one.
  static std::function<bool()> SetNoMoreSpaceSource(std::function<bool()> source);

  // ---- The saved board (level_manager_save.cpp).
  // Writes the board into the saved record and raises its change event (not once the level is over).
  void SaveTable();
  // The level start restored the board in progress instead of dealing a fresh one.
  bool IsResumed() const { return resumed_; }
  TableInfoVariable& TableInfo() const { return *tableInfo_; }

  // ---- Boosters (level_manager_boosters.cpp).
  // New trays: the trays' packs go and three fresh trays are dealt.
  void SwapTray();
  // The lose check, a second from now.
  plat::Routine DelayRecheck();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationQuit() override { quitting = true; }
  void Update() override;
  void LateUpdate() override;

 private:
  void BuildCells(const LevelData& level, const std::vector<TileInfo>& saved);
  // The merge lists by count, larger first, equal counts in type order.
  void SortCalculators();
  // Steps 4-8 of the level start: the saved record checked and re-linked to
  // the level; true when it holds a board to resume.
  bool RestoreRecord(const LevelData& level);
  // A restored board's lose check, once its trays are in and the board rests.
  void ScheduleResumeCheck();
  void SaveRecord();  // the player record, through the game manager's port
  // The n distinct stage types of one pack (n capped to what the stage can give).
  void PickPackTypes(const Stage& stage, int32_t n);
  PackObject* NewPack(plat::Transform* parent);
  void FillPack(PackObject& pack, int32_t count);
  void DealTray(int32_t t, int32_t itemCount);
  void SlideIn(TrayBehavior& tray, int32_t t);

  plat::ObjectPool& PackPool() const;
  BoxClose* OpenBox(PackObject* pack, int32_t packId);
  void SendScoreTrail(plat::Vec3 from);
  void PayCoin(const plat::Ref<plat::GameObject>& coin);

  std::vector<plat::TemplateRef> itemTemplates_;  // per item type, found once per level start
  std::shared_ptr<TableInfoVariable> tableInfo_ = std::make_shared<TableInfoVariable>();
  bool isEndGame_ = false;
  bool resumed_ = false;
  bool cleaningUp_ = false;
  int32_t dirtyCheckSave_ = 0;
  plat::Subscription stageChanged_;
  plat::Subscription startDrag_;
  plat::Subscription stopDrag_;
};

}  // namespace Qorv::Loftra
