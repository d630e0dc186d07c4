#pragma once
// The shell's data files in the executable: the daily rewards, the weekly
// missions and the free coins.
#include <string>

namespace tazzle {

// Checks DIR/daily_reward.json, DIR/missions.json and DIR/free_coins.json and
// prints every refusal to stdout; 0 when all are accepted.
int CheckShellDataFolder(const std::string& dir);

// Loads them (the built-in daily rewards when refused; no missions or free
// coins when theirs are refused).
void LoadShellData(const std::string& dataDir);

}  // namespace tazzle
