// The scene helpers: layouts, life times, switchers, relabelled strings,
// relays, flags, destroy-by-name and the pool-spawn feedback step.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/scene_helpers/destroy_child_by_name.h"
#include "framework/scene_helpers/disable_ui.h"
#include "framework/scene_helpers/enable_event_relay.h"
#include "framework/scene_helpers/grid_layout.h"
#include "framework/scene_helpers/life_time_object.h"
#include "framework/scene_helpers/objects_switcher.h"
#include "framework/scene_helpers/pool_spawn_feedback.h"
#include "framework/scene_helpers/qorv_localize_string.h"
#include "framework/scene_helpers/visible_int_binding.h"
#include "framework/ui/ui_element.h"
#include "platform/fx/feedback_player.h"
#include "platform/localization/localization.h"
#include "platform/log/log.h"
#include "platform/pool/object_pool.h"
#include "platform/scene/game_object.h"
#include "platform/scene/template.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/world/world.h"
#include "support/expect_vec.h"

namespace Qorv::Loftra {
namespace {

using plat::Vec3;

class SceneHelpers : public ::testing::Test {
 protected:
  plat::GameObject* Make(std::string name, plat::GameObject* parent = nullptr) {
    return world.CreateGameObject(std::move(name), parent ? &parent->transform() : nullptr);
  }
  // The fixed frame length turns frame counts into exact times: 60 frames are one second, which
  // the life time test relies on.
  plat::World world{{.fixed_delta = 1.0f / 60.0f}};
};

TEST_F(SceneHelpers, GridLayoutPlacesRowsCentredWithTheFirstRowFarthest) {
  struct Case {
    int32_t col, row, children;
    std::vector<Vec3> positions;
  };
  // The expected rows are centred on the smaller of row and the number of full rows, children /
  // col in whole numbers. Six children in three columns make 2 rows at z 1 and -1. Seven still
  // give 2, so the seventh drops to -3. With row = 1 the first row sits at 0 and the next one
  // follows at -2. Columns are spread around x = 0 at a spacing of 2.
  const Case cases[] = {
      {3, 5, 6, {{-2, 0, 1}, {0, 0, 1}, {2, 0, 1}, {-2, 0, -1}, {0, 0, -1}, {2, 0, -1}}},
      {3, 5, 7, {{-2, 0, 1}, {0, 0, 1}, {2, 0, 1}, {-2, 0, -1}, {0, 0, -1}, {2, 0, -1}, {-2, 0, -3}}},
      {3, 1, 6, {{-2, 0, 0}, {0, 0, 0}, {2, 0, 0}, {-2, 0, -2}, {0, 0, -2}, {2, 0, -2}}},
  };
  for (const Case& c : cases) {
    plat::GameObject* parent = Make("Layout");
    for (int i = 0; i < c.children; ++i) Make("Child", parent);
    auto* layout = parent->AddComponent<GridLayout>();
    layout->col = c.col;
    layout->row = c.row;
    layout->gridSizeX = layout->gridSizeZ = 2;
    layout->Resort();
    for (int i = 0; i < c.children; ++i)
      plat::test::ExpectNear(parent->transform().GetChild(i)->localPosition(), c.positions[static_cast<size_t>(i)]);
  }
}

TEST_F(SceneHelpers, GridLayoutBelowOneColumnLeavesTheChildrenAlone) {
  plat::GameObject* parent = Make("Layout");
  Make("Child", parent)->transform().SetLocalPosition({5, 6, 7});
  auto* layout = parent->AddComponent<GridLayout>();
  layout->col = 0;
  // The direct call and the frame after it both get the chance to sort, and neither may move the
  // child when there is no column to place it in.
  layout->Resort();
  world.Step();
  plat::test::ExpectNear(parent->transform().GetChild(0)->localPosition(), {5, 6, 7});
}

TEST_F(SceneHelpers, GridLayoutRunsBeforeItsFirstFrameAndWhenItsChildrenChange) {
  plat::GameObject* parent = Make("Layout");
  auto* layout = parent->AddComponent<GridLayout>();
  layout->col = 2;
  layout->row = 2;
  Make("A", parent);
  Make("B", parent);
  // The columns and children arrive after AddComponent, so the layout must wait for this frame to
  // see them. With two columns one unit apart, B lands at x = 0.5.
  world.Step();
  plat::test::ExpectNear(parent->transform().GetChild(1)->localPosition(), {0.5f, 0, 0});
  plat::GameObject* late = Make("C");
  // Joining the parent is enough to sort again, with no Step before the check. Three children in
  // two columns still count as one full row, so C starts a second row at z = -1.
  late->transform().SetParent(&parent->transform());
  plat::test::ExpectNear(late->transform().localPosition(), {-0.5f, 0, -1});  // laid out when it joined
}

TEST_F(SceneHelpers, LifeTimeObjectEndsInTheFrameItsTimeIsUp) {
  for (const bool destroy : {false, true}) {
    plat::GameObject* object = Make("Timed");
    auto* life = object->AddComponent<LifeTimeObject>();
    life->duration = 1;
    life->destroy = destroy;
    // The Ref gives null once the object is destroyed, which makes it the one handle that can be
    // asked in both rounds.
    const plat::Ref<plat::GameObject> ref = object;
    world.RunFrames(59);
    ASSERT_TRUE(ref.Get() && ref.Get()->activeSelf()) << "still there after 59 frames";
    world.Step();
    if (destroy) EXPECT_FALSE(ref.Get()) << "destroyed in frame 60";
    else EXPECT_FALSE(object->activeSelf()) << "deactivated in frame 60";
    // In the destroy round object points at something that no longer exists, so the restart checks
    // are for the deactivated one alone.
    if (destroy) continue;
    object->SetActive(true);
    EXPECT_EQ(life->CurrentDuration(), 0) << "enabling again restarts the count";
    // 30 frames are half of the one-second duration. Had the old count been kept, the object would
    // be switched off again in the first of them.
    world.RunFrames(30);
    EXPECT_TRUE(object->activeSelf());
  }
}

TEST_F(SceneHelpers, ObjectsSwitcherWrapsBothWaysAndNamesTheObjectShown) {
  plat::GameObject* holder = Make("Switcher");
  std::vector<plat::GameObject*> objects = {Make("Red"), Make("Green"), Make("Blue")};
  auto* switcher = holder->AddComponent<ObjectsSwitcher>();
  std::vector<std::string> names;
  // Subscribed after the component was created, so the SwitchTo(0) made at creation adds no entry
  // to names.
  switcher->outputName.AddListener(*holder, [&](std::string name) { names.push_back(std::move(name)); });
  for (auto* o : objects) switcher->list.emplace_back(o);
  // Joins the names of all active objects, so a result of "Red" also proves that Green and Blue
  // are off.
  auto shown = [&] {
    std::string out;
    for (auto* o : objects) out += o->activeSelf() ? o->name() : "";
    return out;
  };
  // From the last of three objects a step of +1 wraps to 0, and the step of -1 after it wraps back
  // to 2.
  switcher->index = 2;
  switcher->Switch(1);
  EXPECT_EQ(shown(), "Red");
  EXPECT_EQ(switcher->index, 0);
  switcher->Switch(-1);
  EXPECT_EQ(shown(), "Blue");
  EXPECT_EQ(switcher->index, 2);
  switcher->SwitchTo(1);
  EXPECT_EQ(shown(), "Green");
  EXPECT_EQ(switcher->index, 2) << "SwitchTo leaves the index";
  EXPECT_EQ(names, (std::vector<std::string>{"Red", "Blue", "Green"}));
}

TEST_F(SceneHelpers, ObjectsSwitcherWithAnEmptyListDoesNothingAndWarnsOnce) {
  // Must start before the component exists, because the first of the three calls on the empty list
  // happens during creation. One warning has to cover them all.
  plat::LogCapture log;
  auto* switcher = Make("Switcher")->AddComponent<ObjectsSwitcher>();  // SwitchTo(0) when created
  switcher->Switch(1);
  switcher->SwitchTo(3);
  EXPECT_EQ(log.Count("the list is empty"), 1u);
  EXPECT_EQ(switcher->index, 0);
}

TEST_F(SceneHelpers, QorvLocalizeStringFramesTheLocalisedTextAndFollowsTheLocale) {
  ASSERT_TRUE(plat::Localization::Load(std::filesystem::path(TAZZLE_SOURCE_DIR) / "data/localization"));
  // The locale is shared by the whole program, so the test picks its own starting one and selects
  // English again at the end for whatever runs later.
  plat::Localization::SelectLocale(plat::Localization::IndexOf("en"));
  plat::GameObject* object = Make("Label");
  auto* text = object->AddComponent<plat::Text>();
  auto* label = object->AddComponent<QorvLocalizeString>();
  // The prefix is set first, since SetStringReference() writes the framed text at once.
  label->start = "> ";
  label->SetStringReference({"Game", "Level"});
  EXPECT_EQ(text->text(), "> Level");
  // Nothing is called on the label here: changing the locale alone has to rewrite its text, with
  // the prefix kept.
  plat::Localization::SelectLocale(plat::Localization::IndexOf("vi"));
  EXPECT_EQ(text->text(), "> Màn");
  plat::Localization::SelectLocale(plat::Localization::IndexOf("en"));
}

TEST_F(SceneHelpers, EnableEventRelayAndDisableUiFollowTheirObject) {
  plat::GameObject* object = Make("Panel");
  // Kept inactive while the flag and listeners are attached, so that the SetActive(true) below is
  // the first enabling and finds everything in place.
  object->SetActive(false);
  auto* relay = object->AddComponent<EnableEventRelay>();
  auto* group = object->AddComponent<plat::CanvasGroup>();
  auto* fade = object->AddComponent<DisableUI>();
  auto flag = std::make_shared<plat::BoolVariable>(true);
  fade->disableUI = flag;
  std::string heard;
  relay->enableEvent.AddListener(*object, [&] { heard += "on "; });
  relay->disableEvent.AddListener(*object, [&] { heard += "off "; });
  object->SetActive(true);
  EXPECT_EQ(group->alpha(), 0);
  flag->SetValue(false);
  EXPECT_EQ(group->alpha(), 1);
  object->SetActive(false);
  // A listener still attached would turn the alpha back to 0, as the same flag value did when the
  // panel was enabled.
  flag->SetValue(true);
  EXPECT_EQ(group->alpha(), 1) << "a disabled component stops listening";
  EXPECT_EQ(heard, "on off ");
}

TEST_F(SceneHelpers, VisibleIntBindingFollowsItsNumberOnlyWhileEnabled) {
  plat::GameObject* holder = Make("Binding");
  // Inactive during the wiring, so the binding does its first check with its number and both
  // panels already assigned.
  holder->SetActive(false);
  std::vector<plat::GameObject*> panels = {Make("PanelA"), Make("PanelB")};
  auto* binding = holder->AddComponent<VisibleIntBinding>();
  auto mark = std::make_shared<plat::IntVariable>(0);
  binding->visibleMark = mark;
  for (auto* panel : panels) {
    panel->AddComponent<VeltoEngine::UI::UIElement>();
    binding->objs.emplace_back(panel);
  }
  holder->SetActive(true);  // checks at once: 0 closes
  for (auto* panel : panels) EXPECT_FALSE(panel->activeSelf());
  mark->SetValue(2);
  for (auto* panel : panels) EXPECT_TRUE(panel->activeSelf());
  holder->SetActive(false);
  // The value 0 closed the panels earlier, so they would close again if the disabled binding still
  // heard the change.
  mark->SetValue(0);
  for (auto* panel : panels) EXPECT_TRUE(panel->activeSelf()) << "a disabled binding stops listening";
}

TEST_F(SceneHelpers, DestroyChildByNameTakesANameOrAPath) {
  plat::GameObject* root = Make("Root");
  plat::GameObject* arm = Make("Arm", root);
  const plat::Ref<plat::GameObject> hand = Make("Hand", arm);
  auto* destroyer = root->AddComponent<DestroyChildByName>();
  // Arm exists but has no child called Finger. A path that fails in its last part must destroy
  // nothing, not even the part that matched.
  destroyer->nameChild = "Arm/Finger";
  destroyer->DestroyNow();
  EXPECT_TRUE(hand.Get());
  destroyer->nameChild = "Arm/Hand";
  destroyer->DestroyNow();
  EXPECT_FALSE(hand.Get()) << "destroyed at once";
}

TEST_F(SceneHelpers, PoolSpawnFeedbackSpawnsFromItsTemplatesPoolAtTheOwner) {
  auto spark = std::make_shared<plat::Template>("Spark", [](plat::GameObject& root) {
    root.transform().SetLocalRotation(plat::Quat::Euler({0, 90, 0}));
  });
  plat::ObjectPool& pool = plat::ObjectPool::Get("Effects");
  // Spawning and returning one instance leaves it waiting in the pool, so the test can check that
  // the feedback step reuses that very object.
  plat::GameObject* first = pool.Spawn(spark);
  pool.Despawn(first);
  // Spawning must restore the template's rotation of 90 degrees about y, and this wrong one would
  // show if it did not.
  first->transform().SetLocalRotation(plat::Quat::Identity());  // turned while pooled
  plat::GameObject* owner = Make("Owner");
  owner->transform().SetPosition({3, 1, -2});
  auto* player = owner->AddComponent<plat::FeedbackPlayer>();
  player->AddStep<PoolSpawnFeedback>(owner->transform(), spark);
  player->PlayFeedbacks({9, 9, 9}, 0.5f);  // position and intensity are not used
  world.Step();
  ASSERT_TRUE(pool.IsSpawned(first)) << "the pooled instance is reused";
  plat::test::ExpectNear(first->transform().position(), {3, 1, -2});
  // Compares where the two rotations send the x axis instead of their components, because a
  // quaternion and its negative describe the same rotation. A leftover identity would fail, as it
  // leaves that axis unturned.
  plat::test::ExpectNear(first->transform().localRotation() * Vec3{1, 0, 0}, plat::Quat::Euler({0, 90, 0}) * Vec3{1, 0, 0});
}

}  // namespace
}  // namespace Qorv::Loftra
