#pragma once
// The component every panel, popup and toggled widget carries. Show opens
// its object and plays the show tween; Close plays the close tween, or the
// show tween backwards, and the closing tween's arrival deactivates the
// object. IsActive is the logical open state: set by Show, cleared by Close
// at once, untouched when other code activates the object.
//
// Every activation and deactivation of the component, whatever causes it,
// runs the code callback and then the scene event (onShowEvent then
// onShowSceneEvent, onHideEvent then onHideSceneEvent).
//
//   panel->SetLocalTweenShow(popIn);   // attaches the closing arrival at once
//   panel->Show();                     // opens, plays popIn forward
//   panel->Close();                    // plays popIn backward, then deactivates
#include <functional>
#include <string>

#include "framework/ui/back_behaviour.h"
#include "platform/scene/component.h"
#include "platform/tween/tween_player.h"
#include "platform/events/scene_event.h"

namespace VeltoEngine::UI {

class UIElement : public plat::Component, public IBackBehaviour {
 public:
  std::string keyElement;         // identifies the panel in scene data
  bool RegisterOnBack = false;    // the back key closes this panel
  int32_t indexLayer = 0;         // the panel's layer in a back-key stack
  std::function<void()> onShowEvent;
  std::function<void()> onHideEvent;

  plat::TweenPlayer* localTweenShow() const { return local_tween_show_.Get(); }
  plat::TweenPlayer* tweenClose() const { return tween_close_.Get(); }
  // Assigning a player attaches the handler that deactivates the panel when
  // it finishes closing: the show tween's back arrival, the close tween's
  // forward arrival. Null clears the slot.
  void SetLocalTweenShow(plat::TweenPlayer* player);
  void SetTweenClose(plat::TweenPlayer* player);

  plat::SceneEvent<>& onShowSceneEvent() { return on_show_scene_event_; }
  plat::SceneEvent<>& onHideSceneEvent() { return on_hide_scene_event_; }

  bool IsActive() const { return is_active_; }
  void SetIsActive(bool value) { is_active_ = value; }

  void Show() { Show(false); }
  // Immediately: no tween plays; the show tween is left at its end.
  void Show(bool imediately);
  void Close() { Close(false); }
  // Immediately: the closing tween returns to its start at once and its back
  // arrival is raised, then the object is deactivated.
  void Close(bool imediately);
  void ShowBool(bool active, bool imediately);
  void ToggleValue(bool value);
  void Toggle();

  void OnBack() override;
  int GetIndex() override { return indexLayer; }
  bool BlockHere() override { return RegisterOnBack; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Deactivate();

  plat::Ref<plat::TweenPlayer> local_tween_show_;
  plat::Ref<plat::TweenPlayer> tween_close_;
  plat::Subscription show_back_arrival_;
  plat::Subscription close_forward_arrival_;
  plat::SceneEvent<> on_show_scene_event_;
  plat::SceneEvent<> on_hide_scene_event_;
  bool is_active_ = false;
};

}  // namespace VeltoEngine::UI
