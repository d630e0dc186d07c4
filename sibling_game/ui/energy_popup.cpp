/*
 * Shows the player's hearts and sells single ones. Hearts, buttons and layers are redrawn when the
 * player record changes, through a listener held only while the popup is enabled. The countdown
 * text is instead read from its variable every frame. A purchase goes through the game manager,
 * and this class then adds only the pop-in effect.
 */
#include "sibling_game/ui/energy_popup.h"

#include <cstdio>
#include <string>

#include "platform/fx/feedback_player.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "sibling_game/manager/game_manager.h"

namespace Qorv::Loftra {
namespace {

constexpr float kHeartPopSeconds = 0.5f;

}  // namespace

void EnergyPopup::OnEnable() {
  if (playerDataVariable) changed_ = playerDataVariable->AddListener([this](const PlayerData&) { UpdateView(); });
  // Draws at once, since changes made while the popup was disabled did not reach it.
  UpdateView();
}

void EnergyPopup::OnDisable() { changed_.Cancel(); }

void EnergyPopup::UpdateView() {
  if (!playerDataVariable) return;
  const PlayerData& record = playerDataVariable->Value();
  const int32_t hearts = record.heartCount;
  // With 3 hearts, icons 0 to 2 are on and the rest off. The index is cast to a signed type so
  // that the comparison with `hearts` is signed.
  for (size_t i = 0; i < energyObjs.size(); ++i)
    if (plat::GameObject* icon = energyObjs[i].Get()) icon->SetActive(static_cast<int64_t>(i) < hearts);
  if (plat::GameObject* layer = countDownLayer.Get()) layer->SetActive(hearts < GameManager::kMaxHearts);
  if (plat::Button* buy = btnBuy.Get()) {
    buy->SetInteractable(record.money >= kBuyFromCoins);
    buy->gameObject().SetActive(hearts < GameManager::kMaxHearts);
  }
  if (plat::Button* fullButton = btnFull.Get()) fullButton->gameObject().SetActive(hearts >= GameManager::kMaxHearts);
}

// With 125 seconds left the text is "02:05". A count past the recovery time is clamped to "00:00",
// and minutes are not carried into hours.
std::string EnergyPopup::Countdown(int32_t countedSeconds) {
  const int64_t remaining = static_cast<int64_t>(GameManager::EnergyRecoveryTime) - countedSeconds;
  const int64_t clamped = remaining < 0 ? 0 : remaining;
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(clamped / 60),
                static_cast<long long>(clamped % 60));
  return text;
}

void EnergyPopup::Update() {
  plat::Text* label = textCountdown.Get();
  if (!label || !label->gameObject().activeInHierarchy() || !countDownInt) return;
  label->SetText(Countdown(countDownInt->Value()));
}

void EnergyPopup::BuyEnergy() {
  GameManager* manager = GameManager::InstanceRaw();
  if (!manager || !manager->BuyHeart()) return;
  // Read after the purchase, so the new heart is the last one: 3 hearts give icon 2. Without a
  // record the -1 skips the effect, as does a heart beyond the icons.
  const int32_t h = playerDataVariable ? playerDataVariable->Value().heartCount - 1 : -1;
  if (h < 0 || h >= static_cast<int32_t>(energyObjs.size())) return;
  plat::GameObject* icon = energyObjs[static_cast<size_t>(h)].Get();
  if (!icon) return;
  // The tween runs from the current scale to 1, so without this reset there would be no growth to
  // see.
  icon->transform().SetLocalScale({0, 0, 0});
  plat::Tweens::Scale(icon->transform(), 1.0f, kHeartPopSeconds).SetEase(plat::Ease::OutElastic);
  if (plat::FeedbackPlayer* feedback = buyPlayer.Get()) {
    feedback->transform().SetPosition(icon->transform().position());
    feedback->PlayFeedbacks();
  }
}

}  // namespace Qorv::Loftra
