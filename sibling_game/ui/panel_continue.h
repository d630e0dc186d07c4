#pragma once
// The home screen's continue panel: opened by the play buttons when the saved
// board holds progress of the current level. Resume plays the saved board;
// a new game pays a heart and drops it first.
#include "platform/json/json.h"
#include "platform/scene/component.h"

namespace plat {
class GameObject;
}

namespace Qorv::Loftra {

class PanelContinue final : public plat::Component {
 public:
  // Whether the saved board is the current level's and holds progress: a
  // cell with a pack, a counted goal, or a stage past the first.
  static bool SavedProgress();
  // Opens the loaded panel when there is progress to resume; false (and
  // nothing opened) otherwise.
  static bool OfferIfProgress();

  void Continue() {}
  // One heart less, the saved board emptied and stored.
  void NewGame();
  void Resume();
  void StartNewGame();

  // {"shown"} of the loaded panel, or null.
  static plat::Json Report();
};

// The panel ("ContinueResume", "ContinueNewGame"), closed, on the home screen.
PanelContinue& BuildPanelContinue(plat::GameObject& root);

}  // namespace Qorv::Loftra
