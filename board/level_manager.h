#pragma once
// The board controller of the current game: one component in the level scene,
// reached as LevelManager::Instance(). It owns the play state of one level:
// the board boxes, the line of conveyor slots (index 0 = front), the hidden
// reserve of cups still to deal, the bar, the per-colour bookkeeping, the
// full-box queue, the combo counter, the move counter and the end-of-level
// flag.
//
// Definitions live by concern: level_manager.cpp (state, flags, tutorial),
// level_manager_start.cpp (bake, load, start animations),
// level_manager_dealing.cpp (colour choice and cup dealing); the matching,
// tap and lose-check members are defined in their own files.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "board/level_data/color_pick_element.h"
#include "board/level_data/level_config_list.h"
#include "framework/core/singleton.h"
#include "platform/assets/variable.h"
#include "platform/events/signal.h"
#include "platform/math/vector.h"
#include "platform/physics/bounds.h"
#include "platform/physics/layer_mask.h"
#include "platform/routine/routine.h"
#include "platform/scene/object.h"
#include "platform/scene/template.h"
#include "platform/spline/spline_mesh.h"
#include "platform/spline/spline_spawner.h"

namespace Runtime::Config {
class LevelDifficultyConfig;
}

namespace plat {
class GameObject;
class Transform;
class Text;
}  // namespace plat

namespace Qorv::Tazzle {

class BakingTool;
class BoxCoffeeBehavior;
class CoffeeItem;
class GameConfig;
struct LevelInfo;
class SlotBar;
class SlotConveyor;

// An integer pair (x, y), as the board keeps its plan, run and swap.
struct IntPair {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const IntPair&) const = default;
};

// Scene values are set by the level scene's builder; the rest is filled by
// the level start and the rules. Box types give 4, 6 and 10 cup places
// (kCupPlacesByBoxType).
class LevelManager final : public VeltoEngine::Core::Singleton<LevelManager> {
 public:
  // ---- Scene values and level state, in the order the board declares them.
  plat::Bounds bounds;                                   // scene: the board area
  std::vector<plat::TemplateRef> templateBox;            // per box type, from the theme
  std::vector<plat::Ref<Qorv::Tazzle::SlotBar>> posSlot;  // scene: the bar, in bar order
  plat::TemplateRef templateCoffee;                      // from the theme
  std::vector<plat::TemplateRef> slotBooster;            // scene: not used
  plat::TemplateRef tunnelTemplate;                      // scene
  plat::TemplateRef chainTunnelTemplate;                 // scene
  plat::Ref<plat::SplineSpawner> splinePath;             // scene: lays out the line's slots
  plat::Ref<plat::Text> quantityText;                    // from the map: cups left
  plat::Ref<plat::GameObject> levelLayer;                // scene: parent of the box root
  std::shared_ptr<plat::IntVariable> currentLevel;       // scene: 1-based
  std::shared_ptr<plat::IntVariable> currentCombo;       // scene
  std::shared_ptr<GameConfig> configData;                // scene: not read (GameConfig::Instance is)
  float levelProgress = 0;  // share of the level's cups still on the line or in the reserve
  plat::Ref<plat::GameObject> tutHand;                   // scene: may be absent
  std::vector<plat::Ref<BakingTool>> oldVisualLevel;     // scene: old-layout templates
  std::vector<plat::Ref<BakingTool>> newVisualLevel;     // scene: new-layout templates
  std::optional<LevelConfigList> levelsConfig;           // rows last read from "levelconfig.json"
  float comboTime = 0;
  std::vector<plat::Ref<BoxCoffeeBehavior>> spawnedBox;  // the board boxes, in placement order
  std::vector<plat::Ref<BoxCoffeeBehavior>> activeBox;   // boxes that may still go to the bar
  std::vector<plat::Ref<Qorv::Tazzle::SlotConveyor>> SlotConveyor;  // the line, 0 = front
  std::vector<ColorPickElement> coloringInfo;            // per colour, in order of first appearance
  float distanceLine = 0.5f;                             // spline length per conveyor slot
  std::optional<IntPair> group;                          // not used
  std::vector<int32_t> coffeeQueue;                      // the reserve
  bool isFilling = false;                                // not used
  int32_t _dirty = 0;                                    // behind DirtyCheck
  plat::RoutineHandle RoutineCheckLose;                  // the pending lose check
  int32_t IsMoving = 0;  // line motions in flight; the belt scrolls while above 0
  std::vector<plat::Ref<BoxCoffeeBehavior>> queueBox;    // full boxes waiting to leave
  IntPair lastCombo;   // last colour dealt by choice, cups of it in a row before the last
  IntPair planColor;   // planned run: colour, further cups still favoured
  std::shared_ptr<Runtime::Config::LevelDifficultyConfig> currentLevelConfig;  // scene
  int32_t totalCoffee = 0;
  std::optional<std::vector<int32_t>> poolType;  // colours that may be dealt now
  int32_t comboRange = 0;                        // exclusive bound of planned run lengths
  float checkMegaBoosterTime = 0;
  plat::LayerMask maskBox;                       // scene: layers a tap ray may hit
  plat::Ref<plat::GameObject> debugEvent;        // scene: not used
  plat::Ref<plat::SplineMesh> beltMesh;          // from the map: the belt that scrolls
  plat::Vec2 offsetLine;                         // belt texture offset
  float speedLine = 15;                          // belt texture speed, offset units per second
  float radiusAnimation = 0;                     // radius of the box pop-in

