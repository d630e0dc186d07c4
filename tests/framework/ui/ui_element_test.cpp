// The panel element: its state table, the tween set-ups panels use, the
// notifications on every activation, and opening a panel while it closes.
#include "framework/ui/ui_element.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/tween_tracks.h"
#include "platform/ui/canvas_group.h"
#include "platform/world/world.h"

namespace VeltoEngine::UI {
namespace {

// Selects which tweens a Panel gets, and serves as the parameter that runs each UIElementTest case
// once per set-up.
enum class Tweens { None, ShowOnly, CloseOnly, Both };

// Supplies the readable part of the suite's test names. The return after the switch covers a value
// outside the enum.
std::string Name(Tweens t) {
  switch (t) {
    case Tweens::None: return "no tweens";
    case Tweens::ShowOnly: return "show tween";
    case Tweens::CloseOnly: return "close tween";
    case Tweens::Both: return "show and close tweens";
  }
  return {};
}

// A panel whose show tween scales it 0 -> 1 and whose close tween fades it
// 1 -> 0, each over 0.5 s; the players are assigned before the panel was
// ever active, as scene data does.
class Panel {
 public:
  Panel(plat::World& world, Tweens tweens) {
    plat::GameObject* object = world.CreateGameObject("Panel");
    // The object is switched off before anything is added, so the first activation happens in a
    // test, with the tweens and listeners already attached.
    object->SetActive(false);
    group = object->AddComponent<plat::CanvasGroup>();
    element = object->AddComponent<UIElement>();
    if (tweens == Tweens::ShowOnly || tweens == Tweens::Both) {
      show = MakePlayer(*object);
      auto* scale = object->AddComponent<TweenLocalScale>();
      scale->from = {0, 0, 0};
      scale->to = {1, 1, 1};
      show->AddAnimation(*scale);
      element->SetLocalTweenShow(show);
    }
    if (tweens == Tweens::CloseOnly || tweens == Tweens::Both) {
      close = MakePlayer(*object);
      auto* fade = object->AddComponent<TweenCanvasGroupAlpha>();
      fade->from = 1;
      fade->to = 0;
      close->AddAnimation(*fade);
      element->SetTweenClose(close);
      closeBackArrival = close->onBackArrival.Subscribe([this] { heard.push_back("close back arrival"); });
    }
    // The handlers append to one list in call order, so a single comparison checks which
    // notifications ran, how often and in what order.
    element->onShowEvent = [this] { heard.push_back("show"); };
    element->onHideEvent = [this] { heard.push_back("hide"); };
    element->onShowSceneEvent().AddListener(*element, [this] { heard.push_back("show scene"); });
    element->onHideSceneEvent().AddListener(*element, [this] { heard.push_back("hide scene"); });
  }

  // The World outlives the panel and deactivates it when torn down.
  ~Panel() {
    // The handlers capture this. If they stayed attached, deactivation during the World's teardown
    // would write to the heard list of a panel that no longer exists.
    element->onShowEvent = nullptr;
    element->onHideEvent = nullptr;
    element->onShowSceneEvent().RemoveListeners(*element);
    element->onHideSceneEvent().RemoveListeners(*element);
  }
  // The handlers hold this object's address, and the destructor detaches them from the element. A
  // copy would detach the first panel's handlers when it went away.
  Panel(const Panel&) = delete;
  Panel& operator=(const Panel&) = delete;

  // Reads the object's own flag, which stays true while a closing tween plays. UIElement::IsActive
  // is the logical state and turns false as soon as Close is called.
  bool active() const { return element->gameObject().activeSelf(); }
  // One axis is enough, because the show tween scales all three alike.
  float scale() const { return element->transform().localScale().x; }

  UIElement* element = nullptr;
  plat::CanvasGroup* group = nullptr;
  // Both players stay null in set-ups without that tween, and the tests branch on this to choose
  // their checks.
  plat::TweenPlayer* show = nullptr;
  plat::TweenPlayer* close = nullptr;
  std::vector<std::string> heard;
  plat::Subscription closeBackArrival;

