/*
 * Gives static access to the time state of the current World. Nothing is cached here: each call
 * looks the world up again, so values follow a change of world.
 */
#include "platform/time/time.h"

#include <algorithm>

#include "platform/world/world.h"

namespace plat {

static TimeState& Now() { return World::Current().time(); }

float Time::deltaTime() { return Now().delta_time; }
float Time::unscaledDeltaTime() { return Now().unscaled_delta_time; }
float Time::timeScale() { return Now().time_scale; }
// Written so that negative scales and NaN, which fails the comparison, both become 0.
void Time::SetTimeScale(float scale) { Now().time_scale = scale > 0 ? scale : 0.0f; }
float Time::time() { return static_cast<float>(Now().time); }
float Time::unscaledTime() { return static_cast<float>(Now().unscaled_time); }
float Time::realtimeSinceStartup() { return static_cast<float>(Now().realtime); }
int64_t Time::frameCount() { return Now().frame_count; }
int Time::targetFrameRate() { return Now().target_frame_rate; }
void Time::SetTargetFrameRate(int fps) { Now().target_frame_rate = fps; }
int Time::renderFrameInterval() { return Now().render_frame_interval; }
// Zero and negative intervals become 1.
void Time::SetRenderFrameInterval(int interval) { Now().render_frame_interval = std::max(interval, 1); }
float Time::fixedDeltaTime() { return Now().fixed_delta_time; }

}  // namespace plat
