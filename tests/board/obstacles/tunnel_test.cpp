// The tunnel: its boxes come out one at a time at the exit, the first once
// the exit is clear, each further one 0.01 s after the one before is taken.
#include "board/obstacles/tunnel.h"

#include <gtest/gtest.h>

#include "board/obstacles/obstacle_board.h"
#include "platform/ui/text.h"

namespace Qorv::Tazzle::testing {
namespace {

// Facing +z with its mouth at z = 1: a box standing at z = 2 blocks the exit.
constexpr plat::Vec3 kInFrontOfTheExit{0, 0, 2};

// Drives one tunnel on the hand-built board through its whole life: boxes held inside, the first
// release, the hand-over from box to box, and the empty tunnel. Nothing comes out until a test
// calls Release, because the board starts with input blocked and its own timed start cancelled.
// From then on each Tap on the current box, followed by a Frame, brings out the next one. Both
// count labels show the boxes still inside, so they fall when a box comes out and not when it is
// taken.
class TunnelRelease : public ::testing::Test {
 protected:
  Tunnel& BuildTunnel(std::vector<BoxInfo> records) {
    return b_.Build<Tunnel>(kTunnelTemplate, 7, std::move(records));
  }
  // Joins both labels so that one comparison catches either of them lagging behind: three boxes
  // held read "3/3".
  static std::string Shown(const Tunnel& tunnel) { return tunnel.textCount->text() + "/" + tunnel.textCount1->text(); }
  // Null counts as not out, so a missing box fails an expectation instead of crashing the test.
  static bool Out(const BoxCoffeeBehavior* box) { return box && box->gameObject().activeSelf(); }

