/*
 * Assembles the home screen in one pass and gives its buttons their actions. BuildHomeScreen lays
 * down the background, three tab pages, the play button, the top bar and the popups, and later
 * siblings lie over earlier ones. Tabs and pages are paired by index, so the name arrays, the two
 * group lists and the tab constants must agree in order. The level map is made of nodes from
 * AddNode, each then filled by DrawLevelNode; playing a level, from the map or the big button,
 * goes through PlayCurrentLevel. The current level is one shared variable fetched by asset name.
 */
#include "sibling_game/ui/home_layout.h"

#include <algorithm>
#include <memory>
#include <string>

#include "framework/timer/feed_back_action.h"
#include "framework/timer/variant_style_object.h"
#include "framework/ui/ui_build.h"
#include "framework/ui/ui_element.h"
#include "framework/ui/velto_group_tab_ngui.h"
#include "meta/player_record/player_data_variable.h"
#include "platform/assets/asset_database.h"
#include "platform/assets/variable.h"
#include "platform/localization/localization.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/world/world.h"
#include "sibling_game/decor/decor_room_layout.h"
#include "sibling_game/level_data/level_container.h"
#include "sibling_game/manager/game_manager.h"
#include "sibling_game/scene/sample_scene.h"
#include "sibling_game/ui/energy_popup.h"
#include "sibling_game/ui/first_scene.h"
#include "sibling_game/ui/home_counters.h"
#include "sibling_game/ui/home_settings.h"
#include "sibling_game/ui/item_level_button.h"
#include "sibling_game/ui/idle_motion.h"
#include "sibling_game/ui/panel_continue.h"
#include "sibling_game/ui/shop_panel.h"
#include "sibling_game/ui/tutorial_object.h"

