#pragma once
// Frame time as game code reads it. Only the World's frame loop moves it.
#include <cstdint>

namespace plat {

struct TimeState {
  float delta_time = 0;           // scaled seconds of this frame
  float unscaled_delta_time = 0;  // real seconds of this frame
  float time_scale = 1;
  double time = 0;           // scaled seconds since start
  double unscaled_time = 0;  // unscaled seconds since start
  double realtime = 0;       // seconds since start on the real clock
  int64_t frame_count = 0;
  int target_frame_rate = -1;
  int render_frame_interval = 1;  // the window draws every Nth frame
  float fixed_delta_time = 1.0f / 50.0f;
};

// Static view of the current World's time.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);  // negative values are taken as 0
  static float time();
  static float unscaledTime();
  static float realtimeSinceStartup();
  static int64_t frameCount();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  // Frames per drawn frame (1: every frame); values below 1 are taken as 1.
  static int renderFrameInterval();
  static void SetRenderFrameInterval(int interval);
  static float fixedDeltaTime();
};

}  // namespace plat
