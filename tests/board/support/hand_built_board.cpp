/*
 * Lays out a small board around a real LevelManager and feeds taps to it. The constructor builds
 * the world, camera, bar and line, then steps once so that the level start is over before a test
 * places anything. The placing methods spawn boxes and cups from the "Main" pool and keep the
 * colour records in step with them. Taps stay blocked until Release, and the free functions at the
 * end queue pointer events for the next frame to read.
 */
#include "board/support/hand_built_board.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "board/level_manager.h"
#include "board/level_scene/board_templates.h"
#include "board/elements/box_coffee_behavior.h"
#include "board/elements/coffee_item.h"
#include "board/elements/slot_bar.h"
#include "board/elements/slot_conveyor.h"
#include "platform/assets/variable.h"
#include "platform/camera/camera.h"
#include "platform/input/input_system.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/pool/object_pool.h"
#include "platform/scene/scene_graph.h"
#include "platform/scene/template.h"

namespace Qorv::Tazzle::testing {
namespace {

// A level number with no record: the controller's own level start builds nothing.
constexpr int32_t kNoSuchLevel = 99999;
constexpr float kBarSpacing = 1.9f;
constexpr float kBarZ = -8.5f;
constexpr float kLineZ = -5.5f;
constexpr float kLineSpacing = 0.5f;

}  // namespace

// The member order matters: random_ is declared before previousRandom_, so the scripted source
// exists when SetSource installs it and hands back the one to restore at the end.
HandBuiltBoard::HandBuiltBoard(int lineSlots, int barSlots, std::vector<int> lockedSlots)
    : random_(std::make_shared<plat::ScriptedRandom>()), previousRandom_(plat::Random::SetSource(random_)) {
  world_ = std::make_unique<plat::World>(plat::WorldConfig{.fixed_delta = 1.0f / 60.0f, .seed = 1});
  plat::Random::SetSource(random_);  // the World seeds and installs its own source
  RegisterPieceTemplates();
  // The level start's look swap draws until its two ids differ.
  random_->PushInt(0);
  // Unscripted draws all take the low end, so without a differing second value the two ids would
  // stay equal and the swap would go on drawing.
  random_->PushInt(1);

  // Tap rays start from the main camera, so without this tagged object no tap could be aimed.
  plat::GameObject* cameraObject = world_->CreateGameObject("Main Camera");
  cameraObject->SetTag(plat::Camera::kMainCameraTag);
  auto* camera = cameraObject->AddComponent<plat::Camera>();
  camera->SetAspect(9.0f / 16.0f);
  cameraObject->transform().SetPosition({0, 24, -12});
  cameraObject->transform().LookAt(plat::Vec3::Zero());

  plat::GameObject* level = world_->CreateGameObject("LevelManager");
  board_ = level->AddComponent<LevelManager>();
  board_->currentLevel = std::make_shared<plat::IntVariable>();
  board_->currentLevel->SetRawValue(kNoSuchLevel);
  board_->currentCombo = std::make_shared<plat::IntVariable>();
  board_->maskBox = plat::LayerMask::OfLayer(kBoxLayer);
  board_->templateCoffee = plat::TemplateLibrary::Find(kCupTemplate);
  // The index in templateBox is the box type, as PutOnBar and PutOnBoard use it, so the order of
  // the names must match kFourPlaces, kSixPlaces and kTenPlaces.
  for (std::string_view name : kBoxTemplateNames) board_->templateBox.push_back(plat::TemplateLibrary::Find(name));

  for (int i = 0; i < barSlots; ++i) {
    plat::GameObject* object = world_->CreateGameObject("SlotBar" + std::to_string(i), &level->transform());
    object->SetLayer(kBarSlotLayer);
    // The bar is centred for five slots: slot 0 stands at x -3.8, slot 2 at 0 and slot 4 at 3.8.
    // The colliders are 1.71 wide, which leaves a gap of 0.19 between neighbours.
    object->transform().SetPosition({(static_cast<float>(i) - 2) * kBarSpacing, 0, kBarZ});
    object->AddComponent<plat::BoxCollider>()->SetSize({kBarSpacing * 0.9f, 0.4f, 1.6f});
    plat::GameObject* cover = world_->CreateGameObject("AdsLayer", &object->transform());
    auto* slot = object->AddComponent<SlotBar>();
    slot->adsLayer = cover;
    slot->IsLock = std::find(lockedSlots.begin(), lockedSlots.end(), i) != lockedSlots.end();
    slot->maskBar = plat::LayerMask::OfLayer(kBarSlotLayer);
    board_->posSlot.emplace_back(slot);
  }
  // The front of the line is nearest the end of the path, as the level start lays it.
  const int n = lineSlots;
  for (int k = n - 1; k >= 0; --k) {
    plat::GameObject* object = world_->CreateGameObject("ConveyorSlot" + std::to_string(k), &level->transform());
    object->transform().SetPosition({static_cast<float>(k) * kLineSpacing, 0, kLineZ});
    auto* slot = object->AddComponent<SlotConveyor>();
    // With eight slots k runs from 7 down to 0, so Line(0) is "ConveyorSlot7" at distance 0.875
    // and Line(7) is "ConveyorSlot0" at distance 0.
    slot->SetCurrentDistance(static_cast<float>(k) / static_cast<float>(n));
    board_->SlotConveyor.emplace_back(slot);
  }

  world_->Step();  // the level start runs, finds no level record and blocks input
  // A pending StartGame would otherwise let taps in during a longer Run; here only the test
  // decides that, through Release.
  board_->CancelInvoke("StartGame");
}

// The world goes first, so that its objects are gone before the random source and the static
// fields are put back. Those fields outlive the board and would carry over into the next test.
HandBuiltBoard::~HandBuiltBoard() {
  world_.reset();
  plat::Random::SetSource(previousRandom_);
  LevelManager::SetIsEndGame(false);
  LevelManager::countMove = 0;
}

// An index outside the bar throws instead of returning a wrong slot; Line does the same for the
// conveyor.
SlotBar& HandBuiltBoard::Bar(int index) const { return *board_->posSlot.at(static_cast<size_t>(index)); }

SlotConveyor& HandBuiltBoard::Line(int index) const { return *board_->SlotConveyor.at(static_cast<size_t>(index)); }

// An existing record keeps its counts. Every placing method calls this first, which is why
// SetReserve can use the result of FindColor without a null check.
void HandBuiltBoard::EnsureColour(int32_t colour) {
  if (!board_->FindColor(colour)) board_->coloringInfo.push_back(ColorPickElement{.colorID = colour});
}

// The total is worked out afresh on each call: 3 cups on the line, 5 in reserve and a box placed
// with 2 make 10. Call it only while laying out the board, since a cup the game has moved from the
// line into a box is in none of the three terms.
void HandBuiltBoard::UpdateTotal() {
  board_->totalCoffee = board_->CupsOnLine() + static_cast<int32_t>(board_->coffeeQueue.size()) + cupsPlaced_;
}

// Puts the box straight into the state it has after its jump: linked to its slot in both
// directions and with its collider off, so no tap can reach it. It costs one frame of game time.
// The slot is not checked for being locked or taken, so the caller picks a fitting one.
BoxCoffeeBehavior& HandBuiltBoard::PutOnBar(int slotIndex, int32_t colour, int32_t type, int filled) {
  EnsureColour(colour);
  SlotBar& slot = Bar(slotIndex);
  plat::GameObject* object =
      plat::ObjectPool::Get("Main").Spawn(board_->templateBox.at(static_cast<size_t>(type)), slot.transform().position(),
                                         plat::Quat::Identity());
  auto* box = object->GetComponent<BoxCoffeeBehavior>();
  box->SetID(colour);
  box->typeBox = type;
  box->SetSlotBar(&slot);
  if (auto* collider = object->GetComponent<plat::Collider>()) collider->SetEnabled(false);
  slot.SetBoxCoffeeBehavior(box);
  world_->Step();  // the box starts: its places are made
  for (int i = 0; i < filled; ++i) {
    plat::GameObject* cupObject = plat::ObjectPool::Get("Main").Spawn(board_->templateCoffee);
    auto* cup = cupObject->GetComponent<CoffeeItem>();
    cup->SetID(colour);
    // The places exist only after the step above, and asking for more cups than the box type has
    // places throws here.
    plat::Transform& place = box->slots.at(static_cast<size_t>(i))->transform();
    cupObject->transform().SetParent(&place, false);
    box->coffees.at(static_cast<size_t>(i)) = cupObject;
  }
  cupsPlaced_ += filled;
  UpdateTotal();
  return *box;
}

// The box joins both board lists, because a tapped box is expected to leave both. Colour and type
// are set before Init and the first step. The total needs no update, as a new box brings no cups.
BoxCoffeeBehavior& HandBuiltBoard::PutOnBoard(int32_t colour, int32_t type, plat::Vec3 position) {
  EnsureColour(colour);
  plat::GameObject* object = plat::ObjectPool::Get("Main").Spawn(board_->templateBox.at(static_cast<size_t>(type)),
                                                                position, plat::Quat::Identity());
  auto* box = object->GetComponent<BoxCoffeeBehavior>();
  box->SetID(colour);
  box->typeBox = type;
  board_->spawnedBox.emplace_back(box);
  board_->activeBox.emplace_back(box);
  box->Init();
  world_->Step();
  return *box;
}

// Each cup is linked to its slot and takes over the slot's distance and position, so it starts at
// rest. With eight slots, {2, 2, 4} reads back from LineColours as 2, 2, 4 and five times -1. More
// colours than slots throws in Line, and slots past the given colours are left as they are.
void HandBuiltBoard::SetLine(std::initializer_list<int32_t> colours) {
  size_t i = 0;
  for (int32_t colour : colours) {
    EnsureColour(colour);
    SlotConveyor& slot = Line(static_cast<int>(i++));
    plat::GameObject* cupObject = plat::ObjectPool::Get("Main").Spawn(board_->templateCoffee);
    auto* cup = cupObject->GetComponent<CoffeeItem>();
    cup->SetID(colour);
    cup->SetParent(&slot.gameObject());
    cup->CurrentDistance = slot.CurrentDistance();
    cupObject->transform().SetPosition(slot.transform().position());
    slot.SetCoffeeItem(cup);
  }
  UpdateTotal();
}

// The queue is replaced but the colour counts are added to, so call this once per board. {2, 2, 4}
// raises both counts of colour 2 by 2 and those of colour 4 by 1.
void HandBuiltBoard::SetReserve(std::initializer_list<int32_t> colours) {
  board_->coffeeQueue.assign(colours);
  for (int32_t colour : colours) {
    EnsureColour(colour);
    ColorPickElement* record = board_->FindColor(colour);
    record->totalRequire += 1;
    record->require += 1;
  }
  UpdateTotal();
}

void HandBuiltBoard::Release() { LevelManager::SetIsEndGame(false); }

void HandBuiltBoard::Run(float seconds) {
  // Part frames round up, so 0.07 s, or 4.2 frames, runs 5. The small subtraction keeps a float
  // error just above a whole number from adding a frame: 0.80 s stays at 48.
  const auto frames = static_cast<int64_t>(std::ceil(seconds * 60.0f - 1e-3f));
  world_->RunFrames(frames);
}

std::vector<int32_t> HandBuiltBoard::LineColours() const {
  std::vector<int32_t> colours;
  for (const auto& slot : board_->SlotConveyor) {
    const CoffeeItem* cup = slot ? slot->CoffeeItem() : nullptr;
    colours.push_back(cup ? cup->GetID() : -1);
  }
  return colours;
}

int HandBuiltBoard::Count(std::string_view name) const {
  return static_cast<int>(std::count_if(events_.events().begin(), events_.events().end(),
                                        [name](const BoardEventRecorder::Entry& e) { return e.name == name; }));
}

std::vector<double> HandBuiltBoard::TimesOf(std::string_view name) const {
  std::vector<double> times;
  for (const auto& e : events_.events())
    if (e.name == name) times.push_back(e.time);
  return times;
}

plat::Vec2 ScreenPointOf(const plat::GameObject& object) {
  plat::Vec3 aim = object.transform().position();
  // The middle of the first enabled collider is the aim, since an object's origin may lie off its
  // body. With no enabled collider the origin has to do.
  for (plat::Collider* collider : object.GetComponents<plat::Collider>()) {
    if (collider->enabled()) {
      aim = collider->bounds().center;
      break;
    }
  }
  const plat::Camera* camera = plat::Camera::main();
  if (!camera) {
    ADD_FAILURE() << "no main camera to aim a tap through";
    return {};
  }
  const plat::Vec3 screen = camera->WorldToScreenPoint(aim);
  return {screen.x, screen.y};
}

void PushTap(plat::Vec2 point) {
  plat::InputSystem& input = plat::InputSystem::Get();
  input.Push(plat::InputEvent::PointerDown(point));
  input.Push(plat::InputEvent::PointerUp(point));
}

void PushTouchTap(plat::Vec2 point) {
  plat::InputSystem& input = plat::InputSystem::Get();
  input.Push(plat::InputEvent::Touch(plat::InputEventType::TouchBegin, 0, point));
  input.Push(plat::InputEvent::Touch(plat::InputEventType::TouchEnd, 0, point));
}

void PushMouseRest(plat::Vec2 point) { plat::InputSystem::Get().Push(plat::InputEvent::PointerMove(point)); }

}  // namespace Qorv::Tazzle::testing
