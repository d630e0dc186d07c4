/*
 * Gives the executable a check of the shell data, with printed refusals and an exit code, and a
 * separate call that loads it for play.
 */
#include "app/shell_app.h"

#include <iostream>

#include "meta/shell_data/shell_data.h"

namespace tazzle {

int CheckShellDataFolder(const std::string& dir) {
  const auto errors = Qorv::Tazzle::CheckShellData(dir);
  for (const auto& error : errors) std::cout << error.ToString() << '\n';
  std::cout << (errors.empty() ? "Shell data in " + dir + " accepted"
                               : "Shell data in " + dir + " refused (" + std::to_string(errors.size()) + " errors)")
            << std::endl;
  // Acceptance means an empty error list; a single error is enough for 1.
  return errors.empty() ? 0 : 1;
}

void SetUpShellData(const std::string& dir) { Qorv::Tazzle::LoadShellData(dir); }

}  // namespace tazzle
