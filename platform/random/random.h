#pragma once
// The engine's one source of randomness. Game code draws through Random's
// static calls; the engine seeds it, and tests swap in a scripted source.
#include <cstdint>
#include <deque>
#include <memory>

#include "platform/math/vector.h"

namespace plat {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Uniform in [a, b], both ends possible.
  virtual float Range(float a, float b) = 0;
  // Uniform in [a, b); b <= a gives a.
  virtual int32_t Range(int32_t a, int32_t b) = 0;
  // Uniform in [0, 1], both ends possible.
  virtual float Value() { return Range(0.0f, 1.0f); }
  virtual Vec2 InsideUnitCircle();
};

// xorshift128: small, fast and the same sequence on every platform.
class XorShiftRandom final : public RandomSource {
 public:
  explicit XorShiftRandom(uint32_t seed = 1) { Seed(seed); }
  void Seed(uint32_t seed);
  uint32_t NextU32();

  float Range(float a, float b) override;
  int32_t Range(int32_t a, int32_t b) override;

 private:
  uint32_t s_[4];
};

// Hands out queued values in order; when a queue runs dry it falls back to the
// low end of the asked range. Draws are counted so tests can check their order.
class ScriptedRandom final : public RandomSource {
 public:
  void PushFloat(float v) { floats_.push_back(v); }
  void PushInt(int32_t v) { ints_.push_back(v); }
  float Range(float a, float b) override;
  int32_t Range(int32_t a, int32_t b) override;
  int FloatDraws() const { return float_draws_; }
  int IntDraws() const { return int_draws_; }

 private:
  std::deque<float> floats_;
  std::deque<int32_t> ints_;
  int float_draws_ = 0;
  int int_draws_ = 0;
};

class Random {
 public:
  static float Range(float a, float b) { return Source().Range(a, b); }
  static int32_t Range(int32_t a, int32_t b) { return Source().Range(a, b); }
  static float Value() { return Source().Value(); }
  static Vec2 InsideUnitCircle() { return Source().InsideUnitCircle(); }
  // Reseeds the default source (and makes it current again).
  static void InitState(uint32_t seed);

  static RandomSource& Source();
  // Installs a source (nullptr restores the seeded default). Returns the previous one.
  static std::shared_ptr<RandomSource> SetSource(std::shared_ptr<RandomSource> source);
};

}  // namespace plat
