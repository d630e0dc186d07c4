/*
 * Keeps the set of keys already warned about in a system owned by the current World, so the set
 * starts empty with each new World.
 */
#include "services/common/run_warnings.h"

#include <set>
#include <string>

#include "platform/log/log.h"
#include "platform/world/world.h"

namespace Qorv::Services {
namespace {

class RunWarnings final : public plat::FrameSystem {
 public:
  // True only for the call that inserts the key; the key decides, not the warning's text.
  bool First(std::string_view key) { return seen_.emplace(key).second; }

 private:
  std::set<std::string, std::less<>> seen_;
};

}  // namespace

void WarnOncePerRun(std::string_view key, std::string_view text) {
  plat::World* world = plat::World::TryCurrent();
  if (world && !world->System<RunWarnings>().First(key)) return;
  plat::Log::Warning(text);
}

}  // namespace Qorv::Services
