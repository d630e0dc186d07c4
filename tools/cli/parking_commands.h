#pragma once
// tazzle-tools import-parking.
#include <string>

namespace CLI {
class App;
}

namespace Qorv::Tazzle {

void AddParkingCommands(CLI::App& app);

// Imports `file` (inside the project's data folder) into level `level` of the
// parking asset and saves the asset; the exit code.
int RunImportParking(const std::string& file, int level);

}  // namespace Qorv::Tazzle
