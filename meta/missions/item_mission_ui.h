#pragma once
// One row of the mission board: the mission's icon, its description with
// the target, a progress slider, "count/target" and the done check.
#include "framework/ui/base_item.h"
#include "meta/missions/base_mission.h"
#include "platform/scene/template.h"

namespace plat {
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace plat

namespace Qorv::Tazzle {

class ItemMissionUI final : public VeltoEngine::UI::BaseItem<BaseMission> {
 public:
  plat::Ref<plat::Slider> progress;
  plat::Ref<plat::Toggle> checkComplete;
  plat::Ref<plat::Text> des;
  plat::Ref<plat::Text> textProgress;
  plat::Ref<plat::Image> icon;

  void setData(DataRef mission) override;

  // A 460 x 74 row.
  static plat::TemplateRef RowTemplate();
};

}  // namespace Qorv::Tazzle
