#pragma once
// Keeps a pooled object's trail from drawing a streak from where it was
// last: the trail is cleared and held off for the frame it reappears in.
#include "platform/render/trail_renderer.h"
#include "platform/scene/component.h"

class TrailRendererHelper final : public plat::Component {
 public:
  plat::TrailRenderer* mTrail() const { return trail_.Get(); }
  float mTime() const { return time_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  plat::Routine RestoreTime();

  plat::Ref<plat::TrailRenderer> trail_;
  float time_ = 0;
};
