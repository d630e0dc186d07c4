#pragma once
// The coin counter "TextMoney" and the star counter "TextStar" of a top bar
// (the home screen's and the level HUD's), each an icon and the record's
// value beside it; the icons are where the win panel's rewards fly to.
namespace plat {
class GameObject;
}

namespace Qorv::Tazzle {

class MoneyDisplay;
class StarDisplay;

inline constexpr const char* kMoneyCounter = "TextMoney";
inline constexpr const char* kStarCounter = "TextStar";

struct TopBarCounters {
  MoneyDisplay& money;
  StarDisplay& stars;
};

// Both counters on `bar`, centred on its middle line.
TopBarCounters AddTopBarCounters(plat::GameObject& bar);

}  // namespace Qorv::Tazzle
