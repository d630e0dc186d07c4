/*
 * Builds the bar of four booster buttons and the rig that puts a rocket launcher in front of each
 * board column. The buttons and the boosters meet through shared assets: the hammer and rocket
 * buttons raise events, the swap button flips a variable, and only the new-trays button calls the
 * board directly. RocketRig creates its launchers the first time they are to be shown and
 * afterwards only switches them on and off.
 */
#include "sibling_game/scene/booster_bar.h"

#include <string>

#include "platform/assets/asset_database.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/world/world.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/elements/rocket_controller.h"
#include "sibling_game/level_data/game_config.h"
#include "sibling_game/scene/tray_meshes.h"
#include "sibling_game/scene/tray_templates.h"

namespace Qorv::Loftra {
namespace {

constexpr float kButtonSize = 110;
constexpr float kButtonGap = 24;
constexpr float kBarLift = 90;          // from the bottom of the screen
constexpr float kLauncherNear = 1.4f;  // past the near row, toward the trays
constexpr float kLauncherHeight = 0.4f;

// The bar's buttons keep their places once the canvas fits the screen.
class BoosterBarLayout final : public plat::Component {
 public:
  // Left to right in the order AddButton appends them. The list must be complete before Start,
  // which places the buttons once.
  std::vector<plat::Ref<plat::RectTransform>> buttons;

