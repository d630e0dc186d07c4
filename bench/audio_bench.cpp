// The sound output's main-thread cost per frame: following 32 playing
// sources (looping clips whose volumes change every frame, as a fade does,
// and one of them started again each frame, as a tapped effect is) on SDL's
// dummy driver. Mixing itself runs on SDL's audio thread and is not counted.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_source.h"
#include "platform/desktop/mixer_output.h"
#include "platform/world/world.h"

namespace {

constexpr int kSources = 32;

void BM_MixerFollow32Sources(benchmark::State& state) {
  plat::AudioClips::Load(std::filesystem::path(TAZZLE_SOURCE_DIR) / "data/audio");
  plat::World world;
  plat::desktop::AudioOptions options;
  options.driver = "dummy";
  std::unique_ptr<plat::desktop::MixerOutput> output = plat::desktop::MixerOutput::Open(options);
  if (!output) {
    state.SkipWithError("no dummy audio device");
    return;
  }
  const char* clips[] = {"music", "music_tray", "win", "lose", "box_full", "combo"};
  std::vector<plat::AudioSource*> sources;
  for (int i = 0; i < kSources; ++i) {
    auto* source = world.CreateGameObject("Source")->AddComponent<plat::AudioSource>();
    source->SetClip(plat::AudioClips::Find(clips[i % 6]));
    source->SetLoop(true);
    source->Play();
    sources.push_back(source);
  }
  world.Step();
  output->Follow(world);
  int64_t frame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ++frame;
    for (int i = 0; i < kSources; ++i)
      sources[static_cast<size_t>(i)]->SetVolume(0.5f + 0.5f * static_cast<float>((frame + i) % 60) / 60.0f);
    sources[static_cast<size_t>(frame % kSources)]->Play();
    world.Step();
    state.ResumeTiming();
    output->Follow(world);
  }
  state.counters["voices"] = output->playingVoices();
  output.reset();
  plat::AudioClips::Clear();
}
BENCHMARK(BM_MixerFollow32Sources)->Unit(benchmark::kMicrosecond);

}  // namespace
