#pragma once
// The shell's data files in the executable: the daily rewards.
#include <string>

namespace tazzle {

// Checks DIR/daily_reward.json and prints every refusal to stdout; 0 when accepted.
int CheckShellDataFolder(const std::string& dir);

// Loads the daily rewards (the built-in ones when refused).
void LoadShellData(const std::string& dataDir);

}  // namespace tazzle
