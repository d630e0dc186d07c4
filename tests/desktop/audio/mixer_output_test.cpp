// The sound-device output, heard through SDL's file-writing driver: what the
// engine's sources play reaches the device at their volume, and stops, pauses
// and mutes as they do; a clip file that cannot be read costs one log line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/desktop/audio_output.h"
#include "platform/desktop/desktop_app.h"
#include "platform/desktop/mixer_output.h"
#include "platform/log/log.h"
#include "platform/scene/scene_graph.h"
#include "desktop/support/disk_audio.h"

namespace plat::desktop::testing {
namespace {

// Sources in a World are played through a MixerOutput into SDL's disk driver, and the recording is
// measured as RMS over windows of time. The fixture writes its own tones, so the expected levels
// follow from the tone's amplitude and the volumes set. A test notes disk.Now() around its
// changes, and destroys the output, or the app around it, before disk.Read(). Failure cases need
// no recording: they count log lines and voices instead.
constexpr int kRate = 44100;
constexpr double kToneAmplitude = 0.5;
// About 0.354, since a sine's RMS is its peak divided by the square root of two.
const double kToneRms = kToneAmplitude / std::sqrt(2.0);  // a sine's level

// A steady 440 Hz tone, so levels compare across any window.
void WriteToneWav(const std::filesystem::path& path, double seconds) {
  const auto frames = static_cast<uint32_t>(seconds * kRate);
  std::vector<int16_t> samples(frames);
  for (uint32_t i = 0; i < frames; ++i)
    samples[i] = static_cast<int16_t>(std::lround(kToneAmplitude * 32767 * std::sin(2 * M_PI * 440 * i / kRate)));
  // Two bytes for each mono 16-bit frame: the 10 s tone has 441000 frames and 882000 bytes.
  const uint32_t bytes = frames * 2;
  std::ofstream out(path, std::ios::binary);
  const auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  const auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes. The 36 are "WAVE" (4), the format chunk with
  // its header (8 + 16) and the data chunk's header (8).
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  // Bytes per second, then bytes per frame, then bits per sample; all three must agree with the
  // int16_t mono samples written below.
  u32(kRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

class MixerOutputTest : public ::testing::Test {
 protected:
  MixerOutputTest() {
    std::filesystem::create_directories(folder_);
    // The list's files are WAV under the list's ".ogg" names: the decoder goes by content.
    WriteToneWav(folder_ / "tone.ogg", 10);
    WriteToneWav(folder_ / "blip.ogg", 1);
    // Starts with Ogg's magic bytes but holds no Ogg page, so decoding fails; "absent" is listed
    // below without any file, so opening fails.
    std::ofstream(folder_ / "broken.ogg") << "OggS but not really";
    std::ofstream(folder_ / "clips.json") << R"({"clips": [
      {"name": "tone", "length": 10}, {"name": "blip", "length": 1},
      {"name": "broken", "length": 1}, {"name": "absent", "length": 1}]})";
    AudioClips::Load(folder_);
  }
  ~MixerOutputTest() override {
    AudioClips::Clear();
    std::filesystem::remove_all(folder_);
  }

  AudioSource& Source(const char* clip, bool loop = false) {
    auto* source = world.CreateGameObject(clip)->AddComponent<AudioSource>();
    // Nothing may sound by itself: a test starts the source, so it knows from which moment to
    // measure.
    source->SetPlayOnAwake(false);
    source->SetClip(AudioClips::Find(clip));
    source->SetLoop(loop);
    return *source;
  }

