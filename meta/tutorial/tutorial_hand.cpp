/*
 * Animates the hand's scale in two stages, with the completion of Start's growing tween handing
 * over to the endless loop in Pulse.
 */
#include "meta/tutorial/tutorial_hand.h"

#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"

void TutorialHand::Start() {
  plat::Transform& hand = transform();
  plat::Tweens::Kill(hand);
  hand.SetLocalScale({0, 0, 0});
  plat::Tweens::Scale(hand, 1, kStepSeconds).OnComplete([self = plat::Ref<TutorialHand>(this)] {
    if (TutorialHand* h = self.Get()) h->Pulse();
  });
}

void TutorialHand::Pulse() {
  plat::Transform& hand = transform();
  // One loop goes 1 to 0.8 to 1 in 1 s; ending where it began, it repeats without a jump.
  plat::Tweens::NewSequence()
      .Append(plat::Tweens::Scale(hand, kPulseScale, kStepSeconds))
      .Append(plat::Tweens::Scale(hand, 1, kStepSeconds))
      .SetLoops(-1)
      .SetTarget(hand);
}
