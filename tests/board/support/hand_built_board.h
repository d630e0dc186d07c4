#pragma once
// A board controller without a level table: the bar, the line, the reserve
// and the boxes are laid out by the test, with the game's own box and cup
// templates, so one matching or tap rule can be driven at a time. Random
// draws are scripted (every draw takes the low end unless a test pushes
// values), and every bus event is recorded with its game time.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "board/board_dump.h"
#include "platform/math/vector.h"
#include "platform/random/random.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/world/world.h"

namespace Qorv::Tazzle {
class BoxCoffeeBehavior;
class CoffeeItem;
class LevelManager;
class SlotBar;
class SlotConveyor;
}  // namespace Qorv::Tazzle

namespace Qorv::Tazzle::testing {

// Box types by their number of places.
inline constexpr int32_t kFourPlaces = 0;
inline constexpr int32_t kSixPlaces = 1;
inline constexpr int32_t kTenPlaces = 2;

class HandBuiltBoard {
 public:
  // A line of `lineSlots` conveyor slots and a bar of `barSlots` slots, of which `lockedSlots` are locked.
  explicit HandBuiltBoard(int lineSlots = 8, int barSlots = 5, std::vector<int> lockedSlots = {});
  ~HandBuiltBoard();
  HandBuiltBoard(const HandBuiltBoard&) = delete;
  HandBuiltBoard& operator=(const HandBuiltBoard&) = delete;

  plat::World& world() { return *world_; }
  LevelManager& board() { return *board_; }
  plat::ScriptedRandom& random() { return *random_; }
  SlotBar& Bar(int index) const;
  SlotConveyor& Line(int index) const;

  // A settled box in bar slot `slot`, `filled` of its places holding cups of its colour.
  BoxCoffeeBehavior& PutOnBar(int slot, int32_t colour, int32_t type = kFourPlaces, int filled = 0);
  // A free box on the board, ready to be tapped.
  BoxCoffeeBehavior& PutOnBoard(int32_t colour, int32_t type, plat::Vec3 position);
  // Cups standing in the line's slots, from the front; the rest of the line stays empty.
  void SetLine(std::initializer_list<int32_t> colours);
  // The cups not dealt yet, in reserve order.
  void SetReserve(std::initializer_list<int32_t> colours);
  // Lets taps in, as the level start does 2 s in.
  void Release();

  void Frame() { world_->Step(); }
  // Whole frames of the fixed step covering `seconds`.
  void Run(float seconds);

  // Colours of the line from the front; -1 for an empty slot.
  std::vector<int32_t> LineColours() const;
  // Names of the recorded bus events, and game times of those named `name`.
  int Count(std::string_view name) const;
  std::vector<double> TimesOf(std::string_view name) const;

 private:
  void EnsureColour(int32_t colour);
  void UpdateTotal();

  plat::TemporaryDataFolder dataFolder_;
  BoardEventRecorder events_;
  std::shared_ptr<plat::ScriptedRandom> random_;
  std::shared_ptr<plat::RandomSource> previousRandom_;
  std::unique_ptr<plat::World> world_;
  LevelManager* board_ = nullptr;
  int cupsPlaced_ = 0;  // cups in boxes put on the bar by the test
};

// The screen point where a tap meets `object`'s collider, through the main camera.
plat::Vec2 ScreenPointOf(const plat::GameObject& object);
// A press and release of the primary pointer at `point`, seen by the next frame.
void PushTap(plat::Vec2 point);
// A finger touching `point` and lifting, seen by the next frame; the mouse stays where it is.
void PushTouchTap(plat::Vec2 point);
// The mouse moved to `point` without a press.
void PushMouseRest(plat::Vec2 point);

}  // namespace Qorv::Tazzle::testing
