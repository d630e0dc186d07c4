#pragma once
// Reveals a label's text a character at a time, tags not counted, at a set
// speed in game time; the whole text shows once it is done or skipped.
#include <string>

#include "platform/scene/component.h"
#include "platform/events/scene_event.h"
#include "platform/ui/text.h"

namespace plat {

class Typewriter final : public Component {
 public:
  // The label revealed; the one on this object when unset.
  Text* target() const;
  void SetTarget(Text* text) { target_ = text; }
  float charactersPerSecond() const { return speed_; }
  void SetCharactersPerSecond(float speed) { speed_ = speed > 0 ? speed : 0.0f; }
  bool useUnscaledTime() const { return unscaled_; }
  void SetUseUnscaledTime(bool value) { unscaled_ = value; }

  // Starts revealing the label's text from the beginning.
  void Play();
  // Sets the label's text and reveals it from the beginning.
  void ShowText(std::string text);
  // Shows everything now.
  void Skip();
  bool isPlaying() const { return playing_; }
  SceneEvent<>& onFinished() { return on_finished_; }

 protected:
  void Update() override;

 private:
  void Finish();

  Ref<Text> target_;
  float speed_ = 30;
  bool unscaled_ = false;
  bool playing_ = false;
  float shown_ = 0;  // characters revealed, with the fraction of the next
  SceneEvent<> on_finished_;
};

}  // namespace plat
