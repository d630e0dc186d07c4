// The level start: bake the layout templates, draw the look swap, build the
// theme map and the line, place boxes and obstacles, deal the line, fit the
// board into the view and start the pop-in and the cups' slide.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "board/level_data/game_config.h"
#include "board/level_data/level_container.h"
#include "board/level_manager.h"
#include "board/level_scene/baking_tool.h"
#include "board/level_scene/i_tunnel.h"
#include "board/level_scene/board_templates.h"
#include "board/elements/box_coffee_behavior.h"
#include "board/elements/coffee_item.h"
#include "board/elements/slot_conveyor.h"
#include "platform/camera/camera.h"
#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "platform/physics/rigidbody.h"
#include "platform/pool/object_pool.h"
#include "platform/random/random.h"
#include "platform/scene/scene_graph.h"
#include "platform/spline/spline_component.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"
#include "platform/ui/text.h"
#include "platform/world/world.h"
#include "services/analytics/app_event_tracker.h"

namespace Qorv::Tazzle {
namespace {

constexpr int kTargetFrameRate = 60;
constexpr float kStartGameDelay = 2;
constexpr float kBoxRootScale = 0.85f;
// Largest share of the visible width the boxes may span before FitBoardToView shrinks them.
constexpr float kViewShare = 0.9f;
// Measured from the world origin, not from the box root; Animation shows the boxes beyond it once
// the tween completes.
constexpr float kPopInRadius = 10;
constexpr float kPopInTime = 1;


plat::Quat EulerRotation(plat::Vec3 degrees) { return plat::Quat::Euler(degrees); }

void ShowCount(const plat::Ref<plat::Text>& label, int32_t count) {
  if (plat::Text* text = label.Get()) text->SetText(std::to_string(count));
}

}  // namespace

// The order matters: LevelConfig bakes the layouts before LoadLevel reads a level record, and
// AnimationStart needs the line that LoadLevel has dealt.
void LevelManager::Start() {
  LevelConfig();
  // Draws both looks again until they differ, so kLookCount must be at least 2 or the loop cannot
  // end. These draws come before the dealing, so adding or dropping one shifts the cups that a
  // seed produces.
  do {
    swapColor.x = plat::Random::Range(0, kLookCount);
    swapColor.y = plat::Random::Range(0, kLookCount);
  } while (swapColor.x == swapColor.y);
  plat::Time::SetTargetFrameRate(kTargetFrameRate);
  SetIsEndGame(true);
  LoadLevel();
  AnimationStart();
  Invoke("StartGame", kStartGameDelay);
  // PlaceBoxes has already summed totalCoffee, because CalculateWeight divides by it while the
  // line is dealt. Each dealt cup moves from the reserve to the line, so counting both gives the
  // whole level again.
  totalCoffee = CupsOnLine() + static_cast<int32_t>(coffeeQueue.size());
  ShowCount(quantityText, totalCoffee);
  // The share of cups still left, not the share done: ShowCupsLeft brings it down towards 0, for
  // example to 0.75 with 30 of 40 cups left.
  levelProgress = 1;
}

// Bakes every old layout first and the rows of the config file second, so a level listed there is
// baked last, from the list its row names. Without a config file only the old layouts are baked.
void LevelManager::LevelConfig() {
  for (const auto& tool : oldVisualLevel)
    if (BakingTool* t = tool.Get()) t->BakeLevel();
  levelsConfig = ReadLevelConfigFile();
  if (!levelsConfig) return;
  for (const CSVLevelConfig& row : levelsConfig->levels) BakeSpecificLevel(row.level, row.newLayout);
}

// A newLayout of 1 picks the new list and 0 the old one; with other values nothing is baked.
void LevelManager::BakeSpecificLevel(int32_t levelIndex, int32_t newLayout) {
  const std::vector<plat::Ref<BakingTool>>* list = newLayout == 1 ? &newVisualLevel
                                                   : newLayout == 0 ? &oldVisualLevel
                                                                    : nullptr;
  if (!list) return;
  for (const auto& tool : *list) {
    BakingTool* t = tool.Get();
    // The tool counts levels from 0 and the row from 1, so row level 5 matches a tool with level
    // 4. The sum is made in 64 bits so that the largest int32_t cannot overflow.
    if (t && static_cast<int64_t>(t->level) + 1 == levelIndex) t->BakeLevel();
  }
}

// Each stage feeds the next: the map supplies the spline for the slots, PlaceBoxes fills the
// reserve and the colour demand, and only then can cups be dealt. Without a level record or a
// theme it returns before anything is built; a missing map is only logged and the load goes on.
void LevelManager::LoadLevel() {
  auto table = LevelContainer::Instance();
  const LevelInfo* found = table ? table->LevelFor(LevelNumber()) : nullptr;
  if (!found) {
    plat::Log::Error("LevelManager: no level record to play");
    return;
  }
  const LevelInfo record = *found;  // later bakes may move the table's records

  auto config = GameConfig::Instance();
  if (!config || config->themes.empty()) {
    plat::Log::Error("LevelManager: no theme to build the board with");
    return;
  }
  const ThemeConfig& theme = config->themes.front();
  if (plat::TemplateRef mapTemplate = plat::TemplateLibrary::Find(theme.map)) {
    plat::GameObject* map = plat::Instantiate(mapTemplate, &transform());
    beltMesh = map->GetComponentInChildren<plat::SplineMesh>(true);
    quantityText = map->GetComponentInChildren<plat::Text>(true);
    plat::SplineComponent* spline = map->GetComponentInChildren<plat::SplineComponent>(true);
    if (plat::SplineSpawner* spawner = splinePath.Get(); spawner && spline) {
      spline->Refresh();
      spawner->SetSpline(spline);
    }
  } else {
    plat::Log::Error("LevelManager: theme map template '" + theme.map + "' is missing");
  }
  templateCoffee = plat::TemplateLibrary::Find(theme.cup);
  templateBox.clear();
  // A box type is used as an index into this list, so a name that is not found must still take its
  // place as an empty entry, or the later types would shift.
  for (const std::string& name : theme.boxes) templateBox.push_back(plat::TemplateLibrary::Find(name));

  BuildConveyorSlots();

  plat::GameObject* root = plat::World::Current().CreateGameObject("Boxes");
  boxRoot_ = &root->transform();
  // The hand joins the root before the root is moved and scaled, so it goes through those steps
  // along with it.
  if (LevelNumber() == 1)
    if (plat::GameObject* hand = tutHand.Get()) hand->transform().SetParent(&root->transform(), true);
  root->transform().SetParent(levelLayer ? &levelLayer->transform() : &transform(), true);
  root->transform().SetPosition(bounds.center);
  root->transform().SetLocalScale(plat::Vec3::One() * kBoxRootScale);

  PlaceBoxes(record, root->transform());
  BuildObstacles(record, root->transform());

  // Each call fills the empty slot nearest the front. The break is needed when no colour is left
  // or no cup can be spawned, since the count would then stay below the slot count forever.
  while (CupsOnLine() < static_cast<int32_t>(SlotConveyor.size())) {
    if (!SpawnNewCoffee(true)) break;
  }

  FitBoardToView(root->transform());
  AppEventTracker::PushLevelStart();
  Animation();
}

void LevelManager::BuildConveyorSlots() {
  SlotConveyor.clear();
  plat::SplineSpawner* spawner = splinePath.Get();
  plat::SplineComponent* spline = spawner ? spawner->spline() : nullptr;
  if (!spline || distanceLine <= 0) {
    plat::Log::Error("LevelManager: no conveyor spline to lay the line along");
    return;
  }
  spawner->SetCount(std::max(plat::Mathf::FloorToInt(spline->Length() / distanceLine), 0));
  const int n = spawner->SpawnedCount();
  // The front of the line is the last child, nearest the end of the path.
  for (int k = n - 1; k >= 0; --k) {
    plat::GameObject* child = spawner->Spawned(k);
    auto* slot = child ? child->GetComponent<Qorv::Tazzle::SlotConveyor>() : nullptr;
    if (!slot) continue;
    // Positions are shares of the path. With 21 slots the front one stands at 20/21 and the last
    // at 0, the entry where PlaceDealtCup puts new cups.
    slot->SetCurrentDistance(static_cast<float>(k) / static_cast<float>(n));
    SlotConveyor.emplace_back(slot);
  }
}

// Books the cups of every box in the record, then builds only the boxes that stand on the board.
// Boxes held by an obstacle are thus in the reserve and in totalCoffee from the start, and
// BuildObstacles must not count them again.
void LevelManager::PlaceBoxes(const LevelInfo& record, plat::Transform& boxRoot) {
  std::vector<std::string> obstaclesSeen;
  plat::ObjectPool& pool = plat::ObjectPool::Get("Main");
  for (const BoxLayer& layer : record.boxLayers) {
    for (const BoxInfo& info : layer.boxes) {
      ColorPickElement* color = FindColor(info.colorBox);
      if (!color) color = &coloringInfo.emplace_back(ColorPickElement{.colorID = info.colorBox});
      const int32_t places = CupPlaces(info.typeBox);
      coffeeQueue.insert(coffeeQueue.end(), static_cast<size_t>(places), info.colorBox);
      // Only totalRequire grows here; CalculateWeight treats a colour as open only when require is
      // at least 1 too.
      color->totalRequire += places;
      totalCoffee += places;

      if (!info.StandsOnBoard()) {
        if (std::find(obstaclesSeen.begin(), obstaclesSeen.end(), info.tunnelID) == obstaclesSeen.end()) {
          obstaclesSeen.push_back(info.tunnelID);
          plat::Log::Info("Obstacle" + info.tunnelID);
        }
        continue;
      }
      // The type is checked against the list before it is used as an index, as a theme may name
      // fewer boxes than there are types.
      const plat::TemplateRef boxTemplate =
          IsBoxType(info.typeBox) && static_cast<size_t>(info.typeBox) < templateBox.size()
              ? templateBox[static_cast<size_t>(info.typeBox)]
              : nullptr;
      plat::GameObject* object = boxTemplate ? pool.Spawn(boxTemplate, &boxRoot) : nullptr;
      BoxCoffeeBehavior* box = object ? object->GetComponent<BoxCoffeeBehavior>() : nullptr;
      if (!box) {
        plat::Log::Error("LevelManager: no box template for box type " + std::to_string(info.typeBox));
        continue;
      }
      NamePlacedBox(*box);
      box->SetID(info.colorBox);
      box->typeBox = info.typeBox;
      if (info.isHideBox) box->Hide();
      plat::Transform& t = object->transform();
      t.SetLocalRotation(EulerRotation(info.rotation));
      t.SetLocalPosition(info.pos);
      t.SetLocalScale(info.scale);
      // Kinematic, so that gravity and collisions do not push the box out of its place in the
      // layout.
      if (auto* body = object->GetComponent<plat::Rigidbody>()) body->SetKinematic(true);
      spawnedBox.emplace_back(box);
      activeBox.emplace_back(box);
      // Init comes last, when the ID, type, pose and both list entries are set.
      box->Init();
    }
  }
}

void LevelManager::NamePlacedBox(BoxCoffeeBehavior& box) {
  box.gameObject().SetName("Box_" + std::to_string(++boxesNamed_));
}

// Gives each obstacle the boxes whose tunnelID equals its ID written as text, in layer order: ID 3
// takes the boxes marked "3". The ID, boxes and extra data are handed over before Init.
void LevelManager::BuildObstacles(const LevelInfo& record, plat::Transform& boxRoot) {
  for (const ObstacleInfo& info : record.ObstacleInfos) {
    const plat::TemplateRef& obstacleTemplate =
        info.type == ObstacleType::Tunnel ? tunnelTemplate : chainTunnelTemplate;
    if (!obstacleTemplate) {
      plat::Log::Error("LevelManager: no template for obstacle " + std::to_string(info.id) +
                       "; its boxes stay in the reserve");
      continue;
    }
    plat::GameObject* object = plat::Instantiate(obstacleTemplate, &boxRoot);
    plat::Transform& t = object->transform();
    t.SetLocalRotation(EulerRotation(info.rotation));
    t.SetLocalPosition(info.pos);
    t.SetLocalScale(info.scale);
    ITunnel* tunnel = object->GetComponent<ITunnel>();
    if (!tunnel) {
      plat::Log::Error("LevelManager: obstacle template '" + obstacleTemplate->name() + "' has no tunnel");
      continue;
    }
    tunnel->SetID(info.id);
    const std::string idText = std::to_string(tunnel->GetID());
    std::vector<BoxInfo> held;
    for (const BoxLayer& layer : record.boxLayers)
      for (const BoxInfo& box : layer.boxes)
        if (!box.tunnelID.empty() && box.tunnelID == idText) held.push_back(box);
    tunnel->AddBoxes(held);
    tunnel->SetExtraData(info.data);
    tunnel->Init();
  }
}

// Only ever shrinks the board. Boxes at x = -4 and x = 5 span -5 to 6, which is 11 wide; in a view
// 10 wide, 9 is allowed, so the root's scale is multiplied by 9/11. With no boxes the span is
// -1998 and the scale stays.
void LevelManager::FitBoardToView(plat::Transform& boxRoot) {
  float c = 999;
  float d = -999;
  for (const auto& boxRef : spawnedBox) {
    if (BoxCoffeeBehavior* box = boxRef.Get()) {
      const float x = box->transform().position().x;
      // A position is a single point, so one world unit on either side stands in for the width of
      // the box.
      c = std::min(c, x - 1);
      d = std::max(d, x + 1);
    }
  }
  plat::Camera* camera = plat::Camera::main();
  if (!camera) {
    plat::Log::Warning("LevelManager: no main camera to fit the board into");
    return;
  }
  const float distance = camera->transform().position().Length();
  const float halfAngle = camera->fieldOfView() * 0.5f * plat::kDeg2Rad;
  // Width of the view at the world origin's distance from the camera: the tangent gives half the
  // height, and the aspect turns height into width.
  const float width = 2 * distance * std::tan(halfAngle) * camera->aspect();
  plat::Log::Info("Size Map " + std::to_string(width));
  if (d - c > kViewShare * width && d - c > 0)
    boxRoot.SetLocalScale(boxRoot.localScale() * (kViewShare * width / (d - c)));
}

// Shrinks all models to nothing, then shows them in a wave that spreads from the world origin as
// the radius grows. It runs at the level start and again after each SortBox.
void LevelManager::Animation() {
  radiusAnimation = 0;
  for (const auto& boxRef : spawnedBox) {
    if (BoxCoffeeBehavior* box = boxRef.Get()) {
      if (plat::GameObject* model = box->boxModel.Get()) model->transform().SetLocalScale(plat::Vec3::Zero());
      box->IsAnimationShow = false;
    }
  }
  auto showWithin = [this](float radius) {
    for (const auto& boxRef : spawnedBox) {
      BoxCoffeeBehavior* box = boxRef.Get();
      if (box && box->transform().position().Length() < radius) box->AnimationShow();
    }
  };
  // A shuffle can come while the last wave still runs; two tweens would both write
  // radiusAnimation.
  plat::Tweens::Kill(plat::TweenId("PopIn"));
  plat::Tweens::FloatTo([this] { return radiusAnimation; }, [this](float v) { radiusAnimation = v; }, kPopInRadius,
                        kPopInTime)
      .SetTarget(*this)
      .SetId("PopIn")
      .OnUpdate([this, showWithin] { showWithin(radiusAnimation); })
      .OnComplete([this] {
        // Boxes farther out than the radius reached still pop in.
        for (const auto& boxRef : spawnedBox)
          if (BoxCoffeeBehavior* box = boxRef.Get()) box->AnimationShow();
      });
}

// Slides the dealt cups to their slots and runs CheckFill once when the slide that carries the
// step ends. IsMoving stays raised by one until then.
void LevelManager::AnimationStart() {
  IsMoving += 1;
  // Carried by a cup's slide, which may outlive this controller.
  auto complete = [self = plat::Ref<LevelManager>(this), done = std::make_shared<bool>(false)] {
    LevelManager* board = self.Get();
    if (!board || std::exchange(*done, true)) return;
    board->IsMoving -= 1;
    board->CheckFill();
  };
  const int n = static_cast<int>(SlotConveyor.size());
  int target = n - 1;
  bool carried = false;
  for (int i = 0; i < n; ++i) {
    Qorv::Tazzle::SlotConveyor* slot = SlotConveyor[static_cast<size_t>(i)].Get();
    CoffeeItem* cup = slot ? slot->CoffeeItem() : nullptr;
    if (!cup) continue;
    if (i < n - 1) {
      Qorv::Tazzle::SlotConveyor* next = SlotConveyor[static_cast<size_t>(i + 1)].Get();
      // The step rides on a cup with an empty slot behind it, or on the last slot's cup if the
      // line is full. With cups in slots 0, 1 and 3 of 5, both 1 and 3 carry it; the copies share
      // the done flag, so only the first to arrive counts.
      if (!next || !next->CoffeeItem()) target = i;
    }
    const bool carries = i == target;
    carried = carried || carries;
    cup->BackHome(static_cast<float>(i) / static_cast<float>(n), carries ? std::function<void()>(complete) : nullptr);
  }
  // A line without a cup has nothing to carry the step: it completes now.
  if (!carried) complete();
}

}  // namespace Qorv::Tazzle
