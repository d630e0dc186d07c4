/*
 * Awake records the trail's own time, and each enable clears the trail, sets its time to -1 and
 * starts a routine that restores it at the end of the frame.
 */
#include "framework/fx/trail_renderer_helper.h"

#include "platform/scene/scene_graph.h"

void TrailRendererHelper::Awake() {
  trail_ = GetComponent<plat::TrailRenderer>();
  if (plat::TrailRenderer* trail = trail_.Get()) time_ = trail->time();
}

void TrailRendererHelper::OnEnable() {
  plat::TrailRenderer* trail = trail_.Get();
  if (!trail) return;
  trail->Clear();
  trail->SetTime(-1);
  StartRoutine(RestoreTime());
}

void TrailRendererHelper::OnDisable() {
  if (plat::TrailRenderer* trail = trail_.Get()) trail->SetTime(-1);
}

plat::Routine TrailRendererHelper::RestoreTime() {
  if (plat::TrailRenderer* trail = trail_.Get()) trail->SetTime(-1);
  co_await plat::EndOfFrame{};
  // The reference is asked again because the trail may have been destroyed during the wait.
  if (plat::TrailRenderer* trail = trail_.Get()) trail->SetTime(time_);
}
