/*
 * Runs a box from its spawn until it has left with its cups. SetID dresses it in a colour, and a
 * repeating routine tests whether something lies above it and passes the result to Active, which
 * keeps the colour's demand in step while Update fades the shading. AddCoffee reserves places in
 * order, and the cup landing in the last one makes the board check for a full box. Collect then
 * starts several tween sequences side by side, timed against each other, that end with the cups
 * and the box back in the pool. Pooled boxes are reused, so ResetForReuse has to restore whatever
 * a run changes.
 */
#include "board/elements/box_coffee_behavior.h"

#include <algorithm>
#include <array>

#include "board/board_events.h"
#include "board/level_manager.h"
#include "board/elements/coffee_item.h"
#include "board/elements/look_swap.h"
#include "board/elements/slot_bar.h"
#include "framework/fx/color_control.h"
#include "platform/app/application.h"
#include "platform/events/event_bus.h"
#include "platform/fx/feedback_player.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/raycast_hit.h"
#include "platform/render/renderer.h"
#include "platform/render/shader_property.h"
#include "platform/scene/scene_graph.h"
#include "platform/spline/spline_component.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"
#include "platform/render/animator.h"

namespace Qorv::Tazzle {
namespace {

// At 4 per second a full change between free and covered takes 0.25 s.
constexpr float kFadeSpeed = 4;         // shading units per second
constexpr float kCoveredDarkness = 0.6f;
constexpr float kCupJumpHeight = 3;
constexpr float kCupJumpTime = 0.5f;
constexpr float kCupScaleInBox = 0.75f;
constexpr float kPopInTime = 0.5f;
constexpr float kNextBoxDelay = 0.1f;
constexpr float kTurnTime = 0.5f;
constexpr float kRiseTime = 0.5f;
constexpr float kRiseHeight = 1;
constexpr float kRemoveDelay = 1.0f;    // after the rise: 1.5 s in all
constexpr float kCupSquashTime = 0.3f;
constexpr float kCupSquash = -0.3f;
constexpr float kFlyDelay = 0.5f;
constexpr float kFlySpeed = 15;         // exit path units per second

LevelManager* Board() { return LevelManager::InstanceRaw() ? LevelManager::InstanceRaw() : LevelManager::Instance(); }

void Play(const plat::Ref<plat::FeedbackPlayer>& player) {
  if (plat::FeedbackPlayer* p = player.Get()) p->PlayFeedbacks();
}

// One buffer for every box's cover rays; used within one test step only.
std::array<plat::RaycastHit, BoxCoffeeBehavior::kCoverHitCapacity>& Hits() {
  static std::array<plat::RaycastHit, BoxCoffeeBehavior::kCoverHitCapacity> hits;
  return hits;
}

}  // namespace

// ---- Look

plat::GameObject* BoxCoffeeBehavior::LogoGroup() const {
  // The group is found through the first logo, so with no logos, or an empty first entry, there is
  // no group and the code using it does nothing.
  plat::GameObject* first = logos.empty() ? nullptr : logos.front().Get();
  return first ? first->ParentObject() : nullptr;
}

// Inactive children are included, because the logos not in use and a hidden model are switched off
// when this runs.
void BoxCoffeeBehavior::CollectRenderers() {
  colorRenders.clear();
  logoRenders.clear();
  if (plat::GameObject* parent = colorParent.Get())
    for (plat::Renderer* r : parent->GetComponentsInChildren<plat::Renderer>(true)) colorRenders.emplace_back(r);
  if (plat::GameObject* group = LogoGroup())
    for (plat::Renderer* r : group->GetComponentsInChildren<plat::Renderer>(true)) logoRenders.emplace_back(r);
}

// Reads the shared material once and keeps it. A later read could pick up the dimmed copy that
// ApplyLogoMaterials puts on the same renderers, so this has to run before that method.
void BoxCoffeeBehavior::MakeLogoMaterials() {
  if (activeMaterialLogo) return;
  plat::GameObject* first = logos.empty() ? nullptr : logos.front().Get();
  plat::MeshRenderer* renderer = first ? first->GetComponentInChildren<plat::MeshRenderer>(true) : nullptr;
  if (!renderer) return;
  activeMaterialLogo = renderer->sharedMaterial();
  // The covered look gets a copy of its own, since Update tints it every frame and tinting the
  // shared material would change each logo that uses it.
  if (activeMaterialLogo) deActiveLogo = std::make_shared<plat::Material>(*activeMaterialLogo);
}

void BoxCoffeeBehavior::ApplyLogoMaterials() {
  const plat::MaterialRef& material = IsActive ? activeMaterialLogo : deActiveLogo;
  if (!material) return;
  for (const auto& r : logoRenders)
    if (plat::Renderer* renderer = r.Get()) renderer->SetSharedMaterial(material);
}

// The qualified name reaches the free function from look_swap; the bare name would find this
// member and recurse.
int32_t BoxCoffeeBehavior::LookIndex() const { return Qorv::Tazzle::LookIndex(_id); }

// Works before Start as well: renderers and materials are fetched on first need, and the property
// block step is skipped until Start has made the block. A look index outside the logo list
// switches every logo off, and one outside a colour list leaves that colour as it was. The demand
// is not moved here, so set the colour before Init counts the places.
void BoxCoffeeBehavior::SetID(int32_t id) {
  if (colorRenders.empty() && logoRenders.empty()) CollectRenderers();
  MakeLogoMaterials();
  _id = id;
  const int32_t look = LookIndex();
  for (size_t i = 0; i < logos.size(); ++i)
    if (plat::GameObject* logo = logos[i].Get()) logo->SetActive(static_cast<int32_t>(i) == look);
  if (ColorControl* control = colorControl.Get()) {
    if (look >= 0 && static_cast<size_t>(look) < color1.size()) control->bodyColor = color1[static_cast<size_t>(look)];
    if (look >= 0 && static_cast<size_t>(look) < color2.size()) control->shadowColor = color2[static_cast<size_t>(look)];
  }
  ApplyLogoMaterials();
  if (_mb) {
    for (const auto& r : colorRenders)
      if (plat::Renderer* renderer = r.Get()) renderer->SetPropertyBlock(*_mb);
  }
}

// Swaps the models only; cover, demand and the logo objects stay as they are.
void BoxCoffeeBehavior::Hide() {
  IsHiding = true;
  if (plat::Animator* normal = animator.Get()) normal->gameObject().SetActive(false);
  if (plat::Animator* hidden = randomBox.Get()) hidden->gameObject().SetActive(true);
}

void BoxCoffeeBehavior::Show() {
  IsHiding = false;
  if (plat::Animator* normal = animator.Get()) normal->gameObject().SetActive(true);
  // Revealing the normal look puts the hidden one away.
  if (plat::Animator* hidden = randomBox.Get()) hidden->gameObject().SetActive(false);
  if (plat::GameObject* group = LogoGroup()) group->SetActive(false);
}

// ---- Demand bookkeeping and cover

void BoxCoffeeBehavior::Init() {
  // Needs the final _id, because the places are added to that colour's demand. Setting addedSlot
  // keeps a later Active(true) from adding them a second time.
  if (LevelManager* board = Board())
    if (ColorPickElement* color = board->FindColor(_id)) color->require += Capacity();
  addedSlot = true;
}

// Applies a cover result, and acts only when it changes. addedSlot pairs each addition to the
// demand with one subtraction: a 6-place box counted by Init gives back 6 when covered and adds 6
// again when freed. A box that was never counted subtracts nothing when it is covered.
void BoxCoffeeBehavior::Active(bool value) {
  // Before Start there is no property block, and the call is ignored.
  if (!_mb || IsActive == value) return;
  IsActive = value;
  MakeLogoMaterials();
  ApplyLogoMaterials();
  LevelManager* board = Board();
  ColorPickElement* color = board ? board->FindColor(_id) : nullptr;
  if (value && !addedSlot) {
    if (color) color->require += Capacity();
    addedSlot = true;
    // Once the game has ended ComputeCovered reports every box as free, so without this check the
    // hidden boxes would all reveal themselves at the next test.
    if (!LevelManager::IsEndGame()) {
      // A hidden box that was covered shows itself once it is free.
      if (plat::Animator* hidden = randomBox.Get()) hidden->gameObject().SetActive(false);
      if (plat::Animator* normal = animator.Get()) normal->gameObject().SetActive(true);
      IsHiding = false;
    }
  } else if (!value && addedSlot) {
    addedSlot = false;
    if (color) color->require -= Capacity();
  }
}

// Casts a ray straight up from each origin, and one blocked ray is enough to count as covered. A
// box assigned to a bar slot is never covered, so it stays active there.
bool BoxCoffeeBehavior::ComputeCovered() const {
  if (LevelManager::IsEndGame() || slot_bar_) return false;
  auto& hits = Hits();
  for (const auto& rayRef : rays) {
    const plat::GameObject* origin = rayRef.Get();
    if (!origin) continue;
    // The buffer caps the count at 5, which loses nothing: the test only tells apart no hit, one
    // hit and more.
    const int count = plat::PhysicsSystem::Get().RaycastNonAlloc(
        plat::Ray(origin->transform().position(), plat::Vec3::Up()), hits, kCoverRayLength, mask,
        plat::QueryTriggers::Collide);
    if (count == 0) continue;
    // A ray may start below the box's own collider, so a single hit on the box itself does not
    // cover it.
    if (count == 1 && hits[0].gameObject() == &gameObject()) continue;
    return true;
  }
  return false;
}

plat::Routine BoxCoffeeBehavior::CoverTest() {
  while (true) {
    // The wait comes first, so a newly enabled box keeps its current state for at least one
    // interval.
    co_await plat::WaitForSeconds{kCoverTestInterval};
    Active(!ComputeCovered());
  }
}

void BoxCoffeeBehavior::Update() {
  if (!plat::Application::isPlaying()) return;
  const float step = kFadeSpeed * plat::Time::deltaTime();
  currentFade = std::clamp(currentFade + (IsActive ? -step : step), 0.0f, 1.0f);
  // A free box has dark = 1 and a fully covered one 0.6; halfway through the fade it is 0.5 + 0.5
  // * 0.6 = 0.8.
  if (ColorControl* control = colorControl.Get()) control->dark = (1 - currentFade) + currentFade * kCoveredDarkness;
  if (deActiveLogo) {
    const plat::Color white = plat::Color::White();
    // The property id is looked up once and shared by all boxes.
    static const int32_t base_color = plat::Shader::PropertyToID("_BaseColor");
    deActiveLogo->SetColor(base_color, {white.r + (colorFade.r - white.r) * currentFade,
                                        white.g + (colorFade.g - white.g) * currentFade,
                                        white.b + (colorFade.b - white.b) * currentFade,
                                        white.a + (colorFade.a - white.a) * currentFade});
  }
}

// ---- Lifecycle

void BoxCoffeeBehavior::Awake() {
  DefineOperation("OnMouseDownCustom", [this] { OnMouseDownCustom(); });
}

void BoxCoffeeBehavior::Start() {
  if (!plat::Application::isPlaying()) return;
  MakeLogoMaterials();
  // From here on Active takes effect and SetID pushes the block to the colour renderers.
  _mb.emplace();
  CollectRenderers();
  for (const auto& r : colorRenders)
    if (plat::Renderer* renderer = r.Get()) renderer->GetPropertyBlock(*_mb);
  // One entry per place: FindEmpty searches coffees while Capacity counts slots, so the two must
  // have the same length.
  coffees.assign(slots.size(), {});
}

void BoxCoffeeBehavior::OnEnable() {
  // Disabling stops the routine, so each enable starts a new one.
  if (plat::Application::isPlaying()) StartRoutine(CoverTest());
}

void BoxCoffeeBehavior::OnDisable() { StopAllRoutines(); }

void BoxCoffeeBehavior::OnSpawned() { ResetForReuse(); }

// The sequences started by Collect carry this box's tween id. Killing them here keeps a leftover
// callback from acting on the box after it has been handed out again.
void BoxCoffeeBehavior::OnDespawned() {
  plat::Tweens::Kill(transform());
  if (plat::GameObject* model = boxModel.Get()) plat::Tweens::Kill(model->transform());
  plat::Tweens::Kill(plat::TweenId::Of(*this));
}

void BoxCoffeeBehavior::ResetForReuse() {
  // A box from the pool starts as a new one would.
  plat::Tweens::Kill(transform());
  plat::Tweens::Kill(plat::TweenId::Of(*this));
  if (auto* collider = GetComponent<plat::Collider>()) collider->SetEnabled(true);
  slot_bar_.Reset();
  exit_path_.Reset();
  IsMoving = false;
  IsBoosterBox = false;
  IsMegaBoosterBox = false;
  IsAnimationShow = false;
  // Written directly instead of through Active, so no colour's demand changes here.
  IsActive = true;
  addedSlot = false;
  // The box starts out dark although it is active, and Update brightens it over the first 0.25 s.
  currentFade = 1;
  _currentMove = 0;
  // The normal look with its logos, as the template made it.
  IsHiding = false;
  if (plat::Animator* normal = animator.Get()) normal->gameObject().SetActive(true);
  if (plat::Animator* hidden = randomBox.Get()) hidden->gameObject().SetActive(false);
  if (plat::GameObject* group = LogoGroup()) group->SetActive(true);
  offset_pos_ = {};
  coffees.assign(slots.size(), {});
}

// ---- Taps and places

void BoxCoffeeBehavior::OnMouseDownCustom() {
  LevelManager* board = Board();
  if (!board) return;
  if (IsActive) board->FindSlotEmpty(this);
  plat::GameObject* hand = board->tutHand.Get();
  if (board->LevelNumber() == 1 && hand) {
    hand->SetActive(false);
    board->TutNext();
  }
}

// Gives the lowest free index, or -1 when the box is full.
int32_t BoxCoffeeBehavior::FindEmpty() const {
  for (size_t i = 0; i < coffees.size(); ++i)
    if (!coffees[i]) return static_cast<int32_t>(i);
  return -1;
}

int32_t BoxCoffeeBehavior::CountEmpty() const {
  return static_cast<int32_t>(std::count_if(coffees.begin(), coffees.end(), [](const auto& c) { return !c; }));
}

// The place is taken at once, before the jump, so several cups sent in the same frame get
// different places. With no free place the cup is left untouched.
void BoxCoffeeBehavior::AddCoffee(CoffeeItem* coffeeItem, bool /*checkFill*/) {
  if (!coffeeItem) return;
  const int32_t i = FindEmpty();
  if (i < 0 || static_cast<size_t>(i) >= slots.size()) return;
  plat::GameObject* place = slots[static_cast<size_t>(i)].Get();
  if (!place) return;
  coffees[static_cast<size_t>(i)] = &coffeeItem->gameObject();
  // Ends the cup's slide along the line, which would otherwise keep writing its position during
  // the jump. This also runs the completion callback of that slide.
  coffeeItem->StopBackHome();
  plat::Transform& cup = coffeeItem->transform();
  cup.SetParent(&place->transform(), /*world_position_stays=*/true);
  coffeeItem->StartJump();

  // Places fill in index order, so in a 6-place box the cup at index 5 is the last. The check
  // waits for its landing, 0.5 s later, so the box does not leave with a cup in the air.
  const bool last = i == Capacity() - 1;
  plat::Ref<BoxCoffeeBehavior> self(this);
  plat::Tweens::Jump(cup, place->transform().position(), kCupJumpHeight, 1, kCupJumpTime).OnComplete([self, last] {
    if (!last) return;
    BoxCoffeeBehavior* box = self.Get();
    LevelManager* board = Board();
    if (box && board) board->CheckFullBox(box);
  });
  plat::Tweens::Scale(cup, kCupScaleInBox, kCupJumpTime);
}

// Empties the places but keeps the entries, so coffees still matches slots afterwards.
void BoxCoffeeBehavior::Clear() {
  for (auto& cupRef : coffees) {
    if (plat::GameObject* cup = cupRef.Get()) {
      if (auto* item = cup->GetComponent<CoffeeItem>()) item->SetParent(nullptr);
      plat::ObjectPool::Get("Main").Despawn(cup);
    }
    cupRef.Reset();
  }
}

// Plays once per use of the box; ResetForReuse arms it again. It only scales up to 1, so the pop
// shows only if boxModel was made smaller beforehand.
void BoxCoffeeBehavior::AnimationShow() {
  if (IsAnimationShow) return;
  IsAnimationShow = true;
  if (plat::GameObject* model = boxModel.Get())
    plat::Tweens::Scale(model->transform(), 1.0f, kPopInTime).SetEase(plat::Ease::OutBack);
}

void BoxCoffeeBehavior::StartJump() { Play(startJumpPlayer); }
void BoxCoffeeBehavior::StartFly() { Play(startFlyPlayer); }
void BoxCoffeeBehavior::Booster() { Play(boosterPlayer); }

Qorv::Tazzle::SlotBar* BoxCoffeeBehavior::SlotBar() const { return slot_bar_.Get(); }
void BoxCoffeeBehavior::SetSlotBar(Qorv::Tazzle::SlotBar* slot) { slot_bar_ = slot; }
plat::SplineComponent* BoxCoffeeBehavior::ExitPath() const { return exit_path_.Get(); }

// ---- Leaving

void BoxCoffeeBehavior::SetCurrentMove(float value) {
  // `value` runs from 0 at the start of the exit path to 1 at its end. The offset is the gap
  // between the risen box and the path start, so value 0 leaves the box where it is instead of
  // snapping it onto the path.
  _currentMove = value;
  plat::SplineComponent* path = exit_path_.Get();
  if (!path) return;
  transform().SetPosition(path->Evaluate(value) + offset_pos_);
  const plat::Vec3 direction = path->Tangent(value);
  transform().SetRotation(plat::Quat::FromToRotation(plat::Vec3::Right(), direction) );
}

// Time runs from this call: the board is asked for the next full box at 0.1 s, the turn and the
// rise end at 0.5 s, the flight starts at 0.5 s, and the box is removed at 1.5 s. Without an exit
// path it still rises and is removed, but does not fly.
void BoxCoffeeBehavior::Collect() {
  Qorv::Tazzle::SlotBar* slot = slot_bar_.Get();
  if (slot) {
    exit_path_ = slot->ExitPath();
    slot->Collect();
  }
  const plat::TweenId id = plat::TweenId::Of(*this);
  plat::Ref<BoxCoffeeBehavior> self(this);
  plat::Tweens::NewSequence()
      .AppendInterval(kNextBoxDelay)
      .AppendCallback([self] {
        BoxCoffeeBehavior* box = self.Get();
        LevelManager* board = Board();
        if (box && board) board->NextFullBox(box);
      })
      .SetTarget(*this)
      .SetId(id);

  plat::SplineComponent* path = exit_path_.Get();
  if (path) {
    // SetCurrentMove points the box's right axis, not its forward axis, along the path. Taking 90
    // degrees off the yaw ends the turn in that same pose, so the flight starts without a jerk.
    const plat::Vec3 look = plat::Quat::LookRotation(path->Tangent(0)).EulerAngles();
    plat::Tweens::Rotate(transform(), {look.x, look.y - 90, look.z}, kTurnTime).SetId(id);
  }
  if (plat::Animator* normal = animator.Get()) normal->SetTrigger("Close");

  plat::Tweens::NewSequence()
      .Append(plat::Tweens::Move(transform(), {0, kRiseHeight, 0}, kRiseTime).SetRelative())
      .AppendCallback([self] {
        BoxCoffeeBehavior* box = self.Get();
        if (!box) return;
        if (plat::SplineComponent* p = box->exit_path_.Get()) box->offset_pos_ = box->transform().position() - p->Evaluate(0);
      })
      .AppendInterval(kRemoveDelay)
      .AppendCallback([self] {
        BoxCoffeeBehavior* box = self.Get();
        if (!box) return;
        // The cups are children of the box's places, so they go back to the pool on their own
        // before the box does.
        box->Clear();
        plat::ObjectPool::Get("Main").Despawn(&box->gameObject());
        if (LevelManager* board = Board()) board->CheckComplete();
      })
      .SetTarget(*this)
      .SetId(id);

  // The change is relative: a cup at its in-box scale of 0.75 ends 0.45 high.
  for (const auto& cupRef : coffees)
    if (plat::GameObject* cup = cupRef.Get())
      plat::Tweens::Scale(cup->transform(), {0, kCupSquash, 0}, kCupSquashTime).SetRelative();

  // A 15-unit path takes 1 s, which is just the time between the start of the flight and the
  // removal.
  const float flyTime = path ? path->Length() / kFlySpeed : 0;
  plat::Tweens::NewSequence()
      .AppendInterval(kFlyDelay)
      .AppendCallback([self] {
        if (BoxCoffeeBehavior* box = self.Get()) box->StartFly();
      })
      .Append(plat::Tweens::FloatTo([self] { return self ? self->_currentMove : 0.0f; },
                                    [self](float v) {
                                      if (BoxCoffeeBehavior* box = self.Get()) box->SetCurrentMove(v);
                                    },
                                    1.0f, flyTime)
                  .SetEase(plat::Ease::Linear))
      .SetTarget(*this)
      .SetId(id);

  // Raised as the box starts to leave, while its cups are still in place.
  plat::EventBus::Raise(CollectCoffeeEvent{Capacity()});
}

}  // namespace Qorv::Tazzle
