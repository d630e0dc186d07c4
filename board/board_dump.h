#pragma once
// A window into the board for headless runs and tests: the level being
// played, the line, the reserve, the bar and the board boxes, the look swap,
// the end-of-level flag and every bus event raised so far, as one JSON
// document (format in docs/board-dump.md).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/events/event_bus.h"

namespace Qorv::Tazzle {

class LevelManager;

// Records every event raised on the bus while alive, with the game time it
// was raised at and its fields; restores the previous observer when destroyed.
class BoardEventRecorder {
 public:
  struct Entry {
    std::string name;
    double time = 0;
    plat::Json fields;  // the record's declared fields; empty for records without
  };

  BoardEventRecorder();
  ~BoardEventRecorder();
  BoardEventRecorder(const BoardEventRecorder&) = delete;
  BoardEventRecorder& operator=(const BoardEventRecorder&) = delete;

  const std::vector<Entry>& events() const { return events_; }

 private:
  std::vector<Entry> events_;
  plat::EventBus::Observer previous_;
};

// The board as it stands; without a controller, the board keys are null.
nlohmann::json DumpBoard(const LevelManager* board, const std::vector<BoardEventRecorder::Entry>& events);

}  // namespace Qorv::Tazzle
