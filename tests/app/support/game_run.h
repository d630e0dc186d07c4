#pragma once
// Runs the game executable headless on a data folder, as a player's device
// would, and reads back its one JSON document and its log.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tazzle::testing {

struct GameRun {
  nlohmann::json document;  // discarded when stdout held no JSON
  std::string log;
};

// `tazzle --headless --data-dir DIR ARGUMENTS`; the exit code must be 0.
GameRun RunGame(const std::filesystem::path& dataDir, const std::string& arguments);

// Starts `tazzle --headless --data-dir DIR ARGUMENTS...` with its output
// discarded, kills it with SIGKILL after `milliseconds`, and says whether the
// kill is what ended it (a run that ended by itself proves nothing).
bool KillRunAfter(const std::filesystem::path& dataDir, const std::vector<std::string>& arguments, int milliseconds);

// The lines of DIR/analytics.jsonl whose event name is `name`.
std::vector<nlohmann::json> AnalyticsEvents(const std::filesystem::path& dataDir, const std::string& name);

}  // namespace tazzle::testing