 protected:
  void Start() override {
    const float count = static_cast<float>(buttons.size());
    for (size_t i = 0; i < buttons.size(); ++i)
      if (plat::RectTransform* rect = buttons[i].Get()) {
        rect->SetAnchorMin({0.5f, 0});
        rect->SetAnchorMax({0.5f, 0});
        rect->SetSizeDelta({kButtonSize, kButtonSize});
        // Centres the row on the middle of the screen. Four buttons have a pitch of 110 + 24 =
        // 134, which puts them at -201, -67, 67 and 201.
        const float x = (static_cast<float>(i) - (count - 1) * 0.5f) * (kButtonSize + kButtonGap);
        rect->SetAnchoredPosition({x, kBarLift});
      }
  }
};

// Creates the button with its label and enters its rectangle in the layout, which sets the size
// and place later. The button is returned so that the caller can attach the click action.
plat::Button& AddButton(plat::World& world, plat::GameObject& canvas, BoosterItem type, plat::Color color,
                        BoosterBarLayout& layout) {
  const std::string name(BoosterItemName(type));
  plat::GameObject* object = world.CreateGameObject("Booster_" + name, &canvas.transform());
  object->SetLayer(kUiLayer);
  auto* image = object->AddComponent<plat::Image>();
  image->SetColor(color);
  layout.buttons.emplace_back(&plat::RectTransform::Of(*image));
  plat::GameObject* labelObject = world.CreateGameObject("Label", &object->transform());
  labelObject->SetLayer(kUiLayer);
  auto* label = labelObject->AddComponent<plat::Text>();
  label->SetText(name);
  label->SetFontSize(16);
  plat::RectTransform::Of(*label).SetSizeDelta({kButtonSize, kButtonSize});
  return *object->AddComponent<plat::Button>();
}

}  // namespace

void RocketRig::OnEnable() {
  if (rocketShowEvent) show_ = rocketShowEvent->AddListener([this](const bool& shown) { Show(shown); });
}

void RocketRig::OnDisable() { show_ = {}; }

void RocketRig::Show(bool shown) {
  // Hiding before the first show finds an empty list and builds nothing. When Build has to give
  // up, built_ stays false and the next show tries again.
  if (shown && !built_) Build();
  for (const auto& ref : launchers_)
    if (plat::GameObject* launcher = ref.Get()) launcher->SetActive(shown);
}

void RocketRig::Build() {
  const LevelManager* board = LevelManager::InstanceRaw();
  RocketController* rockets = controller.Get();
  if (!board || !rockets || board->Row <= 0) return;
  built_ = true;
  // The two lists are filled in step, one entry per column, so an index means the same column in
  // both.
  rockets->rockets.clear();
  rockets->defaultPosition.clear();
  plat::World& world = plat::World::Current();
  for (int32_t col = 0; col < board->Col; ++col) {
    // The last row is the one nearest the trays.
    const GridComponent* near = board->GetGrid({col, board->Row - 1});
    const plat::Vec3 cell = near ? near->transform().position() : plat::Vec3::Zero();
    // A cell at (2, 0, 0) gets its launcher at (2, 0.4, -1.4) and its rocket 0.3 above that, at
    // (2, 0.7, -1.4).
    const plat::Vec3 at = cell + plat::Vec3{0, kLauncherHeight, -kLauncherNear};
    plat::GameObject* launcher = world.CreateGameObject("Rocket_" + std::to_string(col), &transform());
    launcher->transform().SetPosition(at);
    launcher->AddComponent<plat::BoxCollider>()->SetSize({0.9f, 0.4f, 0.9f});
    launcher->AddComponent<plat::MeshFilter>()->SetSharedMesh(
        TrayBlockMesh("TrayRocketLauncher", {0.8f, 0.2f, 0.8f}, {0.95f, 0.35f, 0.25f, 1}));
    launcher->AddComponent<plat::MeshRenderer>();
    auto* button = launcher->AddComponent<RocketButton>();
    // Matches the place of this column's rocket in the controller's lists.
    button->index = col;
    button->rocketFireEvent = rocketFireEvent;
    button->rocketShowEvent = rocketShowEvent;
    // Only launchers are listed here, so Show leaves the rockets themselves alone.
    launchers_.emplace_back(launcher);

    plat::GameObject* rocket = world.CreateGameObject("Rocket", &transform());
    rocket->transform().SetPosition(at + plat::Vec3{0, 0.3f, 0});
    rocket->AddComponent<plat::MeshFilter>()->SetSharedMesh(
        TrayBlockMesh("TrayRocket", {0.35f, 0.35f, 0.9f}, {0.85f, 0.85f, 0.9f, 1}));
    rocket->AddComponent<plat::MeshRenderer>();
    // The rocket waits out of sight; the launcher block is what the player sees and what carries
    // the collider.
    rocket->SetActive(false);
    rockets->rockets.emplace_back(rocket);
    // Read back from the transform in world space, after the rocket has been placed.
    rockets->defaultPosition.push_back(rocket->transform().position());
  }
}

void BuildBoosterBar(plat::World& world, LevelManager& board) {
  // Assets are fetched by name, so other code asking for the same name reaches the same event or
  // variable.
  const auto hammer = plat::AssetDatabase::GetOrCreate<plat::BoolGameEvent>(kHammerEventAsset);
  const auto swap = plat::AssetDatabase::GetOrCreate<plat::BoolVariable>(kAllowSwapAsset);
  const auto show = plat::AssetDatabase::GetOrCreate<plat::BoolGameEvent>(kRocketShowAsset);
  const auto fire = plat::AssetDatabase::GetOrCreate<plat::IntGameEvent>(kRocketFireAsset);
  swap->SetRawValue(false);  // a swap armed in an earlier level is not carried over

  plat::GameObject* rig = world.CreateGameObject("Rockets", &board.transform());
  auto* controller = rig->AddComponent<RocketController>();
  controller->rocketEvent = fire;
  auto* rocketRig = rig->AddComponent<RocketRig>();
  rocketRig->rocketShowEvent = show;
  rocketRig->rocketFireEvent = fire;
  rocketRig->controller = controller;

  plat::GameObject* canvas = world.CreateGameObject("BoosterBar");
  canvas->SetLayer(kUiLayer);
  canvas->AddComponent<plat::Canvas>();
  canvas->AddComponent<plat::GraphicRaycaster>();
  auto* layout = canvas->AddComponent<BoosterBarLayout>();
  // A reference that can be found empty: a click after the board is gone does nothing.
  const plat::Ref<LevelManager> boardRef = &board;
  AddButton(world, *canvas, BoosterItem::NEW_TRAYS, {0.30f, 0.62f, 0.90f, 1}, *layout)
      .onClick()
      .AddListener(*canvas, [boardRef] {
        if (LevelManager* b = boardRef.Get()) b->SwapTray();
      });
  AddButton(world, *canvas, BoosterItem::HAMER, {0.85f, 0.55f, 0.20f, 1}, *layout)
      .onClick()
      .AddListener(*canvas, [hammer] { hammer->Raise(true); });
  AddButton(world, *canvas, BoosterItem::ROCKET, {0.90f, 0.30f, 0.30f, 1}, *layout)
      .onClick()
      .AddListener(*canvas, [show] { show->Raise(true); });
  // A second press disarms the swap, since the value is inverted; the hammer and rocket buttons
  // raise true on every press.
  AddButton(world, *canvas, BoosterItem::SWAP_TRAY, {0.45f, 0.75f, 0.35f, 1}, *layout)
      .onClick()
      .AddListener(*canvas, [swap] { swap->SetValue(!swap->Value()); });
}

}  // namespace Qorv::Loftra
