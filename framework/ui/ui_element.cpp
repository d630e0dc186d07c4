/*
 * Opens and closes a panel by combining the object's active state with up to two tweens. Show
 * activates the object before it starts a tween; Close leaves the deactivation to the arrival
 * handlers attached by the setters, or does it directly when it is immediate or starts no tween.
 * ShowBool, ToggleValue, Toggle and OnBack all end in these two.
 */
#include "framework/ui/ui_element.h"

#include "platform/scene/game_object.h"

namespace VeltoEngine::UI {

void UIElement::SetLocalTweenShow(plat::TweenPlayer* player) {
  local_tween_show_ = player;
  show_back_arrival_ = player ? player->onBackArrival.Subscribe([this] { Deactivate(); }) : plat::Subscription();
}

void UIElement::SetTweenClose(plat::TweenPlayer* player) {
  tween_close_ = player;
  close_forward_arrival_ = player ? player->onForwardArrival.Subscribe([this] { Deactivate(); }) : plat::Subscription();
}

void UIElement::Show(bool imediately) {
  // A close still under way would deactivate the panel just opened.
  if (plat::TweenPlayer* close = tweenClose(); close && close->IsPlaying()) {
    close->Stop();
    close->Sample(0);
  }
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  if (plat::TweenPlayer* show = localTweenShow()) {
    if (imediately) {
      show->Stop();
      show->SetNormalizedTime(1);
    } else if (!is_active_) {
      // Only a panel not yet open replays its tween, so a second Show leaves a running or finished
      // one alone.
      show->RestartForward();
    }
  }
  is_active_ = true;
}

void UIElement::Close(bool imediately) {
  plat::TweenPlayer* close = tweenClose();
  plat::TweenPlayer* show = localTweenShow();
  if (imediately) {
    if (plat::TweenPlayer* closing = close ? close : show) {
      closing->Stop();
      closing->SetNormalizedTime(0);
      closing->onBackArrival.Raise();
    }
    // Needed for the close tween, whose back arrival has no handler here, and for a panel without
    // tweens.
    Deactivate();
  } else if (close) {
    close->RestartForward();
  } else if (show && is_active_) {
    // With no close tween, a second Close finds is_active_ false, skips this branch and
    // deactivates the object even if the tween is still running.
    show->PlayBackward();
  } else {
    Deactivate();
  }
  is_active_ = false;
}

void UIElement::ShowBool(bool active, bool imediately) {
  if (active) Show(imediately);
  else Close(imediately);
}

void UIElement::ToggleValue(bool value) {
  if (value) Show(false);
  else Close(false);
}

void UIElement::Toggle() {
  if (is_active_) Close(false);
  else Show(false);
}

void UIElement::OnBack() {
  if (RegisterOnBack) Close(false);
}

void UIElement::OnEnable() {
  if (onShowEvent) onShowEvent();
  on_show_scene_event_.Invoke();
}

void UIElement::OnDisable() {
  if (onHideEvent) onHideEvent();
  on_hide_scene_event_.Invoke();
}

void UIElement::Deactivate() { gameObject().SetActive(false); }

}  // namespace VeltoEngine::UI
