/*
 * Keeps openers in a vector and finds them by linear search on the name. OpenWhenReady takes its
 * opener by value and moves it onto a watcher component, so a pending watch does not depend on the
 * list. The watcher then polls ready() in its Update and destroys its own object after opening.
 */
#include "framework/core/panel_openers.h"

#include <algorithm>
#include <utility>

#include "platform/log/log.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/world/world.h"

namespace VeltoEngine::Core {
namespace {

class PanelOpenerWatch final : public plat::Component {
 public:
  PanelOpeners::Opener opener;

 protected:
  void Update() override {
    // An opener with no ready function never opens, and its watcher stays alive.
    if (done_ || !opener.ready || !opener.ready()) return;
    // Stops a second opening if another Update comes before the object is gone.
    done_ = true;
    plat::Log::Info("open-panel: " + opener.name);
    if (opener.open) opener.open();
    plat::Destroy(&gameObject());
  }

 private:
  bool done_ = false;
};

}  // namespace

void PanelOpeners::Add(std::string name, std::function<bool()> ready, std::function<void()> open) {
  Opener opener{std::move(name), std::move(ready), std::move(open)};
  const auto found =
      std::find_if(openers_.begin(), openers_.end(), [&](const Opener& o) { return o.name == opener.name; });
  // Replacing in place keeps the position: adding a, b and a again still lists "a, b".
  if (found != openers_.end()) *found = std::move(opener);
  else openers_.push_back(std::move(opener));
}

// The pointer leads into the vector, so an Add of a new name can leave it dangling.
const PanelOpeners::Opener* PanelOpeners::Find(std::string_view name) const {
  const auto found = std::find_if(openers_.begin(), openers_.end(), [&](const Opener& o) { return o.name == name; });
  return found == openers_.end() ? nullptr : &*found;
}

std::string PanelOpeners::Names() const {
  std::string names;
  for (const Opener& opener : openers_) names += (names.empty() ? "" : ", ") + opener.name;
  return names;
}

void PanelOpeners::OpenWhenReady(plat::World& world, Opener opener) {
  plat::GameObject* object = world.CreateGameObject("OpenPanel " + opener.name);
  world.DontDestroyOnLoad(object);
  object->AddComponent<PanelOpenerWatch>()->opener = std::move(opener);
}

}  // namespace VeltoEngine::Core
