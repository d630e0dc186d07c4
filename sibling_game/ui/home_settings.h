#pragma once
// The home screen's settings: the button "HomeSettings" and the settings
// panel it opens, whose hidden access shows the tray puzzle's debug panel.
namespace plat {
class GameObject;
}

namespace Qorv::Loftra {

void AddHomeSettings(plat::GameObject& root);

}  // namespace Qorv::Loftra
