// The tween player: arrivals in both directions, reversal, and its tracks.
#include "platform/tween/tween_player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/world/world.h"

namespace plat {
namespace {

// A track writing one float, as the framework's member tracks do.
class FloatTrack : public ValueTweenAnimation<float> {
 public:
  // Starts outside the 0 to 10 range of the fixture, so a sample at 0 can be told from no sample
  // at all.
  float value = -1;
  float Addictive(float a, float b) const override { return a + b; }
  float current() const override { return value; }
  void SetCurrent(float v) override { value = v; }
  // The factor is not clamped, so an overshooting ease carries the value past the end.
  void Interpolate(float factor) override { SetCurrent(from + (destiny() - from) * factor); }
};

class TweenPlayerTest : public ::testing::Test {
 protected:
  // Each test begins with a disabled player at rest, a 0.5 s duration (30 frames) and one track
  // from 0 to 10. Play calls in the tests have to get it running from that state.
  void SetUp() override {
    GameObject* panel = world.CreateGameObject("panel");
    player = panel->AddComponent<TweenPlayer>();
    player->SetEnabled(false);
    player->duration = 0.5f;
    track = panel->AddComponent<FloatTrack>();
    track->from = 0;
    track->to = 10;
    player->AddAnimation(*track);
    // The returned subscriptions are kept in members so that they last as long as the test.
    forward_ = player->onForwardArrival.Subscribe([this] { arrivals.push_back("forward@" + Frame()); });
    back_ = player->onBackArrival.Subscribe([this] { arrivals.push_back("back@" + Frame()); });
  }
  std::string Frame() const { return std::to_string(world.time().frame_count); }

  World world;
  // Raw pointers to components created through the panel; the fixture does not delete them.
  TweenPlayer* player = nullptr;
  FloatTrack* track = nullptr;
  std::vector<std::string> arrivals;

