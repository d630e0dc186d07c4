#pragma once
// The shell's part of the executable's data: the mission board and the
// free-coins grant of the data folder.
#include <string>

namespace tazzle {

// Checks missions.json and free_coins.json and prints every refusal to
// stdout; 0 when both are accepted, 1 otherwise.
int CheckShellDataFolder(const std::string& dir);
// Loads them for play (a refused file is logged and left empty).
void SetUpShellData(const std::string& dir);

}  // namespace tazzle
