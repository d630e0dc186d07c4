/*
 * Writes the prefix and token into the Text on the same object; without a Text nothing happens,
 * without an SDK component the prefix stands alone.
 */
#include "services/attribution/debug_attribution_token.h"

#include <string>

#include "platform/sdk/attribution_sdk.h"
#include "platform/ui/text.h"

namespace Qorv::Services {

void DebugAttributionToken::OnEnable() {
  plat::Text* label = gameObject().GetComponent<plat::Text>();
  if (!label) return;
  const plat::sdk::AttributionSdkComponent* sdk = plat::sdk::AttributionSdkComponent::Find();
  label->SetText(std::string(kPrefix) + (sdk ? sdk->appToken : std::string()));
}

}  // namespace Qorv::Services
