#pragma once
// Settings for a whole UI subtree: an alpha multiplied into everything below,
// whether its selectables can be used, and whether it takes pointer hits at
// all. Nested groups combine (alpha multiplies, the switches must all be on)
// up to a group that ignores its parents. Only active and enabled groups count.
#include "platform/scene/component.h"

namespace plat {

class CanvasGroup final : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  bool blocksRaycasts() const { return blocks_raycasts_; }
  void SetBlocksRaycasts(bool value) { blocks_raycasts_ = value; }
  bool ignoreParentGroups() const { return ignore_parent_groups_; }
  void SetIgnoreParentGroups(bool value) { ignore_parent_groups_ = value; }

  // What the groups at and above `object` allow.
  static float CombinedAlpha(const GameObject& object);
  static bool AllowsInteraction(const GameObject& object);
  static bool AllowsRaycasts(const GameObject& object);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocks_raycasts_ = true;
  bool ignore_parent_groups_ = false;
};

}  // namespace plat
