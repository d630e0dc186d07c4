/*
 * Puts an arrow over the decor tab and ties both to the tutorial. The tab must already be a child
 * of the root, because it is looked up by name; without its button only a warning is logged.
 */
#include "sibling_game/ui/home_hints.h"

#include "framework/ui/ui_build.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "sibling_game/manager/game_manager.h"
#include "sibling_game/ui/first_tutorial.h"

namespace Qorv::Loftra {

void AddHomeHints(plat::GameObject& root) {
  plat::Transform* tab = root.transform().Find("TabDecor");
  plat::Button* button = tab ? tab->gameObject().GetComponent<plat::Button>() : nullptr;
  if (!button) {
    plat::Log::Warning("Home: no decor tab for its tutorial hint");
    return;
  }
  const plat::Vec2 at = plat::RectTransform::Of(*tab).anchoredPosition() + plat::Vec2{0, 90};
  plat::Image& hint = VeltoEngine::UI::AddImage(root, "DecorTabHint", at, {50, 60}, {1, 0.9f, 0.2f, 1});
  // The hint and its arrow ignore raycasts so neither can take a tap meant for the tab.
  hint.SetRaycastTarget(false);
  VeltoEngine::UI::AddLabel(hint.gameObject(), "Arrow", {0, 0}, {50, 60}, "v", 40).SetRaycastTarget(false);
  auto* tutorial = root.AddComponent<TutorialObject>();
  tutorial->indexTutorial = 0;
  tutorial->objectTutorial = &hint.gameObject();
  // Called after both fields are set, so it works with this hint's index and object.
  tutorial->Redraw();
  button->onClick().AddListener(*button, [] { GameManager::NextTutorial(0); });
}

}  // namespace Qorv::Loftra
