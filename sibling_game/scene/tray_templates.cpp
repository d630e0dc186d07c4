/*
 * Defines how each template of the tray scene is put together from generated meshes, game
 * components and feedback players. RegisterTrayTemplates names the layers and stores one builder
 * per template name; a builder receives an empty root object and fills it. Builders share the
 * helpers Child and AddModel, and they write references to the parts they make into the component
 * that drives the object. Steps that run later hold Ref handles and test them, since the object
 * may be gone by then. Item looks also supply the icon colours, so a model and its icon match.
 */
#include "sibling_game/scene/tray_templates.h"

#include <array>
#include <memory>
#include <string>

#include "framework/fx/selection_desk.h"
#include "framework/scene_helpers/grid_layout.h"
#include "platform/assets/asset_database.h"
#include "platform/assets/variable.h"
#include "platform/fx/feedback_player.h"
#include "platform/fx/feedback_steps.h"
#include "platform/fx/spring_animator.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/template.h"
#include "platform/scene/transform.h"
#include "platform/tween/tween_player.h"
#include "platform/tween/tweens.h"
#include "platform/ui/text.h"
#include "platform/world/world.h"
#include "sibling_game/level_data/game_config.h"
#include "sibling_game/elements/box_close.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/elements/item_object.h"
#include "sibling_game/elements/item_on_tile_behaviour.h"
#include "sibling_game/elements/pack_object.h"
#include "sibling_game/elements/tile_object.h"
#include "sibling_game/scene/tray_catalog.h"
#include "sibling_game/scene/tray_meshes.h"

