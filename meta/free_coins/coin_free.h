#pragma once
// The free-coins button of the home screen: after a rewarded ad it grants
// its reward lines, shows them in the global reward list and then counts
// down 900 s ("mm:ss") before it offers the next grant ("FREE").
#include <cstdint>
#include <vector>

#include "platform/json/json.h"
#include "platform/scene/component.h"
#include "platform/storage/date_time.h"
#include "services/rewards/reward_records.h"

namespace plat {
class Button;
class Text;
}  // namespace plat

namespace Qorv::Tazzle {

class CoinFree final : public plat::Component {
 public:
  static constexpr const char* kFree = "FREE";

  plat::Ref<plat::Text> time;
  plat::Ref<plat::Button> button;  // the first button below the component when empty
  std::vector<ItemIconWithQuantity> rewards;  // from the FreeCoinsConfig asset when empty

  // Time since the last grant. A last grant later than now (the device
  // clock set back) becomes now, saved, so the wait never passes 900 s.
  static plat::TimeSpan Elapsed();
  // The label for `elapsed`: "FREE" from 900 s on, else the "mm:ss" left.
  static std::string Label(plat::TimeSpan elapsed);

  void Watch();

  // {"label", "interactable"} of the loaded button, or null.
  static plat::Json Report();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Grant();
};

}  // namespace Qorv::Tazzle
