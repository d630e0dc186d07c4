// The chain tunnel: boxes enter every `spacingTime`, ride the chain at
// `speed`, are hidden at the end and enter again later; a tapped box leaves
// the circulation at once.
#include "board/obstacles/chain_tunnel.h"

#include <gtest/gtest.h>

#include <map>

#include "board/obstacles/obstacle_board.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/spline/spline_component.h"
#include "platform/spline/spline_mesh.h"

namespace Qorv::Tazzle::testing {
namespace {

// Builds a chain tunnel from held box records and this fixed path layout, then steps frames and
// follows the boxes round. A box's progress along the path runs from 0 to 1 and grows by `speed`
// each second, so speed 0.25 means a trip of 4 s. Watch turns the progress records into entry and
// arrival times, which the tests compare with the spacing and trip length. Other tests cover the
// demand a box adds to its colour, what a tap removes, and the reading and writing of the layout
// itself.
std::shared_ptr<ChainTunnelData> Layout() {
  auto data = std::make_shared<ChainTunnelData>();
  data->startPos = {-4, 0, 0};
  data->scaleStart = {1, 1, 1};
  data->endPos = {4, 0, 0.5f};
  data->scaleEnd = {1.2f, 1, 1};
  data->startPoint = {-4, 0, 0};
  data->endPoint = {4, 0, 0};
  return data;
}

// When each box entered the chain and reached its end. A box may reach the
// end and enter again within one frame, so trips are read from the progress
// records rather than from the boxes' active flags.
struct Trips {
  std::map<const BoxCoffeeBehavior*, std::vector<double>> entered;
  std::map<const BoxCoffeeBehavior*, std::vector<double>> reachedEnd;
  // The entry times of all boxes together, in the order seen, for checking the spacing regardless
  // of which box took the turn.
  std::vector<double> entries;
};

class ChainCirculation : public ::testing::Test {
 protected:
  // Box i gets id i, so Require(i) gives the demand of that one box. Spacing and speed are set
  // after Build but before the first frame a test runs.
  ChainTunnel& BuildChain(int boxes, float spacing, float speed) {
    std::vector<BoxInfo> records;
    for (int i = 0; i < boxes; ++i) records.push_back(HeldRecord(i));
    ChainTunnel& chain = b_.Build<ChainTunnel>(kChainTunnelTemplate, 3, records, {0, 0, -3}, {}, Layout());
    chain.spacingTime = spacing;
    chain.speed = speed;
    return chain;
  }

  // Frames until `seconds` of game time, watching every progress record.
  void Watch(ChainTunnel& chain, double seconds, Trips& trips) {
    // `seconds` is a point on the board's clock, not a duration: Watch to 5 and then to 7 runs two
    // more seconds. The small margin keeps rounding in the summed frame times from adding a frame.
    while (b_.Now() < seconds - 1e-6) {
      b_.Frame();
      for (const ChainTunnel::MovingBox& record : chain.movingBox) {
        const BoxCoffeeBehavior* box = record.box.Get();
        auto last = progress_.find(box);
        const bool known = last != progress_.end();
        // Progress only grows during a trip, so a fall, say from 0.99 to 0.01, means a new one. A
        // box not seen before has just entered for the first time.
        const bool entered = !known || record.moving < last->second;
        if (entered) {
          trips.entered[box].push_back(b_.Now());
          trips.entries.push_back(b_.Now());
        }
        // Reaching the end and entering again within one frame shows as a reset.
        if (known && last->second < 1 && (record.moving >= 1 || entered)) trips.reachedEnd[box].push_back(b_.Now());
        // Kept in the fixture so that a second Watch call continues from the last values. A box
        // resting at 1 is not below 1, so its arrival is recorded once and not again when it
        // re-enters.
        progress_[box] = record.moving;
      }
    }
  }

