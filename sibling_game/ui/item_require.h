#pragma once
// One goal of the stage in the HUD's goal list: its item or tile-item icon,
// the count still needed, a done mark. It catches the cleared items of its
// type: each flies in, shrinks, and counts on arrival only while the goal
// still belongs to the stage the item left in. An item is claimed by one
// cell only, the first of the list whose goal takes it.
#include <cstdint>
#include <vector>

#include "framework/ui/base_item.h"
#include "platform/events/signal.h"
#include "platform/math/vector.h"
#include "platform/scene/template.h"
#include "sibling_game/level_data/level_records.h"

namespace plat {
class FeedbackPlayer;
class Image;
class Text;
class TweenPlayer;
}  // namespace plat

namespace Qorv::Loftra {

class BoxRequire;
class ItemObject;
class ItemOnTileBehaviour;

class ItemRequire final : public VeltoEngine::UI::BaseItem<RequireDataInstanced> {
 public:
  // How far in front of the camera the items fly to the cell.
  static constexpr float kTargetDepth = 90;

  plat::Ref<plat::Image> icon;
  plat::Ref<plat::Text> textRequire;
  plat::Ref<plat::GameObject> toggle;  // the done mark
  plat::Ref<plat::FeedbackPlayer> collectedPlayer, completeRequire;
  plat::Ref<plat::TweenPlayer> tweenChangeStage;
  plat::TemplateRef trailStar;
  plat::Ref<BoxRequire> box;  // the list it belongs to

  // Keeps the entry and draws it: icon, remaining count (only above 0), done mark.
  void setData(DataRef data) override;
  // The goal in progress at this cell's place in the saved board's list,
  // or nullptr (the list changed under the cell, or no board is saved).
  RequireDataInstanced* Goal() const;
  bool Accepts(const ItemObject& item) const;
  bool Accepts(const ItemOnTileBehaviour& item) const;
  // One more toward the goal, never past its count; the board evaluates the goals.
  void Collect();
  // Takes a cleared item: it flies here, shrinks, and counts when its goal still wants it.
  void Catch(ItemObject& item);
  // A trail from this cell to the marker of `state`.
  void NextStageAnimation(int32_t state, bool last);
  // The cell's screen centre taken into the world at the depth items fly at.
  plat::Vec3 WorldPoint() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // This cell takes the item when no cell before it in the list does.
  template <typename T>
  bool Claims(const T& item) const;
  void ReplayChangeStage();

  std::vector<plat::Subscription> listening_;
};

}  // namespace Qorv::Loftra
