/*
 * Keeps the one hand-off in the run's state, shared by all callers.
 */
#include "services/store/purchase_hand_off.h"

#include "services/common/run_state.h"

namespace Qorv::Tazzle {

PurchaseHandOff& PurchaseHandOff::Current() { return Services::RunState<PurchaseHandOff>(); }

}  // namespace Qorv::Tazzle
