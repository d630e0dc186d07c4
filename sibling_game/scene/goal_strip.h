#pragma once
// A placeholder strip under the top bar until the tray HUD lands: one cell
// per goal in progress (its icon, the count still needed, a done mark),
// redrawn from the saved board's goals when the stage changes; and the point
// the score trails land on (the HUD's score label).
// The cells count arriving items as the HUD's goal widgets will: an item of
// a cleared pack flies to the first cell whose goal takes its type, and is
// counted on arrival only while that goal still belongs to the stage it left
#include <cstdint>
#include <vector>

#include "platform/events/signal.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace plat {
class Image;
class Text;
}  // namespace plat

namespace Qorv::Loftra {

class ItemObject;
class ItemOnTileBehaviour;
struct RequireDataInstanced;

class TrayGoalCell final : public plat::Component {
 public:
  static constexpr float kTargetDepth = 90;

  int32_t Index = 0;  // its goal's position in the goal list
  plat::Ref<plat::Image> icon;
  plat::Ref<plat::Text> textRequire;
  plat::Ref<plat::Image> doneMark;

  // Its goal, when the list has one at its position.
  const RequireDataInstanced* Goal() const;
  bool Accepts(const ItemObject& item) const;
  bool Accepts(const ItemOnTileBehaviour& item) const;
  // Redraws from its goal; hidden when it has none.
  void SetData();
  // Takes a cleared item: it flies here, shrinks, and counts when its goal still wants it.
  void Catch(ItemObject& item);
  // One more toward the goal (never past its count); the goals are evaluated.
  void Collect();
  // Its screen centre taken into the world at the depth items fly at.
  plat::Vec3 WorldPoint() const;
};

class TrayGoalStrip final : public plat::Component {
 public:
  std::vector<plat::Ref<TrayGoalCell>> cells;
  plat::Ref<plat::Text> scoreText;  // where the score trails land
  plat::Ref<plat::GameObject> scoreTarget;  // the board's score object

  // One cell per goal of the list, in list order.
  void Redraw();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  TrayGoalCell& CellAt(size_t index);

  std::vector<plat::Subscription> listening_;
};

}  // namespace Qorv::Loftra
