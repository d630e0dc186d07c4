#pragma once
// What a list view asks of the layout under its items: lay them out again
// after a repaint.

namespace VeltoEngine::UI {

class ILayoutGroup {
 public:
  virtual ~ILayoutGroup() = default;
  virtual void Reposition() = 0;
};

}  // namespace VeltoEngine::UI
