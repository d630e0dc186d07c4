// The frame step, the tap that sends a box to the bar with its jump, the
// counter of board moves in flight, the lose check it arms, and the music
// that follows the end-of-level flag.
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "board/board_events.h"
#include "board/board_pointer.h"
#include "board/level_manager.h"
#include "board/elements/box_coffee_behavior.h"
#include "board/elements/coffee_item.h"
#include "board/elements/slot_bar.h"
#include "board/elements/slot_conveyor.h"
#include "board/ports/music_volume.h"
#include "platform/events/event_bus.h"
#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/pool/object_pool.h"
#include "platform/render/animator.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"
#include "platform/world/world.h"

namespace Qorv::Tazzle {
namespace {

// The jump to the bar: shrink, then hop onto the slot and grow back while turning.
constexpr float kJumpShrinkScale = 0.6f;
constexpr float kJumpShrinkTime = 0.15f;
constexpr float kJumpHeight = 6;
constexpr float kJumpTime = 0.7f;
constexpr float kJumpGrowScale = 0.9f;
constexpr float kJumpSettleScale = 0.8f;
constexpr float kJumpGrowTime = 0.35f;
constexpr float kLandingYaw = 90;
// The box lands in front of its slot, further for a box whose pivot sits off centre.
constexpr float kLandingDepthPerPivot = -0.8f;
constexpr float kLandingDepth = -1.1f;
constexpr const char* kPivotName = "Pivot";

constexpr float kLoseCheckDelay = 1;
constexpr float kMusicFadeTime = 2;

// The music sound controller the flag fades: the first loaded, active one.
plat::Component* FindMusic() {
  plat::World* world = plat::World::TryCurrent();
  if (!world) return nullptr;
  for (plat::Component* component : world->FindObjectsOfType<plat::Component>()) {
    const auto* music = dynamic_cast<const IMusicVolume*>(component);
    if (music && music->IsMusic() && component->IsActiveAndEnabled()) return component;
  }
  return nullptr;
}

IMusicVolume* AsMusic(const plat::Ref<plat::Component>& component) {
  return dynamic_cast<IMusicVolume*>(component.Get());
}

// Fades the music out while the level has ended and back in when it resumes.
// A new fade replaces a running one, so two quick changes never fight over the volume.
void FadeMusic(bool isEndGame) {
  const plat::TweenId fadeId("EndGameMusicFade");
  plat::Component* found = FindMusic();
  if (!found) {
    plat::Log::Info(isEndGame ? "No music to fade out" : "No music to fade in");
    return;
  }
  plat::Tweens::Kill(fadeId);
  const plat::Ref<plat::Component> music(found);
  plat::Tweens::FloatTo(
      [music] {
        IMusicVolume* volume = AsMusic(music);
        return volume ? volume->FactorVolume() : 0.0f;
      },
      [music](float value) {
        if (IMusicVolume* volume = AsMusic(music)) volume->SetFactorVolume(value);
      },
      isEndGame ? 0.0f : 1.0f, kMusicFadeTime)
      .SetTarget(*found)
      .SetId(fadeId);
}

// The flag is static and outlives every controller, and so does its listener.
const plat::Subscription kMusicFollowsEndGame = LevelManager::ListenEndGameChanged(FadeMusic);

void Remove(std::vector<plat::Ref<BoxCoffeeBehavior>>& list, const BoxCoffeeBehavior* box) {
  std::erase_if(list, [box](const plat::Ref<BoxCoffeeBehavior>& entry) { return entry.Get() == box; });
}

float Wrap360(float degrees) { return plat::Mathf::Repeat(degrees, 360); }

}  // namespace

// ---- Frame step

void LevelManager::Update() {
  RunComboTimer();
  if (IsEndGame()) return;
  HandleTap();
  ScrollBelt();
  MegaTick();
}

bool LevelManager::IsPointerOverUIObject(plat::Vec2 screenPoint) const { return IsPointerOverUI(screenPoint); }

void LevelManager::HandleTap() {
  const std::optional<plat::Vec2> press = PressThisFrame();
  if (!press || IsPointerOverUIObject(*press)) return;
  const std::optional<plat::RaycastHit> hit = TapRay(*press, maskBox);
  plat::GameObject* hitObject = hit ? hit->gameObject() : nullptr;
  if (!hitObject) return;
  if (hit->IsCapsule()) {
    if (auto* box = hitObject->GetComponentInParent<BoxCoffeeBehavior>()) box->OnMouseDownCustom();
  } else {
    hitObject->SendMessage("OnMouseDownCustom");
  }
}

void LevelManager::ScrollBelt() {
  if (IsMoving <= 0) return;
  offsetLine.x += speedLine * plat::Time::deltaTime();
  if (plat::SplineMesh* belt = beltMesh.Get()) belt->SetTextureOffset(offsetLine);
}

void LevelManager::MegaTick() {
  if (checkMegaBoosterTime <= 0) return;
  checkMegaBoosterTime -= plat::Time::deltaTime();
  if (checkMegaBoosterTime > 0) return;

  BoxCoffeeBehavior* box = nullptr;
  for (const auto& slot : posSlot) {
    BoxCoffeeBehavior* candidate = slot ? slot->BoxCoffeeBehavior() : nullptr;
    if (candidate && candidate->IsMegaBoosterBox && !candidate->IsMoving && candidate->FindEmpty() >= 0) {
      box = candidate;
      break;
    }
  }
  // No mega box to feed: the timer stays run out until a matching step arms it.
  if (!box) return;

  CoffeeItem* fromLine = nullptr;
  for (const auto& lineSlot : SlotConveyor) {
    CoffeeItem* cup = lineSlot ? lineSlot->CoffeeItem() : nullptr;
    if (cup && !cup->IsMoving && cup->GetID() == box->GetID()) {
      fromLine = cup;
      break;
    }
  }
  if (fromLine) {
    CollectCoffee(box, fromLine, true);
  } else if (auto it = std::find(coffeeQueue.begin(), coffeeQueue.end(), box->GetID()); it != coffeeQueue.end()) {
    // Straight from the reserve: the cup never enters the line.
    const int32_t colour = *it;
    coffeeQueue.erase(it);
    plat::GameObject* cupObject = plat::ObjectPool::Get("Main").Spawn(templateCoffee);
    CoffeeItem* cup = cupObject ? cupObject->GetComponent<CoffeeItem>() : nullptr;
    if (cup) {
      cup->SetID(colour);
      if (ColorPickElement* color = FindColor(colour)) {
        color->require -= 1;
        color->totalRequire -= 1;
      }
      if (Qorv::Tazzle::SlotConveyor* last = SlotConveyor.empty() ? nullptr : SlotConveyor.back().Get()) {
        cup->transform().SetPosition(last->transform().position());
        cup->CurrentDistance = last->CurrentDistance();
      }
      cup->SetParent(nullptr);
      // A board move until it is in the box, so the lose check waits for it.
      SetDirtyCheck(DirtyCheck() + 1);
      const plat::Ref<LevelManager> self(this);
      CollectCoffee(box, cup, true, [self] {
        if (LevelManager* board = self.Get()) board->SetDirtyCheck(board->DirtyCheck() - 1);
      });
    } else {
      plat::Log::Error("LevelManager: the cup template has no CoffeeItem");
    }
  }
  checkMegaBoosterTime = kMegaTickInterval;
}

// ---- The move to the bar

void LevelManager::FindSlotEmpty(BoxCoffeeBehavior* box) {
  if (!box) return;
  SlotBar* slot = nullptr;
  for (const auto& candidate : posSlot) {
    if (candidate && !candidate->BoxCoffeeBehavior() && !candidate->IsLock) {
      slot = candidate.Get();
      break;
    }
  }
  if (!slot) return;
  plat::Log::Info("Find Slot Empty");
  box->Show();
  const plat::Ref<LevelManager> self(this);
  BoxJumpToParent(box, &slot->transform(), [self] {
    if (LevelManager* board = self.Get()) board->CheckFill();
  });
  slot->SetBoxCoffeeBehavior(box);
}

void LevelManager::BoxJumpToParent(BoxCoffeeBehavior* box, plat::Transform* parent,
                                   std::function<void()> completeTween) {
  if (!box || !parent) return;
  plat::EventBus::Raise(CollectBoxEvent{box});

  plat::Transform& boxTransform = box->transform();
  box->IsMoving = true;
  boxTransform.SetParent(nullptr, /*world_position_stays=*/true);
  SetDirtyCheck(DirtyCheck() + 1);
  SlotBar* slot = parent->gameObject().GetComponent<SlotBar>();
  box->SetSlotBar(slot);

  const plat::Transform* pivot = boxTransform.Find(kPivotName);
  const float px = pivot ? pivot->localPosition().x : 0.0f;
  const plat::Vec3 target = parent->position() + plat::Vec3{0, 0, px * kLandingDepthPerPivot + kLandingDepth};

  plat::Tweens::Scale(boxTransform, kJumpShrinkScale, kJumpShrinkTime);

  const plat::Ref<BoxCoffeeBehavior> boxRef(box);
  const plat::Ref<SlotBar> slotRef(slot);
  const plat::Ref<LevelManager> self(this);
  plat::Tweens::Jump(boxTransform, target, kJumpHeight, 1, kJumpTime)
      .SetDelay(kJumpShrinkTime)
      .SetEase(plat::Ease::Linear)
      .OnUpdate([boxRef] {
        BoxCoffeeBehavior* b = boxRef.Get();
        if (auto* body = b ? b->GetComponent<plat::Rigidbody>() : nullptr) body->MovePosition(b->transform().position());
      })
      .OnComplete([boxRef, slotRef, self, completeTween = std::move(completeTween)] {
        if (SlotBar* landed = slotRef.Get()) landed->Place();
        if (BoxCoffeeBehavior* b = boxRef.Get()) b->IsMoving = false;
        // The step the landing starts raises the counter before the landing lowers it.
        if (completeTween) completeTween();
        if (LevelManager* board = self.Get()) board->SetDirtyCheck(board->DirtyCheck() - 1);
      });

  plat::Tweens::NewSequence()
      .AppendInterval(kJumpShrinkTime)
      .AppendCallback([boxRef] {
        BoxCoffeeBehavior* b = boxRef.Get();
        if (!b) return;
        if (auto* animator = b->GetComponentInChildren<plat::Animator>()) animator->SetTrigger("Open");
        b->StartJump();
      })
      .Append(plat::Tweens::Scale(boxTransform, kJumpGrowScale, kJumpGrowTime))
      .Append(plat::Tweens::Scale(boxTransform, kJumpSettleScale, kJumpGrowTime))
      .SetTarget(boxTransform);

  Remove(spawnedBox, box);
  Remove(activeBox, box);
  if (auto* collider = box->GetComponent<plat::Collider>()) collider->SetEnabled(false);
  if (auto* body = box->GetComponent<plat::Rigidbody>()) body->SetKinematic(true);

  const plat::Vec3 e = boxTransform.eulerAngles();
  const plat::Vec3 from{Wrap360(e.x), Wrap360(e.y), Wrap360(e.z)};
  const plat::Vec3 to{from.x < 180 ? 360.0f : 0.0f, kLandingYaw, 360};
  auto angles = std::make_shared<plat::Vec3>(from);
  plat::Tweens::Vector3To([angles] { return *angles; },
                          [angles, boxRef](plat::Vec3 value) {
                            *angles = value;
                            if (BoxCoffeeBehavior* b = boxRef.Get()) b->transform().SetEulerAngles(value);
                          },
                          to, kJumpTime)
      .SetDelay(kJumpShrinkTime)
      .SetTarget(boxTransform);
}

// ---- Move counter and lose check

void LevelManager::SetDirtyCheck(int32_t value) {
  const int32_t old = _dirty;
  _dirty = value;
  if (RoutineCheckLose) {
    StopRoutine(RoutineCheckLose);
    RoutineCheckLose = {};
  }
  if (old > 0 && value <= 0) RoutineCheckLose = StartRoutine(CheckLose());
}

plat::Routine LevelManager::CheckLose() {
  co_await plat::WaitForSeconds{kLoseCheckDelay};
  RoutineCheckLose = {};
  if (SlotConveyor.empty()) co_return;
  for (const auto& slot : posSlot) {
    const BoxCoffeeBehavior* box = slot ? slot->BoxCoffeeBehavior() : nullptr;
    const bool taken = (box && !box->IsMoving) || (slot && slot->IsLock);
    if (!taken) co_return;
  }
  const Qorv::Tazzle::SlotConveyor* front = SlotConveyor.front().Get();
  const CoffeeItem* cup = front ? front->CoffeeItem() : nullptr;
  // No front cup: the line is empty and no bar box can be stuck waiting for one.
  if (!cup) co_return;
  for (const auto& slot : posSlot) {
    const BoxCoffeeBehavior* box = slot ? slot->BoxCoffeeBehavior() : nullptr;
    if (box && box->FindEmpty() >= 0 && box->GetID() == cup->GetID()) co_return;
  }
  plat::Log::Info("End Game");
  SetIsEndGame(true);
  plat::EventBus::Raise(FailEvent{});
}

}  // namespace Qorv::Tazzle
