/*
 * Grows a fractional character count with frame time and gives its floor to the label as the
 * visible limit. Play resets the count, Update advances it, and Finish, reached by completion or
 * by Skip, lifts the limit and tells the listeners.
 */
#include "platform/ui/typewriter.h"

#include "platform/math/mathf.h"
#include "platform/world/world.h"

namespace plat {

Text* Typewriter::target() const {
  if (Text* t = target_.Get()) return t;
  return GetComponent<Text>();
}

void Typewriter::Play() {
  Text* text = target();
  if (!text) return;
  shown_ = 0;
  playing_ = true;
  text->SetMaxVisibleCharacters(0);
  if (text->characterCount() == 0) Finish();
}

void Typewriter::ShowText(std::string content) {
  if (Text* text = target()) text->SetText(std::move(content));
  Play();
}

void Typewriter::Skip() {
  if (playing_) Finish();
}

void Typewriter::Finish() {
  playing_ = false;
  if (Text* text = target()) text->SetMaxVisibleCharacters(-1);
  on_finished_.Invoke();
}

void Typewriter::Update() {
  if (!playing_) return;
  Text* text = target();
  if (!text) {
    playing_ = false;
    return;
  }
  const TimeState& time = gameObject().world().time();
  // At 30 per second a 0.05 s frame adds 1.5: one character shows, then three.
  shown_ += (unscaled_ ? time.unscaled_delta_time : time.delta_time) * speed_;
  const int count = text->characterCount();
  const int visible = Mathf::FloorToInt(shown_);
  if (visible >= count) {
    Finish();
    return;
  }
  text->SetMaxVisibleCharacters(visible);
}

}  // namespace plat
