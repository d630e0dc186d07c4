/*
 * Compares the stored tutorial index, 0 when absent, with its own; redrawing on enable catches
 * steps missed while disabled, when the bus subscription is cancelled.
 */
#include "sibling_game/ui/tutorial_object.h"

#include "platform/scene/game_object.h"
#include "platform/storage/preferences.h"

namespace Qorv::Loftra {

void TutorialObject::Redraw() {
  if (plat::GameObject* hint = objectTutorial.Get())
    hint->SetActive(plat::Preferences::GetInt(kTutorialPreference, 0) == indexTutorial);
}

void TutorialObject::OnBusEvent(const NextTutorialEvent&) { Redraw(); }

void TutorialObject::OnEnable() {
  Redraw();
  next_ = plat::EventBus::Listen<NextTutorialEvent>(*this);
}

void TutorialObject::OnDisable() { next_.Cancel(); }

}  // namespace Qorv::Loftra
