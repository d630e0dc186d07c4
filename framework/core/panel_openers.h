#pragma once
// Panels that a run can open by name once the screens they live on are up
// (`--open-panel NAME`), so every panel is reachable headless and in
// screenshots. Each layer adds the panels it owns through one function of
// its own, as it adds its bootstrap objects.
//
//   openers.Add("daily", [] { return BoxReady(); }, [] { OpenTheBox(); });
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {
class World;
}

namespace VeltoEngine::Core {

class PanelOpeners {
 public:
  struct Opener {
    std::string name;
    std::function<bool()> ready;  // the panel and the screen it opens over exist
    std::function<void()> open;
  };

  // A later opener of a name already added replaces it.
  void Add(std::string name, std::function<bool()> ready, std::function<void()> open);
  const Opener* Find(std::string_view name) const;
  // The names in the order added, joined by ", " (for the option's help and errors).
  std::string Names() const;

  // Opens the panel in the first frame of `world` whose update finds it
  // ready, once; the watcher survives scene loads.
  static void OpenWhenReady(plat::World& world, Opener opener);

 private:
  std::vector<Opener> openers_;
};

}  // namespace VeltoEngine::Core
