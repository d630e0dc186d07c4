#pragma once
// What a UI pointer event carries, and the handlers widgets and game
// components implement to receive presses, releases and clicks. A handler
// gets the event when it is the nearest object, from the hit object up its
// parents, with an active and enabled component that handles it; every such
// component on that object gets it.
#include "platform/math/vector.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"

namespace plat {

class Graphic;

struct PointerEventData {
  int pointerId = 0;
  Vec2 position;       // screen pixels, origin bottom-left
  Vec2 pressPosition;  // where the press began
  Ref<GameObject> hitObject;
  Ref<Graphic> hitGraphic;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& event) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& event) = 0;
};

// A click is a press and a release over the same handler object.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& event) = 0;
};

}  // namespace plat
