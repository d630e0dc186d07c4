#pragma once
// What the two settings panels share: the mute toggles (a toggle that is on
// means its setting is off), the language list, the version label, the rate,
// home and retry buttons and the privacy and terms pages. Each enabling
// redraws the controls from the settings without firing their handlers.
#include <cstdint>
#include <memory>

#include "platform/assets/variable.h"
#include "platform/scene/component.h"

namespace plat {
class Button;
class Dropdown;
class Text;
class Toggle;
}  // namespace plat

namespace Qorv::Tazzle {

inline constexpr const char* kPrivacyPolicyPath = "/privacy-policy.html";
inline constexpr const char* kTermsPath = "/terms.html";

class SettingsPanelBase : public plat::Component {
 public:
  plat::Ref<plat::Toggle> sound;
  plat::Ref<plat::Toggle> vibrate;
  plat::Ref<plat::Toggle> music;
  // Left empty, the game manager's shared variables.
  std::shared_ptr<plat::BoolVariable> soundVar;
  std::shared_ptr<plat::BoolVariable> vibrateVar;
  std::shared_ptr<plat::BoolVariable> musicVar;
  plat::Ref<plat::Text> version;  // each of these is optional
  plat::Ref<plat::Button> btnRate;
  plat::Ref<plat::Button> btnHome;
  plat::Ref<plat::Button> btnRetry;
  plat::Ref<plat::Dropdown> dropdownLanguage;

  // Toggle handlers: the setting = not `on`. The game manager saves it
  // (and switches the haptics); the sound controllers follow it.
  void SetSound(bool on);
  void SetMusic(bool on);
  void SetVibrate(bool on);
  // The drop-down's handler: selects locale `index` and stores it.
  void SelectLanguage(int index);
  // The maker's pages in the system browser; with no site address set, one
  // log line and nothing opened.
  void Privacy();
  void Term();

 protected:
  void Awake() override { BindVariables(); }
  void OnEnable() override;

  virtual int32_t CurrentLevel() const = 0;
  virtual int32_t HeartCount() const = 0;
  virtual bool Rated() const = 0;

 private:
  void BindVariables();
  static void OpenSitePage(const char* path);
};

}  // namespace Qorv::Tazzle
