#pragma once
<<<<<<< HEAD
// The shell's panels as scene data lays them out: a full-screen panel with a
// dimmed backdrop that takes the touches behind it, a window with a title, a
// pop-in (scale and fade) as its show tween and a "Close" button.
#include <string>

#include "framework/ui/ui_element.h"
#include "platform/math/vector.h"
#include "platform/scene/game_object.h"

namespace Qorv::Tazzle {

// The inactive panel object with its backdrop, window and title.
plat::GameObject& AddPanelObject(plat::GameObject& canvas, const std::string& name, const std::string& title,
                                 plat::Vec2 window);
// The show tween and the close button of a panel added to such an object.
void FinishPanel(VeltoEngine::UI::UIElement& panel, plat::Vec2 window);

template <typename Panel = VeltoEngine::UI::UIElement>
Panel& AddPanel(plat::GameObject& canvas, const std::string& name, const std::string& title, plat::Vec2 window) {
  plat::GameObject& object = AddPanelObject(canvas, name, title, window);
  auto* panel = object.AddComponent<Panel>();
  panel->keyElement = name;
  FinishPanel(*panel, window);
=======
// The look every shell panel shares: a full-screen object with a dimmed
// backdrop that takes the touches behind it, a window with a title, a
// pop-in (scale and fade) as its show tween, and a close button.
#include <string>

#include "framework/ui/tween_tracks.h"
#include "framework/ui/ui_build.h"
#include "framework/ui/ui_element.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_player.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace Qorv::Tazzle {

inline constexpr float kPanelPopInSeconds = 0.2f;
inline const plat::Color kPanelDim{0, 0, 0, 0.6f};
inline const plat::Color kPanelWindow{0.16f, 0.18f, 0.24f, 1};

// The panel starts inactive. Without `closeButton` the panel's own buttons
// are its only way out.
template <typename Panel = VeltoEngine::UI::UIElement>
Panel& AddPanel(plat::GameObject& canvas, const std::string& name, const std::string& title, plat::Vec2 window,
                bool closeButton = true) {
  using VeltoEngine::UI::UIElement;
  plat::GameObject& object = VeltoEngine::UI::AddStretchedRect(canvas, name);
  object.SetActive(false);
  object.AddComponent<plat::CanvasGroup>();
  VeltoEngine::UI::AddStretchedRect(object, "Backdrop").AddComponent<plat::Image>()->SetColor(kPanelDim);
  VeltoEngine::UI::AddImage(object, "Window", {0, 0}, window, kPanelWindow);
  VeltoEngine::UI::AddLabel(object, "Title", {0, window.y * 0.5f - 50}, {window.x - 40, 60}, title, 40);

  auto* panel = object.AddComponent<Panel>();
  panel->keyElement = name;
  auto* player = object.AddComponent<plat::TweenPlayer>();
  player->SetEnabled(false);
  player->duration = kPanelPopInSeconds;
  player->ignoreTimeScale = true;
  auto* scale = object.AddComponent<VeltoEngine::UI::TweenLocalScale>();
  scale->from = {0.85f, 0.85f, 1};
  scale->to = {1, 1, 1};
  scale->ease = plat::Ease::OutQuad;
  auto* fade = object.AddComponent<VeltoEngine::UI::TweenCanvasGroupAlpha>();
  fade->from = 0;
  fade->to = 1;
  player->AddAnimation(*scale);
  player->AddAnimation(*fade);
  panel->SetLocalTweenShow(player);

  if (closeButton) {
    plat::Ref<UIElement> self(panel);
    VeltoEngine::UI::AddButton(object, "Close", {0, -window.y * 0.5f + 60}, {220, 70}, "Close", [self] {
      if (UIElement* p = self.Get()) p->Close();
    });
  }
>>>>>>> loop
  return *panel;
}

}  // namespace Qorv::Tazzle
