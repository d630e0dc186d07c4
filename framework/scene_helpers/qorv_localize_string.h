#pragma once
// A label showing `start` + a localised string + `end`, kept in step with
// the selected locale and the string reference.
#include <memory>
#include <string>

#include "platform/localization/localized_string.h"
#include "platform/scene/component.h"

namespace plat {
class Text;
}

namespace Qorv::Loftra {

class QorvLocalizeString final : public plat::Component {
 public:
  plat::Ref<plat::Text> text;
  std::string start;
  std::string end;

  // The string reference; a change shows the newly resolved string.
  void SetStringReference(plat::LocalizedString reference);
  const plat::LocalizedString& StringReference() const { return binding_->Reference(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void UpdateString(const std::string& resolved);

  std::unique_ptr<plat::LocalizedStringBinding> binding_ =
      std::make_unique<plat::LocalizedStringBinding>([this](const std::string& s) { UpdateString(s); });
};

}  // namespace Qorv::Loftra
