/*
 * Joins prefix, localised string and suffix on the label, once on enable and again whenever the
 * binding delivers a resolved string. Each lifecycle step looks the label up afresh on the same
 * object.
 */
#include "framework/scene_helpers/qorv_localize_string.h"

#include "platform/ui/text.h"

namespace Qorv::Loftra {

void QorvLocalizeString::SetStringReference(plat::LocalizedString reference) {
  binding_->SetReference(std::move(reference));
}

void QorvLocalizeString::Awake() { text = GetComponent<plat::Text>(); }

void QorvLocalizeString::Start() { text = GetComponent<plat::Text>(); }

void QorvLocalizeString::OnEnable() {
  text = GetComponent<plat::Text>();
  // An empty reference leaves the label's present text alone.
  if (plat::Text* label = text.Get(); label && !binding_->Reference().IsEmpty())
    label->SetText(start + binding_->Reference().GetLocalizedString() + end);
}

void QorvLocalizeString::UpdateString(const std::string& resolved) {
  if (plat::Text* label = text.Get()) label->SetText(start + resolved + end);
}

}  // namespace Qorv::Loftra