  std::map<const BoxCoffeeBehavior*, float> progress_;
  ObstacleBoard b_;
};

TEST_F(ChainCirculation, InitHoldsEveryRecordOnTheChainAsAnInactiveTappableBox) {
  ChainTunnel& chain = b_.Build<ChainTunnel>(kChainTunnelTemplate, 3, {HeldRecord(2, kSix), HeldRecord(5, kFour, true)},
                                             {0, 0, -3}, {}, Layout());
  ASSERT_EQ(chain.cacheBox.size(), 2u);
  for (const auto& ref : chain.cacheBox) {
    const BoxCoffeeBehavior* box = ref.Get();
    EXPECT_FALSE(box->gameObject().activeSelf());
    EXPECT_EQ(box->transform().parent(), &chain.transform());
    EXPECT_NEAR(box->transform().localEulerAngles().y, 90, 1e-3);
    EXPECT_EQ(box->transform().localPosition(), plat::Vec3::Zero());
    // The boxes belong to the board from the start, although their objects are inactive and no
    // trip has begun.
    EXPECT_TRUE(Contains(b_.board().activeBox, box));
  }
  EXPECT_EQ(chain.cacheBox[0]->GetID(), 2);
  EXPECT_TRUE(chain.cacheBox[1]->IsHiding);
  // Progress records appear only once the chain runs; Init creates none.
  EXPECT_TRUE(chain.movingBox.empty());
  EXPECT_EQ(chain.GetTypeObstacle(), ObstacleType::Garage);
}

TEST_F(ChainCirculation, BoxesEnterEverySpacingAndAreHiddenAtTheEnd) {
  ChainTunnel& chain = BuildChain(4, 2, 0.25f);
  Trips trips;
  Watch(chain, 9, trips);

  // One entry at once and one every 2 s, each trip 4 s long.
  ASSERT_GE(trips.entries.size(), 5u);
  const double first = trips.entries[0];
  EXPECT_LE(first, 2 * ObstacleBoard::kFrame) << "the first box enters at once";
  // Measured from the first entry, so a frame's delay at the start is not carried into the later
  // ones.
  for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(trips.entries[i] - first, 2.0 * static_cast<double>(i), 1.5 * ObstacleBoard::kFrame);
  for (const auto& [box, entered] : trips.entered) {
    const std::vector<double>& ends = trips.reachedEnd[box];
    // Loops over the arrivals because a trip still under way at 9 s has an entry and no end yet.
    for (size_t i = 0; i < ends.size(); ++i) EXPECT_NEAR(ends[i] - entered[i], 4.0, 1.5 * ObstacleBoard::kFrame);
  }
  EXPECT_EQ(trips.entered[chain.cacheBox[0].Get()].size(), 2u) << "the first box went round again";
}

TEST_F(ChainCirculation, AnIdleBoxWaitsAtTheEndUntilTheFirstTurnThatFindsIt) {
  // Trips of 4.17 s with a turn every 2 s: box 0 is idle again before box 3 had a turn.
  ChainTunnel& chain = BuildChain(4, 2, 0.24f);
  BoxCoffeeBehavior* box0 = chain.cacheBox[0].Get();
  BoxCoffeeBehavior* box3 = chain.cacheBox[3].Get();
  Trips trips;
  // Stops between box 0's arrival at 4.17 s and the turn at 6 s, while it is idle.
  Watch(chain, 5, trips);

  EXPECT_FALSE(box0->gameObject().activeSelf());
  plat::SplineComponent* path = chain.spline->spline();
  const float halfDepth = box0->GetComponent<plat::Collider>()->bounds().extents.z;
  // The box's centre is moved by 1 minus half its depth, so centre plus half depth lies 1 beyond
  // the path for a box of any depth.
  const plat::Vec3 atEnd = path->Evaluate(1) + plat::Vec3{0, 0, 1 - halfDepth};
  EXPECT_NEAR((box0->transform().position() - atEnd).Length(), 0, 1e-4) << "a hidden box stays at the end";

  Watch(chain, 7, trips);
  // At 6 s both box 0 and box 3 are free; record order decides, not how long a box has waited.
  EXPECT_EQ(trips.entered[box0].size(), 2u) << "the first idle box in record order takes the turn";
  EXPECT_TRUE(trips.entered[box3].empty());
}

TEST_F(ChainCirculation, ABoxJoinsItsColoursDemandAtItsFirstEntryOnly) {
  ChainTunnel& chain = BuildChain(2, 2, 0.5f);
  EXPECT_EQ(b_.Require(0), 0) << "boxes not yet on the chain are out of reach";
  b_.Frame();
  // Four is the number of places in this one box, all still empty.
  EXPECT_EQ(b_.Require(0), 4) << "the first box enters as the chain starts";
  EXPECT_EQ(b_.Require(1), 0);
  Trips trips;
  Watch(chain, 7, trips);
  ASSERT_GE(trips.entered[chain.cacheBox[0].Get()].size(), 2u);
  // Counting on each entry would give 8 by now.
  EXPECT_EQ(b_.Require(0), 4) << "going round again counts nothing twice";
  EXPECT_EQ(b_.Require(1), 4);
}

TEST_F(ChainCirculation, AfterItsFirstEntryABoxsDemandFollowsItsCoverAlone) {
  ChainTunnel& chain = BuildChain(1, 2, 0.5f);
  BoxCoffeeBehavior* box = chain.cacheBox[0].Get();
  b_.Release();  // the cover test runs in a level in play
  b_.Frame();
  ASSERT_EQ(b_.Require(0), 4);

  // A lid over the whole chain covers the box wherever it rides.
  plat::GameObject* lid = b_.world().CreateGameObject("Lid");
  // On the boxes' own layer, so that the cover test takes it into account.
  lid->SetLayer(kBoxLayer);
  lid->transform().SetPosition({0, 2, -3});
  // Centred on the chain's position and reaching 15 to each side, well past the path's x from -4
  // to 4.
  lid->AddComponent<plat::BoxCollider>()->SetSize({30, 0.5f, 30});
  Trips trips;
  Watch(chain, 1, trips);
  ASSERT_FALSE(box->IsActive);
  EXPECT_EQ(b_.Require(0), 0);

  // Two more trips, each ending hidden and entering again while covered.
  while (b_.Now() < 7) {
    // Advances one frame at a time so that a demand counted briefly on entry and taken back later
    // would still be caught.
    Watch(chain, b_.Now() + ObstacleBoard::kFrame, trips);
    ASSERT_EQ(b_.Require(0), 0) << "at " << b_.Now() << " s the covered box counts in its colour's demand";
  }
  // Makes sure the loop really covered re-entries; without them the check above would prove
  // little.
  ASSERT_GE(trips.entered[box].size(), 3u);

  lid->SetActive(false);
  Watch(chain, b_.Now() + 1, trips);
  EXPECT_TRUE(box->IsActive);
  EXPECT_EQ(b_.Require(0), 4) << "uncovered, it counts once again";
}

TEST_F(ChainCirculation, BoxesRideAlongThePathAtTheirProgress) {
  // With a spacing of 10 s no second turn falls into the run, and 2 s at 0.25 bring the box
  // halfway.
  ChainTunnel& chain = BuildChain(1, 10, 0.25f);
  b_.Run(2);
  ASSERT_EQ(chain.movingBox.size(), 1u);
  const ChainTunnel::MovingBox& record = chain.movingBox[0];
  EXPECT_NEAR(record.moving, 0.5f, 0.01f);
  BoxCoffeeBehavior* box = record.box.Get();
  const float halfDepth = box->GetComponent<plat::Collider>()->bounds().extents.z;
  const plat::Vec3 expected = chain.spline->spline()->Evaluate(record.moving) + plat::Vec3{0, 0, 1 - halfDepth};
  EXPECT_NEAR((box->transform().position() - expected).Length(), 0, 1e-4);
  // The texture moves by 25 times the speed each second: 25 * 0.25 * 2 = 12.5 in the negative
  // direction. The tolerance is about two frames of scrolling.
  EXPECT_NEAR(chain.spline->textureOffset().x, -25 * 0.25f * 2, 0.2f) << "the chain scrolls with the boxes";
}

TEST_F(ChainCirculation, TheChainTextureStartsOverOnceFarOff) {
  ChainTunnel& chain = BuildChain(1, 10, 0.25f);
  // One frame scrolls about 0.104, which would take x to roughly -1000.05; instead both parts
  // return to 0, the y of 0.5 included.
  chain.spline->SetTextureOffset({-999.95f, 0.5f});
  b_.Frame();
  EXPECT_EQ(chain.spline->textureOffset(), (plat::Vec2{0, 0}));
  b_.Frame();
  EXPECT_NEAR(chain.spline->textureOffset().x, -25 * 0.25f * ObstacleBoard::kFrame, 1e-5);
}

TEST_F(ChainCirculation, ATappedBoxLeavesTheCirculationAtOnce) {
  ChainTunnel& chain = BuildChain(3, 1, 0.25f);
  b_.Release();
  // Box 1 enters at about 1 s, so it is half a second into its trip when tapped.
  b_.Run(1.5f);
  BoxCoffeeBehavior* riding = chain.cacheBox[1].Get();
  ASSERT_TRUE(riding->gameObject().activeSelf());

  b_.Tap(*riding);
  // It has to leave both lists: staying in cacheBox would give it another turn, and staying in
  // movingBox would keep moving it.
  EXPECT_FALSE(Contains(chain.cacheBox, riding));
  for (const auto& record : chain.movingBox) EXPECT_NE(record.box.Get(), riding);
  EXPECT_EQ(chain.cacheBox.size(), 2u);

  // Eight seconds are two full trips, enough for a box still in circulation to be moved or hidden.
  b_.Run(8);
  EXPECT_EQ(riding->SlotBar(), b_.board().posSlot[0].Get()) << "the chain no longer moves it";
  EXPECT_TRUE(riding->gameObject().activeSelf());
}

TEST_F(ChainCirculation, ExtraDataPlacesThePiecesAndPathAndReadsThemBack) {
  ChainTunnel& chain = BuildChain(1, 2, 0.25f);
  const auto layout = Layout();
  EXPECT_EQ(chain.start->transform().localPosition(), layout->startPos);
  EXPECT_EQ(chain.end->transform().localPosition(), layout->endPos);
  EXPECT_EQ(chain.end->transform().localScale(), layout->scaleEnd);
  EXPECT_EQ(chain.spline->spline()->Point(0), layout->startPoint);
  EXPECT_EQ(chain.spline->spline()->Point(1), layout->endPoint);

  auto read = std::dynamic_pointer_cast<ChainTunnelData>(chain.ExtraData());
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, *layout);
  // Writes back what was just read; a conversion that was not its own inverse would shift the
  // pieces here.
  chain.SetExtraData(read);
  EXPECT_EQ(*std::dynamic_pointer_cast<ChainTunnelData>(chain.ExtraData()), *layout) << "a round trip changes nothing";

  // Moving a piece shows in the next read.
  chain.end->transform().SetLocalPosition({6, 0, 1});
  // The data is read from the pieces' current transforms, not from the object passed in earlier.
  EXPECT_EQ(std::dynamic_pointer_cast<ChainTunnelData>(chain.ExtraData())->endPos, (plat::Vec3{6, 0, 1}));
}

TEST_F(ChainCirculation, WithoutChainDataThePiecesStayAsBuilt) {
  ChainTunnel& chain = BuildChain(1, 2, 0.25f);
  // Null data is accepted and leaves the pieces where Build put them.
  chain.SetExtraData(nullptr);
  EXPECT_EQ(chain.start->transform().localPosition(), Layout()->startPos);
  auto read = std::dynamic_pointer_cast<ChainTunnelData>(chain.ExtraData());
  ASSERT_TRUE(read) << "a read makes new data from the pieces";
  EXPECT_EQ(read->endPos, Layout()->endPos);
}

}  // namespace
}  // namespace Qorv::Tazzle::testing
