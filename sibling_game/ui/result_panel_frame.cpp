/*
 * Builds the common shell of a result panel under the canvas: a dim backdrop, a titled window and
 * the tween that shows them. One TweenPlayer drives two tracks, the backdrop's colour and the
 * frame's scale, and is handed to the UIElement as its show tween. The caller gets the element to
 * open the panel with and the frame to fill.
 */
#include "sibling_game/ui/result_panel_frame.h"

#include "framework/ui/reflection_tweens.h"
#include "framework/ui/ui_build.h"
#include "framework/ui/ui_element.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tween_player.h"
#include "platform/ui/image.h"

namespace Qorv::Loftra {
namespace {

constexpr float kShowSeconds = 0.3f;
const plat::Color kDim{0, 0, 0, 0.6f};
const plat::Color kWindow{0.16f, 0.18f, 0.24f, 1};
const plat::Vec3 kFrameFrom{0.6f, 0.6f, 1};

}  // namespace

ResultPanel AddResultPanel(plat::GameObject& canvas, const std::string& name, const std::string& title,
                           plat::Vec2 window) {
  using namespace VeltoEngine::UI;
  plat::GameObject& root = AddStretchedRect(canvas, name);
  root.SetActive(false);
  auto* backdrop = AddStretchedRect(root, "Backdrop").AddComponent<plat::Image>();
  backdrop->SetColor(kDim);
  plat::GameObject& frame = AddImage(root, "Frame", {0, 0}, window, kWindow).gameObject();
  // Placed by the window's size: a height of 400 puts the title at y 150, and its width leaves 40
  // less than the window's.
  AddLabel(frame, "Title", {0, window.y * 0.5f - 50}, {window.x - 40, 60}, title, 40);

  auto* player = root.AddComponent<plat::TweenPlayer>();
  // The player is left disabled here; the element receives it below.
  player->SetEnabled(false);
  player->duration = kShowSeconds;
  player->ignoreTimeScale = true;  // the panels open over a paused board too
  auto* dim = root.AddComponent<ColorReflectionTween>();
  dim->valueColor.Set(backdrop, "color");
  // Starts from the dim's own colour at alpha 0, so only the alpha moves, from 0 to 0.6.
  dim->from = plat::Color{kDim.r, kDim.g, kDim.b, 0};
  dim->to = kDim;
  dim->ease = plat::Ease::OutQuad;
  auto* pop = root.AddComponent<Vector3ReflectionTween>();
  pop->valueVector3.Set(&frame.transform(), "localScale");
  pop->from = kFrameFrom;
  pop->to = {1, 1, 1};
  // OutBack runs a little past full size before settling at 1.
  pop->ease = plat::Ease::OutBack;
  player->AddAnimation(*dim);
  player->AddAnimation(*pop);

  auto* element = root.AddComponent<UIElement>();
  element->keyElement = name;
  element->SetLocalTweenShow(player);
  return {*element, frame};
}

}  // namespace Qorv::Loftra
