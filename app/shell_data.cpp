#include "app/shell_data.h"

#include <iostream>

#include "meta/daily_reward/daily_reward_container.h"

namespace tazzle {

int CheckShellDataFolder(const std::string& dir) {
  const auto errors = Qorv::Tazzle::CheckDailyRewardData(dir);
  for (const auto& error : errors) std::cout << error.ToString() << '\n';
  std::cout << (errors.empty() ? "Daily reward data in " + dir + " accepted"
                               : "Daily reward data in " + dir + " refused (" + std::to_string(errors.size()) +
                                     " errors)")
            << std::endl;
  return errors.empty() ? 0 : 1;
}

void LoadShellData(const std::string& dataDir) { Qorv::Tazzle::LoadDailyRewardData(dataDir); }

}  // namespace tazzle