 private:
  // The player starts disabled. With a duration of 0.5 s, a wait of 40 frames outlasts a tween,
  // while waits of 10 or 15 frames end inside it.
  static plat::TweenPlayer* MakePlayer(plat::GameObject& object) {
    auto* player = object.AddComponent<plat::TweenPlayer>();
    player->SetEnabled(false);
    player->duration = 0.5f;
    return player;
  }
};

using Heard = std::vector<std::string>;
// The element's own callback runs before its scene event, for showing as well as for hiding.
const Heard kShown = {"show", "show scene"};
const Heard kHidden = {"hide", "hide scene"};

class UIElementTest : public ::testing::TestWithParam<Tweens> {
 protected:
  plat::World world;
};

TEST_P(UIElementTest, OpensAndClosesThroughTheStateTable) {
  Panel panel(world, GetParam());
  // A show tween on its own also serves for closing, played backwards, so only the set-up without
  // tweens closes at once.
  const bool closesByTween = GetParam() != Tweens::None;

  panel.element->Show();
  EXPECT_TRUE(panel.active());
  EXPECT_TRUE(panel.element->IsActive());
  // The show notifications come with the activation and do not wait for the tween to finish.
  EXPECT_EQ(panel.heard, kShown);
  if (panel.show) {
    EXPECT_TRUE(panel.show->IsPlaying());
  }
  world.RunFrames(40);
  if (panel.show) {
    EXPECT_EQ(panel.scale(), 1.0f);
  }

  panel.heard.clear();
  panel.element->Close();
  EXPECT_FALSE(panel.element->IsActive()) << "cleared before any tween arrives";
  EXPECT_EQ(panel.active(), closesByTween) << "closing while its tween plays";
  world.RunFrames(40);
  EXPECT_FALSE(panel.active());
  // The list must not contain the back arrival: here the close tween runs forwards to its end, and
  // that end is not its start.
  EXPECT_EQ(panel.heard, kHidden);
  // With a close tween present the fade does the closing, so the scale is checked only when the
  // show tween stands alone.
  if (panel.show && !panel.close) {
    EXPECT_EQ(panel.scale(), 0.0f) << "the show tween played backwards";
  }
  if (panel.close) {
    EXPECT_EQ(panel.group->alpha(), 0.0f);
  }
}

TEST_P(UIElementTest, ShowDuringCloseKeepsThePanelOpen) {
  Panel panel(world, GetParam());
  panel.element->Show();
  world.RunFrames(40);
  panel.element->Close();
  // Ten frames end inside the closing tween, so Show meets a panel that is still closing. Without
  // tweens the panel is already inactive and simply opens again.
  world.RunFrames(10);
  panel.element->Show();
  EXPECT_TRUE(panel.active());
  EXPECT_TRUE(panel.element->IsActive());
  // Sixty frames outlast whatever tween is left, so a late arrival of the abandoned close would
  // have hidden the panel by now.
  world.RunFrames(60);
  EXPECT_TRUE(panel.active()) << "a close tween still under way must not deactivate the reopened panel";
  if (panel.show) {
    EXPECT_EQ(panel.scale(), 1.0f);
  }
  if (panel.close) {
    EXPECT_EQ(panel.group->alpha(), 1.0f) << "the close tween went back to its start";
  }
}

TEST_P(UIElementTest, ImmediateCallsSkipTheTweens) {
  Panel panel(world, GetParam());
  panel.element->Show(true);
  EXPECT_TRUE(panel.active());
  if (panel.show) {
    EXPECT_FALSE(panel.show->IsPlaying());
    EXPECT_EQ(panel.show->normalizedTime(), 1.0f);
    EXPECT_EQ(panel.scale(), 1.0f);
  }
  panel.heard.clear();
  panel.element->Close(true);
  EXPECT_FALSE(panel.active());
  EXPECT_FALSE(panel.element->IsActive());
  // An immediate close leaves the close player at its start, time 0, rather than at its end. Going
  // there raises the back arrival, which is heard ahead of the hide notifications.
  Heard expected = panel.close ? Heard{"close back arrival"} : Heard{};
  expected.insert(expected.end(), kHidden.begin(), kHidden.end());
  EXPECT_EQ(panel.heard, expected) << "the closing tween's back arrival fires once, the hide notifications once";
  if (panel.close) {
    EXPECT_FALSE(panel.close->IsPlaying());
    EXPECT_EQ(panel.close->normalizedTime(), 0.0f);
  } else if (panel.show) {
    EXPECT_EQ(panel.scale(), 0.0f) << "the show tween returns to its hidden look";
  }
}

TEST_P(UIElementTest, ToggleAndShowBoolFollowTheLogicalState) {
  Panel panel(world, GetParam());
  panel.element->Toggle();
  EXPECT_TRUE(panel.element->IsActive());
  world.RunFrames(40);
  panel.element->Toggle();
  EXPECT_FALSE(panel.element->IsActive());
  world.RunFrames(40);
  EXPECT_FALSE(panel.active());
  panel.element->ShowBool(true, true);
  EXPECT_TRUE(panel.active());
  panel.element->ToggleValue(false);
  world.RunFrames(40);
  EXPECT_FALSE(panel.active());
  panel.element->RegisterOnBack = true;
  panel.element->ToggleValue(true);
  // With RegisterOnBack set, OnBack closes the panel. BlockHere still reports true afterwards,
  // although the logical state is already closed.
  panel.element->OnBack();
  EXPECT_FALSE(panel.element->IsActive());
  EXPECT_TRUE(panel.element->BlockHere());
}

INSTANTIATE_TEST_SUITE_P(TweenSetUps, UIElementTest,
                         ::testing::Values(Tweens::None, Tweens::ShowOnly, Tweens::CloseOnly, Tweens::Both),
                         [](const auto& info) {
                           std::string name = Name(info.param);
                           // GoogleTest allows only letters, digits and underscores in parameter
                           // names, so "show tween" becomes "showtween".
                           std::erase(name, ' ');
                           return name;
                         });

TEST(UIElement, ShowTwicePlaysTheShowTweenOnce) {
  plat::World world;
  Panel panel(world, Tweens::ShowOnly);
  panel.element->Show();
  world.RunFrames(15);
  // Taken partway through the tween. An equal value after the second Show means the player was
  // neither restarted nor moved, and the unchanged list means no second notification.
  const float halfway = panel.show->normalizedTime();
  panel.element->Show();
  EXPECT_EQ(panel.show->normalizedTime(), halfway);
  EXPECT_EQ(panel.heard, kShown);
}

TEST(UIElement, ShowAfterAnOutsideActivationRestartsTheShowTween) {
  plat::World world;
  Panel panel(world, Tweens::ShowOnly);
  panel.element->gameObject().SetActive(true);
  EXPECT_EQ(panel.heard, kShown) << "notifications run for any activation";
  EXPECT_FALSE(panel.element->IsActive());
  // The outside activation left the logical state closed, so Show still starts the tween, from
  // scale 0. The object is already active, so the notifications do not run again.
  panel.element->Show();
  EXPECT_TRUE(panel.show->IsPlaying());
  EXPECT_EQ(panel.scale(), 0.0f);
  EXPECT_EQ(panel.heard, kShown);
}

TEST(UIElement, CloseOfAPanelNeverShownDeactivatesAtOnceWithoutTheReverseTween) {
  plat::World world;
  Panel panel(world, Tweens::ShowOnly);
  panel.element->gameObject().SetActive(true);
  // The object is active but was never shown through the element, so there is no shown state to
  // play back and the panel goes inactive directly.
  panel.element->Close();
  EXPECT_FALSE(panel.active());
  EXPECT_FALSE(panel.show->IsPlaying());
}

}  // namespace
}  // namespace VeltoEngine::UI
