/*
 * Builds the bot and its control panel in code and registers the scene that brings them along.
 * Small helpers nest on each other: a field is a caption, a background image and a text label,
 * each made by the generic widget helper in the current world. The bot gets references to the
 * finished fields, and a click on the start button leads to its StartAutomation. Since the scene
 * is built again for each level of a run, creating the bot has to cope with one that already
 * exists.
 */
#include "tools/bot/automation_panel.h"

#include <string>
#include <utility>

#include "board/level_scene/mugvale_scene.h"
#include "platform/scene/scene_graph.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/world/world.h"
#include "tools/bot/automation.h"

namespace Qorv::Tazzle {
namespace {

// Above the home screen, the HUD and the global canvas.
constexpr int kPanelSortingOrder = 110;

template <typename T>
T* AddWidget(plat::GameObject& parent, std::string name, plat::Vec2 anchored, plat::Vec2 size, plat::Color color) {
  // Objects are made in the current world, so one must be current before any helper here is
  // called.
  plat::GameObject* object = plat::World::Current().CreateGameObject(std::move(name), &parent.transform());
  auto* widget = object->AddComponent<T>();
  widget->SetColor(color);
  plat::RectTransform& rect = plat::RectTransform::Of(*widget);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(anchored);
  return widget;
}

plat::Text* AddLabel(plat::GameObject& parent, std::string name, std::string text, plat::Vec2 anchored,
                     plat::Vec2 size) {
  auto* label = AddWidget<plat::Text>(parent, std::move(name), anchored, size, plat::Color::White());
  label->SetText(std::move(text));
  label->SetFontSize(24);
  return label;
}

plat::InputField* AddField(plat::GameObject& panel, const std::string& name, std::string caption, plat::Vec2 at,
                           plat::Vec2 size, plat::InputContentType type) {
  // The caption sits half the field's height plus 16 above the field: for a field at y 150 with
  // height 48 that is 150 + 24 + 16 = 190.
  AddLabel(panel, name + "Caption", std::move(caption), {at.x, at.y + size.y * 0.5f + 16}, {size.x, 28});
  auto* background = AddWidget<plat::Image>(panel, name, at, size, {0.16f, 0.17f, 0.2f, 1});
  auto* field = background->gameObject().AddComponent<plat::InputField>();
  field->SetContentType(type);
  // The label is a child of the background and starts empty; the field shows its text through it.
  field->SetTextComponent(AddLabel(background->gameObject(), "Text", "", {0, 0}, size));
  return field;
}

}  // namespace

Automation* CreateAutomation() {
  plat::World& world = plat::World::Current();
  plat::GameObject* root = world.CreateGameObject("Automation");
  auto* bot = root->AddComponent<Automation>();
  // A later bot destroys itself and the first one stays (inside a scene build
  // its Awake runs after the build, so the first one may be adopted later).
  if (Automation* first = Automation::InstanceRaw(); first && first != bot) return first;
  auto* canvas = root->AddComponent<plat::Canvas>();
  canvas->SetSortingOrder(kPanelSortingOrder);
  root->AddComponent<plat::GraphicRaycaster>();
  // On the same object as the bot, because the bot fades its own object's group to hide the whole
  // panel during a run.
  root->AddComponent<plat::CanvasGroup>();

  auto* panel = AddWidget<plat::Image>(*root, "Panel", {0, 0}, {440, 560}, {0.08f, 0.09f, 0.11f, 0.92f});
  plat::GameObject& p = panel->gameObject();
  AddLabel(p, "Title", "Automation", {0, 240}, {400, 40});
  constexpr auto kNumber = plat::InputContentType::IntegerNumber;
  bot->levelStart = AddField(p, "LevelStart", "First level", {-140, 150}, {120, 48}, kNumber);
  bot->levelEnd = AddField(p, "LevelEnd", "Last level", {0, 150}, {120, 48}, kNumber);
  bot->loopCount = AddField(p, "LoopCount", "Passes", {140, 150}, {120, 48}, kNumber);
  // Gives each field a valid number, so that pressing start at once plays level 1 in a single
  // pass.
  for (const auto& field : {bot->levelStart, bot->levelEnd, bot->loopCount}) field->SetText("1");
  auto* start = AddWidget<plat::Image>(p, "Start", {0, 70}, {200, 56}, {0.2f, 0.62f, 0.33f, 1});
  AddLabel(start->gameObject(), "Label", "Start", {0, 0}, {200, 56});
  // The listener holds a Ref and looks the bot up at each click, so a click after the bot is gone
  // does nothing.
  start->gameObject().AddComponent<plat::Button>()->onClick().AddListener(*bot, [bot = plat::Ref<Automation>(bot)] {
    if (Automation* b = bot.Get()) b->StartAutomation();
  });
  // Not a number field, since the log holds commas and line breaks.
  bot->logResult = AddField(p, "LogResult", "Results (level,revives)", {0, -130}, {400, 260},
                            plat::InputContentType::Standard);
  bot->logResult->SetLineType(plat::InputLineType::MultiLineNewline);
  return bot;
}

void RegisterAutoPlayScene(plat::World& world, std::shared_ptr<const LevelDataSet> data, LevelSceneObjects added) {
  // The copy holds the bot: opened from the home screen it brings the panel;
  // loaded again by the bot's own run, its bot is a later copy and goes.
  world.scenes().Register(kAutoPlayScenePath, [data, added = std::move(added)](plat::World& w, plat::Scene&) {
    // Without level data the scene still opens, with the bot alone.
    if (data) BuildLevelScene(w, *data, added);
    CreateAutomation();
  });
}

}  // namespace Qorv::Tazzle
