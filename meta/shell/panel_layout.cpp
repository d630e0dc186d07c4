/*
 * Builds the common frame of the shell's panels. AddPanelObject makes the inactive object with
 * backdrop, window and title; the caller adds its panel component, and FinishPanel then attaches
 * the pop-in and the optional close button. That order is needed because the tween and the button
 * both refer to the component.
 */
#include "meta/shell/panel_layout.h"

#include "framework/ui/tween_tracks.h"
#include "framework/ui/ui_build.h"
#include "meta/settings/click_sound.h"
#include "platform/tween/tween_player.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace Qorv::Tazzle {
namespace {

constexpr float kPopInSeconds = 0.2f;
const plat::Color kDim{0, 0, 0, 0.6f};

}  // namespace

plat::GameObject& AddPanelObject(plat::GameObject& canvas, const std::string& name, const std::string& title,
                                 plat::Vec2 window, plat::Color windowColor) {
  using namespace VeltoEngine::UI;
  plat::GameObject& object = AddStretchedRect(canvas, name);
  object.SetActive(false);
  object.AddComponent<plat::CanvasGroup>();
  AddStretchedRect(object, "Backdrop").AddComponent<plat::Image>()->SetColor(kDim);
  AddImage(object, "Window", {0, 0}, window, windowColor);
  // Placed from the window's height: for 420 the title sits at 160, and the close button in
  // FinishPanel at -150.
  AddLabel(object, "Title", {0, window.y * 0.5f - 50}, {window.x - 40, 60}, title, 40);
  return object;
}

void AddPopIn(VeltoEngine::UI::UIElement& panel) {
  using namespace VeltoEngine::UI;
  plat::GameObject& object = panel.gameObject();
  // Panels from AddPanelObject already have a group; others get one here, which the fade needs.
  object.GetOrAddComponent<plat::CanvasGroup>();
  auto* player = object.AddComponent<plat::TweenPlayer>();
  player->SetEnabled(false);
  player->duration = kPopInSeconds;
  // Lets the pop-in play even while game time is paused.
  player->ignoreTimeScale = true;
  auto* scale = object.AddComponent<TweenLocalScale>();
  scale->from = {0.85f, 0.85f, 1};
  scale->to = {1, 1, 1};
  scale->ease = plat::Ease::OutQuad;
  auto* fade = object.AddComponent<TweenCanvasGroupAlpha>();
  fade->from = 0;
  fade->to = 1;
  player->AddAnimation(*scale);
  player->AddAnimation(*fade);
  panel.SetLocalTweenShow(player);
}

void FinishPanel(VeltoEngine::UI::UIElement& panel, plat::Vec2 window, bool closeButton) {
  using namespace VeltoEngine::UI;
  AddPopIn(panel);
  if (!closeButton) return;
  plat::Ref<UIElement> self(&panel);
  AddClickSound(AddButton(panel.gameObject(), "Close", {0, -window.y * 0.5f + 60}, {220, 70}, "Close", [self] {
    if (UIElement* p = self.Get()) p->Close();
  }));
}

}  // namespace Qorv::Tazzle