  // ---- Statics shared by every controller; they outlive the scene.
  static inline IntPair swapColor;   // the look swap of the current level
  static inline bool _isEndGame = false;
  static inline int32_t countMove = 0;  // cup slides along the line in flight

  // The end-of-level flag: blocks input; every change is announced so that
  // the music can fade (out while set, back when cleared).
  static bool IsEndGame() { return _isEndGame; }
  static void SetIsEndGame(bool value);
  [[nodiscard]] static plat::Subscription ListenEndGameChanged(std::function<void(bool)> listener);

  // ---- Level start.
  void LevelConfig();
  void BakeSpecificLevel(int32_t levelIndex, int32_t newLayout);
  void LoadLevel();
  void Animation();       // the box pop-in; also used by the box shuffle
  void AnimationStart();  // cups slide to their slots, then one matching step
  void StartGame();       // releases input; called by name 2 s after the start
  // Names a box the level start places or an obstacle spawns "Box_<n>", n
  // counting from 1 in that order, so that input scripts can tap each one.
  void NamePlacedBox(BoxCoffeeBehavior& box);
  void TutNext();         // points the tutorial hand at the first tappable box

  // The colour record of `colorId`; nothing when the level has none.
  ColorPickElement* FindColor(int32_t colorId);
  // Number of line slots holding a cup.
  int32_t CupsOnLine() const;
  // The level this controller plays, never below 1.
  int32_t LevelNumber() const;
  // The parent of the board boxes and obstacles; nothing before the level start.
  plat::Transform* BoxRoot() const { return boxRoot_.Get(); }

  // ---- Dealing.
  // Deals one cup by choice into the first line slot without one; false when
  // no slot is free or no colour can be dealt.
  bool SpawnNewCoffee(bool fromStart);
  // Deals a cup of colour `id` into `emptySlot` at the entry end of the line,
  // without a choice; the caller takes the colour out of the reserve.
  void SpawnNewCoffee(int32_t id, Qorv::Tazzle::SlotConveyor* emptySlot);
  int32_t PickNewIdCoffee();  // the chosen colour id, or -1
  void CalculateWeight();

  // ---- Matching, taps and lose check
  // (level_manager_matching.cpp and level_manager_taps.cpp)
  // Raised at the start of every box jump to the bar.
  struct CollectBoxEvent {
    plat::Ref<BoxCoffeeBehavior> box;  // the box starting its jump to the bar
  };
  // Board moves in flight. Every change cancels a pending lose check; a fall
  // to 0 arms a new one, 1 s away.
  int32_t DirtyCheck() const { return _dirty; }
  void SetDirtyCheck(int32_t value);
  // One matching step: at most one cup moves.
  void CheckFill();
  void CollectCoffee(BoxCoffeeBehavior* box, CoffeeItem* coffee, bool sort);
  void ResortLine();  // closes the line's gaps towards the front
  void CheckFullBox(BoxCoffeeBehavior* box);
  void NextFullBox(BoxCoffeeBehavior* box);
  void CheckComplete();
  // Whether a UI element lies under the press at `screenPoint`.
  bool IsPointerOverUIObject(plat::Vec2 screenPoint) const;
  // Sends a tapped box to the first free, unlocked bar slot; nothing when none is.
  void FindSlotEmpty(BoxCoffeeBehavior* box);
  void BoxJumpToParent(BoxCoffeeBehavior* box, plat::Transform* parent, std::function<void()> completeTween);
  // The lose check, started only by the DirtyCheck setter.
  plat::Routine CheckLose();
  // Feeds a settled mega box with a free place one cup every 0.1 s.
  void MegaTick();
  // The level was won and its CompleteEvent raised.
  bool IsComplete() const { return complete_; }

 private:
  void RunComboTimer();
  void HandleTap();
  void ScrollBelt();
  void ShowCupsLeft();
  void EmptyBarSlotOf(const BoxCoffeeBehavior* box);

  bool complete_ = false;
  // A cup taken off the line may end its slide early and run the step that
  // slide carried; that step waits until the cup is in its box and off the line.
  bool collecting_ = false;
  bool fillRequested_ = false;

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void Update() override;  // the frame step (matching, taps and lose check)

 private:
  void PlaceBoxes(const LevelInfo& record, plat::Transform& boxRoot);
  void BuildObstacles(const LevelInfo& record, plat::Transform& boxRoot);
  void BuildConveyorSlots();
  void FitBoardToView(plat::Transform& boxRoot);
  // A cup from the pool; nothing (logged, the object given back) when the template makes no cup.
  CoffeeItem* SpawnCup();
  void PlaceDealtCup(CoffeeItem& cup, Qorv::Tazzle::SlotConveyor& slot, bool fromStart);

  plat::Ref<plat::Transform> boxRoot_;
  int32_t boxesNamed_ = 0;
};

}  // namespace Qorv::Tazzle
