#pragma once
// A feedback step that spawns one instance of a template from the pool that
// holds it, at the feedback owner's position with the template's own rotation.
#include <optional>

#include "platform/fx/feedback_step.h"
#include "platform/math/quaternion.h"
#include "platform/scene/object.h"
#include "platform/scene/template.h"

namespace plat {
class Transform;
}

namespace Qorv::Loftra {

class PoolSpawnFeedback final : public plat::FeedbackStep {
 public:
  PoolSpawnFeedback(plat::Transform& owner, plat::TemplateRef spawnTemplate);

  plat::TemplateRef spawnTemplate;

  // The position and intensity the player passes are not used.
  void Play(plat::Vec3 position, float intensity) override;

 private:
  plat::Ref<plat::Transform> owner_;
  std::optional<plat::Quat> templateRotation_;
};

}  // namespace Qorv::Loftra
