/*
 * Ties the settings controls to their stored values. BindVariables fills the three setting
 * variables, OnEnable then draws the controls from them and from what the derived panel reports,
 * and the handlers write changes back. The variables hold "on" while the toggles show "muted", so
 * each value is inverted in both directions.
 */
#include "meta/settings/settings_panel_base.h"

#include <string>
#include <vector>

#include "meta/settings/language_setting.h"
#include "meta/shell/game_manager.h"
#include "platform/assets/asset_database.h"
#include "platform/device/device_info.h"
#include "platform/device/web_browser.h"
#include "platform/localization/localization.h"
#include "platform/log/log.h"
#include "platform/sdk/sdk.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace Qorv::Tazzle {
namespace {

// A toggle whose variable is still unbound changes nothing.
void SetIfPresent(const std::shared_ptr<plat::BoolVariable>& variable, bool value) {
  if (variable) variable->SetValue(value);
}

}  // namespace

void SettingsPanelBase::BindVariables() {
  const GameManager* manager = GameManager::InstanceRaw();
  // Fills a slot by preference: one already set stays, then the game manager's own variable is
  // taken, then the asset of that name. The pointer to member lets one lambda serve all three
  // settings.
  auto bind = [manager](std::shared_ptr<plat::BoolVariable>& slot, std::shared_ptr<plat::BoolVariable> GameManager::*own,
                        const char* asset) {
    if (slot) return;
    if (manager && manager->*own) slot = manager->*own;
    else slot = plat::AssetDatabase::GetOrCreate<plat::BoolVariable>(asset);
  };
  bind(soundVar, &GameManager::sound, kSoundAsset);
  bind(vibrateVar, &GameManager::vibrate, kVibrateAsset);
  bind(musicVar, &GameManager::music, kMusicAsset);
}

void SettingsPanelBase::OnEnable() {
  // The lines below dereference the variables, so they must be bound first; slots filled in Awake
  // are left as they are.
  BindVariables();
  if (plat::Toggle* t = sound.Get()) t->SetIsOnWithoutNotify(!soundVar->Value());
  if (plat::Toggle* t = vibrate.Get()) t->SetIsOnWithoutNotify(!vibrateVar->Value());
  if (plat::Toggle* t = music.Get()) t->SetIsOnWithoutNotify(!musicVar->Value());

  const int32_t level = CurrentLevel();
  // Levels 0 and 1 keep both buttons off; from level 2 home is on, and retry also needs a heart.
  if (plat::Button* b = btnHome.Get()) b->SetInteractable(level > 1);
  if (plat::Button* b = btnRetry.Get()) b->SetInteractable(level > 1 && HeartCount() > 0);
  if (plat::Text* t = version.Get()) t->SetText("Ver " + plat::DeviceInfo::ApplicationVersion());
  if (plat::Button* b = btnRate.Get()) b->SetInteractable(!Rated());

  if (plat::Dropdown* list = dropdownLanguage.Get()) {
    std::vector<std::string> names;
    // Rows keep the order of the locales, so a row's index is the locale index that SelectLanguage
    // receives.
    for (const plat::Locale& locale : plat::Localization::AvailableLocales()) names.push_back(locale.name);
    list->ClearOptions();
    list->AddOptions(names);
    // Fires the handler only when it differs from the list's current index.
    list->SetValue(LanguageSetting::StoredIndex());
    list->RefreshShownValue();
  }
}

void SettingsPanelBase::SetSound(bool on) { SetIfPresent(soundVar, !on); }
void SettingsPanelBase::SetMusic(bool on) { SetIfPresent(musicVar, !on); }
void SettingsPanelBase::SetVibrate(bool on) { SetIfPresent(vibrateVar, !on); }

void SettingsPanelBase::SelectLanguage(int index) { LanguageSetting::Select(index); }

void SettingsPanelBase::Privacy() { OpenSitePage(kPrivacyPolicyPath); }
void SettingsPanelBase::Term() { OpenSitePage(kTermsPath); }

void SettingsPanelBase::OpenSitePage(const char* path) {
  const std::string& site = plat::sdk::Sdk::Get().settings().game.siteAddress;
  if (site.empty()) {
    plat::Log::Info(std::string("Settings: no site address is set; ") + path + " is not opened");
    return;
  }
  // Joined as they are: the path brings the slash, so the address should end without one.
  plat::WebBrowser::OpenUrl(site + path);
}

}  // namespace Qorv::Tazzle
