/*
 * Saves the moment of a heart loss and passes it to one replaceable callback, kept in a
 * function-local static that Install and Stamp share.
 */
#include "meta/player_record/energy_time.h"

#include <utility>

#include "platform/storage/save_store.h"

namespace Qorv::Loftra {
namespace {
EnergyTimeReceiver::Receiver& Current() {
  static EnergyTimeReceiver::Receiver receiver;
  return receiver;
}
}  // namespace

EnergyTimeReceiver::Receiver EnergyTimeReceiver::Install(Receiver receiver) {
  // Installing an empty receiver removes the current one.
  return std::exchange(Current(), std::move(receiver));
}

void EnergyTimeReceiver::Stamp(plat::DateTime moment) {
  plat::SaveStore::Save(kEnergyTimeKey, moment);
  if (const Receiver& receiver = Current()) receiver(moment);
}

}  // namespace Qorv::Loftra
