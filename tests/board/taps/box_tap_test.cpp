// Taps: from the pointer through the camera ray to the box, the choice of a
// bar slot, and the box's jump onto it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "board/board_events.h"
#include "board/level_manager.h"
#include "board/level_scene/board_templates.h"
#include "board/elements/box_coffee_behavior.h"
#include "board/elements/slot_bar.h"
#include "board/support/hand_built_board.h"
#include "platform/events/event_bus.h"
#include "platform/input/ui_hit_registry.h"
#include "platform/math/mathf.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_graph.h"
#include "platform/time/time.h"

namespace Qorv::Tazzle::testing {
namespace {

constexpr plat::Vec3 kBoardSpot{0, 0, 1};

// Compares by identity, so another box of the same colour and type does not count.
bool Contains(const std::vector<plat::Ref<BoxCoffeeBehavior>>& list, const BoxCoffeeBehavior& box) {
  return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.Get() == &box; });
}

// Anything else a tap ray may meet: it answers the tap by the operation's name.
class TapTarget final : public plat::Component {
 public:
  int taps = 0;

 protected:
  // The tap arrives by this name alone, so the string must match the one the board calls.
  void Awake() override { DefineOperation("OnMouseDownCustom", [this] { ++taps; }); }
};

class BoxTap : public ::testing::Test {
 protected:
  // The aim is taken before the frame runs, so the object must already stand where it is to be
  // hit. The single frame is the one that handles the press.
  void TapOn(const plat::GameObject& object) {
    PushTap(ScreenPointOf(object));
    b_.Frame();
  }
  // Slot 0 is locked, so on an empty bar the first slot a box can take is slot 1.
  HandBuiltBoard b_{8, 5, {0}};
};

TEST_F(BoxTap, ATappedBoxGoesToTheFirstFreeUnlockedSlot) {
  b_.PutOnBar(1, 4);
  BoxCoffeeBehavior& box = b_.PutOnBoard(2, kFourPlaces, kBoardSpot);
  b_.Release();

  TapOn(box.gameObject());

  EXPECT_EQ(b_.Bar(2).BoxCoffeeBehavior(), &box) << "slot 0 is locked and slot 1 taken";
  EXPECT_EQ(box.SlotBar(), &b_.Bar(2));
  EXPECT_TRUE(box.IsMoving);
  EXPECT_FALSE(Contains(b_.board().spawnedBox, box));
  EXPECT_FALSE(Contains(b_.board().activeBox, box));
  EXPECT_FALSE(box.GetComponent<plat::Collider>()->enabled()) << "a second tap cannot reach a jumping box";
  EXPECT_EQ(b_.Count("CollectBoxEvent"), 1);
  // The count stays at 1 while the box is in the air and is back at 0 once it has landed.
  EXPECT_EQ(b_.board().DirtyCheck(), 1);
}

TEST_F(BoxTap, WithNoFreeUnlockedSlotTheTapIsLost) {
  // Slots 1 to 4 are filled and slot 0 is locked, so nothing is left to take.
  for (int slot = 1; slot < 5; ++slot) b_.PutOnBar(slot, 4);
  BoxCoffeeBehavior& box = b_.PutOnBoard(2, kFourPlaces, kBoardSpot);
  b_.Release();

  TapOn(box.gameObject());

  EXPECT_FALSE(box.IsMoving);
  EXPECT_TRUE(Contains(b_.board().activeBox, box));
  EXPECT_EQ(b_.Count("CollectBoxEvent"), 0);
  EXPECT_EQ(b_.board().DirtyCheck(), 0);
}

// Each step sets up one obstacle, taps and clears it again, so a lost tap has a single cause. The
// closing tap at the same point does send the box, which proves that the aim was right all along.
TEST_F(BoxTap, TapsThatMustNotSendTheBox) {
  BoxCoffeeBehavior& box = b_.PutOnBoard(2, kFourPlaces, kBoardSpot);
  const plat::Vec2 point = ScreenPointOf(box.gameObject());

  // The level has not started (or has ended).
  PushTap(point);
  b_.Frame();
  EXPECT_FALSE(box.IsMoving);

  b_.Release();
  // Over a UI element.
  plat::GameObject* panelObject = b_.world().CreateGameObject("Panel");
  const auto panel = plat::UiHitRegistry::Get().AddRect(panelObject, {0, 0, 10000, 10000});
  PushTap(point);
  b_.Frame();
  EXPECT_FALSE(box.IsMoving);
  // Left in place, the panel would swallow the next taps too and hide whether the ray or the
  // covered state stopped them.
  plat::UiHitRegistry::Get().Remove(panel);

  // Beside the box.
  PushTap({1, 1});
  b_.Frame();
  EXPECT_FALSE(box.IsMoving);

  // A covered box.
  box.Active(false);
  PushTap(point);
  b_.Frame();
  EXPECT_FALSE(box.IsMoving);
  // Covers all the taps so far: none of them may have raised the event.
  EXPECT_EQ(b_.Count("CollectBoxEvent"), 0);

  box.Active(true);
  PushTap(point);
  b_.Frame();
  EXPECT_TRUE(box.IsMoving) << "the same tap on a free box in a running level sends it";
}

