#pragma once
// What the screens show, for headless runs and tests (`--dump-shell`): a list
// of named sections, each added by the layer that owns the screen and read
// when the report is made. The launch flow adds "scenes", "lastScene",
// "homeActive", "transitioning", "loading", "panels" and "home"; other
// screens add theirs beside them through a function of their own, as the
// save report's layers do.
//
//   report.Add("home", [] { return HomeScene::Report(); });
//   report.Read();  // {"scenes": [...], ..., "home": {...}} in the order added
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/json/json.h"

namespace VeltoEngine::Core {

class ShellReport {
 public:
  using Reader = std::function<plat::Json()>;

  // A section of the report; a later section of the same name replaces it.
  void Add(std::string name, Reader read) {
    for (Entry& entry : entries_)
      if (entry.name == name) {
        entry.read = std::move(read);
        return;
      }
    entries_.push_back({std::move(name), std::move(read)});
  }

  plat::Json Read() const {
    plat::Json report = plat::Json::object();
    for (const Entry& entry : entries_) report[entry.name] = entry.read();
    return report;
  }

 private:
  struct Entry {
    std::string name;
    Reader read;
  };
  std::vector<Entry> entries_;
};

}  // namespace VeltoEngine::Core
