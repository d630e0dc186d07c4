/*
 * Stores the flag as an integer preference; a missing key or a value other than 1 reads as not
 * rated.
 */
#include "services/rating/rated_flag.h"

#include "platform/storage/preferences.h"

namespace Qorv::Tazzle {

bool RatedFlag::IsRated() { return plat::Preferences::GetInt(kKey, 0) == 1; }

void RatedFlag::SetRated(bool rated) { plat::Preferences::SetInt(kKey, rated ? 1 : 0); }

}  // namespace Qorv::Tazzle