namespace Qorv::Loftra {
namespace {

constexpr float kCellSize = 1.1f;
// Also the height of the cell's anchor, so that what is put there stands on the tile's top face.
constexpr float kCellHeight = 0.15f;
// Slightly smaller than a cell, which leaves a border of 0.03 on each side.
constexpr float kPackSize = 1.04f;
// The looks scale from this: the cube is 0.8 of it (0.272) and the column 1.3 times (0.442).
constexpr float kItemHeight = 0.34f;
constexpr float kEdgeWidth = 0.14f;
constexpr float kEdgeHeight = 0.3f;
constexpr float kHighlightTime = 0.12f;

// Creates the object in the current world, so one must be current whenever a builder runs.
plat::GameObject& Child(plat::GameObject& parent, std::string name, plat::Vec3 localPosition = {}) {
  plat::GameObject* child = plat::World::Current().CreateGameObject(std::move(name), &parent.transform());
  child->transform().SetLocalPosition(localPosition);
  return *child;
}

plat::MeshRenderer* AddModel(plat::GameObject& object, plat::MeshRef mesh, plat::MaterialRef material = nullptr) {
  object.AddComponent<plat::MeshFilter>()->SetSharedMesh(std::move(mesh));
  auto* renderer = object.AddComponent<plat::MeshRenderer>();
  // A null material leaves the renderer with the one it started with.
  if (material) renderer->SetSharedMaterial(std::move(material));
  return renderer;
}

// ---- Items: shape and colour differ per type, so types read at a glance.
struct ItemLook {
  // From the bottom up, as TrayLatheMesh expects.
  std::vector<LatheRing> rings;
  int sides;
  plat::Color color;
  // In degrees; only the square sections that should stand flat to the axes set it.
  float turn = 0;
};

// Entry i belongs to name i in kItemTemplateNames, so the two lists keep one order. A name added
// without a look would still compile, but its entry would have no rings and no sides, which
// TrayLatheMesh can't turn into a shape.
std::array<ItemLook, std::size(kItemTemplateNames)> ItemLooks() {
  const float h = kItemHeight, r = 0.15f;
  return {{
      {{{0, 0}, {r * 0.7f, h * 0.15f}, {r, h * 0.5f}, {r * 0.7f, h * 0.85f}, {0, h}}, 12, {0.89f, 0.22f, 0.27f, 1}},  // ball
      {{{0, 0}, {r * 1.05f, h * 0.5f}, {0, h}}, 4, {0.98f, 0.84f, 0.15f, 1}},                                       // diamond
      {{{r, 0}, {r, h * 0.8f}}, 4, {0.25f, 0.74f, 0.42f, 1}, 45},                                                   // cube
      {{{r * 0.9f, 0}, {r * 0.9f, h}}, 12, {0.58f, 0.33f, 0.80f, 1}},                                               // drum
      {{{r * 1.1f, 0}, {0, h}}, 12, {0.98f, 0.55f, 0.18f, 1}},                                                      // cone
      {{{r, 0}, {r, h * 0.6f}}, 6, {0.22f, 0.62f, 0.95f, 1}},                                                       // hex puck
      {{{r * 0.55f, 0}, {r * 0.55f, h * 1.3f}}, 8, {0.50f, 0.32f, 0.20f, 1}},                                       // column
      {{{r * 1.1f, 0}, {0, h}}, 4, {0.96f, 0.45f, 0.70f, 1}, 45},                                                   // pyramid
  }};
}

}  // namespace

// Strips the folder, then tries the items and after them the tile items; anything else is white.
// "Icons/ItemLemon" becomes "ItemLemon", index 1, and so takes the diamond's yellow.
plat::Color TrayIconColor(std::string_view icon) {
  if (!icon.starts_with(kIconFolder)) return plat::Color::White();
  const std::string_view name = icon.substr(kIconFolder.size());
  const auto looks = ItemLooks();
  for (size_t type = 0; type < std::size(kItemTemplateNames); ++type)
    if (kItemTemplateNames[type] == name) return looks[type].color;
  const std::optional<TileItemKind> kind = TileItemKindOf(name);
  if (!kind) return plat::Color::White();
  // These repeat the model colours in the tile builders below, with the rainbow taking its lowest
  // band's, so a change there belongs here too.
  switch (*kind) {
    case TileItemKind::Grass: return {0.36f, 0.72f, 0.25f, 1};
    case TileItemKind::Rainbow: return {0.92f, 0.26f, 0.30f, 1};
    case TileItemKind::Toast: return {0.86f, 0.62f, 0.33f, 1};
    case TileItemKind::Ads: return {0.45f, 0.30f, 0.75f, 1};
  }
  // Reached only by a value outside the enum.
  return plat::Color::White();
}

namespace {

void BuildItem(plat::GameObject& root, size_t type, const ItemLook& look) {
  auto* item = root.AddComponent<ItemObject>();
  // The item's number is its place in the catalogue, so ItemMint is 2; reordering the names would
  // renumber the items.
  item->Index = static_cast<int32_t>(type);
  plat::GameObject& model = Child(root, "Model");
  AddModel(model, TrayLatheMesh("Tray" + std::string(kItemTemplateNames[type]), look.rings, look.sides, look.color, look.turn));
  // Points at the model and not the root. The lid hangs from the root, so moving or scaling the
  // model doesn't carry it along.
  item->spring = &model.transform();
  // At the same height for all types, whatever the height of their own shape.
  plat::GameObject& lid = Child(root, "Lid", {0, kItemHeight, 0});
  AddModel(lid, TrayBlockMesh("TrayItemLid", {0.24f, 0.03f, 0.24f}, {1, 1, 1, 1}));
  lid.SetActive(false);
  item->lid = &lid;
  item->collectFeedbackPlayer = root.AddComponent<plat::FeedbackPlayer>();
  item->collectBoxFeedbackPlayer = root.AddComponent<plat::FeedbackPlayer>();
  item->sortPlayer = root.AddComponent<plat::FeedbackPlayer>();
}

// ---- Tile items.
template <typename Kind>
Kind& AddTileItem(plat::GameObject& root, int32_t health, bool destroy, bool takesSpace) {
  // Added as its concrete kind and returned as such, so a caller can go on to set fields special
  // to that kind, as BuildToast does.
  auto* item = root.AddComponent<Kind>();
  // Matches TileItemHealth in the catalogue: 3 for toast, 1 for the others.
  item->health = health;
  item->destroy = destroy;
  item->isTakeSpace = takesSpace;
  item->explosionPlayer = root.AddComponent<plat::FeedbackPlayer>();
  item->explosionDestroyPlayer = root.AddComponent<plat::FeedbackPlayer>();
  return *item;
}

void BuildGrass(plat::GameObject& root) {
  // Grass leaves the cell open: packs land on it and clearing one there mows it.
  AddTileItem<GrassItem>(root, 1, true, false);
  AddModel(Child(root, "Model"), TrayLatheMesh("TrayGrass", {{0.5f, 0}, {0.46f, 0.05f}}, 10, {0.36f, 0.72f, 0.25f, 1}));
}

void BuildRainbow(plat::GameObject& root) {
  AddTileItem<RainBowItem>(root, 1, true, true);
  const plat::Color bands[] = {{0.92f, 0.26f, 0.30f, 1}, {0.98f, 0.80f, 0.20f, 1}, {0.25f, 0.68f, 0.93f, 1}};
  for (int i = 0; i < 3; ++i) {
    // Three stacked discs of radius 0.42, 0.32 and 0.22, each 0.12 tall and starting where the one
    // below ends, 0.36 in all.
    const float radius = 0.42f - 0.1f * static_cast<float>(i);
    AddModel(Child(root, "Band" + std::to_string(i), {0, 0.12f * static_cast<float>(i), 0}),
             TrayLatheMesh("TrayRainbow" + std::to_string(i), {{radius, 0}, {radius, 0.12f}}, 16, bands[i]));
  }
}

void BuildToast(plat::GameObject& root) {
  auto& toast = AddTileItem<ToastItemBehavior>(root, 3, true, true);
  AddModel(Child(root, "Model"), TrayBlockMesh("TrayToast", {0.8f, 0.45f, 0.7f}, {0.86f, 0.62f, 0.33f, 1}));
  toast.objectBread = plat::TemplateLibrary::Find(kBreadTemplate);
  // Just above the loaf, whose top is at 0.45.
  toast.pointSpawn = &Child(root, "PointSpawn", {0, 0.5f, 0});
  // The damage looks: darker crusts for damage 1 and 2.
  for (int damage = 1; damage <= 2; ++damage) {
    plat::GameObject& crust = Child(root, "Damage" + std::to_string(damage), {0, 0.45f, 0});
    // Damage 1 gives shade 0.44 and a width of 0.72, damage 2 gives 0.26 and 0.62. The damage
    // number is part of the mesh name, because meshes are shared by name.
    const float shade = 0.62f - 0.18f * static_cast<float>(damage);
    AddModel(crust, TrayBlockMesh("TrayToastDamage" + std::to_string(damage), {0.82f - 0.1f * static_cast<float>(damage), 0.03f, 0.6f},
                                  {shade, shade * 0.65f, shade * 0.35f, 1}));
    crust.SetActive(false);
    auto* player = root.AddComponent<plat::FeedbackPlayer>();
    // The step runs long after this function has returned, so it keeps a handle it can test and
    // not a plain pointer.
    const plat::Ref<plat::GameObject> shown = &crust;
    player->AddStep<plat::CallbackStep>([shown] {
      if (plat::GameObject* object = shown.Get()) object->SetActive(true);
    });
    // Appended in order of damage, so entry 0 shows damage 1 and entry 1 shows damage 2.
    toast.changeHealthPlayer.emplace_back(player);
  }
}

void BuildAdsTile(plat::GameObject& root) {
  AddTileItem<ItemTileADS>(root, 1, true, true);
  AddModel(Child(root, "Model"), TrayBlockMesh("TrayAdsTile", {0.8f, 0.35f, 0.8f}, {0.45f, 0.30f, 0.75f, 1}));
  // Lies on the block's top face, at 0.35.
  AddModel(Child(root, "Badge", {0, 0.35f, 0}), TrayBlockMesh("TrayAdsBadge", {0.44f, 0.04f, 0.24f}, {1, 1, 1, 1}));
}

// ---- Cell and table piece.
void BuildCell(plat::GameObject& root) {
  // BuildPack aims its ray mask at this layer, so a cell on another layer would not be found by a
  // pack.
  root.SetLayer(kCellLayer);
  auto* cell = root.AddComponent<GridComponent>();
  root.AddComponent<plat::BoxCollider>()->SetSize({kCellSize, 0.3f, kCellSize});
  plat::GameObject& model = Child(root, "Model");
  cell->gridRender = AddModel(model, TrayBlockMesh("TrayCellTile", {kCellSize, kCellHeight, kCellSize}, plat::Color::White()));
  auto* desk = model.AddComponent<SelectionDesk>();
  desk->colorSelection = {1.0f, 0.93f, 0.45f, 1};
  cell->parentItem = &Child(root, "Anchor", {0, kCellHeight, 0});
  // Fetched by asset name, so all cells share one hammer event and one swap variable.
  cell->hammerEvent = plat::AssetDatabase::GetOrCreate<plat::BoolGameEvent>(kHammerEventAsset);
  cell->allowSwap = plat::AssetDatabase::GetOrCreate<plat::BoolVariable>(kAllowSwapAsset);
  cell->templateHammer = plat::TemplateLibrary::Find(kHammerTemplate);
  // Loops over the addresses of the fields, so each one receives a player of its own on the root.
  for (auto* player : {&cell->tweenSelect, &cell->tweenDeselect, &cell->dropPlayer, &cell->explosionPlayer,
                       &cell->explosionRocketPlayer, &cell->explosionCash, &cell->collectPlayer, &cell->pressPlayer})
    *player = root.AddComponent<plat::FeedbackPlayer>();
  // The highlight: the desk blends to its selection colour and back.
  const plat::Ref<SelectionDesk> deskRef = desk;
  // Selecting blends to 1 and deselecting to 0; the lambda copies the target because the loop's
  // binding ends with each pass.
  for (const auto& [player, blend] : {std::pair{cell->tweenSelect, 1.0f}, std::pair{cell->tweenDeselect, 0.0f}})
    player->AddStep<plat::CallbackStep>([deskRef, to = blend] {
      SelectionDesk* d = deskRef.Get();
      if (!d) return;
      // Stops a blend still running on this desk, or two tweens would write to it at once. The new
      // one starts from the current value: deselecting at 0.5 goes from 0.5 to 0.
      plat::Tweens::Kill(plat::TweenId::Of(*d));
      plat::Tweens::FloatTo([deskRef] { return deskRef ? deskRef->SelectionBlend() : 0.0f; },
                            [deskRef](float v) {
                              // The desk may disappear while the tween runs; then the value is
                              // dropped.
                              if (SelectionDesk* live = deskRef.Get()) live->SetSelectionBlend(v);
                            },
                            to, kHighlightTime)
          .SetId(plat::TweenId::Of(*d));
    });
}

// Edges where a side's neighbour is missing, corners where both sides' are
// (outer corners) or where both sides exist but the diagonal is missing (inner).
void BuildTablePart(plat::GameObject& root) {
  // Builds every edge and corner a piece could need, all hidden, and lists each in configTile with
  // the neighbours it depends on. The table can then pick the fitting parts for a piece's place.
  auto* piece = root.AddComponent<TileObject>();
  const auto config = GameConfig::Instance();
  // Without a config the skin is null, and AddModel leaves the renderers' material alone.
  const plat::MaterialRef skin = config ? config->materialSkin : nullptr;
  const float half = kCellPitch * 0.5f;
  // A block stands on its base, so starting 0.06 down puts the top at y 0.
  plat::GameObject& plane = Child(root, "Plane", {0, -0.06f, 0});
  AddModel(plane, TrayBlockMesh("TrayTablePlane", {kCellPitch, 0.06f, kCellPitch}, {0.95f, 0.95f, 0.95f, 1}), skin);
  piece->plane = &plane;

  // Each pattern entry is a neighbour's offset and whether that neighbour must exist.
  auto part = [&](std::string name, plat::Vec3 at, plat::Vec3 size, std::vector<NeighborhoodTile> pattern) {
    plat::GameObject& object = Child(root, std::move(name), at);
    // The size in hundredths goes into the name, so parts of equal size share a mesh and others
    // don't collide: the corner post, 0.14 by 0.14, is "TrayEdge14x14".
    AddModel(object, TrayBlockMesh("TrayEdge" + std::to_string(static_cast<int>(size.x * 100)) + "x" +
                                       std::to_string(static_cast<int>(size.z * 100)),
                                   size, plat::Color::White()),
             skin);
    object.SetActive(false);
    piece->configTile.push_back({std::move(pattern), {&object}});
  };
  const plat::Vec3 alongZ{kEdgeWidth, kEdgeHeight, kCellPitch}, alongX{kCellPitch, kEdgeHeight, kEdgeWidth};
  const plat::Vec3 post{kEdgeWidth, kEdgeHeight, kEdgeWidth};
  // The offset's second number runs along z, so {0, 1} further down is the far neighbour.
  part("EdgeLeft", {-half, -0.06f, 0}, alongZ, {{{-1, 0}, false}});
  part("EdgeRight", {half, -0.06f, 0}, alongZ, {{{1, 0}, false}});
  part("EdgeFar", {0, -0.06f, half}, alongX, {{{0, 1}, false}});
  part("EdgeNear", {0, -0.06f, -half}, alongX, {{{0, -1}, false}});
  // For sx = 1 and sy = -1 the name ends in "NearRight" and the post stands at (half, -half). The
  // outer corner needs the right and near neighbours missing; the inner one needs both present and
  // the diagonal (1, -1) missing.
  for (int sx : {-1, 1})
    for (int sy : {-1, 1}) {
      const std::string side = std::string(sy > 0 ? "Far" : "Near") + (sx > 0 ? "Right" : "Left");
      const plat::Vec3 at{static_cast<float>(sx) * half, -0.06f, static_cast<float>(sy) * half};
      part("Corner" + side, at, post, {{{sx, 0}, false}, {{0, sy}, false}});
      part("InnerCorner" + side, at, post, {{{sx, 0}, true}, {{0, sy}, true}, {{sx, sy}, false}});
    }
}

// ---- Pack: six places in two rows of three.
constexpr float kCashBurstPeak = 0.15f;
void BuildPack(plat::GameObject& root) {
  root.SetLayer(kPackLayer);
  // No collider: the pointer reaches the tray under a pack and the cell under a placed one.
  auto* pack = root.AddComponent<PackObject>();
  pack->springComponent = root.AddComponent<plat::SpringAnimator>();
  plat::GameObject& base = Child(root, "Tray");
  AddModel(base, TrayBlockMesh("TrayPackBase", {kPackSize, 0.08f, kPackSize}, {0.97f, 0.94f, 0.86f, 1}));
  pack->tray = &base;
  for (int i = 0; i < PackObject::kSlotCount; ++i) {
    // Column from the remainder, row from the half: slot 4 gets x = 0 and z = -0.22. Slots 0 to 2
    // form the far row.
    const float x = (static_cast<float>(i % 3) - 1) * 0.32f;
    const float z = i < 3 ? 0.22f : -0.22f;
    // Just clear of the base, which is 0.08 high.
    plat::GameObject& slot = Child(root, "Slot" + std::to_string(i), {x, 0.09f, z});
    pack->slots.push_back({&slot, {}, {}});
  }
  pack->pointRayCast.emplace_back(&Child(root, "RayPoint", {0, 0.5f, 0}));
  // Holds the cells' layer, so trays and other packs don't stop the ray.
  pack->maskRayGrid = plat::LayerMask::OfLayer(kCellLayer);
  for (auto* player : {&pack->dragPlayer, &pack->dropPlayer, &pack->explosionCash, &pack->collectPlayer})
    *player = root.AddComponent<plat::FeedbackPlayer>();
  // The cash burst pays its coin and takes the pack away at its peak.
  const plat::Ref<PackObject> self = pack;
  // Has to follow the loop above, which creates this player. The delay belongs to the added step,
  // so the callback runs 0.15 after the burst starts.
  pack->explosionCash.Get()->AddStep<plat::CallbackStep>([self] {
    if (PackObject* bursting = self.Get()) bursting->ExplosionCashExecute();
  }).SetDelay(kCashBurstPeak);
}

// ---- Coins and effects.
void BuildCoin(plat::GameObject& root) {
  AddModel(Child(root, "Model"), TrayLatheMesh("TrayCoin", {{0.3f, 0}, {0.3f, 0.08f}}, 16, {0.98f, 0.78f, 0.18f, 1}));
  Child(root, "Feedback").AddComponent<plat::FeedbackPlayer>();
}

void BuildLabel(plat::GameObject& root) {
  // The right side is evaluated first, so the Text is added before the StrikeText that points to
  // it.
  root.AddComponent<StrikeText>()->textStrike = root.AddComponent<plat::Text>();
  root.AddComponent<plat::TweenPlayer>()->duration = 0.6f;
}

void BuildBread(plat::GameObject& root) {
  AddModel(Child(root, "Model"), TrayBlockMesh("TrayBread", {0.35f, 0.2f, 0.3f}, {0.86f, 0.62f, 0.33f, 1}));
}

void BuildHammer(plat::GameObject& root) {
  // Blocks stand on their base: the handle spans 1.0 to 2.2 and the head 1.6 to 1.9, which leaves
  // the root a full unit below the handle.
  AddModel(Child(root, "Handle", {0, 1.0f, 0}), TrayBlockMesh("TrayHammerHandle", {0.12f, 1.2f, 0.12f}, {0.55f, 0.36f, 0.2f, 1}));
  AddModel(Child(root, "Head", {0, 1.6f, 0}), TrayBlockMesh("TrayHammerHead", {0.6f, 0.3f, 0.3f}, {0.5f, 0.5f, 0.55f, 1}));
}

void BuildBoxClose(plat::GameObject& root) {
  AddModel(Child(root, "Model"), TrayBlockMesh("TrayBoxClose", {kPackSize, 0.5f, kPackSize}, {0.72f, 0.52f, 0.34f, 1}));
  auto* box = root.AddComponent<BoxClose>();
  // The remainder picks the column and the whole division the row: slot 5 gets x = 0.25 and z =
  // 0.13. Here slots 0 to 2 are the near row, the reverse of BuildPack.
  for (int i = 0; i < 6; ++i)
    box->slots.emplace_back(&Child(root, "Slot" + std::to_string(i), {0.25f * static_cast<float>(i % 3 - 1), 0.3f,
                                                                       0.25f * static_cast<float>(i / 3) - 0.12f}));
  box->flyplayer = root.AddComponent<plat::FeedbackPlayer>();
}

}  // namespace

// Called at the start of each scene build, before the board looks its templates up.
void RegisterTrayTemplates() {
  plat::LayerMask::RegisterLayer(kCellLayer, "Grid");
  plat::LayerMask::RegisterLayer(kTrayLayer, "Tray");
  plat::LayerMask::RegisterLayer(kPackLayer, "Pack");
  plat::LayerMask::RegisterLayer(kPlaneLayer, "Plane");
  plat::LayerMask::RegisterLayer(kUiLayer, "UI");
  // Placed ahead of the toast, whose builder looks the bread up by name.
  plat::TemplateLibrary::Register(std::string(kBreadTemplate), BuildBread);
  const auto looks = ItemLooks();
  // Each lambda copies its look, since the local array is gone by the time a builder runs later.
  for (size_t type = 0; type < looks.size(); ++type)
    plat::TemplateLibrary::Register(std::string(kItemTemplateNames[type]),
                                    [type, look = looks[type]](plat::GameObject& root) { BuildItem(root, type, look); });
  // These four names must equal those in kTileItemTemplates, because TileItemKindOf compares the
  // text.
  plat::TemplateLibrary::Register("TileGrass", BuildGrass);
  plat::TemplateLibrary::Register("TileRainbow", BuildRainbow);
  plat::TemplateLibrary::Register("TileToast", BuildToast);
  plat::TemplateLibrary::Register("TileAds", BuildAdsTile);
  plat::TemplateLibrary::Register(std::string(kCellTemplate), BuildCell);
  plat::TemplateLibrary::Register(std::string(kTablePartTemplate), BuildTablePart);
  plat::TemplateLibrary::Register(std::string(kPackTemplate), BuildPack);
  plat::TemplateLibrary::Register(std::string(kCoinTemplate), BuildCoin);
  // The floating coin text, the strike text and the combo text differ only in name and share one
  // builder.
  plat::TemplateLibrary::Register(std::string(kCoinFloatingTemplate), BuildLabel);
  plat::TemplateLibrary::Register(std::string(kStrikeTextTemplate), BuildLabel);
  plat::TemplateLibrary::Register(std::string(kComboTextTemplate), BuildLabel);
  // The builder adds nothing, so this template is a bare object.
  plat::TemplateLibrary::Register(std::string(kTrailScoreTemplate), [](plat::GameObject&) {});
  plat::TemplateLibrary::Register(std::string(kBoxCloseTemplate), BuildBoxClose);
  plat::TemplateLibrary::Register(std::string(kHammerTemplate), BuildHammer);
}

}  // namespace Qorv::Loftra
