#pragma once
// What the stores hold, read back from disk for headless runs and tests
// (`--dump-save`): each layer adds the save keys and preferences it owns
// through one function of its own. Values are read when the report is made,
// never from memory.
//
//   report.AddSaveKey("Main");            // "Main": the stored JSON, or null
//   report.AddIntPreference("Rate");      // "preferences": {"Rate": 1 or null}
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json.h"

namespace VeltoEngine::Core {

class SaveReport {
 public:
  using Reader = std::function<plat::Json()>;

  // A key of the default save file: its stored JSON, null when absent.
  void AddSaveKey(std::string key);
  // Any other value at the top level of the report.
  void Add(std::string name, Reader read);
  // Preferences, null when absent.
  void AddIntPreference(std::string key);
  void AddFloatPreference(std::string key);
  void AddStringPreference(std::string key);

  // {"<key>": ..., "preferences": {...}} in the order added.
  plat::Json Read() const;

 private:
  struct Entry {
    std::string name;
    Reader read;
  };
  std::vector<Entry> keys_;
  std::vector<Entry> preferences_;
};

}  // namespace VeltoEngine::Core
