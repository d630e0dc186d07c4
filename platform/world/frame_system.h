#pragma once
// An engine module that runs at fixed points of every frame (input, physics,
// tweens, rendering...). The World owns one of each kind, made on first use.
namespace plat {

class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  // Lower runs first within a phase.
  virtual int Order() const { return 0; }

  virtual void BeginFrame() {}                  // before any component runs (input)
  virtual void FixedStep(float /*dt*/) {}       // zero or more times per frame (physics)
  virtual void AfterUpdate() {}                 // after Update, delayed calls and routines (tweens)
  virtual void AfterLateUpdate() {}             // after LateUpdate
  virtual void EndFrame() {}                    // after end-of-frame routines (drawing)
};

}  // namespace plat
