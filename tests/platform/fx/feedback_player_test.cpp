/*
 * Checks a player that runs a list of feedback steps. PlayFeedbacks starts the steps without a
 * delay before it returns, the others start as world frames pass their delays, and completion
 * follows when the longest delay plus duration is over. The fixture writes completion into the
 * same log as the recorded steps, so one comparison covers both what ran and in which order. Time
 * advances only through RunFrames, 60 frames to a second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/fx/feedback_player.h"
#include "platform/fx/feedback_steps.h"
#include "platform/fx/haptics.h"
#include "platform/world/world.h"

namespace plat {
namespace {

// A game's own step: remembers what it was played with.
class RecordingStep final : public FeedbackStep {
 public:
  explicit RecordingStep(std::vector<std::string>& log) : log_(log) {}
  float Duration() const override { return 0.5f; }
  void Play(Vec3 position, float intensity) override {
    // Casting to whole numbers keeps the text exact: x 3 at intensity 0.5 gives "play 3 5".
    log_.push_back("play " + std::to_string(static_cast<int>(position.x)) + " " +
                   std::to_string(static_cast<int>(intensity * 10)));
  }
  void Stop() override { log_.push_back("stop"); }

 private:
  std::vector<std::string>& log_;
};

class Feedbacks : public ::testing::Test {
 protected:
  Feedbacks() {
    box = world.CreateGameObject("Box");
    player = box->AddComponent<FeedbackPlayer>();
    player->onComplete().AddListener(*player, [this] { log.push_back("complete"); });
  }
  World world;
  GameObject* box;
  FeedbackPlayer* player;
  std::vector<std::string> log;
};

TEST_F(Feedbacks, StepsRunAfterTheirDelaysAndCompletionComesAfterTheLongest) {
  player->AddStep<CallbackStep>([this] { log.push_back("now"); });
  player->AddStep<RecordingStep>(log).SetDelay(0.2f);
  // Steps overlap, so the total is the latest end and not a sum of all steps: 0.2 s of delay plus
  // 0.5 s of duration.
  EXPECT_FLOAT_EQ(player->TotalDuration(), 0.7f);

  player->PlayFeedbacks({3, 0, 0}, 0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"now"}));
  EXPECT_TRUE(player->IsPlaying());
  // 13 frames are 0.217 s, just past the delay. The later calls reach 40 frames (0.667 s, still
  // playing) and 43 frames (0.717 s, past the end at 0.7 s).
  world.RunFrames(13);
  EXPECT_EQ(log, (std::vector<std::string>{"now", "play 3 5"}));
  world.RunFrames(27);
  EXPECT_TRUE(player->IsPlaying());
  world.RunFrames(3);
  EXPECT_EQ(log.back(), "complete");
  EXPECT_FALSE(player->IsPlaying());
}

TEST_F(Feedbacks, StopEndsRunningStepsWithoutCompletion) {
  player->AddStep<RecordingStep>(log);
  player->PlayFeedbacks();
  world.RunFrames(5);
  player->StopFeedbacks();
  // A second more is well past the step's 0.5 s, so a completion that had survived the stop would
  // show up in the log.
  world.RunFrames(60);
  EXPECT_EQ(log, (std::vector<std::string>{"play 0 10", "stop"}));
}

TEST_F(Feedbacks, InstantListCompletesAtOnceAndAnInactivePlayerDoesNothing) {
  player->AddStep<CallbackStep>([this](Vec3, float intensity) { log.push_back(std::to_string(intensity)); });
  player->PlayFeedbacks(Vec3{}, 1);
  // With no delay and no duration the total is zero, so completion is raised inside PlayFeedbacks,
  // without a frame.
  EXPECT_EQ(log.size(), 2u);
  EXPECT_EQ(log.back(), "complete");
  box->SetActive(false);
  player->PlayFeedbacks();
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(Feedbacks, BuiltInStepsPlaySoundParticlesMotionAndHaptics) {
  auto* source = box->AddComponent<AudioSource>();
  auto* sparks = world.CreateGameObject("Sparks")->AddComponent<ParticleSystem>();
  // Stopped here so that finding it playing later is due to the step.
  sparks->Stop();
  player->AddStep<SoundStep>(source);
  player->AddStep<ParticlesStep>(sparks, true);
  player->AddStep<HapticStep>(HapticType::LightImpact);
  player->AddStep<ScalePunchStep>(&box->transform(), 0.5f, 0.2f);

  player->PlayFeedbacks({4, 5, 6}, 1);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(sparks->isPlaying());
  EXPECT_EQ(sparks->transform().position(), (Vec3{4, 5, 6}));
  EXPECT_EQ(Haptics::played(), (std::vector<HapticType>{HapticType::LightImpact}));
  // The punch lasts 0.5 s and adds 0.2: 15 frames are 0.25 s, where the scale is near 1.2, and 31
  // frames are past the end, where it must be exactly 1 again.
  world.RunFrames(15);
  EXPECT_NEAR(box->transform().localScale().x, 1.2f, 0.01f) << "the punch peaks half way";
  world.RunFrames(16);
  EXPECT_EQ(box->transform().localScale(), (Vec3{1, 1, 1}));

  Haptics::SetEnabled(false);
  player->PlayFeedbacks();
  EXPECT_EQ(Haptics::played().size(), 1u) << "no vibration while the switch is off";
}

TEST_F(Feedbacks, StepMayDestroyItsPlayer) {
  player->AddStep<CallbackStep>([this] { world.DestroyImmediate(box); });
  player->AddStep<CallbackStep>([this] { log.push_back("after"); });
  // The Ref turns false when its component is destroyed. The first step destroys the player while
  // it is still going through its list, so it must notice this and run neither the second step nor
  // completion.
  Ref<FeedbackPlayer> ref(player);
  player->PlayFeedbacks();
  EXPECT_FALSE(ref);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace plat
