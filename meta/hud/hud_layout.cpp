/*
 * Builds the level HUD as a tree of objects under one canvas and hands its parts to the HUDManager
 * on the same root. BuildHud first creates the manager, then fills its references while it lays
 * out the top layer, popups, panels and counters. Creation order matters, because later siblings
 * are drawn over earlier ones and the first child carries the HUD's visibility. Combo texts and
 * the homing effect are only stored as templates here, and the manager clones them when they are
 * needed. Controls reach the manager, boosters and board through references checked at the moment
 * of the tap.
 */
#include "meta/hud/hud_layout.h"

#include <memory>
#include <string>
#include <utility>

#include "board/level_data/game_config.h"
#include "board/level_manager.h"
#include "board/level_scene/board_templates.h"
#include "board/level_scene/mugvale_scene.h"
#include "board/ports/effect_sound.h"
#include "framework/fx/particle_homing.h"
#include "framework/scene_helpers/qorv_localize_string.h"
#include "framework/ui/ui_build.h"
#include "meta/boosters/buy_booster.h"
#include "meta/end_panels/end_panels_layout.h"
#include "meta/hud/booster_button.h"
#include "meta/hud/combo_text.h"
#include "meta/hud/hud_manager.h"
#include "meta/hud/hud_settings.h"
#include "meta/hud/level_complete.h"
#include "meta/shell/panel_layout.h"
#include "meta/tutorial/tutorial_hand.h"
#include "meta/widgets/camera_size.h"
#include "meta/widgets/top_bar_counters.h"
#include "platform/assets/asset_database.h"
#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_source.h"
#include "platform/fx/particle_system.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/typewriter.h"
#include "platform/ui/ui_particle.h"