namespace Qorv::Loftra {
namespace {

using VeltoEngine::UI::AddButton;
using VeltoEngine::UI::AddImage;
using VeltoEngine::UI::AddLabel;
using VeltoEngine::UI::AddRect;
using VeltoEngine::UI::AddStretchedRect;
using VeltoEngine::UI::UIElement;

const plat::Color kBackground{0.62f, 0.80f, 0.93f, 1};
const plat::Color kInk{0.12f, 0.22f, 0.40f, 1};
const plat::Color kBar{0.16f, 0.30f, 0.52f, 1};
const plat::Color kNode{0.98f, 0.86f, 0.36f, 1};
const plat::Color kDone{0.45f, 0.78f, 0.42f, 1};
const plat::Color kLocked{0.55f, 0.58f, 0.64f, 1};
const plat::Color kHardInk{0.72f, 0.12f, 0.16f, 1};
constexpr const char* kNormalStyle = "normal";
constexpr const char* kHardStyle = "hard";
const plat::Color kTabNormal{0.80f, 0.86f, 0.94f, 1};
const plat::Color kTabPressed{1.0f, 0.84f, 0.30f, 1};
constexpr plat::Vec2 kPage{680, 900};
// The tabs sit above the bottom strip a banner ad takes (90 pixels, 120 units
// on the 540 by 960 screen), which would otherwise catch every tap on them;
// the pages and the play button keep their places above the tabs.
constexpr float kTabsY = -480;
// Works out to 40. A page 900 tall then spans -410 to 490, while the tabs, 80 tall, span -520 to
// -440, so the two do not overlap.
constexpr float kPagesY = kTabsY + 520;
// Node faces are 110 tall, which leaves a gap of 40 between neighbours. The connector fills it:
// centred 75 below its node and 40 long, it runs from -55, this node's lower edge, to -95, the
// upper edge of the one below.
constexpr float kNodeSpacing = 150;
constexpr int32_t kDecorTabTutorial = 0;
// A record far past the table shows the nodes up to its level, not all of them.
constexpr int32_t kMaxNodes = 1000;

std::string Tr(const char* key) { return plat::Localization::GetString("Game", key); }

std::shared_ptr<plat::IntVariable> CurrentLevel() {
  return plat::AssetDatabase::GetOrCreate<plat::IntVariable>(kTrayCurrentLevelAsset);
}

// Counter must have a moneyText reference. The button is made with an empty caption and its
// "Label" child becomes the counter's text, so the number sits inside the button; if that child is
// missing, moneyText stays unset and the counter has nothing to write to.
template <typename Counter>
Counter& AddCounter(plat::GameObject& bar, const char* name, float x, plat::Color color,
                    std::function<void()> onPress) {
  plat::Button& button = AddButton(bar, name, {x, 0}, {200, 80}, "", std::move(onPress));
  button.GetComponent<plat::Image>()->SetColor(color);
  auto* counter = button.gameObject().template AddComponent<Counter>();
  if (plat::Transform* label = button.transform().Find("Label")) counter->moneyText = label->gameObject().GetComponent<plat::Text>();
  return *counter;
}

UIElement& AddLayer(plat::GameObject& node, const char* name, plat::Color color) {
  plat::Image& image = AddImage(node, name, {0, 0}, {110, 110}, color);
  return *image.gameObject().AddComponent<UIElement>();
}

// Places the node by its distance from first, not by its level number: with first at 1501, level
// 1503 sits at y = 300. The faces, toggles and number are only created and handed to the item
// here; DrawLevelNode gives them a level afterwards.
ItemLevelButton& AddNode(plat::GameObject& content, int32_t level, int32_t first, const std::shared_ptr<plat::IntVariable>& current) {
  plat::GameObject& node = AddRect(content, "Level_" + std::to_string(level), {0, static_cast<float>(level - first) * kNodeSpacing}, {140, 140});
  auto* item = node.AddComponent<ItemLevelButton>();
  item->currentLevel = current;
  // The connector reaches down to the node before.
  plat::GameObject& connector = AddRect(node, "Connector", {0, -kNodeSpacing / 2}, {16, kNodeSpacing - 110});
  plat::Image& back = AddImage(connector, "Back", {0, 0}, {16, kNodeSpacing - 110}, kLocked);
  plat::Image& fill = AddImage(back.gameObject(), "Fill", {0, 0}, {16, kNodeSpacing - 110}, kDone);
  plat::RectTransform& fillRect = plat::RectTransform::Of(fill);
  fillRect.SetSizeDelta({0, 0});  // the slider's anchors size it
  auto* slider = back.gameObject().AddComponent<plat::Slider>();
  slider->SetDirection(plat::SliderDirection::BottomToTop);  // from the node below
  slider->SetFillRect(&fillRect);
  slider->SetMinValue(0);
  slider->SetMaxValue(1);
  item->fillProgress = slider;
  item->layerLevelCompleted = &AddLayer(node, "Completed", kDone);
  item->layerNotReach = &AddLayer(node, "NotReach", kLocked);
  UIElement& play = AddLayer(node, "Current", kNode);
  AddButton(play.gameObject(), "LevelPlay", {0, 0}, {110, 110}, "", PlayCurrentLevel);
  item->layerButton = &play;
  plat::Toggle& hard = VeltoEngine::UI::AddToggle(node, "HardNormal", {80, 40}, "");
  plat::Toggle& hardNow = VeltoEngine::UI::AddToggle(node, "HardCurrent", {80, -40}, "");
  // Display only: interaction is off so a tap cannot flip them.
  hard.SetInteractable(false);
  hardNow.SetInteractable(false);
  item->hardNormal = &hard;
  item->hardCurrent = &hardNow;
  plat::Text& number = AddLabel(node, "Number", {0, 0}, {110, 60}, "", 40);
  item->textLevel.push_back(&number);
  number.SetColor(kInk);
  // The node's look per level mode: the number's ink, darker red on a hard level.
  auto* styles = node.AddComponent<VeltoEngine::Timer::VariantStyleObject>();
  const plat::Ref<plat::Text> ink(&number);
  // One action per style name, each on its own empty child object. The names must match those
  // DrawLevelNode passes to ExecuteStyle, and both styles set the ink, so a node redrawn from hard
  // to normal gets kInk back.
  for (const auto& entry : {std::pair{kNormalStyle, kInk}, std::pair{kHardStyle, kHardInk}}) {
    const char* style = entry.first;
    const plat::Color color = entry.second;
    auto* action = AddRect(node, std::string("Style_") + style, {0, 0}, {0, 0}).AddComponent<VeltoEngine::Core::FeedBackAction>();
    action->onPlayEvent.AddListener(*action, [ink, color] {
      if (plat::Text* text = ink.Get()) text->SetColor(color);
    });
    styles->datas.push_back({style, action});
  }
  // The current level's play button pulses on the "Global" clock.
  play.gameObject().AddComponent<IdleMotion>();
  return *item;
}

// The map holds the table's levels and at least the current one.
void BuildLevelMap(plat::GameObject& page) {
  const auto current = CurrentLevel();
  const auto table = LevelContainer::Instance();
  // No table counts as zero levels. The cap of 100000 is applied while the count is still a
  // size_t, so the cast to int32_t cannot overflow.
  const int32_t authored = table ? static_cast<int32_t>(std::min<size_t>(table->levels.size(), 100000)) : 0;
  // The larger of the two wins, so a player past the table still has a node: 30 table levels and
  // current level 42 give 42 nodes.
  const int32_t last = std::max(authored, current->Value());
  // Keeps the range at kMaxNodes or fewer, ending at last: last 2500 gives first 1501, exactly
  // 1000 nodes. For short maps the result drops below 1 and is raised to 1, so with last at 0 the
  // loop below makes no nodes.
  const int32_t first = std::max(1, last - kMaxNodes + 1);
  plat::GameObject& viewport = AddRect(page, "MapViewport", {0, 0}, kPage);
  viewport.AddComponent<plat::RectMask2D>();
  // Scrolling moves this object and not the nodes. With first 1 and current level 5 the node is at
  // y = 600 in here, so the content goes to -600; a current value below first is treated as first.
  plat::GameObject& content = AddRect(viewport, "MapContent", {0, 0}, {kPage.x, kPage.y});
  for (int32_t level = first; level <= last; ++level) DrawLevelNode(AddNode(content, level, first, current), level);
  // Scrolled so the current node sits in the middle of the view.
  content.GetComponent<plat::RectTransform>()->SetAnchoredPosition({0, -static_cast<float>(std::max(current->Value(), first) - first) * kNodeSpacing});
}

EnergyPopup& BuildEnergyPopup(plat::GameObject& root) {
  plat::GameObject& object = AddStretchedRect(root, "EnergyPopup");
  // Closed before the popup component is added, so its fields are filled in by the time a press
  // opens it.
  object.SetActive(false);
  AddStretchedRect(object, "Backdrop").AddComponent<plat::Image>()->SetColor({0, 0, 0, 0.6f});
  AddImage(object, "Window", {0, 0}, {560, 520}, {0.96f, 0.94f, 0.90f, 1});
  AddLabel(object, "Title", {0, 200}, {500, 60}, "Hearts", 44).SetColor(kInk);
  auto* popup = object.AddComponent<EnergyPopup>();
  popup->playerDataVariable = PlayerDataVariable::Instance();
  popup->countDownInt = plat::AssetDatabase::GetOrCreate<plat::IntVariable>(kCountDownEnergyAsset);
  // Subtracting 2 centres a row of five: x runs -180, -90, 0, 90, 180. Another kMaxHearts would
  // still build one image per heart, but off centre.
  for (int32_t i = 0; i < GameManager::kMaxHearts; ++i) {
    plat::Image& heart = AddImage(object, "Heart" + std::to_string(i), {static_cast<float>(i - 2) * 90.0f, 90}, {70, 70},
                                  {0.90f, 0.22f, 0.30f, 1});
    popup->energyObjs.push_back(&heart.gameObject());
  }
  plat::GameObject& countdown = AddRect(object, "CountDown", {0, 0}, {300, 60});
  popup->countDownLayer = &countdown;
  popup->textCountdown = &AddLabel(countdown, "Text", {0, 0}, {300, 60}, "15:00", 36);
  popup->textCountdown->SetColor(kInk);
  const plat::Ref<EnergyPopup> self(popup);
  popup->btnBuy = &AddButton(object, "EnergyBuy", {0, -100}, {300, 80}, "+1 for 25", [self] {
    if (EnergyPopup* p = self.Get()) p->BuyEnergy();
  });
  // Lies exactly where EnergyBuy does and has an empty handler, so pressing it does nothing.
  popup->btnFull = &AddButton(object, "EnergyFull", {0, -100}, {300, 80}, Tr("Full"), {});
  plat::Ref<plat::GameObject> window(&object);
  AddButton(object, "EnergyClose", {0, -200}, {220, 64}, "Close", [window] {
    if (plat::GameObject* o = window.Get()) o->SetActive(false);
  });
  return *popup;
}

}  // namespace

void DrawLevelNode(ItemLevelButton& node, int32_t level) {
  node.SetLevel(level);
  const auto table = LevelContainer::Instance();
  // A missing table or a level without data falls back to the normal style in the check below.
  const LevelData* data = table ? table->LevelFor(level) : nullptr;
  if (auto* styles = node.GetComponent<VeltoEngine::Timer::VariantStyleObject>())
    styles->ExecuteStyle(data && data->isHardLevel ? kHardStyle : kNormalStyle);
}

void PlayCurrentLevel() {
  // When the continue panel makes its offer, the scene load is skipped and the press ends here.
  if (PanelContinue::OfferIfProgress()) return;
  if (plat::World* world = plat::World::TryCurrent())
    world->scenes().LoadSceneAsync(kSampleScene, plat::LoadSceneMode::Single);
}

void BuildHomeScreen(plat::GameObject& root) {
  plat::GameObject& background = AddStretchedRect(root, "Background");
  background.AddComponent<plat::Image>()->SetColor(kBackground);
  root.AddComponent<FirstScene>()->currentLevel = CurrentLevel();

  // The pages under the tabs.
  plat::GameObject& pages = AddRect(root, "Pages", {0, kPagesY}, kPage);
  auto* group = pages.AddComponent<VeltoGroupTabNGUI>();
  group->AtleastOneTabChoosed = true;
  group->defaultTab = kMapTab;
  const plat::Ref<VeltoGroupTabNGUI> tabs(group);
  // Index order is fixed by kShopTab, kMapTab and kDecorTab: the group lists are filled in this
  // order and read back with those constants.
  const char* names[] = {"TabShop", "TabMap", "TabDecor"};
  const char* titles[] = {"Shop", "Levels", "Decor"};
  for (int32_t t = 0; t < 3; ++t) {
    // The decor tab moves the tutorial on from its first hint.
    plat::Button& button = AddButton(root, names[t], {static_cast<float>(t - 1) * 220.0f, kTabsY}, {200, 80}, titles[t],
                                     t == kDecorTab ? std::function<void()>([] { GameManager::NextTutorial(kDecorTabTutorial); })
                                                    : std::function<void()>());
    auto* skin = button.GetComponent<plat::Image>();
    skin->SetColor(kTabNormal);
    button.SetTargetGraphic(skin);
    auto* tab = button.gameObject().AddComponent<VeltoTabNGUI>();
    tab->colorNormal = kTabNormal;
    tab->colorPressed = kTabPressed;
    group->GroupTab().push_back(tab);
    plat::GameObject& page = AddRect(pages, std::string("Page") + titles[t], {0, 0}, kPage);
    page.SetActive(false);
    group->GroupLayer().push_back(&page.transform());
  }
  plat::GameObject& shop = group->GroupLayer()[kShopTab]->gameObject();
  shop.AddComponent<ShopPanel>();
  AddLabel(shop, "Title", {0, 380}, {600, 70}, Tr("Shop"), 48).SetColor(kInk);
  AddLabel(shop, "Notice", {0, 0}, {600, 70}, Tr("Coming soon"), 36).SetColor(kInk);
  // Goes to the map through the group instead of hiding the page directly, so tab and page stay in
  // step.
  AddButton(shop, "ShopClose", {0, -360}, {220, 70}, "Close", [tabs] {
    if (VeltoGroupTabNGUI* g = tabs.Get()) g->ChangeTab(kMapTab);
  });
  BuildLevelMap(group->GroupLayer()[kMapTab]->gameObject());
  // The decor room lies behind the screen; its tab clears the background off it.
  Qorv::Tazzle::BuildDecorRoom(group->GroupLayer()[kDecorTab]->gameObject(), *group);
  const plat::Ref<plat::GameObject> backdrop(&background);
  group->onChooseIndex.AddListener(background, [backdrop](int32_t tab) {
    if (plat::GameObject* o = backdrop.Get()) o->SetActive(tab != kDecorTab);
  });
  // Centred at y = -410 and 50 tall, so its lower edge at -435 stays 5 units above the tab and
  // leaves it free to tap.
  plat::GameObject& tabHint = AddRect(root, "DecorTabHint", {300, kTabsY + 70}, {200, 50});
  AddImage(tabHint, "Back", {0, 0}, {200, 50}, {1, 0.95f, 0.55f, 0.95f});
  AddLabel(tabHint, "Text", {0, 0}, {200, 50}, "Decorate!", 26).SetColor(kInk);
  auto* tabTutorial = root.AddComponent<TutorialObject>();
  tabTutorial->indexTutorial = kDecorTabTutorial;
  tabTutorial->objectTutorial = &tabHint;

  // At y = -380 and 100 tall it spans -430 to -330, over the lower strip of the pages; being added
  // after them puts it in front.
  AddButton(root, "TrayPlay", {0, kTabsY + 100}, {300, 100}, Tr("Play"), PlayCurrentLevel);

  // The top bar.
  EnergyPopup& popup = BuildEnergyPopup(root);
  plat::GameObject& bar = AddRect(root, "TopBar", {0, 560}, {700, 100});
  AddImage(bar, "Back", {0, 0}, {700, 100}, kBar);
  const plat::Ref<plat::GameObject> popupObject(&popup.gameObject());
  AddCounter<HeartDisplay>(bar, "HomeHearts", -230, {0.90f, 0.22f, 0.30f, 1}, [popupObject] {
    if (plat::GameObject* o = popupObject.Get()) o->SetActive(true);
  });
  AddCounter<MoneyDisplay>(bar, "HomeCoins", 0, {0.95f, 0.75f, 0.20f, 1}, [tabs] {
    // Press only reports the event; the tab change below is what opens the shop.
    MoneyDisplay::Press();
    if (VeltoGroupTabNGUI* g = tabs.Get()) g->ChangeTab(kShopTab);
  });
  AddCounter<StarDisplay>(bar, "HomeStars", 230, {0.98f, 0.90f, 0.40f, 1}, {});
  BuildPanelContinue(root);
  // The popup lies above the bar.
  popup.transform().SetAsLastSibling();
  AddHomeSettings(root);
}

}  // namespace Qorv::Loftra
