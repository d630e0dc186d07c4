// Coins: a coin leaves the board at the screen point of what paid it, flies
// to the coin counter's icon and is paid on arrival; CleanUp takes back the
// coins still in flight, unpaid.
#include <charconv>
#include <cmath>
#include <string>

#include "platform/camera/camera.h"
#include "platform/fx/feedback_player.h"
#include "platform/pool/object_pool.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tween_player.h"
#include "platform/tween/tweens.h"
#include "platform/ui/text.h"
#include "platform/world/world.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/scene/top_bar.h"

namespace Qorv::Loftra {
namespace {

constexpr float kCoinDelay = 1;
constexpr float kCoinFlight = 0.5f;

std::string ShortestDecimal(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// FactorCash is 1 or 2; anything else is truncated, and a value no int holds pays nothing.
int32_t CoinValue() {
  const float value = std::trunc(LevelManager::FactorCash);
  if (!(value >= -2147483648.0f && value < 2147483648.0f)) return 0;
  return static_cast<int32_t>(value);
}

}  // namespace

void LevelManager::SpawnCoin(plat::Vec3 position) {
  const plat::Camera* camera = Camera.Get();
  if (!camera || !coinTemplate) return;
  plat::ObjectPool& pool = plat::ObjectPool::FindByTemplate(coinTemplate) ? *plat::ObjectPool::FindByTemplate(coinTemplate)
                                                                          : plat::ObjectPool::Get("Main");
  plat::Vec3 screen = camera->WorldToScreenPoint(position);
  screen.z = kCoinDepth;
  const plat::Vec3 start = camera->ScreenToWorldPoint(screen);

  plat::GameObject* coin = pool.Spawn(coinTemplate);
  coin->transform().SetPosition(start);
  plat::TweenPlayer* floatingPlayer = nullptr;
  if (coinFloating) {
    plat::GameObject* floating = pool.Spawn(coinFloating);
    floating->transform().SetPosition(start);
    if (plat::Text* text = floating->GetComponentInChildren<plat::Text>(true))
      text->SetText("+" + ShortestDecimal(FactorCash));
    floatingPlayer = floating->GetComponentInChildren<plat::TweenPlayer>(true);
    if (floatingPlayer) {
      floatingPlayer->RestartForward();
      floatingPlayer->SetEnabled(false);
    }
  }

  plat::Vec3 target = start;
  if (const TrayTopBar* bar = plat::FindObjectOfType<TrayTopBar>()) target = bar->IconWorldPoint(*camera, kCoinDepth);
  const plat::Ref<plat::TweenPlayer> floatingRef = floatingPlayer;
  const plat::Ref<plat::GameObject> coinRef = coin;
  plat::Tweens::Move(coin->transform(), target, kCoinFlight)
      .SetDelay(kCoinDelay)
      .SetId(plat::TweenId::Of(*this))
      .OnStart([floatingRef, coinRef] {
        if (plat::TweenPlayer* player = floatingRef.Get()) player->SetEnabled(true);
        if (plat::GameObject* flying = coinRef.Get())
          if (plat::FeedbackPlayer* feedback = flying->GetComponentInChildren<plat::FeedbackPlayer>()) feedback->PlayFeedbacks();
      })
      .OnComplete([self = plat::Ref<LevelManager>(this), coinRef] {
        if (LevelManager* board = self.Get()) board->PayCoin(coinRef);
      });
  cleanPool.Add(coinRef);
}

void LevelManager::PayCoin(const plat::Ref<plat::GameObject>& coin) {
  const int32_t value = CoinValue();
  if (playerDataVariable) PlayerDataVariable::AddMoney(value);  // saved at once
  collectCoint = static_cast<int32_t>(static_cast<uint32_t>(collectCoint) + static_cast<uint32_t>(value));
  cleanPool.Remove(coin);
  if (plat::GameObject* arrived = coin.Get())
    if (plat::ObjectPool* owner = plat::ObjectPool::FindByTemplate(coinTemplate); owner && owner->IsSpawned(arrived))
      owner->Despawn(arrived);
  if (TrayTopBar* bar = plat::FindObjectOfType<TrayTopBar>())
    bar->Show(playerDataVariable ? playerDataVariable->Value().money : 0);
}

void LevelManager::CleanUp() {
  // Stopped settling jumps clear no pack while the board is taken down.
  cleaningUp_ = true;
  plat::Tweens::KillAll(false);
  cleaningUp_ = false;
  plat::ObjectPool& main = plat::ObjectPool::Get("Main");
  for (int32_t i = cleanPool.Count() - 1; i >= 0; --i)
    if (plat::GameObject* coin = cleanPool[i].Get(); coin && main.IsSpawned(coin)) main.Despawn(coin);
  // The pool hands these objects out again: a second clean-up must not take them back.
  cleanPool.Clear();
}

}  // namespace Qorv::Loftra