namespace Qorv::Tazzle {
namespace {

using VeltoEngine::UI::AddButton;
using VeltoEngine::UI::AddImage;
using VeltoEngine::UI::AddLabel;
using VeltoEngine::UI::AddRect;
using VeltoEngine::UI::AddStretchedRect;
using VeltoEngine::UI::UIElement;

// Positions from the screen's centre on the 540x960 screen. The board's
// boxes, line and bar lie between about 330 px and 760 px from the top, so
// the level label sits above them and the booster bar below.
constexpr plat::Vec2 kLevelTextAt{0, 420};
// Half the width is 35, so the control starts at the screen's left edge (-235 - 35 = -270) and
// stays clear of the level label, which spans -160 to 160.
constexpr plat::Vec2 kHiddenWinAt{-235, 435};
constexpr plat::Vec2 kHiddenWinSize{70, 70};
constexpr plat::Vec2 kGearAt{225, 435};
constexpr plat::Vec2 kGearSize{70, 70};
// With a height of 70 the bar spans 310 to 380 above the centre, 5 px under the level label, whose
// lower edge is at 420 - 35 = 385.
constexpr plat::Vec2 kTopBarAt{0, 345};  // the counters, under the level label
constexpr plat::Vec2 kComboAt{0, 250};
// The bar's centre is 480 + 395 = 875 px from the top; with its height of 140 it covers 805 to
// 945, clear of the board's end at about 760.
constexpr float kBoosterBarY = -395;
constexpr float kBoosterSpacing = 130;
constexpr plat::Vec2 kBoosterSize{116, 116};

const plat::Color kDim{0, 0, 0, 0.6f};
const plat::Color kWindow{0.16f, 0.18f, 0.24f, 1};
const plat::Color kBannerColor{0.98f, 0.74f, 0.18f, 1};
const plat::Color kBoosterColor{0.33f, 0.24f, 0.62f, 1};
const plat::Color kStockColor{0.2f, 0.65f, 0.3f, 1};
const plat::Color kBuyColor{0.95f, 0.55f, 0.15f, 1};
const plat::Color kLockColor{0.25f, 0.25f, 0.28f, 0.92f};
const plat::Color kArrowColor{1, 0.85f, 0.2f, 1};
const plat::Color kTopBarColor{0.36f, 0.22f, 0.14f, 0.85f};
const plat::Color kHandColor{1, 0.86f, 0.72f, 1};
// Needs at least as many entries as kComboWords, since ComboTemplates reads both with the same
// index.
const plat::Color kComboColors[] = {{1, 0.92f, 0.3f, 1}, {1, 0.6f, 0.2f, 1}, {1, 0.3f, 0.45f, 1}};
const char* const kComboWords[] = {"Good!", "Great!", "Amazing!"};
constexpr const char* kComboClip = "combo";
constexpr float kComboVolume = 0.8f;

constexpr int kHomingParticles = 6;
constexpr float kHomingSpeed = 450;          // pixels per second
constexpr float kHomingTurn = 600;           // degrees per second
// At 450 px per second a particle covers 450 * 2.2 = 990 px before it expires; changing the speed
// changes this reach too.
constexpr float kHomingLifetime = 2.2f;      // long enough to reach any box
const plat::Color kHomingColor{1, 0.9f, 0.35f, 1};

// A full-screen panel: a dimmed backdrop that takes the touches behind it
// and a window with a title.
UIElement& AddPanel(plat::GameObject& parent, const std::string& name, const std::string& title, plat::Vec2 window) {
  // The panel is switched off before anything is put on it, so it stays out of sight until its
  // UIElement is shown.
  plat::GameObject& object = AddStretchedRect(parent, name);
  object.SetActive(false);
  AddStretchedRect(object, "Backdrop").AddComponent<plat::Image>()->SetColor(kDim);
  AddImage(object, "Window", {0, 0}, window, kWindow);
  // The title's centre lies 60 px below the window's top edge: a window 620 high puts it at 310 -
  // 60 = 250.
  AddLabel(object, "Title", {0, window.y * 0.5f - 60}, {window.x - 40, 70}, title, 44);
  auto* panel = object.AddComponent<UIElement>();
  panel->keyElement = name;
  AddPopIn(*panel);
  return *panel;
}

// A button bound to one of the HUD's operations.
void AddHudButton(plat::GameObject& parent, const std::string& name, plat::Vec2 at, plat::Vec2 size,
                  const std::string& label, HUDManager& hud, void (HUDManager::*operation)()) {
  // The lambda keeps a Ref and the member function to call, not a bare pointer; if the Ref yields
  // null at the tap, nothing happens.
  AddButton(parent, name, at, size, label, [hud = plat::Ref<HUDManager>(&hud), operation] {
    if (HUDManager* h = hud.Get()) (h->*operation)();
  });
}

// The first config entry of this type that has a name wins, and entries with an empty name are
// passed over. Without a config or such an entry, the result is a key in the "Game" table, such as
// "Booster CLEAR".
plat::LocalizedString BoosterName(BoosterType type) {
  if (const auto config = GameConfig::Instance()) {
    for (const BoosterConfig& booster : config->boosterConfig)
      if (booster.type == type && !booster.nameBooster.IsEmpty()) return booster.nameBooster;
  }
  return {"Game", "Booster " + std::string(BoosterTypeName(type))};
}

// Maps a type to the board method to run, as a member pointer that needs a board to be called on.
// A type outside the switch gives null, which the caller has to test before calling.
void (LevelManager::*BoosterOperation(BoosterType type))() {
  switch (type) {
    case BoosterType::SORT_LINE: return &LevelManager::SortLine;
    case BoosterType::REFRES_BOX: return &LevelManager::SortBox;
    case BoosterType::CLEAR: return &LevelManager::FastSort;
    case BoosterType::MEGA_CLEAR: return &LevelManager::MegaClear;
  }
  return nullptr;
}

// Four buttons in a row; each runs its board operation when its
// UseBoosterEvent comes.
void AddBoosterBar(plat::GameObject& topLayer, HUDManager& hud) {
  plat::GameObject& bar = AddRect(topLayer, "BoosterBar", {0, kBoosterBarY}, {540, 140});
  // Centres four buttons on the bar: their x values are -195, -65, 65 and 195. A different number
  // of booster types needs a different factor than 1.5.
  float x = -1.5f * kBoosterSpacing;
  for (BoosterType type : kBoosterTypes) {
    // The image is the button's root. Its object name ends in the type's name, and input scripts
    // tap it by that name, so renaming it breaks them.
    plat::Image& image = AddImage(bar, "Booster_" + std::string(BoosterTypeName(type)), {x, 0}, kBoosterSize,
                                  kBoosterColor);
    plat::GameObject& object = image.gameObject();
    auto* booster = object.AddComponent<BoosterButton>();
    booster->boosterType = type;

    // Unlocked: the name, and the stock in a badge or a "+" to buy one.
    plat::GameObject& base = AddStretchedRect(object, "BaseLayer");
    plat::Text& label = AddLabel(base, "Name", {0, 6}, {kBoosterSize.x - 8, 60}, "", 22);
    label.gameObject().AddComponent<Loftra::QorvLocalizeString>()->SetStringReference(BoosterName(type));
    // The stock badge and the "+" share one corner place, so they are meant to take turns; both
    // are handed to the BoosterButton below.
    plat::GameObject& stock = AddImage(base, "LayerExistItem", {42, 42}, {40, 40}, kStockColor).gameObject();
    booster->quantity = &AddLabel(stock, "Quantity", {0, 0}, {40, 40}, "0", 24);
    plat::GameObject& buy = AddImage(base, "LayerBuyItem", {42, 42}, {40, 40}, kBuyColor).gameObject();
    AddLabel(buy, "Plus", {0, 0}, {40, 40}, "+", 30);
    // Locked: the level it opens at.
    plat::GameObject& lock = AddImage(object, "LockLayer", {0, 0}, kBoosterSize, kLockColor).gameObject();
    booster->unlockLevelText = &AddLabel(lock, "UnlockLevel", {0, 0}, {kBoosterSize.x - 8, 50}, "", 24);
    // Its centre is 95 above the button's centre, so its lower edge, at 70, clears the button's
    // top edge at 58 by 12 px.
    plat::GameObject& arrow = AddImage(object, "TutorialArrow", {0, 95}, {40, 50}, kArrowColor).gameObject();
    AddLabel(arrow, "Arrow", {0, 0}, {40, 50}, "v", 34);
    arrow.SetActive(false);
    booster->baseLayer = &base;
    booster->layerExistItem = &stock;
    booster->layerBuyItem = &buy;
    booster->lockLayer = &lock;
    booster->tutorialArrow = &arrow;

    // The operation is chosen now, but the board is looked up each time the event fires, so the
    // bar holds no pointer to a particular board. Without a board or an operation the event does
    // nothing here.
    booster->OnExecute.AddListener(*booster, [operation = BoosterOperation(type)] {
      if (LevelManager* board = LevelManager::Instance(); board && operation) (board->*operation)();
    });
    auto* button = object.AddComponent<plat::Button>();
    // A tap only calls Execute; the board operation hangs on OnExecute above, so the tap does not
    // touch the board directly.
    button->onClick().AddListener(*booster, [b = plat::Ref<BoosterButton>(booster)] {
      if (BoosterButton* button = b.Get()) button->Execute();
    });
    booster->btnMain = button;
    // These two buttons are where HUDManager::Spawn places the homing clones; while one is unset,
    // its booster acts without a flight.
    if (type == BoosterType::CLEAR) hud.clearButton = &object;
    if (type == BoosterType::MEGA_CLEAR) hud.megaButton = &object;
    x += kBoosterSpacing;
  }
}

// Combo texts: a word that types itself out, pops, fades and goes.
std::vector<plat::TemplateRef> ComboTemplates() {
  std::vector<plat::TemplateRef> templates;
  // Index i stands for a combo of i + 2: "ComboText2" reads "Good!" and "ComboText4" reads
  // "Amazing!". HUDManager::ShowCombo relies on this order and uses the last entry for longer
  // combos.
  for (size_t i = 0; i < std::size(kComboWords); ++i) {
    templates.push_back(std::make_shared<plat::Template>(
        "ComboText" + std::to_string(i + 2),
        [i](plat::GameObject& root) {
          root.AddComponent<plat::RectTransform>()->SetSizeDelta({420, 90});
          auto* text = root.AddComponent<plat::Text>();
          text->SetText(kComboWords[i]);
          // Longer combos get larger words: 56, 64 and 72.
          text->SetFontSize(56 + 8 * static_cast<float>(i));
          text->SetAlignment(plat::TextAlignment::Center);
          text->SetColor(kComboColors[i]);
          // The text must not take touches, as it appears in the middle of play.
          text->SetRaycastTarget(false);
          // At this speed the eight characters of "Amazing!" take 0.2 s. ShowCombo calls Play on
          // this component once the clone is active.
          root.AddComponent<plat::Typewriter>()->SetCharactersPerSecond(40);
          root.AddComponent<ComboText>();
          // Its sound plays as the word appears.
          auto* sound = root.AddComponent<plat::AudioSource>();
          sound->SetClip(plat::AudioClips::Find(kComboClip));
          sound->SetVolume(kComboVolume);
          EffectSound::Equip(*sound);
        },
        /*active=*/false));
  }
  return templates;
}

// The homing effect: child 0 marks the target, child 1 flies the particles
// there from the button.
plat::TemplateRef AttractorTemplate() {
  // The children's order is a contract: HUDManager::Spawn moves child 0 to the box and refuses a
  // clone with fewer than two children. The effect does not start by itself; the HomingRequest
  // added to the clone starts it.
  return std::make_shared<plat::Template>("Attractor", [](plat::GameObject& root) {
    plat::World& world = root.world();
    plat::GameObject* target = world.CreateGameObject("Target", &root.transform());
    plat::GameObject* flight = world.CreateGameObject("Particles", &root.transform());
    auto* particles = flight->AddComponent<plat::ParticleSystem>();
    auto& main = particles->main();
    main.duration = 0.1f;
    main.loop = false;
    // Left off because HomingRequest starts the particles after its delay, when the target has
    // been placed and the completion bound.
    main.playOnAwake = false;
    main.startLifetime = kHomingLifetime;
    main.startSpeed = kHomingSpeed;
    main.startSize = {12, 18};
    main.startColor = kHomingColor;
    // Particles in flight are simulated in world space, so they do not move along with the button
    // they started from.
    main.simulationSpace = plat::ParticleSimulationSpace::World;
    // With no steady rate and no loop, the single burst at time 0 is the whole effect: six
    // particles for each clone.
    particles->emission().rateOverTime = 0;
    particles->emission().bursts = {plat::ParticleBurst(0, kHomingParticles)};
    particles->shape().shape = plat::ParticleShape::Circle;
    particles->shape().radius = 16;
    flight->AddComponent<plat::UIParticle>();
    auto* homing = flight->AddComponent<ParticleHoming>();
    homing->target = &target->transform();
    // At 600 degrees per second a half turn takes 0.3 s, in which a particle flies 135 px, so one
    // that leaves in the wrong direction can still come round.
    homing->rotationSpeed = kHomingTurn;
    // Arrived particles vanish at the box, which lets the clone run out of particles and be
    // destroyed sooner than their full lifetime.
    homing->killOnReachTarget = true;
  });
}

// Only a newly created variable is set to visible. One that exists already keeps its value, so
// building the HUD again does not undo a hidden state.
std::shared_ptr<plat::BoolVariable> HideUIVariable() {
  if (auto existing = plat::AssetDatabase::Get<plat::BoolVariable>(kHideUIAsset)) return existing;
  auto created = plat::AssetDatabase::GetOrCreate<plat::BoolVariable>(kHideUIAsset);
  created->SetRawValue(true);  // visible
  return created;
}

}  // namespace

// Expects a root without children, because HUDManager::ApplyHideUI fades the root's child 0 and
// that has to be "Content". The returned reference is to a component owned by `root`.
HUDManager& BuildHud(plat::GameObject& root) {
  auto* canvas = root.AddComponent<plat::Canvas>();
  canvas->SetSortingOrder(kHudSortingOrder);
  root.AddComponent<plat::GraphicRaycaster>();
  auto* hud = root.AddComponent<HUDManager>();
  hud->currentLevel = plat::AssetDatabase::GetOrCreate<plat::IntVariable>(kCurrentLevelAsset);
  hud->currentCombo = plat::AssetDatabase::GetOrCreate<plat::IntVariable>(kCurrentComboAsset);
  hud->hideUI = HideUIVariable();

  // The first child: its canvas group carries the HUD's visibility.
  plat::GameObject& content = AddStretchedRect(root, "Content");
  content.AddComponent<plat::CanvasGroup>();

  plat::GameObject& top = AddStretchedRect(content, "TopLayer");
  hud->topLayer = &top;
  // "LEVEL 1" is a placeholder until the manager writes the value of currentLevel.
  hud->levelText = &AddLabel(top, "LevelText", kLevelTextAt, {320, 70}, HUDManager::LevelLabel(1), 44);
  AddBoosterBar(top, *hud);

  // The image is fully transparent and only gives the button an area to tap. It sits under
  // "Content", not the top layer, so it stays when the top layer is switched off at the level's
  // end.
  plat::Image& hidden = AddImage(content, "HiddenWin", kHiddenWinAt, kHiddenWinSize, {0, 0, 0, 0});
  hidden.gameObject().AddComponent<plat::Button>()->onClick().AddListener(*hud, [h = plat::Ref<HUDManager>(hud)] {
    if (HUDManager* m = h.Get()) m->WinGame();
  });

  // Only the parent is made here; ShowCombo puts its clones under it, so they fade with the rest
  // of "Content".
  hud->comboParent = &AddRect(content, "ComboTexts", kComboAt, {480, 120});
  hud->textCombo = ComboTemplates();
  hud->attractor = AttractorTemplate();

  // The no-more-space popup leaves the booster bar free: a booster closes it.
  plat::GameObject& popup = AddImage(content, "NoMoreSpace", {0, 180}, {440, 280}, kWindow).gameObject();
  popup.SetActive(false);
  AddLabel(popup, "Title", {0, 80}, {400, 60}, "No more space!", 40);
  AddHudButton(popup, "GiveUp", {0, -60}, {220, 70}, "Give up", *hud, &HUDManager::GiveUp);
  // This popup is put together by hand because AddPanel's full-screen backdrop would take the taps
  // meant for the booster bar.
  auto* noMoreSpace = popup.AddComponent<UIElement>();
  noMoreSpace->keyElement = "NoMoreSpace";
  AddPopIn(*noMoreSpace);
  hud->noMorespace = noMoreSpace;

  plat::GameObject& banner = AddImage(content, "LevelComplete", {0, 120}, {460, 150}, kBannerColor).gameObject();
  banner.SetActive(false);
  AddLabel(banner, "Title", {0, 0}, {440, 120}, "Level complete!", 50);
  banner.AddComponent<LevelComplete>();
  auto* complete = banner.AddComponent<UIElement>();
  complete->keyElement = "LevelComplete";
  AddPopIn(*complete);
  hud->levelComplete = complete;

  // The counters' bar: built before the win panel, whose rewards fly to it.
  plat::Image& bar = AddImage(content, "TopBar", kTopBarAt, {540, 70}, kTopBarColor);
  bar.SetRaycastTarget(false);
  // The counters are kept in a local because the win panel's layout needs them as the goal of its
  // flying rewards.
  const TopBarCounters counters = AddTopBarCounters(bar.gameObject());

  UIElement& win = AddPanel(content, "WinPanel", "You win!", {460, 620});
  LayOutWinPanel(win, counters);
  hud->winPanel = &win;

  UIElement& lose = AddPanel(content, "PanelLose", "Level failed", {460, 620});
  LayOutPanelLose(lose);
  hud->levelFail = &lose;

  hud->buyBooster = &AddBuyBooster(content);
  hud->claimBooster = &AddClaimBooster(content);
  // Over the panels' backdrops, so the rewards are seen landing.
  bar.transform().SetAsLastSibling();

  // The gear shows with the level's top layer; the panel lies over all.
  AddHudSettings(top, content, kGearAt, kGearSize, "Set");
  return *hud;
}

void EquipTutorialHand(plat::GameObject& hand) {
  hand.AddComponent<TutorialHand>();
  // A finger over the box the hand points at.
  plat::GameObject* finger = hand.world().CreateGameObject("Finger", &hand.transform());
  finger->transform().SetLocalPosition({0.3f, 1.6f, -0.5f});
  finger->AddComponent<plat::MeshFilter>()->SetSharedMesh(BlockMesh("TutorialFinger", {0.35f, 0.35f, 1.1f}, kHandColor));
  finger->AddComponent<plat::MeshRenderer>();
}

void AddHudObjects(LevelSceneObjects& objects) {
  // The HUD gets an object of its own, while the hand and the camera are existing names that get
  // components added. The returned manager is dropped here; other code finds it through
  // HUDManager::Instance.
  objects.Add(kHudObject, [](plat::GameObject& object) { BuildHud(object); });
  objects.Equip(kTutorialHandPath, EquipTutorialHand);
  objects.Equip(kLevelCameraObject, [](plat::GameObject& camera) { camera.AddComponent<CameraSize>(); });
}

}  // namespace Qorv::Tazzle
