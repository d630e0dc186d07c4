#pragma once
// Starting a helper program that outlives nothing of ours: no shell, no wait.
#include <string>
#include <vector>

namespace plat {

// Runs argv[0] (looked up in PATH) with `argv`, detached: it is reaped by init,
// never left a zombie. True once the program has started; false, with one log
// line, when it could not be started (not found, not executable, no process).
bool StartDetachedProcess(const std::vector<std::string>& argv);

}  // namespace plat
