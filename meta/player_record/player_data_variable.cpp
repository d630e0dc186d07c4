/*
 * Reads and changes the coins of the loaded player record, and remembers which asset holds that
 * record. Each access turns the weak pointer into a shared one, so the asset stays alive for the
 * call; when none is loaded, the access ends in a log line and a default.
 */
#include "meta/player_record/player_data_variable.h"

#include "meta/player_record/shell_events.h"
#include "platform/events/event_bus.h"
#include "platform/log/log.h"
#include "platform/math/mathf.h"

namespace Qorv::Loftra {
namespace {

std::shared_ptr<PlayerDataVariable> LoadedOrLog(const char* access) {
  auto instance = PlayerDataVariable::Instance();
  if (!instance) plat::Log::Warning(std::string("PlayerDataVariable.") + access + ": no player record is loaded");
  return instance;
}

}  // namespace

int32_t PlayerDataVariable::Money() {
  const auto instance = LoadedOrLog("Money");
  return instance ? instance->Value().money : 0;
}

void PlayerDataVariable::SetMoney(int32_t value) {
  const auto instance = LoadedOrLog("Money");
  if (!instance) return;
  const int32_t current = instance->Value().money;
  if (current < value) {
    // The gain in 64 bits: it exceeds int32 when a negative balance grows past 0.
    const int64_t gain = static_cast<int64_t>(value) - current;
    // From -5 to 2147483647 the gain is 2147483652, which the cast caps at 2147483647.
    plat::EventBus::Raise(Qorv::Tazzle::CollectMoneyEvent{plat::Mathf::SaturatingCast<int32_t>(gain)});
  }
  instance->MutableValue().money = value;
  instance->Raise();
}

void PlayerDataVariable::AddMoney(int32_t amount) {
  // A double holds any sum of two int32 values exactly, so the addition cannot overflow and the
  // cast does the clamping.
  SetMoney(plat::Mathf::SaturatingCast<int32_t>(static_cast<double>(Money()) + amount));
}

void PlayerDataVariable::OnAfterDeserialize() {
  plat::Variable<PlayerData>::OnAfterDeserialize();
  instance_ = std::static_pointer_cast<PlayerDataVariable>(shared_from_this());
}

}  // namespace Qorv::Loftra
