#pragma once
// The engine's tween runner: a frame system of the World that owns every
// tween in pooled slots and advances them after the frame's Update, delayed
// calls and routines. Tweens advance in creation order, each first on the
// frame after the one it was made in, on scaled time unless told otherwise.
//
// Game code makes tweens through Tweens (tweens.h) and keeps Tween handles;
// this class is what those reach.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/tween/tween.h"
#include "platform/tween/tween_record.h"
#include "platform/world/frame_system.h"

namespace plat {

struct TimeState;

class TweenSystem final : public FrameSystem {
 public:
  // Made by World::System on the current World, whose clock it reads.
  TweenSystem();
  ~TweenSystem() override;
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  // The current World's system, made on first use.
  static TweenSystem& Get();
  // The current World's system if one was made; handles go through this.
  static TweenSystem* Find();

  void AfterUpdate() override;

  // Making tweens (Tweens wraps these).
  Tween CreateValue(detail::TweenKind kind, detail::TweenGetter getter, detail::TweenSetter setter, Vec4 end,
                    float duration);
  Tween CreateTransform(detail::TweenKind kind, Transform& transform, Vec4 end, float duration);
  Sequence CreateSequence();

  // Control over many; each returns how many tweens it ended.
  int Kill(const Object& target, bool complete);
  int Kill(const TweenId& id, bool complete);
  int KillAll(bool complete);
  bool IsTweening(const Object& target) const;
  bool IsTweening(const TweenId& id) const;
  // Tweens not inside a sequence that are waiting or playing.
  int ActiveCount() const;

  // Handle operations.
  detail::TweenCore* Resolve(const TweenHandle& h);
  const detail::TweenCore* Resolve(const TweenHandle& h) const;
  detail::TweenExtra& ExtraOf(const TweenHandle& h) { return extras_[h.slot_]; }
  void Kill(const TweenHandle& h, bool complete);

  // Building sequences: where on the timeline an element goes.
  enum class Placement : uint8_t { Append, Join, At };
  bool AddToSequence(const Sequence& sequence, const TweenHandle& tween, Placement placement, float seconds);
  void AddCallbackToSequence(const Sequence& sequence, Placement placement, float seconds,
                             std::function<void()> fn);
  void ExtendSequence(const Sequence& sequence, float seconds);

 private:
  uint32_t Allocate(detail::TweenKind kind, float duration);
  void Release(uint32_t slot);
  void Compact();
  bool Alive(uint32_t slot) const { return cores_[slot].phase != detail::TweenPhase::Dead; }
  template <typename Match>
  int KillMatching(Match match, bool complete);

  // Playback. Each returns false when the tween it moved has ended (killed
  // from a callback, or its target died).
  bool PlayWithinLoop(uint32_t slot, detail::TweenCore& core, double step);
  void Advance(uint32_t slot, double step);
  bool Goto(uint32_t slot, double elapsed);
  bool GotoTween(uint32_t slot, double elapsed);
  bool GotoSequence(uint32_t slot, double elapsed);
  bool MarkEnd(uint32_t slot);
  bool Start(uint32_t slot);
  void CaptureStartValues(uint32_t slot);
  bool Apply(detail::TweenCore& core, float factor);
  bool EnterLoop(uint32_t slot, int64_t loop, bool forward);
  bool Sweep(uint32_t slot, double from, double to);
  void GotoNested(detail::SequenceItem& item, double local);
  bool Fire(uint32_t slot, std::function<void()> detail::TweenExtra::*which);
  bool FireItem(uint32_t slot, detail::SequenceItem& item);
  static double StartFor(const detail::TweenCore& owner, const detail::TweenExtra& extra, Placement placement,
                         float seconds);
  static void Insert(detail::TweenCore& owner, detail::TweenExtra& extra, detail::SequenceItem item);
  // The tween's target died: it ends without touching anything or calling back.
  void Drop(uint32_t slot);
  void End(uint32_t slot, bool notify);
  void CompleteNow(uint32_t slot);

  const TimeState& time_;
  detail::StableSlots<detail::TweenCore> cores_;
  detail::StableSlots<detail::TweenExtra> extras_;
  std::vector<uint32_t> free_;
  std::vector<uint32_t> active_;  // top-level tweens in creation order (dead ones until compaction)
  std::vector<uint32_t> matches_;  // scratch for kills
  int silent_ = 0;                 // inside a loop restart: nested tweens move without calling back
  bool compact_ = false;           // some tween left the list since the last compaction
};

}  // namespace plat
