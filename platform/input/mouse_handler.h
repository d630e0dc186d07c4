#pragma once
// Implemented by components that react to the primary pointer button on
// their object's collider. Each frame, before any Update, the main camera's
// ray through the pointer (every layer but "Ignore Raycast", triggers
// included, up to the far plane) decides what the pointer is on:
//   OnMouseDown        the button went down over this collider;
//   OnMouseDrag        every later frame while that press is held;
//   OnMouseUp          the press ended, wherever the pointer is;
//   OnMouseUpAsButton  the press ended over the collider it started on.
// Only active and enabled handlers on the collider's own object are called.
// UI under the pointer does not block these; handlers that care ask Input.
namespace plat {

class MouseHandler {
 public:
  virtual ~MouseHandler() = default;
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}
  virtual void OnMouseUp() {}
  virtual void OnMouseUpAsButton() {}
};

}  // namespace plat