 private:
  // Declared last and therefore destroyed first, while arrivals and the world still exist.
  Subscription forward_, back_;
};

// The track moves from -1 to 0 inside the call, before a frame runs. The 45 frames go well past
// the 30 needed, which shows that the arrival is reported once and the time holds at 1.
TEST_F(TweenPlayerTest, RestartForwardSamplesTheStartAndArrivesAtOneThenStops) {
  player->RestartForward();
  EXPECT_EQ(track->value, 0.0f) << "sampled at 0 at once";
  EXPECT_TRUE(player->IsPlaying());
  world.RunFrames(15);
  EXPECT_NEAR(track->value, 5, 1e-3f);
  EXPECT_NEAR(player->normalizedTime(), 0.5f, 1e-5f);
  world.RunFrames(30);
  EXPECT_EQ(arrivals, (std::vector<std::string>{"forward@30"}));
  EXPECT_EQ(track->value, 10.0f);
  EXPECT_EQ(player->normalizedTime(), 1.0f);
  EXPECT_FALSE(player->IsPlaying());
}

TEST_F(TweenPlayerTest, PlayBackwardFromRestStartsAtOneAndArrivesAtZero) {
  // At rest the time is 0, where a backward play would have no distance to cover. The call
  // therefore jumps to 1 first and takes the full 30 frames back.
  player->PlayBackward();
  EXPECT_EQ(player->normalizedTime(), 1.0f);
  EXPECT_EQ(player->direction(), TweenDirection::Backward);
  world.RunFrames(15);
  EXPECT_NEAR(track->value, 5, 1e-3f);
  world.RunFrames(15);
  EXPECT_EQ(arrivals, (std::vector<std::string>{"back@30"}));
  EXPECT_EQ(track->value, 0.0f);
  EXPECT_FALSE(player->IsPlaying());
}

TEST_F(TweenPlayerTest, PlayingBackwardMidwayTurnsAroundWhereItIs) {
  player->RestartForward();
  world.RunFrames(12);  // 0.4 of the way
  player->PlayBackward();
  EXPECT_NEAR(player->normalizedTime(), 0.4f, 1e-5f) << "a playing player reverses from its current time";
  // Going back takes as long as coming did: 12 frames forward need 12 back. After 11 nothing has
  // arrived, and the next step lands on frame 24.
  world.RunFrames(11);
  EXPECT_TRUE(arrivals.empty());
  world.Step();
  EXPECT_EQ(arrivals, (std::vector<std::string>{"back@24"}));
  EXPECT_EQ(track->value, 0.0f);
}

TEST_F(TweenPlayerTest, AdvancesOnlyWhileEnabledAndActive) {
  player->RestartForward();
  // Deactivating the object freezes the player without stopping it. Once active again it carries
  // on without another play call and needs its full 30 frames.
  player->gameObject().SetActive(false);
  world.RunFrames(60);
  EXPECT_EQ(player->normalizedTime(), 0.0f);
  EXPECT_TRUE(arrivals.empty());
  player->gameObject().SetActive(true);
  world.RunFrames(30);
  EXPECT_EQ(arrivals.size(), 1u);
}

TEST_F(TweenPlayerTest, StopSetAndSampleTheTime) {
  player->RestartForward();
  world.RunFrames(15);
  // Stop() resets the time to 0 without sampling, so the time and the track's value disagree until
  // the next sample.
  player->Stop();
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(player->normalizedTime(), 0.0f);
  EXPECT_NEAR(track->value, 5, 1e-3f) << "stopping leaves the tracks as they are";

  // The time is clamped to 0..1 and the tracks are sampled there, so 7 becomes 1 and the track
  // shows 10. Reaching 1 this way is no arrival, as the last check confirms.
  player->SetNormalizedTime(7);
  EXPECT_EQ(player->normalizedTime(), 1.0f);
  EXPECT_EQ(track->value, 10.0f);
  player->Sample(0.25f);
  EXPECT_NEAR(track->value, 2.5f, 1e-5f);
  EXPECT_EQ(player->normalizedTime(), 1.0f) << "sampling leaves the stored time alone";
  world.RunFrames(60);
  EXPECT_TRUE(arrivals.empty()) << "a stopped player does not play";
}

TEST_F(TweenPlayerTest, ArrivalSettingsLoopOrTurnAround) {
  player->arrival = TweenArrival::PingPong;
  player->RestartForward();
  world.RunFrames(60);
  // PingPong reports an arrival at both ends and reverses, so the player is still running after a
  // full round trip.
  EXPECT_EQ(arrivals, (std::vector<std::string>{"forward@30", "back@60"}));
  EXPECT_TRUE(player->IsPlaying());

  arrivals.clear();
  player->arrival = TweenArrival::Loop;
  // The ping-pong is still running here. The restart returns it to time 0 on frame 60, so the loop
  // arrivals come 30 and 60 frames later.
  player->RestartForward();
  world.RunFrames(60);
  EXPECT_EQ(arrivals, (std::vector<std::string>{"forward@90", "forward@120"}))
      << "a loop goes on from 0 on the frame after it arrives";
}

// The handler runs during the arrival itself. A player that stopped itself after calling its
// handlers would cancel the new play, and "back@60" would be missing.
TEST_F(TweenPlayerTest, AnArrivalHandlerMayPlayThePlayerAgainAtOnce) {
  // A panel's close tween played backward to the start deactivates the panel on arrival.
  Subscription close = player->onForwardArrival.Subscribe([this] { player->PlayBackward(); });
  player->RestartForward();
  world.RunFrames(60);
  EXPECT_EQ(arrivals, (std::vector<std::string>{"forward@30", "back@60"}));
}

TEST_F(TweenPlayerTest, TracksUseTheirOwnEaseAndRelativeEnds) {
  track->relative = true;
  track->from = 2;
  track->to = 3;
  // With relative set, to is an offset: 2 + 3 = 5.
  EXPECT_EQ(track->destiny(), 5.0f);
  track->ease = Ease::InQuad;
  player->Sample(0.5f);
  // In-quad turns 0.5 into 0.25, and the track then covers a quarter of the offset: 2 + 0.75 =
  // 2.75.
  EXPECT_NEAR(track->value, 2 + 3 * 0.25f, 1e-5f);

  // Overshooting eases pass factors beyond 1 to the track.
  track->ease = Ease::OutBack;
  player->Sample(0.5f);
  EXPECT_GT(track->value, 5.0f);

  // A destroyed track is skipped.
  world.DestroyImmediate(track);
  player->Sample(1);
  player->RestartForward();
  world.RunFrames(30);
  EXPECT_EQ(arrivals.size(), 1u);
}

}  // namespace
}  // namespace plat
