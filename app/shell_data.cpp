/*
 * Checks or loads the shell's data from one folder, in two groups: the daily rewards, and the
 * missions with the free coins. Report prints both checks in the same form and reduces each to 0
 * or 1.
 */
#include "app/shell_data.h"

#include <iostream>
#include <vector>

#include "meta/daily_reward/daily_reward_container.h"
#include "meta/shell_data/shell_data.h"

namespace tazzle {
namespace {

int Report(const std::string& what, const std::string& dir, const std::vector<Qorv::Tazzle::DataError>& errors) {
  for (const auto& error : errors) std::cout << error.ToString() << '\n';
  std::cout << (errors.empty() ? what + " in " + dir + " accepted"
                               : what + " in " + dir + " refused (" + std::to_string(errors.size()) + " errors)")
            << std::endl;
  return errors.empty() ? 0 : 1;
}

}  // namespace

int CheckShellDataFolder(const std::string& dir) {
  // Both checks finish before either result is examined, so refused daily rewards do not hide
  // errors in the missions.
  const int daily = Report("Daily reward data", dir, Qorv::Tazzle::CheckDailyRewardData(dir));
  const int missions = Report("Mission and free-coins data", dir, Qorv::Tazzle::CheckShellData(dir));
  return daily != 0 ? daily : missions;
}

void LoadShellData(const std::string& dataDir) {
  Qorv::Tazzle::LoadDailyRewardData(dataDir);
  Qorv::Tazzle::LoadShellData(dataDir);
}

}  // namespace tazzle
