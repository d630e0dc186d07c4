// The tab group: selecting by tap, the automatic selections on enabling and
// before the first frame, the page slide, and the redraw of the tabs.
#include "framework/ui/velto_group_tab_ngui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/ui_element.h"
#include "platform/log/log.h"
#include "platform/world/world.h"

namespace {

// Settings handed to the fixture; a test names just those it changes. Designated initialisers must
// follow the order of declaration, so moving a field here can stop the tests below from compiling.
struct Flags {
  bool atLeastOne = true;
  bool lockOnEnable = false;
  bool refreshOnEnable = false;
  bool performOnEnable = true;
  int32_t defaultTab = 0;
  bool swap = false;
  bool viewport = true;
};

// A group of four tabs over four pages under one root, built inactive and
// switched on by Enable(), as scene data does. Page 1 carries a UIElement.
class TabFixture {
 public:
  // The root is switched off before the group is added, so enabling cannot run until the flags and
  // both lists are filled in. The listeners capture this, so a fixture must stay where it was
  // built.
  explicit TabFixture(plat::World& world, Flags flags = {}) {
    root = world.CreateGameObject("Shop");
    root->SetActive(false);
    group = root->AddComponent<VeltoGroupTabNGUI>();
    group->AtleastOneTabChoosed = flags.atLeastOne;
    group->isLockOnEnable = flags.lockOnEnable;
    group->refreshPageOnEnable = flags.refreshOnEnable;
    group->performOnEnable = flags.performOnEnable;
    group->defaultTab = flags.defaultTab;
    group->pageSwapTween = flags.swap;
    if (flags.viewport) {
      plat::GameObject* port = world.CreateGameObject("Viewport", &root->transform());
      viewport = &plat::RectTransform::Of(*port->AddComponent<plat::Image>());
      // The width of 300 is the slide distance that the slide test adds to or takes from the
      // resting x.
      viewport->SetSizeDelta({300, 200});
      port->transform().SetPosition({500, 400, 0});
      group->viewPort = viewport;
    }
    for (int i = 0; i < 4; ++i) {
      plat::GameObject* tabObject = world.CreateGameObject("Tab" + std::to_string(i), &root->transform());
      auto* image = tabObject->AddComponent<plat::Image>();
      buttons.push_back(tabObject->AddComponent<plat::Button>());
      buttons.back()->SetTargetGraphic(image);
      auto* tab = tabObject->AddComponent<VeltoTabNGUI>();
      tab->colorPressed = plat::Color{1, 0, 0, 1};
      // The parameter i hides the loop's i, so the text records the index the event delivers, not
      // the one the tab was built with.
      tab->EventOnPressed().AddListener(*tab, [this](int32_t i) { heard.push_back("pressed " + std::to_string(i)); });
      tabs.push_back(tab);
      // Tabs and pages are paired by position: entry i here belongs to entry i of GroupLayer(), so
      // both lists must grow together.
      group->GroupTab().push_back(tab);

      plat::GameObject* page = world.CreateGameObject("Page" + std::to_string(i), &root->transform());
      if (i == 1) element = page->AddComponent<VeltoEngine::UI::UIElement>();
      pages.push_back(page);
      group->GroupLayer().push_back(&page->transform());
    }
    // Both kinds of event go into one list, so a test can check their order as well as their
    // presence.
    group->onChooseIndex.AddListener(*group, [this](int32_t i) { heard.push_back("choose " + std::to_string(i)); });
  }

  // Reads each page's own flag, so switching the root off does not make its pages look hidden.
  std::vector<bool> PagesShown() const {
    std::vector<bool> shown;
    for (auto* page : pages) shown.push_back(page->activeSelf());
    return shown;
  }
  std::vector<bool> TabsPressed() const {
    std::vector<bool> pressed;
    for (auto* tab : tabs) pressed.push_back(tab->Pressed());
    return pressed;
  }
  // Goes through the button, where ChangeTab() addresses the group directly. The selection takes
  // effect within the call, so tests may check it without stepping a frame.
  void Tap(int i) { buttons[static_cast<size_t>(i)]->Click(); }

