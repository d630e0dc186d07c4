/*
 * Checks a set of level data against the rules of the game and collects every breach instead of
 * stopping at the first. The level table and the templates are checked before the difficulty
 * bands, because they record which colours each level uses and the bands must cover those colours.
 * Templates are checked twice, as node trees and as the layouts baked from them, and the baked
 * boxes go through the same layering check as the boxes of the level table. Assets that were not
 * read are skipped, since reading them has already reported an error.
 */
#include "board/level_data/level_data_validator.h"

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "board/level_data/box_cover_check.h"
#include "board/level_data/integer_encryptor.h"
#include "board/level_data/json_field_reader.h"
#include "board/level_data/layout_bake.h"
#include "board/level_data/level_data_json.h"

namespace Qorv::Tazzle {
namespace {

using Runtime::Config::LevelDifficultyConfigItem;
using Runtime::Config::ParseColorCode;
using Runtime::Config::SplitColorCodes;

constexpr int32_t kMaxThreshold = 99;  // progress reaches 100 only when nothing is left to deal
constexpr int32_t kMinRunBound = 2;    // a planned run draws its length from [1, bound)
constexpr float kBoardReach = 8.0f;    // units from the board's centre a box or obstacle may stand
// CheckOnTheBoard writes both scale limits into its message as plain text, so a change here needs
// the same change there.
constexpr float kMinScale = 0.25f;
constexpr float kMaxScale = 4.0f;

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

bool IsFinite(plat::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Keeps references to the data and the error list, so both must outlive it. Meant for a single
// Run: a second one would append the same errors again.
class Checker {
 public:
  Checker(const LevelDataSet& data, std::vector<DataError>& errors) : data_(data), errors_(errors) {
    if (data.gameConfig) lookCount_ = data.gameConfig->colors.size();
  }

  void Run() {
    if (data_.gameConfig) CheckGameConfig(*data_.gameConfig);
    if (data_.levelTable) CheckLevelTable(*data_.levelTable);
    CheckTemplates(data_.layouts.oldVisualLevel, "old-layout");
    CheckTemplates(data_.layouts.newVisualLevel, "new-layout");
    if (data_.difficulty) CheckDifficulty();
  }

 private:
  // What an error is filed under; `level` stays empty for faults of a whole file. `file` is only a
  // view, of a constant or of a template's own name, and Report copies it into the error.
  struct Where {
    std::string_view file;
    std::optional<int32_t> level;
  };

  void Report(const Where& where, std::string field, std::string message) {
    errors_.push_back({std::string(where.file), where.level, std::move(field), std::move(message)});
  }

  // ---- game configuration

  void CheckGameConfig(const GameConfig& config) {
    const Where where{kGameConfigFile, std::nullopt};
    if (config.colors.size() < kMinPaletteColors) {
      Report(where, "colors",
             "the palette has " + std::to_string(config.colors.size()) + " colours; the look swap needs at least " +
                 std::to_string(kMinPaletteColors));
    }
    for (size_t g = 0; g < config.ColorGroup.size(); ++g) {
      const auto& members = config.ColorGroup[g].colors;
      for (size_t i = 0; i < members.size(); ++i) {
        CheckColour(where, IndexPath(FieldPath(IndexPath("ColorGroup", g), "colors"), i) + ".typeColor",
                    members[i].typeColor);
      }
    }
    // Serves two checks: a failed insert shows a second row for a type, and after the loop a type
    // that is absent has no row. The order of the rows does not matter.
    std::set<BoosterType> seen;
    for (size_t i = 0; i < config.boosterConfig.size(); ++i) {
      const auto& row = config.boosterConfig[i];
      const std::string path = IndexPath("boosterConfig", i);
      if (!seen.insert(row.type).second) {
        Report(where, path + ".type", "a second row for " + std::string(BoosterTypeName(row.type)));
      }
      if (row.levelUnlock < 1) {
        Report(where, path + ".levelUnlock", "level " + std::to_string(row.levelUnlock) + " is below 1");
      }
      // Both prices share one report, filed under `price` even when `price1` is the negative one.
      if (row.price < 0 || row.price1 < 0) Report(where, path + ".price", "a price is negative");
      if (row.nameBooster.IsEmpty()) Report(where, path + ".nameBooster.key", "no text named");
      if (row.des.IsEmpty()) Report(where, path + ".des.key", "no text named");
    }
    for (BoosterType type : kBoosterTypes) {
      if (!seen.contains(type)) Report(where, "boosterConfig", "no row for " + std::string(BoosterTypeName(type)));
    }
    if (config.reviveCash < 0) Report(where, "reviveCash", "the revive price is negative");
    if (config.themes.empty()) Report(where, "themes", "no theme; the board plays the first one");
    for (size_t i = 0; i < config.themes.size(); ++i) {
      const auto& theme = config.themes[i];
      const std::string path = IndexPath("themes", i);
      if (theme.map.empty()) Report(where, path + ".map", "no map template named");
      if (theme.cup.empty()) Report(where, path + ".cup", "no cup template named");
      if (theme.boxes.size() != kCupPlacesByBoxType.size()) {
        Report(where, path + ".boxes",
               std::to_string(theme.boxes.size()) + " box templates; one per box type (" +
                   std::to_string(kCupPlacesByBoxType.size()) + ") is needed");
      }
      // The templates that are there are checked even when their number is wrong, so both faults
      // show up in one run.
      for (size_t b = 0; b < theme.boxes.size(); ++b) {
        if (theme.boxes[b].empty()) Report(where, IndexPath(path + ".boxes", b), "no box template named");
      }
    }
  }

  void CheckColour(const Where& where, const std::string& field, int32_t colour) {
    if (!lookCount_) return;
    // With a palette of 5 entries the ids 0 to 4 pass, while 5 and -1 are reported.
    if (colour < 0 || static_cast<size_t>(colour) >= *lookCount_) {
      // The count is made signed before 1 is taken off; for an empty palette the unsigned result
      // would wrap round to a huge number.
      Report(where, field,
             "colour " + std::to_string(colour) + " has no look; colour ids run 0-" +
                 std::to_string(static_cast<int64_t>(*lookCount_) - 1) + ", one per palette entry");
    }
  }

  // ---- level records

  void CheckPlacement(const Where& where, const std::string& path, const char* positionKey, plat::Vec3 position,
                      plat::Vec3 rotation, plat::Vec3 scale) {
    if (!IsFinite(position)) Report(where, FieldPath(path, positionKey), "is not a finite position");
    for (int axis = 0; axis < 3; ++axis) {
      // Written as a negated range so that NaN, which fails every comparison, is reported too. A
      // turn of -90 has to be stored as 270, and 360 as 0.
      if (!(rotation[axis] >= 0.0f && rotation[axis] < 360.0f)) {
        Report(where, FieldPath(path, "rotation"), "angles are stored in degrees from 0 up to 360");
        // One report covers the whole rotation, however many axes are wrong.
        break;
      }
    }
    // The finite test cannot be dropped: NaN <= 0 is false, so a NaN axis would pass the other
    // three.
    if (!IsFinite(scale) || scale.x <= 0 || scale.y <= 0 || scale.z <= 0) {
      Report(where, FieldPath(path, "scale"), "every axis of a scale must be above 0");
    }
  }

  // The range in the message is fixed text and has to follow IsBoxType when the box types change.
  void CheckBoxType(const Where& where, const std::string& field, int32_t typeBox) {
    if (!IsBoxType(typeBox)) {
      Report(where, field, "box type " + std::to_string(typeBox) + " is outside 0-2");
    }
  }

  void CheckLevelTable(const LevelContainer& table) {
    if (table.levels.empty()) Report({kLevelTableFile, std::nullopt}, "levels", "the table has no level");
    for (size_t i = 0; i < table.levels.size(); ++i) {
      // Paths count from 0 and level numbers from 1, so "levels[0]" is reported as level 1.
      CheckLevel(static_cast<int32_t>(i + 1), table.levels[i], IndexPath("levels", i));
    }
  }

  // Goes through the obstacles before the boxes, because a box's tunnelID can only be checked once
  // all obstacle ids of the level are known.
  void CheckLevel(int32_t number, const LevelInfo& level, const std::string& path) {
    const Where where{kLevelTableFile, number};
    // Ids are kept as text because a box names its obstacle by a string: obstacle 7 is found by
    // "7" but not by "07".
    std::set<std::string> obstacleIds;
    for (size_t k = 0; k < level.ObstacleInfos.size(); ++k) {
      const auto& obstacle = level.ObstacleInfos[k];
      const std::string obstaclePath = IndexPath(FieldPath(path, "ObstacleInfos"), k);
      if (!ObstacleTypeName(obstacle.type)) {
        Report(where, obstaclePath + ".type",
               "obstacle type " + std::to_string(static_cast<int32_t>(obstacle.type)) + " is neither Tunnel nor Garage");
      }
      if (!obstacleIds.insert(std::to_string(obstacle.id)).second) {
        Report(where, obstaclePath + ".id", "obstacle id " + std::to_string(obstacle.id) + " is used twice");
      }
      if (obstacle.type == ObstacleType::Garage && !obstacle.ChainData()) {
        Report(where, obstaclePath + ".data", "a chain tunnel needs its ChainTunnelData");
      }
      CheckPlacement(where, obstaclePath, "pos", obstacle.pos, obstacle.rotation, obstacle.scale);
      CheckOnTheBoard(where, obstaclePath, obstacle.pos, obstacle.scale);
      if (const ChainTunnelData* chain = obstacle.ChainData()) {
        // The chain's points are offsets from the obstacle. An obstacle at x = 5 is within reach,
        // but an endPoint of x = 4 puts that end at 9, beyond the limit of 8, and is reported.
        CheckOnTheBoard(where, obstaclePath + ".data.startPoint", obstacle.pos + chain->startPoint, obstacle.scale);
        CheckOnTheBoard(where, obstaclePath + ".data.endPoint", obstacle.pos + chain->endPoint, obstacle.scale);
      }
    }
    size_t boxCount = 0;
    // Creates the level's entry even when no box follows. The reference stays valid as other
    // levels are added, since a map does not move its elements.
    auto& colours = coloursByLevel_[number];
    for (size_t l = 0; l < level.boxLayers.size(); ++l) {
      const auto& boxes = level.boxLayers[l].boxes;
      for (size_t b = 0; b < boxes.size(); ++b) {
        const BoxInfo& box = boxes[b];
        const std::string boxPath = IndexPath(FieldPath(IndexPath(FieldPath(path, "boxLayers"), l), "boxes"), b);
        // Counts boxes held by an obstacle as well as those on the board, so both kinds count
        // towards the limit checked in CheckLayering.
        ++boxCount;
        colours.insert(box.colorBox);
        CheckBoxType(where, boxPath + ".typeBox", box.typeBox);
        CheckColour(where, boxPath + ".colorBox", box.colorBox);
        CheckPlacement(where, boxPath, "pos", box.pos, box.rotation, box.scale);
        if (!box.StandsOnBoard() && !obstacleIds.contains(box.tunnelID)) {
          Report(where, boxPath + ".tunnelID", Quoted(box.tunnelID) + " names no obstacle of this level");
        }
      }
    }
    if (boxCount == 0) Report(where, FieldPath(path, "boxLayers"), "the level has no box");
    // Builds a box's path only when a fault needs it. It holds `path` by reference, which is fine
    // because CheckLayering uses it only during the call.
    const auto boxPath = [&path](BoxPlace place) {
      return IndexPath(FieldPath(IndexPath(FieldPath(path, "boxLayers"), place.layer), "boxes"), place.index);
    };
    CheckLayering(where, FieldPath(path, "boxLayers"), level.boxLayers, boxCount, boxPath);
  }

  // Within reach of the camera and of a finger: near the board's centre and
  // neither too small to tap nor large enough to bury the board.
  void CheckOnTheBoard(const Where& where, const std::string& field, plat::Vec3 position, plat::Vec3 scale) {
    if (!IsFinite(position) || !IsFinite(scale)) return;  // reported as such
    // Reach is a circle on the ground plane, with the height tested apart. A box at x = 6, z = 6
    // is about 8.5 units out and is reported, while x = 5, z = 6 is about 7.8 and passes.
    if (std::hypot(position.x, position.z) > kBoardReach || std::fabs(position.y) > kBoardReach) {
      Report(where, field, "lies off the board: keep it within " + std::to_string(static_cast<int>(kBoardReach)) +
                               " units of the board's centre");
    }
    for (int axis = 0; axis < 3; ++axis) {
      // An axis at 0 or below is left to the placement and node checks, which report it in their
      // own words.
      if (scale[axis] > 0 && (scale[axis] < kMinScale || scale[axis] > kMaxScale)) {
        Report(where, FieldPath(field, "scale"), "every axis of a scale lies between 0.25 and 4");
        break;
      }
    }
  }

  // Too many boxes, boxes of one layer overlapping, and boxes lying under a
  // higher one where their cover rays do not find it; `name` names a box.
  void CheckLayering(const Where& where, const std::string& levelField, const std::vector<BoxLayer>& layers,
                     size_t boxCount, const std::function<std::string(BoxPlace)>& name) {
    if (boxCount > kMaxBoxesPerLevel) {
      Report(where, levelField,
             std::to_string(boxCount) + " boxes; a level holds at most " + std::to_string(kMaxBoxesPerLevel));
      // A level over the limit gets this one error; reach and cover are not checked for it.
      return;
    }
    for (size_t l = 0; l < layers.size(); ++l) {
      for (size_t b = 0; b < layers[l].boxes.size(); ++b) {
        const BoxInfo& box = layers[l].boxes[b];
        // Boxes held by an obstacle are passed over here, as they do not stand on the board
        // themselves.
        if (box.StandsOnBoard()) CheckOnTheBoard(where, name({l, b}), box.pos, box.scale);
      }
    }
    for (const BoxCoverFault& fault : FindBoxCoverFaults(layers)) {
      if (fault.kind == BoxCoverFault::Kind::OverlapsInItsLayer) {
        Report(where, name(fault.box), "overlaps " + name(fault.other) + " of its own layer");
      } else {
        // `name` is called for both boxes of a fault, so the same code gives table paths for level
        // records and node paths for templates.
        Report(where, name(fault.box),
               "lies partly under " + name(fault.other) +
                   " of a higher layer where none of its cover rays (inset top corners, top centre) finds it");
      }
    }
  }

  // ---- layout templates

  struct TemplateWalk {
    Where where;
    std::set<int32_t> obstacleIds;
    // Boxes directly under a layer plus those listed in tunnels. A box the bake would leave out is
    // reported but not counted.
    size_t boxCount = 0;
    size_t tunnelCount = 0;
  };

  // Walks each template's nodes first, then bakes it and checks the result. The set of seen levels
  // belongs to one call, so a level may have an old and a new template but not two of the same
  // kind.
  void CheckTemplates(const std::vector<LayoutTemplate>& list, const char* listName) {
    std::set<int32_t> levels;
    for (const auto& layout : list) {
      const auto level = layout.Level();
      // BakingTool counts levels from 0, so its level 4 is reported as level 5. A value outside
      // the range leaves the errors without a level number, and the template's colours are then
      // not recorded.
      const std::optional<int32_t> number =
          level && *level >= 0 && *level < kMaxLevelCount ? std::optional<int32_t>(*level + 1) : std::nullopt;
      TemplateWalk walk{{layout.file, number}, {}, 0, 0};
      const std::string rootPath = layout.root.name;
      // A chain, so each template gets at most one error about its level, and only a level that
      // passes the first two tests is remembered for the duplicate test.
      if (!level) {
        Report(walk.where, FieldPath(rootPath, "BakingTool"), "the root carries no BakingTool");
      } else if (data_.levelTable && (*level < 0 || static_cast<size_t>(*level) >= data_.levelTable->levels.size())) {
        Report(walk.where, FieldPath(rootPath, "BakingTool.level"),
               "entry " + std::to_string(*level) + " is not in " + std::string(kLevelTableFile) + " (" +
                   std::to_string(data_.levelTable->levels.size()) + " levels)");
      } else if (!levels.insert(*level).second) {
        Report(walk.where, FieldPath(rootPath, "BakingTool.level"),
               std::string("a second ") + listName + " template for this level");
      }
      CheckNodeTransform(walk.where, rootPath, layout.root);
      bool hasLayer = false;
      for (const auto& child : layout.root.children) {
        const std::string childPath = NodePath(rootPath, child.name);
        if (child.name.starts_with("Layer")) {
          hasLayer = true;
          CheckNodeTransform(walk.where, childPath, child);
          for (const auto& boxNode : child.children) {
            // Only here is a node marked as one the bake takes a box from: the direct children of
            // a "Layer..." node.
            WalkNode(boxNode, NodePath(childPath, boxNode.name), /*bakedBox=*/true, walk);
          }
          // A box on the layer node itself is not a child of the layer, so it is reported like any
          // other misplaced box.
          WalkComponents(child, childPath, /*bakedBox=*/false, walk);
        } else {
          WalkNode(child, childPath, /*bakedBox=*/false, walk);
        }
      }
      WalkComponents(layout.root, rootPath, /*bakedBox=*/false, walk);
      if (walk.tunnelCount > 0 && !hasLayer) {
        Report(walk.where, rootPath, "tunnels need a child named \"Layer...\" to hold their boxes");
      }
      if (walk.boxCount == 0) Report(walk.where, rootPath, "the template holds no box");
      // Baked even when the walk found errors, so faults of reach and overlap are reported in the
      // same run.
      const BakedLayout baked = BakeLayout(layout.root);
      if (number) {
        for (const auto& layer : baked.boxLayers) {
          // Added to the colours already noted from the level table, so the difficulty bands must
          // cover the stored record and its templates together.
          for (const auto& box : layer.boxes) coloursByLevel_[*number].insert(box.colorBox);
        }
      }
      for (const ObstacleInfo& obstacle : baked.ObstacleInfos) {
        // A baked obstacle is no longer tied to a node here, so the error names it by its id below
        // the root.
        const std::string field = rootPath + " obstacle " + std::to_string(obstacle.id);
        CheckOnTheBoard(walk.where, field, obstacle.pos, obstacle.scale);
        if (const ChainTunnelData* chain = obstacle.ChainData()) {
          CheckOnTheBoard(walk.where, field + ".data.startPoint", obstacle.pos + chain->startPoint, obstacle.scale);
          CheckOnTheBoard(walk.where, field + ".data.endPoint", obstacle.pos + chain->endPoint, obstacle.scale);
        }
      }
      const std::vector<std::vector<std::string>> boxNames = BoardBoxNodePaths(layout.root);
      CheckLayering(walk.where, rootPath, baked.boxLayers, walk.boxCount, [&boxNames, &rootPath](BoxPlace place) {
        // A baked box without a matching node in the list is reported under the root's path
        // instead of reading past the end.
        const bool named = place.layer < boxNames.size() && place.index < boxNames[place.layer].size();
        return named ? boxNames[place.layer][place.index] : rootPath;
      });
    }
  }

  // Paths of the nodes the bake turns into board boxes, per layer in bake order.
  static std::vector<std::vector<std::string>> BoardBoxNodePaths(const LayoutNode& root) {
    std::vector<std::vector<std::string>> paths;
    for (const auto& child : root.children) {
      if (!child.name.starts_with("Layer")) continue;
      // Added even for a layer without boxes; otherwise the later layers would shift and their
      // faults would name the wrong nodes. The layers and boxes here must follow the order of
      // BakeLayout.
      auto& layer = paths.emplace_back();
      const std::string layerPath = NodePath(root.name, child.name);
      for (const auto& boxNode : child.children) {
        if (boxNode.Find<BoxFields>()) layer.push_back(NodePath(layerPath, boxNode.name));
      }
    }
    return paths;
  }

  // `bakedBox`: the node is a direct child of a layer, where the bake takes boxes from.
  void WalkNode(const LayoutNode& node, const std::string& path, bool bakedBox, TemplateWalk& walk) {
    WalkComponents(node, path, bakedBox, walk);
    // The flag is not handed down: a box nested one level deeper than a layer's direct children is
    // reported.
    for (const auto& child : node.children) WalkNode(child, NodePath(path, child.name), false, walk);
  }

  // Handles boxes, tunnels and chain tunnels and passes over other components. The node's
  // transform is checked only when it carries one of these three, so a plain grouping node goes
  // unchecked here.
  void WalkComponents(const LayoutNode& node, const std::string& path, bool bakedBox, TemplateWalk& walk) {
    for (const auto& component : node.components) {
      if (const auto* box = std::get_if<BoxFields>(&component)) {
        const std::string fields = FieldPath(path, "BoxCoffeeBehavior");
        if (!bakedBox) {
          Report(walk.where, fields, "a box must be a direct child of a \"Layer...\" node; the bake leaves it out");
          // Skipped before the count, so a template whose boxes are all misplaced is also reported
          // as holding no box.
          continue;
        }
        ++walk.boxCount;
        CheckBoxType(walk.where, FieldPath(fields, "typeBox"), box->typeBox);
        // In this component `id` is the colour, not an identifier, so equal values on several
        // boxes are fine.
        CheckColour(walk.where, FieldPath(fields, "id"), box->id);
        CheckNodeTransform(walk.where, path, node);
      } else if (const auto* tunnel = std::get_if<TunnelFields>(&component)) {
        CheckTunnel(walk, FieldPath(path, "Tunnel"), tunnel->id, tunnel->boxes);
        CheckNodeTransform(walk.where, path, node);
      } else if (const auto* chain = std::get_if<ChainTunnelFields>(&component)) {
        const std::string fields = FieldPath(path, "ChainTunnel");
        CheckTunnel(walk, fields, chain->id, chain->boxes);
        if (!chain->data) Report(walk.where, FieldPath(fields, "data"), "a chain tunnel needs its ChainTunnelData");
        CheckNodeTransform(walk.where, path, node);
      }
    }
  }

  // Used for both kinds of tunnel, so a tunnel and a chain tunnel of one template cannot share an
  // id. The boxes inside are checked for type and colour but not for placement.
  void CheckTunnel(TemplateWalk& walk, const std::string& fields, int32_t id, const std::vector<BoxInfo>& boxes) {
    ++walk.tunnelCount;
    if (!walk.obstacleIds.insert(id).second) {
      Report(walk.where, FieldPath(fields, "id"), "obstacle id " + std::to_string(id) + " is used twice");
    }
    for (size_t b = 0; b < boxes.size(); ++b) {
      const std::string boxPath = IndexPath(FieldPath(fields, "boxes"), b);
      ++walk.boxCount;
      CheckBoxType(walk.where, boxPath + ".typeBox", boxes[b].typeBox);
      CheckColour(walk.where, boxPath + ".colorBox", boxes[b].colorBox);
    }
  }

  // Looser than CheckPlacement about angles: a node may be turned by -90 or 450, since finite is
  // all that is asked.
  void CheckNodeTransform(const Where& where, const std::string& path, const LayoutNode& node) {
    if (!IsFinite(node.position)) Report(where, FieldPath(path, "position"), "is not a finite position");
    if (!IsFinite(node.rotation)) Report(where, FieldPath(path, "rotation"), "is not a finite rotation");
    const plat::Vec3 scale = node.scale;
    if (!IsFinite(scale) || scale.x <= 0 || scale.y <= 0 || scale.z <= 0) {
      Report(where, FieldPath(path, "scale"), "every axis of a scale must be above 0");
    }
  }

  // ---- difficulty bands

  void CheckDifficulty() {
    const auto& items = data_.difficulty->items;
    // A wrong count gives one error for the file, and the items that exist are still checked one
    // by one.
    if (data_.levelTable && items.size() != data_.levelTable->levels.size()) {
      Report({kDifficultyFile, std::nullopt}, "items",
             std::to_string(items.size()) + " items for " + std::to_string(data_.levelTable->levels.size()) +
                 " levels; each level needs its own");
    }
    for (size_t i = 0; i < items.size(); ++i) {
      CheckItem(static_cast<int32_t>(i + 1), items[i], IndexPath("items", i));
    }
  }

  // Threshold of band `index`: decoded, in range and not below the one before.
  void CheckThreshold(const Where& where, const std::string& field, int32_t threshold, int32_t& previous) {
    // Equal neighbours pass. For 0, 40, 30, 35 both 30 and 35 are reported, because each is
    // compared with the highest threshold so far, which stays 40.
    if (threshold < 0 || threshold > kMaxThreshold) {
      Report(where, field,
             "threshold " + std::to_string(threshold) + " (decoded) is outside 0-" + std::to_string(kMaxThreshold));
    } else if (threshold < previous) {
      Report(where, field, "thresholds must not fall from one band to the next");
    }
    // A threshold above the range raises the mark as well, so a valid one after it is reported as
    // falling.
    previous = std::max(previous, threshold);
  }

  void CheckItem(int32_t number, const LevelDifficultyConfigItem& item, const std::string& path) {
    const Where where{kDifficultyFile, number};
    // The item's encoded values are decoded with its own levelIndex, even when that differs from
    // its place in the list. A wrong index can therefore bring further errors about thresholds,
    // colours and bounds.
    const int32_t m = item.levelIndex;
    if (m != number) {
      Report(where, FieldPath(path, "levelIndex"),
             "levelIndex " + std::to_string(m) + " differs from the level number " + std::to_string(number));
    }
    // Gathers the colours of all bands together: a colour of the level needs to appear in just one
    // of them.
    std::set<int32_t> banded;
    bool colourBandAtZero = false;
    int32_t previous = 0;
    for (size_t i = 0; i < item.pccData.size(); ++i) {
      const auto& band = item.pccData[i];
      const std::string bandPath = IndexPath(FieldPath(path, "pccData"), i);
      const int32_t threshold = band.GetDecryptedLPPValue(m);
      // Remembers a zero threshold from whichever band has it. One that comes after a higher
      // threshold still counts here, but CheckThreshold reports it as falling.
      colourBandAtZero = colourBandAtZero || threshold == 0;
      CheckThreshold(where, bandPath + ".lppValue", threshold, previous);
      for (std::string_view part : SplitColorCodes(band.ccsValue)) {
        const auto code = ParseColorCode(part);
        if (!code) {
          Report(where, bandPath + ".ccsValue", "part " + Quoted(part) + " is not an integer");
          // Only this part is dropped; the other colours of the band are still checked and noted.
          continue;
        }
        const int32_t colour = Runtime::Encryption::IntegerEncryptor::Decode(*code, m);
        CheckColour(where, bandPath + ".ccsValue", colour);
        banded.insert(colour);
      }
      if (band.maxColor < 1) {
        Report(where, bandPath + ".maxColor", "at least one colour must be allowed live");
      }
    }
    if (!colourBandAtZero) Report(where, FieldPath(path, "pccData"), "no colour band at threshold 0");

    bool runBandAtZero = false;
    // The run-length bands form a sequence of their own, so they start from 0 again whatever the
    // last colour band reached.
    previous = 0;
    for (size_t i = 0; i < item.pgcData.size(); ++i) {
      const auto& band = item.pgcData[i];
      const std::string bandPath = IndexPath(FieldPath(path, "pgcData"), i);
      const int32_t threshold = band.GetDecryptedLPPValue(m);
      runBandAtZero = runBandAtZero || threshold == 0;
      CheckThreshold(where, bandPath + ".lppValue", threshold, previous);
      const int32_t bound = band.GetDecryptedGCValue(m);
      // The bound itself is never drawn: 2 allows only runs of length 1, and 1 would leave nothing
      // to draw from.
      if (bound < kMinRunBound) {
        Report(where, bandPath + ".gcValue",
               "run-length bound " + std::to_string(bound) + " (decoded) is below " + std::to_string(kMinRunBound));
      }
    }
    if (!runBandAtZero) Report(where, FieldPath(path, "pgcData"), "no run-length band at threshold 0");

    // Looked up with find, so a level that neither the table nor a template has filled in is
    // passed over and gets no empty entry.
    if (const auto it = coloursByLevel_.find(number); it != coloursByLevel_.end()) {
      for (int32_t colour : it->second) {
        // If the level's boxes use colours 0, 3 and 5 and the bands name only 0 and 3, colour 5 is
        // reported.
        if (!banded.contains(colour)) {
          Report(where, FieldPath(path, "pccData"),
                 "colour " + std::to_string(colour) + " of the level is in no colour band");
        }
      }
    }
  }

  const LevelDataSet& data_;
  std::vector<DataError>& errors_;
  // Number of palette entries, empty when no game configuration was read. Empty and 0 differ:
  // without a configuration colours go unchecked, while an empty palette makes every colour an
  // error.
  std::optional<size_t> lookCount_;
  std::map<int32_t, std::set<int32_t>> coloursByLevel_;  // level number -> colour ids of its boxes
};

}  // namespace

// An empty result does not show that the set is complete, since missing assets are not reported
// here. Callers join it with the errors from reading the files.
std::vector<DataError> ValidateLevelData(const LevelDataSet& data) {
  std::vector<DataError> errors;
  Checker(data, errors).Run();
  return errors;
}

}  // namespace Qorv::Tazzle
