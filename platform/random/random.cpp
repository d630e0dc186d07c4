/*
 * Draws random numbers, either computed by a xorshift generator or read from queues, and keeps the
 * source that Random's static calls use. One function-local static owns the seeded default and
 * another points at the current source; until SetSource swaps it, both are the same object.
 */
#include "platform/random/random.h"

#include <cmath>

namespace plat {

Vec2 RandomSource::InsideUnitCircle() {
  // Rejection sampling keeps the distribution uniform over the disc.
  for (int i = 0; i < 64; ++i) {
    // Braced initialisers run left to right, so x is drawn before y.
    Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.SqrLength() <= 1.0f) return p;
  }
  // A source stuck at -1 gives (-1, -1), squared length 2, on every try, so the cap is what ends
  // the loop.
  return {};
}

void XorShiftRandom::Seed(uint32_t seed) {
  // Spread the seed over the state with the usual LCG so no state word is 0.
  s_[0] = seed;
  for (uint32_t i = 1; i < 4; ++i) s_[i] = 1812433253u * (s_[i - 1] ^ (s_[i - 1] >> 30)) + i;
  // With all four words 0, xorshift would give 0 for ever.
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

uint32_t XorShiftRandom::NextU32() {
  uint32_t t = s_[0] ^ (s_[0] << 11);
  s_[0] = s_[1];
  s_[1] = s_[2];
  s_[2] = s_[3];
  s_[3] = s_[3] ^ (s_[3] >> 19) ^ t ^ (t >> 8);
  return s_[3];
}

float XorShiftRandom::Range(float a, float b) {
  // 23 bits over [0, 2^23 - 1] divided by 2^23 - 1 reaches both ends.
  const float t = static_cast<float>(NextU32() & 0x7FFFFFu) / 8388607.0f;
  return a + (b - a) * t;
}

int32_t XorShiftRandom::Range(int32_t a, int32_t b) {
  // Returns without drawing, so an empty range leaves the sequence where it was.
  if (b <= a) return a;
  // Taken in 64 bits, since b - a can pass the int32_t limit: from -2000000000 to 2000000000 is
  // 4000000000, which still fits uint32_t.
  const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(b) - a);
  return static_cast<int32_t>(static_cast<int64_t>(a) + NextU32() % span);
}

float ScriptedRandom::Range(float a, float b) {
  ++float_draws_;
  if (floats_.empty()) return a;
  float v = floats_.front();
  floats_.pop_front();
  (void)b;
  return v;
}

int32_t ScriptedRandom::Range(int32_t a, int32_t b) {
  ++int_draws_;
  if (ints_.empty()) return a;
  int32_t v = ints_.front();
  ints_.pop_front();
  (void)b;
  return v;
}

namespace {
std::shared_ptr<XorShiftRandom>& DefaultSource() {
  static auto s = std::make_shared<XorShiftRandom>(1);
  return s;
}
std::shared_ptr<RandomSource>& CurrentSource() {
  static std::shared_ptr<RandomSource> s = DefaultSource();
  return s;
}
}  // namespace

void Random::InitState(uint32_t seed) {
  DefaultSource()->Seed(seed);
  CurrentSource() = DefaultSource();
}

RandomSource& Random::Source() { return *CurrentSource(); }

std::shared_ptr<RandomSource> Random::SetSource(std::shared_ptr<RandomSource> source) {
  auto previous = CurrentSource();
  CurrentSource() = source ? std::move(source) : std::static_pointer_cast<RandomSource>(DefaultSource());
  return previous;
}

}  // namespace plat
