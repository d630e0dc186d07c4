#pragma once
// The bonus panel the full score bar opens: a draw of one booster into the
// stock or 20 to 50 coins, and the bar back at 0 (the record saved).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/json.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace plat {
class Image;
class Text;
}  // namespace plat

namespace Qorv::Loftra {

class PanelBonusScore final : public plat::Component {
 public:
  static constexpr int32_t kMinCoins = 20;
  static constexpr int32_t kMaxCoins = 50;

  plat::Ref<plat::GameObject> layerItem, layerCoin;
  plat::Ref<plat::Text> textCoin;
  plat::Ref<plat::Image> iconItem;
  std::vector<plat::SpriteRef> icons;  // by booster value

  // The last draw: "coins" with the amount, or "booster" with its value.
  struct Draw {
    std::string kind;
    int32_t value = 0;
  };

  void Show();
  const Draw& LastDraw() const { return last_; }

  // {"kind", "value", "shown"} of the loaded panel's last draw, or null.
  static plat::Json Report();

 protected:
  void OnEnable() override { Show(); }

 private:
  void GrantBooster(int32_t booster);
  Draw last_;
};

}  // namespace Qorv::Loftra
