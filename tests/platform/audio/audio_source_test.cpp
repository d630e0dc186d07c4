/*
 * Plays clips on one audio source and steps the World to see how its state, position and running
 * one-shots change. Each test starts from a fresh World with a single source on its own object.
 * Frames last 1/60 s, so an expected position is a frame count over 60.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/log/log.h"
#include "platform/time/time.h"
#include "platform/world/world.h"

namespace plat {
namespace {

class Audio : public ::testing::Test {
 protected:
  Audio() {
    music = world.CreateGameObject("Music");
    source = music->AddComponent<AudioSource>();
  }
  World world;
  GameObject* music;
  AudioSource* source;
  // A quarter second is 15 frames: after 10 the clip still plays, after 16 it has ended.
  std::shared_ptr<AudioClip> click = std::make_shared<AudioClip>(0.25f);
};

TEST_F(Audio, PlaysToTheEndOfItsClipUnlessItLoops) {
  source->SetClip(click);
  source->Play();
  world.RunFrames(10);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 10.0f / 60.0f, 1e-4f);
  world.RunFrames(6);
  EXPECT_FALSE(source->isPlaying()) << "the clip ended";

  source->SetLoop(true);
  source->Play();
  world.RunFrames(20);
  EXPECT_TRUE(source->isPlaying());
  // Twenty frames are 0.33 s, so the position has wrapped to about 0.08.
  EXPECT_LT(source->time(), 0.25f);
}

TEST_F(Audio, PauseKeepsThePositionAndTimeScaleDoesNotSlowIt) {
  source->SetClip(std::make_shared<AudioClip>(10.0f));
  source->Play();
  // Stops scaled time completely, so the half second gained over 30 frames can come only from
  // unscaled time.
  Time::SetTimeScale(0);
  world.RunFrames(30);
  EXPECT_NEAR(source->time(), 0.5f, 1e-3f) << "audio runs on real time";
  source->Pause();
  world.RunFrames(30);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(Audio, DisabledSourceCannotPlayAndDisablingStops) {
  source->SetClip(click);
  source->Play();
  music->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  LogCapture log;
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(log.Contains("Can not play a disabled audio source"));
}

TEST_F(Audio, OneShotsPlayOverTheSourceAndTheListenerVolumeIsGlobal) {
  source->PlayOneShot(click, 0.5f);
  // A one-shot is kept in its own list and leaves the source's playing state alone; it is gone
  // once its 15 frames are over.
  EXPECT_FALSE(source->isPlaying());
  ASSERT_EQ(source->oneShots().size(), 1u);
  world.RunFrames(16);
  EXPECT_TRUE(source->oneShots().empty());

  EXPECT_FLOAT_EQ(AudioListener::volume(), 1);
  AudioListener::SetVolume(0);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0);
  // Volumes are held between 0 and 1: here 3 becomes 1, and below -1 becomes 0.
  AudioListener::SetVolume(3);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1);
  source->SetVolume(-1);
  EXPECT_FLOAT_EQ(source->volume(), 0);
}

TEST_F(Audio, EachPlayAndOneShotCarriesANewSerialForTheBackend) {
  source->SetClip(click);
  source->Play();
  const uint32_t first = source->playSerial();
  source->Play();
  EXPECT_NE(source->playSerial(), first) << "a replay restarts the sound";
  source->PlayOneShot(click);
  source->PlayOneShot(click);
  ASSERT_EQ(source->oneShots().size(), 2u);
  EXPECT_NE(source->oneShots()[0].serial, source->oneShots()[1].serial);
}

}  // namespace
}  // namespace plat
