#pragma once
// The UI of the current World: it keeps root canvases fitted to the screen,
// answers what UI lies under a screen point (for input's "pointer over UI"
// and UI ray casts, through the input layer's hit registry), and turns the
// frame's pointer presses and releases into widget events: a press and a
// release over the same click handler make a click.
//
// Hit testing finds every raycast-target graphic under a screen point that
// is active and enabled, belongs to a canvas with an enabled
// GraphicRaycaster, lies inside its rect and every RectMask2D above it, and
// has no canvas group above it that lets ray casts through. The topmost is
// first: higher canvas sorting order first, then later in hierarchy order
// (children over parents, later siblings over earlier, later roots over
// earlier ones). Typed text, Backspace and Return reach the focused input
// field; Return ends its edit.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/math/vector.h"
#include "platform/render/component_list.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_events.h"
#include "platform/world/frame_system.h"

namespace plat {

class InputSystem;
class World;

struct UiRaycastResult {
  Ref<GameObject> gameObject;
  Ref<Graphic> graphic;
  Ref<Canvas> canvas;
  int sortingOrder = 0;
  Vec2 screenPosition;
};

class UiSystem final : public FrameSystem {
 public:
  // The current World's UI, made on first use.
  static UiSystem& Current();

  // After the input step: refits canvases when the screen size changed, then
  // sends this frame's mouse and touch presses and releases to the UI.
  int Order() const override { return -50; }
  void BeginFrame() override;

  // The screen root canvases fill (the Screen's size).
  static Vec2 screenSize();
  // Fits every root canvas to the screen now.
  void RefitCanvases();

  // Topmost first; empty when the point is over no UI.
  std::vector<UiRaycastResult> RaycastAll(Vec2 screen_point) const;
  std::optional<UiRaycastResult> Raycast(Vec2 screen_point) const;
  bool IsPointerOverUi(Vec2 screen_point) const { return Raycast(screen_point).has_value(); }

  // Pointer presses and releases (BeginFrame sends the input layer's; the
  // mouse is pointer -1, a touch its finger id). PointerDown answers
  // whether the press landed on UI.
  bool PointerDown(Vec2 screen_point, int pointer_id = 0);
  void PointerUp(Vec2 screen_point, int pointer_id = 0);
  // A press and release at one point.
  void PointerClick(Vec2 screen_point, int pointer_id = 0);

  static constexpr int kMousePointer = -1;

  // Widgets register themselves while active and enabled.
  void AddGraphic(Graphic& g);
  void RemoveGraphic(Graphic& g) { graphics_.Remove(g); }
  void AddCanvas(Canvas& c);
  void RemoveCanvas(Canvas& c) { canvases_.Remove(c); }

 private:
  struct Press {
    Ref<GameObject> pressed;      // received the down event
    Ref<GameObject> clickTarget;  // would receive the click
    Vec2 position;
  };

  // Joins the World's UI hit registry, once.
  void Attach(World& world);
  void DispatchInput();
  // The frame's typed text, Backspace and Return go to the focused field.
  void DispatchTyping(const InputSystem& input);

  std::shared_ptr<UiSystem*> self_ = std::make_shared<UiSystem*>(this);  // weak handle for the registry
  bool attached_ = false;
  Vec2 fitted_screen_;
  mutable ComponentList<Graphic> graphics_;
  ComponentList<Canvas> canvases_;
  std::map<int, Press> presses_;
};

}  // namespace plat