  // The process id keeps test processes that run at the same time from deleting each other's
  // clips.
  std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("tazzle_mixer_clips_" + std::to_string(::getpid()));
  World world;
  DiskAudio disk;
};

// The level of the written sound over a window of a segment that started at `t`.
double Level(const DiskAudio& disk, double t, double length) { return disk.Rms(t + 0.15, t + length - 0.1); }

TEST_F(MixerOutputTest, ASourceIsHeardAtItsVolumeUntilMutedPausedStoppedOrDestroyed) {
  std::unique_ptr<MixerOutput> output = disk.Open();
  ASSERT_TRUE(output) << "SDL's disk audio driver opens without a sound card";
  AudioSource& music = Source("tone", /*loop=*/true);
  constexpr double kSegment = 0.7;
  std::vector<double> starts;
  // Each segment makes its change, notes the time and plays 0.7 s. Level measures from 0.15 to 0.6
  // s of that, so the change has time to reach the device and the next one stays out of the
  // window.
  const auto segment = [&](auto change) {
    change();
    starts.push_back(disk.Now());
    disk.Run(world, *output, kSegment);
  };
  segment([&] { music.Play(); });                       // 0: full
  segment([&] { music.SetMute(true); });                // 1: muted
  // The source keeps this volume to the end, which is why segments 6 and 8 expect 0.5 rather than
  // 1.
  segment([&] { music.SetMute(false); music.SetVolume(0.5f); });  // 2: half
  // The two volumes multiply: 0.5 * 0.5 = 0.25, an RMS of about 0.088.
  segment([&] { AudioListener::SetVolume(0.5f); });     // 3: a quarter
  segment([&] { AudioListener::SetPause(true); });      // 4: the listener pauses all
  // The listener's settings are static, so both are put back here; the silence of this segment
  // then comes from the source's own pause alone.
  segment([&] { AudioListener::SetPause(false); AudioListener::SetVolume(1); music.Pause(); });  // 5: paused
  segment([&] { music.UnPause(); });                    // 6: half again
  segment([&] { music.Stop(); });                       // 7: stopped
  segment([&] { music.Play(); });                       // 8: half
  // This has to be the last segment, as `music` refers to a component of the destroyed object.
  segment([&] { Destroy(&music.gameObject()); });       // 9: its object is gone
  output.reset();
  disk.Read();

  const double expected[] = {1, 0, 0.5, 0.25, 0, 0, 0.5, 0, 0.5, 0};
  for (size_t i = 0; i < starts.size(); ++i) {
    const double level = Level(disk, starts[i], kSegment);
    // A tolerance relative to the expected level would be zero for silence, so silence gets a
    // fixed limit.
    if (expected[i] == 0) EXPECT_LT(level, 0.002) << "segment " << i;
    else EXPECT_NEAR(level, expected[i] * kToneRms, 0.15 * expected[i] * kToneRms) << "segment " << i;
  }
}

TEST_F(MixerOutputTest, OneShotsMixOverEachOtherAndPitchShortensTheClip) {
  std::unique_ptr<MixerOutput> output = disk.Open();
  ASSERT_TRUE(output);
  AudioSource& effects = Source("blip");
  const auto blip = AudioClips::Find("blip");

  const double fast = disk.Now();
  effects.SetPitch(2);
  effects.PlayOneShot(blip);
  // At pitch 2 the 1 s blip lasts 0.5 s; running for 1.2 s records the silence after it too.
  disk.Run(world, *output, 1.2);

  const double pair = disk.Now();
  effects.SetPitch(1);
  effects.PlayOneShot(blip);
  // At half volume on top of the full one, the sum peaks at 0.75, below full scale, so it is not
  // clipped and 1.5 times the tone's RMS can be expected.
  effects.PlayOneShot(blip, 0.5f);
  disk.Run(world, *output, 1.4);
  EXPECT_TRUE(effects.oneShots().empty()) << "the engine is done with both";
  // Asked while the output still exists; the 1.4 s run has outlasted both 1 s blips.
  EXPECT_EQ(output->playingVoices(), 0);
  output.reset();
  disk.Read();

  EXPECT_NEAR(disk.Rms(fast + 0.1, fast + 0.4), kToneRms, 0.1 * kToneRms) << "pitch 2 plays the second at once";
  EXPECT_LT(disk.Rms(fast + 0.6, fast + 1.1), 0.002) << "and is over after half the clip's length";
  // Started in the same frame, the two blips sum sample by sample.
  EXPECT_NEAR(disk.Rms(pair + 0.15, pair + 0.9), 1.5 * kToneRms, 0.15 * kToneRms);
  EXPECT_LT(disk.Rms(pair + 1.15, pair + 1.35), 0.002);
}

TEST_F(MixerOutputTest, AClipFileThatCannotBeDecodedLogsOneLineAndIsSilent) {
  AudioOptions options;
  options.driver = "dummy";
  std::unique_ptr<MixerOutput> output = MixerOutput::Open(options);
  ASSERT_TRUE(output);
  AudioSource& broken = Source("broken");
  AudioSource& absent = Source("absent");
  AudioSource& tone = Source("tone");
  // Capturing starts after the output is open, so its lines come only from playing the clips.
  LogCapture log;
  // Three rounds ask for the bad clips again and again; a failure that was not remembered would
  // log a line each time.
  for (int i = 0; i < 3; ++i) {
    broken.Play();
    absent.PlayOneShot(AudioClips::Find("absent"));
    tone.Play();
    world.Step();
    output->Follow(world);
  }
  EXPECT_EQ(log.Count("broken.ogg"), 1u);
  EXPECT_EQ(log.Count("absent.ogg"), 1u);
  EXPECT_EQ(log.Lines().size(), 2u);
  // Play on a source that is already playing must not add a voice, so three calls leave one.
  EXPECT_EQ(output->playingVoices(), 1) << "the good clip plays on";
}

TEST_F(MixerOutputTest, TheWindowLoopBringsTheSoundInLineAfterEveryStep) {
  auto app = std::make_unique<DesktopApp>(world);
  DesktopOptions options;
  options.offscreen = !Window::DisplayAvailable();
  options.sound = true;
  options.audio = DiskAudio::Options();
  ASSERT_TRUE(app->Open(options));
  ASSERT_TRUE(app->audio().audible());
  AudioSource& music = Source("tone", /*loop=*/true);
  music.Play();
  for (int frame = 0; frame < 60; ++frame) ASSERT_TRUE(app->RunFrame());
  music.SetMute(true);
  const double muted = disk.Now();
  for (int frame = 0; frame < 45; ++frame) ASSERT_TRUE(app->RunFrame());
  const double end = disk.Now();
  // The app holds the output here, so it must go before the recording is read.
  app.reset();
  disk.Read();
  EXPECT_NEAR(disk.Rms(0.3, muted - 0.1), kToneRms, 0.15 * kToneRms);
  EXPECT_LT(disk.Rms(muted + 0.15, end - 0.05), 0.002);
}

TEST(AudioOutput, WithoutASoundDeviceTheNullOutputPlaysNothingAfterOneLine) {
  LogCapture log;
  AudioOptions options;
  options.driver = "no-such-driver";
  std::unique_ptr<AudioOutput> output = OpenAudioOutput(options);
  // The caller gets an output even when the device fails to open, and can call Follow without a
  // null check.
  ASSERT_TRUE(output);
  EXPECT_FALSE(output->audible());
  EXPECT_EQ(log.Lines().size(), 1u);
  World world;
  auto* source = world.CreateGameObject("Music")->AddComponent<AudioSource>();
  // A clip made from a length alone needs no file; its 1 s is far from over after the single step
  // below.
  source->SetClip(std::make_shared<AudioClip>(1.0f));
  source->Play();
  world.Step();
  output->Follow(world);
  EXPECT_TRUE(source->isPlaying()) << "the engine's state is untouched";
}

}  // namespace
}  // namespace plat::desktop::testing
