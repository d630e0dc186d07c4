#pragma once
// The home screen's tutorial hints: at tutorial index 0 a hint over the
// decor tab "TabDecor", whose press moves the tutorial on.
namespace plat {
class GameObject;
}

namespace Qorv::Loftra {

void AddHomeHints(plat::GameObject& root);

}  // namespace Qorv::Loftra