// ---- The UI is tested where the press is, whatever pointer made it

struct PressOverUi {
  const char* name;
  bool touch;         // a finger, or else the mouse
  bool panelOnPress;  // a panel lies over the box, or else under where the mouse rested
  bool sent;
};

// GoogleTest prints a failing parameter through this function; without it the struct would show as
// raw bytes.
void PrintTo(const PressOverUi& c, std::ostream* os) { *os << c.name; }

class BoxTapUnderUi : public BoxTap, public ::testing::WithParamInterface<PressOverUi> {};

TEST_P(BoxTapUnderUi, APanelStopsThePressOnlyWhereThePressIs) {
  const PressOverUi& c = GetParam();
  constexpr plat::Vec2 kRest{6, 6};
  BoxCoffeeBehavior& box = b_.PutOnBoard(2, kFourPlaces, kBoardSpot);
  b_.Release();
  const plat::Vec2 point = ScreenPointOf(box.gameObject());
  const plat::Vec2 panelAt = c.panelOnPress ? point : kRest;
  plat::GameObject* panelObject = b_.world().CreateGameObject("Panel");
  // The panel is 40 by 40 around the chosen spot. Around the rest point it spans -14 to 26 both
  // ways, which has to stay clear of the box's screen point for the cases that expect a jump.
  plat::UiHitRegistry::Get().AddRect(panelObject, {panelAt.x - 20, panelAt.y - 20, 40, 40});
  // The mouse rests in a frame of its own, so its old position is already known when the press
  // comes.
  PushMouseRest(kRest);
  b_.Frame();

  if (c.touch) PushTouchTap(point);
  else PushTap(point);
  b_.Frame();

  EXPECT_EQ(box.IsMoving, c.sent);
  EXPECT_EQ(b_.Count("CollectBoxEvent"), c.sent ? 1 : 0);
}

// The second case is the telling one: a finger on the box must send it although the mouse still
// rests on a panel, so testing the UI at the mouse position would fail here. The names become test
// name suffixes and must be unique, with letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    PressKinds, BoxTapUnderUi,
    ::testing::Values(PressOverUi{"TouchOnAPanelOverTheBox", true, true, false},
                      PressOverUi{"TouchOnTheBoxWhileTheMouseRestsOnAPanel", true, false, true},
                      PressOverUi{"ClickOnAPanelOverTheBox", false, true, false},
                      PressOverUi{"ClickOnTheBoxAwayFromWhereTheMouseRested", false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoxTap, AHitOnAnythingButABoxAsksTheObjectToHandleTheTap) {
  plat::GameObject* object = b_.world().CreateGameObject("Tunnel");
  // The tap ray is masked to the box layer, so on another layer the object would never be hit.
  object->SetLayer(kBoxLayer);
  object->transform().SetPosition(kBoardSpot);
  object->AddComponent<plat::BoxCollider>()->SetSize({2, 1, 2});
  auto* target = object->AddComponent<TapTarget>();
  b_.Frame();
  b_.Release();

  TapOn(*object);

  EXPECT_EQ(target->taps, 1);
}

TEST_F(BoxTap, TheBoxLandsTurnedOnItsSlot850MillisecondsAfterTheTap) {
  BoxCoffeeBehavior& box = b_.PutOnBoard(2, kFourPlaces, kBoardSpot);
  // Starting at 30 degrees makes sure that the 90 degrees checked at the end come from the jump.
  box.transform().SetEulerAngles({0, 30, 0});
  b_.Release();

  // The slot is asked for directly, without a pointer event, so no input frame adds to the
  // measured time.
  b_.board().FindSlotEmpty(&box);
  b_.Run(0.80f);
  EXPECT_TRUE(box.IsMoving);
  EXPECT_EQ(b_.board().DirtyCheck(), 1);
  // The two runs make 48 and 5 frames, so the landing is pinned between 0.800 s and 0.883 s after
  // the call.
  b_.Run(0.07f);

  EXPECT_FALSE(box.IsMoving);
  EXPECT_EQ(b_.board().DirtyCheck(), 0);
  const plat::Vec3 slot = b_.Bar(1).transform().position();
  const plat::Vec3 at = box.transform().position();
  EXPECT_NEAR(at.x, slot.x, 1e-3);
  EXPECT_NEAR(at.y, slot.y, 1e-3);
  // Slot 1 stands at x -1.9 and z -8.5, so the box should end at z -9.6.
  EXPECT_NEAR(at.z, slot.z - 1.1f, 1e-3) << "in front of its slot";
  EXPECT_NEAR(box.transform().localScale().x, 0.8f, 1e-3);
  // Repeat brings the angle into 0 to 360, so a turn reported as -270 also counts as 90.
  EXPECT_NEAR(plat::Mathf::Repeat(box.transform().eulerAngles().y, 360), 90, 0.5);
}

}  // namespace
}  // namespace Qorv::Tazzle::testing
