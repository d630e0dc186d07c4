#pragma once
// The mission board on the global canvas: the controller on an object of
// its own that is always active (the week counts while the board is
// closed), and the board panel it shows.
namespace plat {
class GameObject;
}

namespace Qorv::Tazzle {

class MissionController;

MissionController& BuildMissionBoard(plat::GameObject& canvas);

}  // namespace Qorv::Tazzle
