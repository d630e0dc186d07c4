/*
 * Records where a moving object has been and forgets points older than the trail's time. Enabling
 * a trail adds it to the world's TrailSystem, which calls Record after each late update; disabling
 * removes it but leaves its points.
 */
#include "platform/render/trail_renderer.h"

#include "platform/render/component_list.h"
#include "platform/world/world.h"

namespace plat {
namespace {

// Records trails after the late step, once every object has its final place.
class TrailSystem final : public FrameSystem {
 public:
  void AfterLateUpdate() override {
    const double now = World::Current().time().time;
    trails.ForEach([now](TrailRenderer& t) { t.Record(now); });
  }
  ComponentList<TrailRenderer> trails;
};

}  // namespace

void TrailRenderer::SetTime(float seconds) {
  time_ = seconds;
  if (World* w = World::TryCurrent()) DropOlderThan(w->time().time);
}

void TrailRenderer::DropOlderThan(double now) {
  // Written as a negation so that a NaN time also clears the trail.
  if (!(time_ > 0)) {
    points_.clear();
    return;
  }
  while (!points_.empty() && now - points_.front().time > time_) points_.pop_front();
}

void TrailRenderer::Record(double now) {
  // Expiry comes before the emitting check, so a trail that stopped emitting still shortens from
  // its oldest end.
  DropOlderThan(now);
  if (!emitting_ || !(time_ > 0) || !enabled()) return;
  const Vec3 p = transform().position();
  if (points_.empty() || Vec3::Distance(points_.back().position, p) >= min_vertex_distance_)
    points_.push_back({p, now});
}

void TrailRenderer::OnEnable() { gameObject().world().System<TrailSystem>().trails.Add(*this); }
void TrailRenderer::OnDisable() { gameObject().world().System<TrailSystem>().trails.Remove(*this); }

}  // namespace plat
