#pragma once
// The tray puzzle's overlay canvas, kept for the whole run above the home
// screen and the HUD: the rating box, the black cover shown while a new
// player is taken from the home screen into the first level, and the debug
// panel's handlers (its buttons and toggles are bound by the layout; no code
// opens the panel itself).
#include <memory>
#include <string>

#include "framework/core/singleton.h"
#include "framework/ui/ui_element.h"
#include "meta/settings/shell_ports.h"
#include "platform/assets/variable.h"

namespace plat {
class InputField;
class Text;
class Toggle;
}  // namespace plat

namespace Qorv::Loftra {

inline constexpr const char* kEnableLogPreference = "EnableLog";
inline constexpr const char* kTrayCanvasObject = "GlobalCanvas";

class GlobalCanvas final : public VeltoEngine::Core::PersistentSingleton<GlobalCanvas>, public Tazzle::IShellOverlay {
 public:
  static constexpr int kSortingOrder = 100;  // above the home screen and the HUD
  static constexpr int32_t kDebugCoins = 100;

  plat::Ref<plat::InputField> textLevel;
  std::shared_ptr<plat::IntVariable> currentLevel;
  plat::Ref<VeltoEngine::UI::UIElement> debugPanel;
  plat::Ref<plat::GameObject> blackPanel;
  plat::Ref<plat::Toggle> attributionSandbox;
  plat::Ref<plat::GameObject> blockTouch;
  plat::Ref<VeltoEngine::UI::UIElement> boxRate;
  plat::Ref<plat::Toggle> ToggleEnableLog;
  // The mediation SDK's debugger: its lines in a panel of their own.
  plat::Ref<VeltoEngine::UI::UIElement> mediationDebugger;
  plat::Ref<plat::Text> mediationDebuggerText;

  // Opens the rating box unless the player has rated.
  static void ShowRate();
  // The cover of the canvas that is running; nothing without one.
  static void SetCover(bool on);

  // What the settings panels' hidden access and rate button open in a tray puzzle run.
  void ShowDebugPanel() override;
  void ShowRatePrompt() override { ShowRate(); }

  // Debug handlers.
  // While on, every request of the tray puzzle's ad facade completes at once without an ad.
  static void SetAdBypass(bool on);
  // Removes the tray puzzle's banner.
  static void DestroyBanner();
  // Bound to nothing it needs to do.
  static void DisableUI() {}
  // "EnableLog" = on, and the engine's log switch follows it.
  void EnableDebug(bool on);
  // "AdjustE" = on: the attribution SDK's environment at the next start.
  void ChangeAttributionEnvironment(bool on);
  void ShowDebugMediation();
  // A level of the table (1 to its length) typed in `textLevel` becomes the
  // current level, which the game manager copies into the record and saves;
  // any other text logs one line and changes nothing.
  void ChangeLevel();
  // +100 coins through the record's setter, reported as "Cheat".
  void AddMoney();
  // Plays or pauses the game manager's music source.
  static void TurnMusic(bool play);

 protected:
  void Awake() override;
};

// Reachability of any network, as the device reports it.
struct Constants {
  static bool CheckInternet();
};

}  // namespace Qorv::Loftra
