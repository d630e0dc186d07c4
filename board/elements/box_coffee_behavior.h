#pragma once
// The box: a colour, 4, 6 or 10 cup places, its look (colour, logo, hidden
// look, covered shading), a cover test every 0.2 s, the cup jump into a place
// and the leaving sequence. The board controller decides when each runs.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/physics/layer_mask.h"
#include "platform/render/material.h"
#include "platform/render/material_property_block.h"
#include "platform/scene/component.h"
#include "platform/pool/object_pool.h"

namespace plat {
class Animator;
class Renderer;
class FeedbackPlayer;
class SplineComponent;
}  // namespace plat

class ColorControl;

namespace Qorv::Tazzle {

class CoffeeItem;
class SlotBar;

class BoxCoffeeBehavior final : public plat::Component, public plat::IPoolable {
 public:
  // Seconds between two cover tests.
  static constexpr float kCoverTestInterval = 0.2f;
  static constexpr float kCoverRayLength = 5.0f;
  static constexpr int kCoverHitCapacity = 5;

  // ---- Fields, in the order the box declares them.
  plat::Ref<plat::Animator> animator;  // the normal model; triggers "Open" and "Close"
  plat::Ref<ColorControl> colorControl;
  std::vector<plat::Color> color1;     // body colour per look index
  std::vector<plat::Color> color2;     // shadow colour per look index
  std::vector<plat::Ref<plat::GameObject>> logos;  // one per look index; the first's parent is the logo group
  plat::Ref<plat::Animator> randomBox;             // the hidden look
  plat::Ref<plat::GameObject> colorParent;         // parent of the colour renderers
  std::vector<plat::Ref<plat::GameObject>> slots;  // cup places, in fill order
  std::vector<plat::Ref<plat::GameObject>> rays;   // origins of the cover-test rays
  int32_t _id = 0;
  int32_t typeBox = 0;
  bool IsHiding = false;
  std::vector<plat::Ref<plat::GameObject>> coffees;  // the cup in each place; empty = free
  plat::LayerMask mask;                               // layers that can cover the box
  plat::Color colorFade = plat::Color::White();       // logo tint while covered
  plat::Ref<plat::FeedbackPlayer> boosterPlayer;
  plat::Ref<plat::GameObject> boxModel;               // scaled by the pop-in
  plat::Ref<plat::FeedbackPlayer> startJumpPlayer;
  plat::Ref<plat::FeedbackPlayer> startFlyPlayer;

  // ---- Operations.
  void SetID(int32_t id);
  int32_t GetID() const { return _id; }
  int32_t id() const { return _id; }
  void Hide();
  void Show();
  void Init();  // counts the box's places in its colour's demand
  void Active(bool value);
  void OnMouseDownCustom();
  int32_t FindEmpty() const;
  int32_t CountEmpty() const;
  int32_t Capacity() const { return static_cast<int32_t>(slots.size()); }
  // `landed` runs once the cup's jump into its place has ended, or was cut short.
  void AddCoffee(CoffeeItem* coffeeItem, bool checkFill = false, std::function<void()> landed = nullptr);
  void Collect();
  void Clear();
  void AnimationShow();
  void StartJump();
  void StartFly();
  void Booster();

  float CurrentMove() const { return _currentMove; }
  void SetCurrentMove(float value);

  bool IsMoving = false;          // jumping to the bar, or on its way as a booster pick
  bool IsBoosterBox = false;
  bool IsMegaBoosterBox = false;
  // Chosen by the clear or mega-clear booster and not reached yet: taps are
  // ignored, or the arrival would send the box to a second bar slot.
  bool awaitingBooster = false;
  bool IsAnimationShow = false;
  bool IsActive = true;           // uncovered: may be tapped
  bool addedSlot = false;         // its places count in its colour's demand
  float currentFade = 1;          // covered shading, 0 free .. 1 covered

  Qorv::Tazzle::SlotBar* SlotBar() const;
  void SetSlotBar(Qorv::Tazzle::SlotBar* slot);
  plat::SplineComponent* ExitPath() const;
  plat::Vec3 offsetPos() const { return offset_pos_; }

  // The value the cover test would report now.
  bool ComputeCovered() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnSpawned() override;
  void OnDespawned() override;

 private:
  plat::Routine CoverTest();
  void CollectRenderers();
  void MakeLogoMaterials();
  void ApplyLogoMaterials();
  int32_t LookIndex() const;
  plat::GameObject* LogoGroup() const;
  void ResetForReuse();

  float _currentMove = 0;
  std::optional<plat::MaterialPropertyBlock> _mb;  // made at start
  plat::Ref<Qorv::Tazzle::SlotBar> slot_bar_;
  plat::Ref<plat::SplineComponent> exit_path_;
  plat::Vec3 offset_pos_;
  std::vector<plat::Ref<plat::Renderer>> colorRenders;
  std::vector<plat::Ref<plat::Renderer>> logoRenders;
  plat::MaterialRef deActiveLogo;
  plat::MaterialRef activeMaterialLogo;
};

}  // namespace Qorv::Tazzle
