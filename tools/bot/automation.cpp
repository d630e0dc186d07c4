/*
 * Plays levels unattended by running one routine over two nested loops, passes outside and levels
 * inside. For each level the routine stores the level number, loads the scene, then taps a chosen
 * box at a fixed pace until the level is complete. It learns of progress only through bus events:
 * a completion sets the flag that ends the play loop, a loss triggers a revive at once, and a
 * revive raises the count that goes into the log. The component must therefore stay enabled
 * throughout a run.
 */
#include "tools/bot/automation.h"

#include <charconv>
#include <map>

#include "board/elements/box_coffee_behavior.h"
#include "board/elements/coffee_item.h"
#include "board/elements/slot_bar.h"
#include "board/elements/slot_conveyor.h"
#include "board/level_manager.h"
#include "board/level_scene/mugvale_scene.h"
#include "framework/util/scene_object_ultis.h"
#include "platform/assets/asset_database.h"
#include "platform/assets/variable.h"
#include "platform/log/log.h"
#include "platform/scene/scene_graph.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/input_field.h"
#include "platform/world/world.h"

namespace Qorv::Tazzle {
namespace {

// The revive of the level HUD: the first loaded, active implementation.
ILevelRevive* FindRevive() {
  if (plat::World* world = plat::World::TryCurrent()) {
    // The interface is no component type of its own, so each component is tried with a cast.
    for (plat::Component* component : world->FindObjectsOfType<plat::Component>()) {
      auto* revive = dynamic_cast<ILevelRevive*>(component);
      if (revive && component->IsActiveAndEnabled()) return revive;
    }
  }
  return nullptr;
}

bool IsTappable(const BoxCoffeeBehavior* box) { return box && box->IsActive && box->gameObject().activeInHierarchy(); }

}  // namespace

void Automation::OnEnable() {
  onComplete_ = plat::EventBus::Listen<CompleteEvent>(*this);
  onFail_ = plat::EventBus::Listen<FailEvent>(*this);
  onRevive_ = plat::EventBus::Listen<ReviveEvent>(*this);
}

void Automation::OnDisable() {
  onComplete_ = {};
  onFail_ = {};
  onRevive_ = {};
  // The run's routine stops with the component.
  running_ = false;
}

void Automation::OnBusEvent(const CompleteEvent&) { completeLevel = true; }
void Automation::OnBusEvent(const FailEvent&) {
  if (ILevelRevive* revive = FindRevive()) revive->Revive();
  else plat::Log::Error("Automation: the level scene has no HUD to revive the level with");
}
// Counted from the event and not where Revive is called, so the log shows revives that were
// announced.
void Automation::OnBusEvent(const ReviveEvent&) { countRevieve += 1; }

void Automation::StartAutomation() {
  if (running_) {
    plat::Log::Warning("Automation: a run is in progress; start ignored");
    return;
  }
  // The desktop backend never pauses in the background, so nothing has to
  // keep the application running while it is not in the foreground.
  running_ = true;
  StartRoutine(AutomationProcesss());
}

std::optional<int32_t> Automation::ParseWholeNumber(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  // std::from_chars takes a minus sign but no plus sign, so the plus is dropped here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check rejects trailing characters: " 12 " gives 12, but "12a" stops after the 2 and
  // gives nothing. A number beyond 32 bits sets the error.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<int32_t> Automation::ReadField(const plat::Ref<plat::InputField>& field, std::string_view name) const {
  const plat::InputField* input = field.Get();
  std::optional<int32_t> value = input ? ParseWholeNumber(input->text()) : std::nullopt;
  if (!value) {
    plat::Log::Error("Automation: " + std::string(name) + " is not a whole number (\"" +
                     (input ? input->text() : std::string()) + "\"); the run stops");
  }
  return value;
}

void Automation::SetPanelVisible(bool visible) {
  // Hidden by alpha, not by deactivating the object: that would disable this component and end the
  // run.
  SceneObjectUltis::GetOrAddComponent<plat::CanvasGroup>(gameObject())->SetAlpha(visible ? 1.0f : 0.0f);
}

plat::Routine Automation::AutomationProcesss() {
  SetPanelVisible(false);
  auto currentLevel = plat::AssetDatabase::GetOrCreate<plat::IntVariable>(kCurrentLevelAsset);
  bool stopped = false;
  // The fields are read again as the run goes on: loopCount before each pass, levelStart once per
  // pass, levelEnd before each level, so an edit takes effect at the next read. With levels 1 to 3
  // and 2 passes the order is 1, 2, 3, 1, 2, 3. An unreadable field sets `stopped`, which ends
  // both loops.
  for (int32_t pass = 0; !stopped; ++pass) {
    const auto passes = ReadField(loopCount, "loopCount");
    if (!passes) stopped = true;
    if (stopped || pass >= *passes) break;
    const auto first = ReadField(levelStart, "levelStart");
    if (!first) stopped = true;
    for (int32_t level = first.value_or(0); !stopped; ++level) {
      const auto last = ReadField(levelEnd, "levelEnd");
      if (!last) stopped = true;
      if (stopped || level > *last) break;
      level_ = level;
      // Set before the load, so the new scene finds the level number already in place.
      currentLevel->SetRawValue(level);
      co_await plat::WaitForSeconds{kLevelWait};
      const auto load = plat::World::Current().scenes().LoadSceneAsync(kAutoPlayScenePath, plat::LoadSceneMode::Single);
      if (!load) {
        plat::Log::Error(std::string("Automation: no scene ") + kAutoPlayScenePath + "; the run stops");
        stopped = true;
        break;
      }
      // The wait gets a bare pointer; `load` lives in the routine's frame and keeps the operation
      // alive meanwhile.
      co_await plat::WaitForOperation{load.get()};
      co_await plat::WaitForSeconds{kLevelWait};
      // Cleared after the load and the second wait, so events from before this point do not count
      // towards the new level.
      completeLevel = false;
      countRevieve = 0;
      while (!completeLevel) {
        // Fetched anew on each turn, since the routine is suspended in between and a board may not
        // exist yet.
        const LevelManager* board = LevelManager::Instance();
        const bool waiting = !board || LevelManager::IsEndGame() || board->SlotConveyor.empty() ||
                             !board->SlotConveyor.front() || !board->SlotConveyor.front()->CoffeeItem();
        // Without a cup at the front of the line there is nothing to serve, so it looks again next
        // frame instead of spending a whole play step.
        if (waiting) {
          co_await plat::NextFrame{};
          continue;
        }
        if (BoxCoffeeBehavior* box = ChooseBox(*board)) box->OnMouseDownCustom();
        co_await plat::WaitForSeconds{kStepWait};
        co_await plat::NextFrame{};
      }
      // Reached only once the level is complete. A missing log field loses the line but does not
      // stop the run. Level 3 with one revive adds "3,1".
      if (plat::InputField* log = logResult.Get()) {
        log->SetText(log->text() + std::to_string(level) + "," + std::to_string(countRevieve) + "\n");
      }
    }
  }
  // Both the normal end and each stop come through here, so the panel returns and a new run can
  // start.
  SetPanelVisible(true);
  running_ = false;
  level_ = 0;
}

int32_t Automation::ColourToServe(const LevelManager& board) {
  std::map<int32_t, int32_t> room;
  for (const auto& ref : board.posSlot) {
    const SlotBar* slot = ref.Get();
    const BoxCoffeeBehavior* box = slot ? slot->BoxCoffeeBehavior() : nullptr;
    if (!box) continue;
    int32_t filled = 0;
    for (const auto& cup : box->coffees) filled += cup ? 1 : 0;
    // Boxes of one colour share an entry: two of them with 1 and 3 free places give room for 4.
    room[box->GetID()] += box->Capacity() - filled;
  }
  std::optional<int32_t> front;
  for (const auto& ref : board.SlotConveyor) {
    const Qorv::Tazzle::SlotConveyor* slot = ref.Get();
    const CoffeeItem* cup = slot ? slot->CoffeeItem() : nullptr;
    if (!cup) continue;
    if (!front) front = cup->GetID();
    const auto it = room.find(cup->GetID());
    if (it == room.end() || it->second == 0) return cup->GetID();
    it->second -= 1;
  }
  // Either all cups fit or the line is empty, which gives -1.
  return front.value_or(-1);
}

BoxCoffeeBehavior* Automation::ChooseBox(const LevelManager& board) {
  const int32_t colour = ColourToServe(board);
  BoxCoffeeBehavior* anyColour = nullptr;
  for (const auto& ref : board.activeBox) {
    BoxCoffeeBehavior* box = ref.Get();
    if (!IsTappable(box)) continue;
    if (box->GetID() == colour) return box;
    // Remembers the first tappable box as a fallback, so a tap still happens when no box has the
    // wanted colour. The result is null only when no box can be tapped.
    if (!anyColour) anyColour = box;
  }
  return anyColour;
}

}  // namespace Qorv::Tazzle
