#include "board/board_dump.h"

#include <utility>

#include "board/level_manager.h"
#include "board/elements/box_coffee_behavior.h"
#include "board/elements/coffee_item.h"
#include "board/elements/slot_bar.h"
#include "board/elements/slot_conveyor.h"
#include "platform/scene/scene_graph.h"
#include "platform/time/time.h"

namespace Qorv::Tazzle {
namespace {

nlohmann::json Position(plat::Vec3 p) { return nlohmann::json::array({p.x, p.y, p.z}); }

nlohmann::json Line(const LevelManager& board) {
  auto line = nlohmann::json::array();
  for (const auto& slotRef : board.SlotConveyor) {
    const Qorv::Tazzle::SlotConveyor* slot = slotRef.Get();
    const CoffeeItem* cup = slot ? slot->CoffeeItem() : nullptr;
    line.push_back(cup ? nlohmann::json(cup->GetID()) : nlohmann::json(nullptr));
  }
  return line;
}

nlohmann::json Bar(const LevelManager& board) {
  auto bar = nlohmann::json::array();
  for (const auto& slotRef : board.posSlot) {
    const Qorv::Tazzle::SlotBar* slot = slotRef.Get();
    const BoxCoffeeBehavior* box = slot ? slot->BoxCoffeeBehavior() : nullptr;
    bar.push_back({{"locked", slot && slot->IsLock},
                   {"box", box ? nlohmann::json(box->GetID()) : nlohmann::json(nullptr)}});
  }
  return bar;
}

nlohmann::json Boxes(const LevelManager& board) {
  auto boxes = nlohmann::json::array();
  for (const auto& boxRef : board.spawnedBox) {
    const BoxCoffeeBehavior* box = boxRef.Get();
    if (!box) continue;
    boxes.push_back({{"name", box->gameObject().name()},
                     {"colour", box->GetID()},
                     {"type", box->typeBox},
                     {"covered", !box->IsActive},
                     {"hidden", box->IsHiding},
                     {"position", Position(box->transform().position())}});
  }
  return boxes;
}

}  // namespace

BoardEventRecorder::BoardEventRecorder() {
  previous_ = plat::EventBus::SetObserver([this](const std::string& name, const plat::Json& fields) {
    events_.push_back({name, static_cast<double>(plat::Time::time()), fields});
  });
}

BoardEventRecorder::~BoardEventRecorder() { plat::EventBus::SetObserver(std::move(previous_)); }

nlohmann::json DumpBoard(const LevelManager* board, const std::vector<BoardEventRecorder::Entry>& events) {
  auto recorded = nlohmann::json::array();
  for (const auto& e : events) {
    nlohmann::json entry = {{"name", e.name}, {"time", e.time}};
    if (!e.fields.empty()) entry["fields"] = nlohmann::json::parse(plat::DumpJson(e.fields));
    recorded.push_back(std::move(entry));
  }
  nlohmann::json dump;
  dump["level"] = board ? nlohmann::json(board->LevelNumber()) : nlohmann::json(nullptr);
  dump["totalCoffee"] = board ? nlohmann::json(board->totalCoffee) : nlohmann::json(nullptr);
  dump["levelProgress"] = board ? nlohmann::json(board->levelProgress) : nlohmann::json(nullptr);
  dump["line"] = board ? Line(*board) : nlohmann::json::array();
  dump["reserve"] = board ? nlohmann::json(board->coffeeQueue) : nlohmann::json::array();
  dump["bar"] = board ? Bar(*board) : nlohmann::json::array();
  dump["boxes"] = board ? Boxes(*board) : nlohmann::json::array();
  dump["swapColor"] = nlohmann::json::array({LevelManager::swapColor.x, LevelManager::swapColor.y});
  dump["IsEndGame"] = LevelManager::IsEndGame();
  dump["events"] = std::move(recorded);
  return dump;
}

}  // namespace Qorv::Tazzle
