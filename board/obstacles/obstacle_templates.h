#pragma once
// The obstacles' engine templates, registered in plat::TemplateLibrary under
// the names the level scene looks up: the tunnel ("Tunnel") and the chain
// tunnel ("ChainTunnel").
#include <string_view>

namespace Qorv::Tazzle {

inline constexpr std::string_view kTunnelTemplate = "Tunnel";
inline constexpr std::string_view kChainTunnelTemplate = "ChainTunnel";

// Registers both templates (again: a later call replaces the earlier ones).
// The box layer must be the one the board's pieces use.
void RegisterObstacleTemplates();

}  // namespace Qorv::Tazzle
