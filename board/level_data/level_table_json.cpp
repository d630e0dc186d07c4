/*
 * Builds the level table from a parsed JSON document. ReadLevelContainer walks the levels, and
 * each level reads its box layers and obstacles, an obstacle in turn reading its chain data. One
 * JsonFieldReader travels through all the calls, together with a path that grows by a field or
 * index at each step, so a problem can be tied to its place. Problems go to that reader and not
 * into the return values, so a returned record alone does not show that its data was good.
 */
#include <string>

#include "board/level_data/level_data_json.h"

namespace Qorv::Tazzle {
namespace {

using nlohmann::json;

LevelInfo ReadLevelInfo(const json& value, std::string_view path, JsonFieldReader& reader) {
  LevelInfo level;
  // A refused value still yields a default LevelInfo, which the caller appends, so later levels
  // keep their numbers.
  if (!reader.ExpectObject(value, path, {"indexMap", "indexBox", "indexCup", "boxLayers", "ObstacleInfos"})) {
    return level;
  }
  reader.Int32(value, "indexMap", path, level.indexMap, Presence::Optional);
  reader.Int32(value, "indexBox", path, level.indexBox, Presence::Optional);
  reader.Int32(value, "indexCup", path, level.indexCup, Presence::Optional);
  if (const json* layers = reader.Array(value, "boxLayers", path, Presence::Required)) {
    for (size_t i = 0; i < layers->size(); ++i) {
      const std::string layerPath = IndexPath(FieldPath(path, "boxLayers"), i);
      // The layer is added before its value is checked, so boxLayers[i] matches entry i of the
      // JSON even when that entry is refused. The reference stays valid because nothing is
      // appended to boxLayers until the next pass.
      BoxLayer& layer = level.boxLayers.emplace_back();
      if (!reader.ExpectObject((*layers)[i], layerPath, {"boxes"})) continue;
      if (const json* boxes = reader.Array((*layers)[i], "boxes", layerPath, Presence::Required)) {
        for (size_t j = 0; j < boxes->size(); ++j) {
          layer.boxes.push_back(ReadBoxInfo((*boxes)[j], IndexPath(FieldPath(layerPath, "boxes"), j), reader));
        }
      }
    }
  }
  // A null pointer from Array skips the loop and leaves the level without obstacles.
  if (const json* obstacles = reader.Array(value, "ObstacleInfos", path, Presence::Optional)) {
    for (size_t i = 0; i < obstacles->size(); ++i) {
      level.ObstacleInfos.push_back(
          ReadObstacleInfo((*obstacles)[i], IndexPath(FieldPath(path, "ObstacleInfos"), i), reader));
    }
  }
  return level;
}

}  // namespace

// Gives nothing only when ExpectObject refuses the value. The results of the six field reads are
// not looked at here, so a returned record can still hold defaults.
std::optional<ChainTunnelData> ReadChainTunnelData(const json& value, std::string_view path,
                                                  JsonFieldReader& reader) {
  if (!reader.ExpectObject(value, path,
                           {"startPos", "scaleStart", "endPos", "scaleEnd", "startPoint", "endPoint"})) {
    return std::nullopt;
  }
  ChainTunnelData data;
  reader.Vec3(value, "startPos", path, data.startPos, Presence::Required);
  reader.Vec3(value, "scaleStart", path, data.scaleStart, Presence::Required);
  reader.Vec3(value, "endPos", path, data.endPos, Presence::Required);
  reader.Vec3(value, "scaleEnd", path, data.scaleEnd, Presence::Required);
  reader.Vec3(value, "startPoint", path, data.startPoint, Presence::Required);
  reader.Vec3(value, "endPoint", path, data.endPoint, Presence::Required);
  return data;
}

BoxInfo ReadBoxInfo(const json& value, std::string_view path, JsonFieldReader& reader) {
  BoxInfo box;
  if (!reader.ExpectObject(value, path,
                           {"typeBox", "colorBox", "pos", "scale", "rotation", "isHideBox", "tunnelID"})) {
    return box;
  }
  reader.Int32(value, "typeBox", path, box.typeBox, Presence::Required);
  // Type and colour are stored as read; no range is checked at this point.
  reader.Int32(value, "colorBox", path, box.colorBox, Presence::Required);
  reader.Vec3(value, "pos", path, box.pos, Presence::Optional);
  reader.Vec3(value, "scale", path, box.scale, Presence::Optional);
  reader.Vec3(value, "rotation", path, box.rotation, Presence::Optional);
  reader.Bool(value, "isHideBox", path, box.isHideBox, Presence::Optional);
  reader.String(value, "tunnelID", path, box.tunnelID, Presence::Optional);
  return box;
}

ObstacleInfo ReadObstacleInfo(const json& value, std::string_view path, JsonFieldReader& reader) {
  ObstacleInfo obstacle;
  if (!reader.ExpectObject(value, path, {"type", "id", "pos", "rotation", "scale", "data"})) return obstacle;
  std::string typeName;
  reader.String(value, "type", path, typeName, Presence::Required);
  // The match is exact: "tunnel" in lower case goes to Fail, and the obstacle keeps its default
  // type, Garage.
  if (auto type = ParseObstacleType(typeName)) {
    obstacle.type = *type;
  } else if (!typeName.empty()) {
    reader.Fail(FieldPath(path, "type"), "\"" + typeName + "\" is no obstacle type (\"Tunnel\" or \"Garage\")");
  }
  reader.Int32(value, "id", path, obstacle.id, Presence::Required);
  reader.Vec3(value, "pos", path, obstacle.pos, Presence::Optional);
  reader.Vec3(value, "rotation", path, obstacle.rotation, Presence::Optional);
  reader.Vec3(value, "scale", path, obstacle.scale, Presence::Optional);
  // An explicit null counts the same as a missing member: data stays empty and no chain fields are
  // demanded. The pointer is tested first because Member may return null.
  if (const json* data = reader.Member(value, "data", path, Presence::Optional); data && !data->is_null()) {
    if (auto chain = ReadChainTunnelData(*data, FieldPath(path, "data"), reader)) {
      // The chain record is copied into its own shared object, so it does not depend on the JSON
      // document's lifetime.
      obstacle.data = std::make_shared<ChainTunnelData>(*chain);
    }
  }
  return obstacle;
}

std::shared_ptr<LevelContainer> ReadLevelContainer(const json& document, JsonFieldReader& reader) {
  auto table = std::make_shared<LevelContainer>();
  // The returned table is never null; a refused document gives one without levels.
  if (!reader.ExpectObject(document, "", {"levels"})) return table;
  if (const json* levels = reader.Array(document, "levels", "", Presence::Required)) {
    for (size_t i = 0; i < levels->size(); ++i) {
      // Levels are numbered from 1, so entry 0 is announced to the reader as level 1. This has to
      // come before the entry is read.
      reader.SetLevel(static_cast<int32_t>(i + 1));
      table->levels.push_back(ReadLevelInfo((*levels)[i], IndexPath("levels", i), reader));
    }
    // Clears the level, so that whatever the reader handles next is not tied to the last one.
    reader.SetLevel(std::nullopt);
  }
  return table;
}

}  // namespace Qorv::Tazzle
