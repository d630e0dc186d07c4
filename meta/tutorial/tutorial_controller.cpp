/*
 * Runs the unlock animation as a chain of deferred steps. A routine waits, closes the container
 * and starts two tweens, the move tween's completion calls Arrive, and Arrive may schedule the
 * daily-reward check under the name that Awake binds. Scene objects can go away between steps, so
 * the steps carry refs, look them up again and stop when one is gone.
 */
#include "meta/tutorial/tutorial_controller.h"

#include "meta/shell/global_canvas.h"
#include "meta/shell/home_scene.h"
#include "platform/fx/particle_system.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tween_player.h"
#include "platform/tween/tweens.h"
#include "platform/ui/toggle.h"
#include "platform/world/world.h"

void TutorialController::Awake() { DefineOperation(kShowDailyReward, [this] { ShowDailyReward(); }); }

plat::Routine TutorialController::DelayAnimation(plat::Ref<plat::GameObject> pos) {
  co_await plat::WaitForSeconds{kDelaySeconds};
  if (VeltoEngine::UI::UIElement* box = container.Get()) box->Close();
  Qorv::Tazzle::GlobalCanvas* canvas = Qorv::Tazzle::GlobalCanvas::Instance();
  plat::GameObject* target = pos.Get();
  // The container has closed by now even when the flight cannot start.
  if (!canvas || !icon || !target) co_return;
  plat::GameObject* copy = plat::Instantiate(icon, &canvas->transform());
  // The copy's own tween player goes before the new tweens start, so it cannot drive the copy
  // alongside them.
  if (auto* player = copy->GetComponent<plat::TweenPlayer>()) gameObject().world().DestroyImmediate(player);

  plat::Tween move = plat::Tweens::Move(copy->transform(), target->transform().position(), kMoveSeconds);
  if (curve) move.SetEase(curve);
  // Shrinking ends at 0.5 s of the 0.8 s flight, so the last 0.3 s are flown at half size.
  plat::Tweens::Scale(copy->transform(), 0.5f, kScaleSeconds);
  move.OnComplete([self = plat::Ref<TutorialController>(this), copyRef = plat::Ref<plat::GameObject>(copy), pos] {
    TutorialController* controller = self.Get();
    plat::GameObject* c = copyRef.Get();
    plat::GameObject* t = pos.Get();
    if (controller && c && t) controller->Arrive(*c, *t);
  });
}

void TutorialController::Arrive(plat::GameObject& copy, plat::GameObject& target) {
  gameObject().world().Destroy(&copy);
  if (auto* toggle = target.GetComponentInChildren<plat::Toggle>(true)) toggle->SetIsOn(true);
  if (auto* particles = target.GetComponentInChildren<plat::ParticleSystem>(true)) particles->Play();
  // With the 3 s wait and the 0.8 s flight, the check comes about 4.8 s after the routine starts.
  if (dailyReward) Invoke(kShowDailyReward, kDailyRewardDelay);
}

void TutorialController::ShowDailyReward() {
  if (Qorv::Tazzle::HomeScene* home = Qorv::Tazzle::HomeScene::Instance()) home->CheckShowDailyReward();
}