  ObstacleBoard b_;
};

// The three records differ in size, colour and hidden flag, so a mix-up in order or a lost field
// shows up. The checks run before any frame is stepped and so see the state that Init itself
// leaves behind.
TEST_F(TunnelRelease, InitHoldsEveryRecordInsideAsAnInactiveTappableBox) {
  Tunnel& tunnel = BuildTunnel({HeldRecord(1, kSix), HeldRecord(2), HeldRecord(3, kFour, /*hidden=*/true)});

  ASSERT_EQ(tunnel.cacheBox.size(), 3u);
  EXPECT_EQ(Shown(tunnel), "3/3");
  const int32_t colours[] = {1, 2, 3};
  for (size_t i = 0; i < 3; ++i) {
    BoxCoffeeBehavior* box = tunnel.cacheBox[i].Get();
    EXPECT_FALSE(box->gameObject().activeSelf()) << i;
    EXPECT_EQ(box->GetID(), colours[i]);
    EXPECT_EQ(box->transform().parent(), &tunnel.attachmentBox->transform());
    EXPECT_EQ(box->transform().localPosition(), plat::Vec3::Zero());
    EXPECT_EQ(box->transform().localScale(), plat::Vec3::One());
    // The angle is read back from a rotation, hence the tolerance where position and scale are
    // compared exactly.
    EXPECT_NEAR(box->transform().localEulerAngles().y, 90, 1e-3);
    EXPECT_TRUE(Contains(b_.board().activeBox, box)) << "a held box is tappable once out";
    EXPECT_FALSE(box->addedSlot) << "held boxes count in demand only through their cover test";
  }
  EXPECT_EQ(tunnel.cacheBox[0]->Capacity(), 6);
  EXPECT_TRUE(tunnel.cacheBox[2]->IsHiding);
  EXPECT_FALSE(tunnel.cacheBox[1]->IsHiding);
  EXPECT_EQ(tunnel.ExtraData(), nullptr);
  EXPECT_EQ(tunnel.GetTypeObstacle(), ObstacleType::Tunnel);
}

TEST_F(TunnelRelease, ReleasesItsBoxesOneAtATime) {
  Tunnel& tunnel = BuildTunnel({HeldRecord(1), HeldRecord(2), HeldRecord(3)});
  // The pointers are taken up front because a released box leaves cacheBox and the indices shift.
  BoxCoffeeBehavior* first = tunnel.cacheBox[0].Get();
  BoxCoffeeBehavior* second = tunnel.cacheBox[1].Get();
  BoxCoffeeBehavior* third = tunnel.cacheBox[2].Get();

  // A full second with a clear exit shows that it is the input block that holds the boxes back.
  b_.Run(1);
  EXPECT_FALSE(Out(first)) << "nothing comes out before input is released";
  EXPECT_EQ(Shown(tunnel), "3/3");

  b_.Release();
  b_.Frame();
  EXPECT_TRUE(Out(first));
  EXPECT_FALSE(Out(second));
  EXPECT_EQ(tunnel.CurrentBox(), first);
  EXPECT_EQ(Shown(tunnel), "2/2");
  EXPECT_EQ(first->transform().position(), tunnel.attachmentBox->transform().position());

  b_.Run(2);
  EXPECT_FALSE(Out(second)) << "the next box waits for the one out in front to be taken";

  b_.Tap(*first);
  EXPECT_EQ(first->transform().parent(), nullptr) << "the taken box leaves the tunnel at once";
  EXPECT_FALSE(Out(second)) << "the next box comes out 0.01 s later";
  // One frame lasts about 0.0167 s, longer than the 0.01 s delay, so a single step is enough.
  b_.Frame();
  EXPECT_TRUE(Out(second));
  EXPECT_EQ(tunnel.CurrentBox(), second);
  EXPECT_EQ(Shown(tunnel), "1/1");

  b_.Tap(*second);
  b_.Frame();
  EXPECT_TRUE(Out(third));
  EXPECT_EQ(Shown(tunnel), "0/0");

  b_.Tap(*third);
  b_.Run(1);
  EXPECT_TRUE(tunnel.cacheBox.empty());
  EXPECT_EQ(tunnel.CurrentBox(), third) << "an empty tunnel keeps its last box as the current one";
  // The three taps filled the bar from its first slot on, so the third box stands in slot index 2.
  EXPECT_EQ(b_.board().posSlot[2]->BoxCoffeeBehavior(), third);
}

// The exit test guards the first release alone. Once it has passed, the tunnel stays active, and a
// box placed in front later does not hold back the next one.
TEST_F(TunnelRelease, WaitsWhileItsExitIsBlockedAndNeverTestsItAgain) {
  BoxCoffeeBehavior& blocker = b_.PutOnBoard(4, kInFrontOfTheExit);
  Tunnel& tunnel = BuildTunnel({HeldRecord(1), HeldRecord(2)});
  BoxCoffeeBehavior* first = tunnel.cacheBox[0].Get();
  BoxCoffeeBehavior* second = tunnel.cacheBox[1].Get();
  b_.Release();

  // Three seconds of frames with input released leave the blocker as the one thing that keeps the
  // tunnel inactive.
  b_.Run(3);
  EXPECT_FALSE(tunnel.IsActive());
  EXPECT_FALSE(Out(first));
  EXPECT_EQ(Shown(tunnel), "2/2");

  b_.Tap(blocker);
  b_.Frame();
  EXPECT_TRUE(tunnel.IsActive());
  EXPECT_TRUE(Out(first)) << "the first box comes out once the box in front has been taken";

  // Blocked again: the next box still comes out after the current one is taken.
  b_.PutOnBoard(5, kInFrontOfTheExit);
  b_.Frame();
  b_.Tap(*first);
  b_.Frame();
  EXPECT_TRUE(Out(second));
  EXPECT_EQ(Shown(tunnel), "0/0");
}

// Demand grows by a box's capacity at the moment it comes out: 0 while both are inside, 6 with the
// first box out, then 6 + 4 = 10 when the second follows. Taking the first box does not remove its
// 6, as no cups have been dealt for it.
TEST_F(TunnelRelease, AReleasedBoxJoinsItsColoursDemand) {
  Tunnel& tunnel = BuildTunnel({HeldRecord(1, kSix), HeldRecord(1)});
  BoxCoffeeBehavior* first = tunnel.cacheBox[0].Get();
  EXPECT_EQ(b_.Require(1), 0) << "boxes inside are out of reach";

  b_.Release();
  b_.Frame();
  EXPECT_EQ(b_.Require(1), 6) << "the dealer may now send cups for the released box";
  EXPECT_TRUE(first->addedSlot);

  // A second of frames gives the box's own cover test time to run; addedSlot, already set by the
  // release, marks the box as counted.
  b_.Run(1);
  EXPECT_EQ(b_.Require(1), 6) << "its cover test finds it free and counts nothing twice";
  b_.Tap(*first);
  b_.Frame();
  EXPECT_EQ(b_.Require(1), 10);
}

// With no boxes the tunnel still turns active once its exit is clear, and its current box stays
// null.
TEST_F(TunnelRelease, AnEmptyTunnelShowsZeroAndReleasesNothing) {
  Tunnel& tunnel = BuildTunnel({});
  b_.Release();
  b_.Run(1);
  EXPECT_EQ(Shown(tunnel), "0/0");
  EXPECT_TRUE(tunnel.IsActive());
  EXPECT_EQ(tunnel.CurrentBox(), nullptr);
}

TEST_F(TunnelRelease, ABoxTakenFromElsewhereReleasesNothing) {
  BoxCoffeeBehavior& other = b_.PutOnBoard(4, {5, 0, 5});
  Tunnel& tunnel = BuildTunnel({HeldRecord(1), HeldRecord(2)});
  b_.Release();
  b_.Frame();

  b_.Tap(other);
  b_.Run(1);
  // The first box is already out and gone from the list, so index 0 is now the second box.
  EXPECT_FALSE(Out(tunnel.cacheBox[0].Get())) << "only the tunnel's current box brings out the next";
  EXPECT_EQ(Shown(tunnel), "1/1");
}

}  // namespace
}  // namespace Qorv::Tazzle::testing
