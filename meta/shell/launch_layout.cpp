/*
 * Builds two separate canvases for the launch: the loader with its progress bar, and the
 * transition with its fading overlay. Each builder adds its controller component and hands it the
 * objects it drives, then returns it. The sorting orders come from the controllers, which decides
 * which canvas lies on top.
 */
#include "meta/shell/launch_layout.h"

#include "framework/ui/tween_tracks.h"
#include "framework/ui/ui_build.h"
#include "meta/shell/loading_scene.h"
#include "meta/shell/transition_loading.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_player.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Qorv::Tazzle {
namespace {

using VeltoEngine::UI::AddImage;
using VeltoEngine::UI::AddLabel;
using VeltoEngine::UI::AddRect;
using VeltoEngine::UI::AddStretchedRect;

const plat::Color kSplash{0.36f, 0.22f, 0.14f, 1};
const plat::Color kBarBack{0.2f, 0.12f, 0.08f, 1};
const plat::Color kBarFill{0.98f, 0.78f, 0.3f, 1};
const plat::Color kOverlay{0.1f, 0.06f, 0.04f, 0.92f};
constexpr float kOverlayFadeSeconds = 0.25f;

void AddCanvas(plat::GameObject& root, int sortingOrder) {
  root.AddComponent<plat::Canvas>()->SetSortingOrder(sortingOrder);
  root.AddComponent<plat::GraphicRaycaster>();
}

}  // namespace

LoadingScene& BuildLoadingScene(plat::GameObject& root) {
  AddCanvas(root, LoadingScene::kSortingOrder);
  AddStretchedRect(root, "Splash").AddComponent<plat::Image>()->SetColor(kSplash);
  AddLabel(root, "Title", {0, 160}, {480, 90}, "Mugvale Cafe", 56);
  plat::GameObject& bar = AddRect(root, "Bar", {0, -260}, {400, 36});
  AddImage(bar, "Back", {0, 0}, {400, 36}, kBarBack);
  // The fill is 8 smaller than the back in both directions, which leaves a border of 4 on each
  // side.
  plat::Image& fill = AddImage(bar, "Fill", {0, 0}, {392, 28}, kBarFill);
  // The fill amount works only on a filled image; horizontal filling makes the bar grow sideways,
  // and it starts at zero to match the "0%" label.
  fill.SetType(plat::ImageType::Filled);
  fill.SetFillMethod(plat::FillMethod::Horizontal);
  fill.SetFillAmount(0);
  auto* loader = root.AddComponent<LoadingScene>();
  loader->progress = &fill;
  loader->percent = &AddLabel(root, "Percent", {0, -320}, {200, 50}, "0%", 32);
  return *loader;
}

TransitionLoading& BuildTransitionLoading(plat::GameObject& root) {
  AddCanvas(root, TransitionLoading::kSortingOrder);
  auto* transition = root.AddComponent<TransitionLoading>();

  // A full-screen image: while shown it is the topmost hit target, so no tap
  // reaches the board or the home screen during a switch.
  plat::GameObject& overlay = AddStretchedRect(root, "TransitionOverlay");
  // Switched off before its components are added, so the overlay is not shown while it is being
  // put together.
  overlay.SetActive(false);
  overlay.AddComponent<plat::CanvasGroup>();
  overlay.AddComponent<plat::Image>()->SetColor(kOverlay);
  AddLabel(overlay, "Label", {0, 0}, {400, 70}, "Loading...", 40);
  auto* panel = overlay.AddComponent<VeltoEngine::UI::UIElement>();
  panel->keyElement = "TransitionOverlay";
  auto* player = overlay.AddComponent<plat::TweenPlayer>();
  // The player starts disabled, because the fade belongs to the panel's show and should not run on
  // its own.
  player->SetEnabled(false);
  player->duration = kOverlayFadeSeconds;
  auto* fade = overlay.AddComponent<VeltoEngine::UI::TweenCanvasGroupAlpha>();
  fade->from = 0;
  fade->to = 1;
  // The track animates the overlay's CanvasGroup, so image and label fade together, from 0 to full
  // in a quarter of a second. The image's own alpha of 0.92 still applies at the end.
  player->AddAnimation(*fade);
  panel->SetLocalTweenShow(player);
  transition->container = panel;
  return *transition;
}

}  // namespace Qorv::Tazzle
