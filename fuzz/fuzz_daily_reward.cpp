// The daily reward lines (data/daily_reward.json), read as the game reads them.
#include <cstdint>

#include "fuzz_support.h"
#include "meta/daily_reward/daily_reward_container.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  std::vector<Qorv::Tazzle::DataError> errors;
  Qorv::Tazzle::ReadDailyRewardLines(tazzle_fuzz::Text(bytes, size), errors);
  return 0;
}
