#pragma once
// Storage of one tween inside the tween system. The per-frame fields sit in
// TweenCore, packed together for the update loop; everything touched only
// at start, at the end or on a callback sits in TweenExtra at the same slot.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <variant>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/tween/animation_curve.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_id.h"

namespace plat::detail {

enum class TweenKind : uint8_t {
  Float, Vector2, Vector3, Colour,            // through a setter
  Position, LocalPosition, Jump,              // of a transform
  Rotation, LocalRotation, LocalScale,
  Sequence,
};

enum class TweenPhase : uint8_t { Delaying, Playing, Dead };

enum TweenFlag : uint16_t {
  kRelative = 1 << 0,
  kSpeedBased = 1 << 1,
  kIgnoreTimeScale = 1 << 2,
  kStarted = 1 << 3,
  kCompleted = 1 << 4,    // stands at the end of its last loop
  kNested = 1 << 5,       // belongs to a sequence
  kInert = 1 << 6,        // nested, and its target died: the sequence skips it
  kHasTarget = 1 << 7,
  kHasOnUpdate = 1 << 8,
  kCompleting = 1 << 9,   // inside Complete, so a callback can't complete it again
};

inline constexpr uint32_t kNoSlot = std::numeric_limits<uint32_t>::max();

using TweenSetter = std::variant<std::monostate, std::function<void(float)>, std::function<void(Vec2)>,
                                 std::function<void(Vec3)>, std::function<void(Color)>>;
using TweenGetter = std::variant<std::monostate, std::function<float()>, std::function<Vec2()>,
                                 std::function<Vec3()>, std::function<Color()>>;

// The first two cache lines hold all a frame of a playing value tween reads.
struct alignas(64) TweenCore {
  uint32_t serial = 0;  // 0 while the slot is free
  uint16_t flags = 0;
  TweenKind kind = TweenKind::Float;
  TweenPhase phase = TweenPhase::Delaying;
  LoopType loop_type = LoopType::Restart;
  Ease ease = kDefaultEase;
  bool backward = false;       // the loop it is in plays backward (a yoyo's way back)
  int32_t loops = 1;           // negative: forever
  double duration = 0;         // one loop; the speed of a speed-based tween until it starts
  double inv_duration = 0;     // 1 / duration once started, 0 without a duration
  double elapsed = 0;          // played since the delay, over all loops
  double loop_local = 0;       // played of the loop it is in
  const AnimationCurve* curve = nullptr;  // owned by the extra's shared pointer
  Ref<Object> target;
  TweenSetter setter;
  // By kind: x; xy; xyz; rgba; a quaternion for absolute rotations; start
  // Euler angles and their offset for relative ones.
  Vec4 from, to;
  // Read at start, at loop ends, and by transform tweens.
  Ref<Transform> transform;
  double delay_left = 0;
  int64_t created_frame = 0;   // a tween first advances on the frame after it was made
  float delay = 0;
  float jump_power = 0;
  int32_t jump_count = 1;

  bool Has(uint16_t flag) const { return (flags & flag) != 0; }
};

struct SequenceItem {
  double start = 0;
  double span = 0;                       // the nested tween's delay plus all its loops
  uint32_t child = kNoSlot;              // a nested tween, or none for a callback
  std::function<void()> callback;
  double local = 0;                      // where the nested tween was last put
  bool reached = false;
};

struct TweenExtra {
  TweenId id;
  TweenGetter getter;
  std::shared_ptr<const AnimationCurve> curve;
  std::function<void()> on_start, on_update, on_complete, on_kill;
  // Sequences only.
  std::vector<SequenceItem> items;       // by start time; equal starts in the order added
  double last_start = 0;
  int64_t shown_loop = 0;                // the loop the nested tweens currently show
  bool fresh_pass = false;               // the next sweep includes its start position
};

// Slots that never move once made, so a reference into it survives a
// callback that creates more tweens.
template <typename T>
class StableSlots {
 public:
  T& operator[](uint32_t i) { return chunks_[i >> kShift][i & kMask]; }
  const T& operator[](uint32_t i) const { return chunks_[i >> kShift][i & kMask]; }
  uint32_t size() const { return size_; }
  uint32_t Grow() {
    if ((size_ & kMask) == 0) chunks_.push_back(std::make_unique<T[]>(kChunk));
    return size_++;
  }

 private:
  static constexpr uint32_t kShift = 9;
  static constexpr uint32_t kChunk = 1u << kShift;
  static constexpr uint32_t kMask = kChunk - 1;
  std::vector<std::unique_ptr<T[]>> chunks_;
  uint32_t size_ = 0;
};

}  // namespace plat::detail