  plat::GameObject* root = nullptr;
  VeltoGroupTabNGUI* group = nullptr;
  plat::RectTransform* viewport = nullptr;
  VeltoEngine::UI::UIElement* element = nullptr;
  std::vector<plat::Button*> buttons;
  std::vector<VeltoTabNGUI*> tabs;
  std::vector<plat::GameObject*> pages;
  std::vector<std::string> heard;
};

using Shown = std::vector<bool>;

// Enabling alone selects nothing; the first Step() picks the default tab. performOnEnable decides
// whether onChooseIndex fires: with it the group reports "choose 2" and then the tab "pressed 2",
// without it just the tab is heard, yet page and tab end up the same.
TEST(TabGroup, SelectsTheDefaultTabBeforeTheFirstFrame) {
  for (const bool perform : {true, false}) {
    SCOPED_TRACE(perform ? "performOnEnable" : "without performOnEnable");
    plat::World world;
    TabFixture shop(world, {.performOnEnable = perform, .defaultTab = 2});
    shop.root->SetActive(true);
    EXPECT_TRUE(shop.heard.empty()) << "the first enabling selects nothing";
    world.Step();
    EXPECT_FALSE(shop.group->IsFirst());
    EXPECT_EQ(shop.group->CurrentTab(), 2);
    EXPECT_EQ(shop.PagesShown(), (Shown{false, false, true, false}));
    EXPECT_EQ(shop.TabsPressed(), (Shown{false, false, true, false}));
    const std::vector<std::string> expected =
        perform ? std::vector<std::string>{"choose 2", "pressed 2"} : std::vector<std::string>{"pressed 2"};
    EXPECT_EQ(shop.heard, expected);
  }
}

// Index 0 must not be taken for a tab that is already selected: the first frame still raises both
// events and shows page 0.
TEST(TabGroup, DefaultTabZeroStillRunsBeforeTheFirstFrame) {
  plat::World world;
  TabFixture shop(world);
  shop.root->SetActive(true);
  world.Step();
  EXPECT_EQ(shop.heard, (std::vector<std::string>{"choose 0", "pressed 0"}));
  EXPECT_EQ(shop.PagesShown(), (Shown{true, false, false, false}));
}

TEST(TabGroup, TappingTheSelectedTabDoesNothing) {
  plat::World world;
  TabFixture shop(world);
  shop.root->SetActive(true);
  world.Step();
  shop.Tap(3);
  world.Step();
  // Drops the events of the first frame and of the first tap, so an empty list afterwards proves
  // that the second tap was silent.
  shop.heard.clear();
  shop.Tap(3);
  EXPECT_TRUE(shop.heard.empty());
  EXPECT_EQ(shop.PagesShown(), (Shown{false, false, false, true}));
}

TEST(TabGroup, PagesWithAnElementOpenAndCloseThroughIt) {
  plat::World world;
  TabFixture shop(world);
  shop.root->SetActive(true);
  world.Step();
  shop.Tap(1);
  EXPECT_TRUE(shop.element->IsActive());
  EXPECT_EQ(shop.PagesShown(), (Shown{false, true, false, false}));
  shop.Tap(2);
  EXPECT_FALSE(shop.element->IsActive()) << "closed through its element";
  // The element reads inactive straight after the tap, but the pages are compared a few frames
  // later, which leaves room for a close that takes time to finish.
  world.RunFrames(5);
  EXPECT_EQ(shop.PagesShown(), (Shown{false, false, true, false}));
  EXPECT_EQ(shop.tabs[2]->ImageSkin()->color(), (plat::Color{1, 0, 0, 1}));
  EXPECT_EQ(shop.tabs[1]->ImageSkin()->color(), plat::Color::White());
}

// Switching the root off and on again keeps a tab other than 0 unless refreshOnEnable sends it
// back to the default. Tab 0 is selected anew even without refresh, and isLockOnEnable overrules
// both. For example, with tab 3 shown, refresh alone gives 0, while refresh with the lock gives 3.
TEST(TabGroup, ReEnabling) {
  struct Case {
    std::string name;
    Flags flags;
    int32_t shownBefore;
    int32_t expected;
    bool chooses;
  };
  const std::vector<Case> cases = {
      {"keeps tab 3", {}, 3, 3, false},
      {"refresh goes back to tab 0", {.refreshOnEnable = true}, 3, 0, true},
      {"locked keeps tab 3 even with refresh", {.lockOnEnable = true, .refreshOnEnable = true}, 3, 3, false},
      {"tab 0 is selected again", {}, 0, 0, true},
      {"tab 0 quietly without performOnEnable", {.performOnEnable = false}, 0, 0, false},
      {"locked on tab 0 selects nothing", {.lockOnEnable = true}, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    plat::World world;
    TabFixture shop(world, c.flags);
    shop.root->SetActive(true);
    world.Step();
    // Tab 0 is already selected after the first frame, so the case goes to tab 1 and back to reach
    // it by a real change.
    shop.group->ChangeTab(c.shownBefore == 0 ? 1 : c.shownBefore);
    if (c.shownBefore == 0) shop.group->ChangeTab(0);
    shop.root->SetActive(false);
    // Cleared while the group is off, so the list holds just what enabling it again raises.
    shop.heard.clear();
    shop.root->SetActive(true);
    EXPECT_EQ(shop.group->CurrentTab(), c.expected);
    // front() is read only after the empty check. The quiet cases do not demand silence: a
    // "pressed" event may still arrive, as long as the list does not begin with the "choose" one.
    EXPECT_EQ(!shop.heard.empty() && shop.heard.front() == "choose " + std::to_string(c.expected), c.chooses);
    EXPECT_TRUE(shop.tabs[static_cast<size_t>(c.expected)]->Pressed());
  }
}

TEST(TabGroup, ReEnablingWithoutAChosenTabUnpressesEveryTabOnRefresh) {
  for (const bool refresh : {false, true}) {
    plat::World world;
    TabFixture shop(world, {.atLeastOne = false, .refreshOnEnable = refresh});
    shop.root->SetActive(true);
    world.Step();
    EXPECT_TRUE(shop.heard.empty()) << "nothing is chosen without AtleastOneTabChoosed";
    shop.Tap(2);
    shop.root->SetActive(false);
    shop.root->SetActive(true);
    // Refresh clears the pressed look of tab 2 but leaves CurrentTab() at 2, so the two can
    // disagree after enabling. Without refresh both survive.
    EXPECT_EQ(shop.TabsPressed(), (Shown{false, false, !refresh, false}));
    EXPECT_EQ(shop.group->CurrentTab(), 2);
  }
}

// The direction follows the indices: going from 2 to 1 brings the new page in from the left and
// sends the old one right, and going from 1 to 3 does the reverse.
TEST(TabGroup, SlidesTheNewPageInFromTheSideOfTheMove) {
  plat::World world;
  TabFixture shop(world, {.swap = true});
  shop.root->SetActive(true);
  world.Step();
  shop.Tap(2);
  // Thirty frames outlast the 0.4 s slide, so page 2 rests exactly on the viewport before its
  // position is compared.
  world.RunFrames(30);
  const plat::Vec3 rest = shop.viewport->transform().position();
  ASSERT_EQ(shop.pages[2]->transform().position().x, rest.x);

  // The new page is put at its starting point within the tap: with the viewport at x 500, that is
  // 500 - 300 = 200.
  shop.Tap(1);
  EXPECT_FLOAT_EQ(shop.pages[1]->transform().position().x, rest.x - 300) << "the lower tab comes from the left";
  world.Step();
  EXPECT_GT(shop.pages[2]->transform().position().x, rest.x) << "the old page leaves to the right";
  // Together with the Step() above this makes 24 frames, and 24 / 60 = 0.4 s, so both pages have
  // just arrived.
  world.RunFrames(23);  // 0.4 s at 60 frames a second
  EXPECT_FLOAT_EQ(shop.pages[1]->transform().position().x, rest.x);
  EXPECT_FLOAT_EQ(shop.pages[2]->transform().position().x, rest.x + 300);

  shop.Tap(3);
  EXPECT_FLOAT_EQ(shop.pages[3]->transform().position().x, rest.x + 300) << "the higher tab comes from the right";
  world.RunFrames(30);
  EXPECT_FLOAT_EQ(shop.pages[1]->transform().position().x, rest.x - 300);
}

TEST(TabGroup, BadSelectionsAreLoggedAndChangeNothing) {
  plat::World world;
  TabFixture shop(world, {.swap = true, .viewport = false});
  shop.root->SetActive(true);
  world.Step();
  // Created after the first frame, so the counts below cover just the calls made from here on.
  plat::LogCapture log;
  shop.group->ChangeTab(-1);
  EXPECT_EQ(shop.group->CurrentTab(), 0);
  EXPECT_EQ(shop.PagesShown(), (Shown{true, false, false, false}));
  EXPECT_EQ(log.Count("no tab -1"), 1u);

  shop.Tap(2);
  shop.Tap(3);
  EXPECT_EQ(shop.group->CurrentTab(), 3) << "without a viewport the pages switch without sliding";
  EXPECT_EQ(shop.PagesShown(), (Shown{false, false, false, true}));
  // Two taps switch pages without a viewport, yet the message is counted once, so it is not
  // repeated at each switch.
  EXPECT_EQ(log.Count("has no viewport"), 1u);
}

TEST(TabGroup, TabSpritesSwapOnlyWhenBothAreSet) {
  plat::World world;
  TabFixture shop(world);
  auto normal = std::make_shared<plat::Sprite>();
  auto pressed = std::make_shared<plat::Sprite>();
  shop.tabs[1]->normalSprite2D = normal;
  shop.tabs[1]->pressedSprite2D = pressed;
  // Tab 2 gets a pressed sprite but no normal one, and its colouring is off, so selecting it must
  // leave both sprite and colour alone.
  shop.tabs[2]->pressedSprite2D = pressed;
  shop.tabs[2]->colorActive = false;
  shop.root->SetActive(true);
  world.Step();
  shop.Tap(1);
  EXPECT_EQ(shop.tabs[1]->ImageSkin()->sprite(), pressed);
  shop.Tap(2);
  EXPECT_EQ(shop.tabs[1]->ImageSkin()->sprite(), normal);
  EXPECT_EQ(shop.tabs[2]->ImageSkin()->sprite(), nullptr) << "one sprite alone is never swapped in";
  EXPECT_EQ(shop.tabs[2]->ImageSkin()->color(), plat::Color::White()) << "colorActive off keeps the colour";
}

TEST(TabGroup, BringsTheSelectedTabToFront) {
  plat::World world;
  TabFixture shop(world);
  shop.group->bringToFrontOnSelect = true;
  shop.root->SetActive(true);
  world.Step();
  shop.Tap(1);
  // Front means last among the siblings. The fixture creates the viewport first and then a tab and
  // a page in turn, so tab 1 starts in the middle and has to be moved there.
  EXPECT_EQ(shop.root->transform().GetChild(shop.root->transform().childCount() - 1), &shop.tabs[1]->transform());
}

}  // namespace
