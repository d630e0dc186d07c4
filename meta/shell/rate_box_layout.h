#pragma once
// The rating box's content as scene data lays it out: five star toggles
// RateStar1 to RateStar5, each with a panel element on a child, and the
// confirm button RateConfirm, driven by the RatePanel on the box.
namespace plat {
class GameObject;
}

namespace Qorv::Loftra {
class RatePanel;
}

namespace Qorv::Tazzle {

Loftra::RatePanel& BuildRateBox(plat::GameObject& box);

}  // namespace Qorv::Tazzle
