#pragma once
// The weekly mission board's controller, on the global canvas for the whole
// run. At creation it builds the week: the saved "WeekMainMission" record
// (a fresh week after seven days), one live copy of every mission of the
// data, each counting its event from then on. It shows the missions as a
// pooled list, the done count on a slider, the two gifts and the time left,
// pays the gifts and keeps the record saved.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/ui/base_box.h"
#include "framework/ui/ui_element.h"
#include "meta/missions/item_mission_ui.h"
#include "meta/missions/mission_item.h"
#include "meta/missions/mission_records.h"
#include "meta/player_record/shell_events.h"
#include "meta/shell/panel_reward.h"
#include "platform/events/event_bus.h"
#include "platform/json/json.h"
#include "platform/render/sprite.h"
#include "platform/routine/routine.h"
#include "platform/storage/date_time.h"

namespace plat {
class Button;
class Slider;
class Text;
class Toggle;
}  // namespace plat

namespace Qorv::Tazzle {

class MissionController final : public VeltoEngine::UI::BaseBox<ItemMissionUI, BaseMission>,
                                public plat::IBusListener<MissionChangeEvent> {
 public:
  static constexpr int32_t kWeekDays = 7;
  static constexpr int32_t kSliderMissions = 6;  // the slider is full at six done
  static constexpr int32_t kGift1After = 2;      // gift 1 with more than two done
  static constexpr int32_t kGift2After = 5;      // gift 2 with more than five done

  // Scene data; empty ones are taken from the MissionConfig asset.
  std::vector<std::shared_ptr<const MissionItem>> missions;
  std::vector<ItemWithQuantity> reward1;
  std::vector<ItemWithQuantity> reward2;
  plat::Ref<plat::Toggle> gift1;
  plat::Ref<plat::Toggle> gift2;
  plat::Ref<plat::Button> gift1Button;
  plat::Ref<plat::Button> gift2Button;
  plat::Ref<plat::Slider> sliderComplete;
  plat::Ref<plat::Text> time;
  plat::Ref<PanelReward> panelReward;
  plat::Ref<VeltoEngine::UI::UIElement> board;  // the panel the rows show on
  std::vector<plat::SpriteRef> iconBooster;  // by booster type
  plat::SpriteRef iconCash;

  // The week's record and its live missions.
  const MainMissionData& MissionData() const { return *record_; }
  const std::vector<std::shared_ptr<BaseMission>>& missionSource() const { return *source_; }

  // Missions done (progress of 1 or more).
  int32_t DoneCount() const;
  // "{d}d {h}h {m}m" of the week left; "0d 0h 0m" once it is over.
  std::string RemainingText() const;
  void UpdateView();
  void Claim1();
  void Claim2();
  void SaveData();
  // Shows the board, redrawn.
  void OpenBoard();

  void OnBusEvent(const MissionChangeEvent&) override { UpdateView(); }

  // {"slider", "gift1", "gift2", "time", "rows": ["x/y", ...]}, or null.
  static plat::Json Report();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void BuildWeek();
  void Claim(bool& claimed, int32_t after, const std::vector<ItemWithQuantity>& lines);
  void ShowGift(plat::Toggle* gift, plat::Button* button, bool claimed, bool earned);
  plat::Routine Clock();

  std::shared_ptr<MainMissionData> record_ = std::make_shared<MainMissionData>();
  std::shared_ptr<DataList> source_ = std::make_shared<DataList>();
  bool counted_ = false;  // a count moved progress this frame: saved in the late step
  plat::Subscription changed_;
  plat::Subscription record_changed_;
};

}  // namespace Qorv::Tazzle
