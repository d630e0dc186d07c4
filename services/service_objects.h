#pragma once
// The services' objects of the bootstrap scene, which live for the whole run:
// Manager, RemoteConfigControl, TrackerController and the attribution SDK's
// component (with the app token and environment of the settings).
namespace plat {
class World;
}

namespace Qorv::Services {

// Creates the objects in the scene being built.
void AddServiceObjects(plat::World& world);

}  // namespace Qorv::Services
