#pragma once
// Warnings the services give once per run (one World), such as a read of a
// component that is not loaded. Without a current World every call warns.
#include <string_view>

namespace Qorv::Services {

// Logs `text` as a warning the first time `key` is seen in this run.
void WarnOncePerRun(std::string_view key, std::string_view text);

}  // namespace Qorv::Services
