#pragma once
// The bootstrap scene's launch objects: the loader's canvas (a progress bar
// and its percent label, on top of everything) and the transition's canvas
// with its overlay "TransitionOverlay".
namespace plat {
class GameObject;
}

namespace Qorv::Tazzle {

class LoadingScene;
class TransitionLoading;

LoadingScene& BuildLoadingScene(plat::GameObject& root);
TransitionLoading& BuildTransitionLoading(plat::GameObject& root);

}  // namespace Qorv::Tazzle
