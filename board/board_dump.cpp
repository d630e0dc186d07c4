/*
 * Turns the live state of a board into one JSON object, together with events captured from the
 * event bus. DumpBoard is the entry point: it calls one helper per section, and each helper reads
 * the level manager through const references, so a dump changes nothing on the board.
 * BoardEventRecorder works apart from that, collecting events for as long as it lives; the caller
 * passes its list to DumpBoard. Empty places are mostly written as null instead of being dropped,
 * so positions in those arrays still match positions on the board.
 */
#include "board/board_dump.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "board/level_manager.h"
#include "board/elements/box_coffee_behavior.h"
#include "board/elements/coffee_item.h"
#include "board/elements/slot_bar.h"
#include "board/elements/slot_conveyor.h"
#include "board/obstacles/chain_tunnel.h"
#include "board/obstacles/tunnel.h"
#include "platform/scene/scene_graph.h"
#include "platform/time/time.h"

namespace Qorv::Tazzle {
namespace {

nlohmann::json Position(plat::Vec3 p) { return nlohmann::json::array({p.x, p.y, p.z}); }

nlohmann::json Line(const LevelManager& board) {
  auto line = nlohmann::json::array();
  // One entry per conveyor slot, in slot order. A missing slot and a slot without a cup both give
  // null, so a reader can't tell them apart.
  for (const auto& slotRef : board.SlotConveyor) {
    const Qorv::Tazzle::SlotConveyor* slot = slotRef.Get();
    const CoffeeItem* cup = slot ? slot->CoffeeItem() : nullptr;
    line.push_back(cup ? nlohmann::json(cup->GetID()) : nlohmann::json(nullptr));
  }
  return line;
}

// The callable runs only for a non-null box, so the lambdas passed in may dereference it freely.
nlohmann::json OrNull(const BoxCoffeeBehavior* box, auto value) {
  return box ? nlohmann::json(value(*box)) : nlohmann::json(nullptr);
}

// The colour id of the cup in each place of the box, or null for a free place.
nlohmann::json Cups(const BoxCoffeeBehavior& box) {
  auto cups = nlohmann::json::array();
  // The loop runs over the places, not the cups, because coffees can be shorter than slots. With 6
  // slots and 4 coffees the result has 6 entries and the last two are null.
  for (size_t i = 0; i < box.slots.size(); ++i) {
    const plat::GameObject* cupObject = i < box.coffees.size() ? box.coffees[i].Get() : nullptr;
    const CoffeeItem* cup = cupObject ? cupObject->GetComponent<CoffeeItem>() : nullptr;
    cups.push_back(cup ? nlohmann::json(cup->GetID()) : nlohmann::json(nullptr));
  }
  return cups;
}

nlohmann::json Bar(const LevelManager& board) {
  auto bar = nlohmann::json::array();
  for (const auto& slotRef : board.posSlot) {
    const Qorv::Tazzle::SlotBar* slot = slotRef.Get();
    const BoxCoffeeBehavior* box = slot ? slot->BoxCoffeeBehavior() : nullptr;
    // A missing slot still gets an entry: locked false, box and name null, cups an empty array.
    bar.push_back({{"locked", slot && slot->IsLock},
                   {"box", OrNull(box, [](const BoxCoffeeBehavior& b) { return b.GetID(); })},
                   {"name", OrNull(box, [](const BoxCoffeeBehavior& b) { return b.gameObject().name(); })},
                   {"cups", box ? Cups(*box) : nlohmann::json::array()}});
  }
  return bar;
}

nlohmann::json HeldBox(const BoxCoffeeBehavior& box, std::string_view state) {
  return {{"name", box.gameObject().name()}, {"colour", box.GetID()}, {"type", box.typeBox}, {"state", state}};
}

// A box out of its obstacle stays listed until it leaves the board.
bool OnTheBoard(const BoxCoffeeBehavior& box) { return !box.SlotBar() && !box.IsMoving; }

nlohmann::json TunnelState(const Tunnel& tunnel) {
  auto boxes = nlohmann::json::array();
  // The box that has come out is listed before those still inside, and drops off the list once it
  // sits in a bar slot or is moving.
  if (const BoxCoffeeBehavior* out = tunnel.CurrentBox(); out && OnTheBoard(*out)) boxes.push_back(HeldBox(*out, "out"));
  for (const auto& boxRef : tunnel.cacheBox) {
    if (const BoxCoffeeBehavior* box = boxRef.Get()) boxes.push_back(HeldBox(*box, "inside"));
  }
  return {{"id", tunnel.id}, {"kind", "Tunnel"}, {"exitClear", tunnel.IsActive()}, {"boxes", std::move(boxes)}};
}

// Each box gets its state from two facts: whether movingBox has an entry for it, and whether its
// object is active. No entry gives "waiting", an entry with an active object gives "riding" plus
// its progress, and an entry with an inactive object gives "hidden".
nlohmann::json ChainTunnelState(const ChainTunnel& chain) {
  auto boxes = nlohmann::json::array();
  for (const auto& boxRef : chain.cacheBox) {
    const BoxCoffeeBehavior* box = boxRef.Get();
    if (!box || !OnTheBoard(*box)) continue;
    const auto ride = std::find_if(chain.movingBox.begin(), chain.movingBox.end(),
                                   [box](const ChainTunnel::MovingBox& entry) { return entry.box.Get() == box; });
    if (box->gameObject().activeSelf() && ride != chain.movingBox.end()) {
      nlohmann::json entry = HeldBox(*box, "riding");
      entry["progress"] = ride->moving;
      boxes.push_back(std::move(entry));
    } else {
      boxes.push_back(HeldBox(*box, ride == chain.movingBox.end() ? "waiting" : "hidden"));
    }
  }
  return {{"id", chain.id}, {"kind", "ChainTunnel"}, {"boxes", std::move(boxes)}};
}

// The tunnels and chain tunnels under the box root, in the record's order.
nlohmann::json Obstacles(const LevelManager& board) {
  auto obstacles = nlohmann::json::array();
  const plat::Transform* root = board.BoxRoot();
  if (!root) return obstacles;
  for (int i = 0; i < root->childCount(); ++i) {
    const plat::GameObject& child = root->GetChild(i)->gameObject();
    // The two checks are independent, and children with neither component are skipped, so an index
    // here is not a child index.
    if (const Tunnel* tunnel = child.GetComponent<Tunnel>()) obstacles.push_back(TunnelState(*tunnel));
    if (const ChainTunnel* chain = child.GetComponent<ChainTunnel>()) obstacles.push_back(ChainTunnelState(*chain));
  }
  return obstacles;
}

nlohmann::json Boxes(const LevelManager& board) {
  auto boxes = nlohmann::json::array();
  for (const auto& boxRef : board.spawnedBox) {
    const BoxCoffeeBehavior* box = boxRef.Get();
    // Dead references are skipped without a null, so positions here can differ from those in
    // spawnedBox.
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
  // The callback captures this, so the recorder must stay at one address while installed. It does
  // not forward events to the observer it replaced.
  previous_ = plat::EventBus::SetObserver([this](const std::string& name, const plat::Json& fields) {
    events_.push_back({name, static_cast<double>(plat::Time::time()), fields});
  });
}

// Puts back the observer found at construction. Nested recorders must therefore end in reverse
// order, or an older one would be reinstated after its death.
BoardEventRecorder::~BoardEventRecorder() { plat::EventBus::SetObserver(std::move(previous_)); }

nlohmann::json DumpBoard(const LevelManager* board, const std::vector<BoardEventRecorder::Entry>& events) {
  auto recorded = nlohmann::json::array();
  for (const auto& e : events) {
    nlohmann::json entry = {{"name", e.name}, {"time", e.time}};
    // The fields are converted by way of text. An event without fields gets no "fields" key at
    // all.
    if (!e.fields.empty()) entry["fields"] = nlohmann::json::parse(plat::DumpJson(e.fields));
    recorded.push_back(std::move(entry));
  }
  nlohmann::json dump;
  // Without a board the same keys are still written, as null or empty arrays, so readers need no
  // separate case.
  dump["level"] = board ? nlohmann::json(board->LevelNumber()) : nlohmann::json(nullptr);
  dump["totalCoffee"] = board ? nlohmann::json(board->totalCoffee) : nlohmann::json(nullptr);
  dump["levelProgress"] = board ? nlohmann::json(board->levelProgress) : nlohmann::json(nullptr);
  dump["line"] = board ? Line(*board) : nlohmann::json::array();
  dump["reserve"] = board ? nlohmann::json(board->coffeeQueue) : nlohmann::json::array();
  dump["bar"] = board ? Bar(*board) : nlohmann::json::array();
  dump["boxes"] = board ? Boxes(*board) : nlohmann::json::array();
  dump["obstacles"] = board ? Obstacles(*board) : nlohmann::json::array();
  const plat::IntVariable* combo = board ? board->currentCombo.get() : nullptr;
  dump["combo"] = combo ? nlohmann::json(combo->Value()) : nlohmann::json(nullptr);
  // swapColor and IsEndGame are static, so they are reported even when board is null.
  dump["swapColor"] = nlohmann::json::array({LevelManager::swapColor.x, LevelManager::swapColor.y});
  dump["IsEndGame"] = LevelManager::IsEndGame();
  dump["events"] = std::move(recorded);
  return dump;
}

}  // namespace Qorv::Tazzle
