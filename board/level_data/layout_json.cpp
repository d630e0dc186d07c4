/*
 * Reads a template's JSON into a LayoutNode tree. ReadNode descends recursively, passing each
 * component entry to ReadComponent and each child back to itself, while building the node path
 * that errors are named by. Problems go to the shared JsonFieldReader and reading carries on with
 * default values, so a returned tree is complete only if the reader's error list gained nothing.
 */
#include <string>

#include "board/level_data/level_data_json.h"

namespace Qorv::Tazzle {
namespace {

using nlohmann::json;

std::vector<BoxInfo> ReadBoxList(const json& component, std::string_view path, JsonFieldReader& reader) {
  std::vector<BoxInfo> boxes;
  if (const json* list = reader.Array(component, "boxes", path, Presence::Required)) {
    for (size_t i = 0; i < list->size(); ++i) {
      // One record is added per list entry, so a box keeps its index even if its entry had errors.
      boxes.push_back(ReadBoxInfo((*list)[i], IndexPath(FieldPath(path, "boxes"), i), reader));
    }
  }
  return boxes;
}

// `path` names the component entry, `nodePath` the node: fields read as
// "Root/Layer1/Box3.BoxCoffeeBehavior.typeBox".
std::optional<NodeComponent> ReadComponent(const json& value, std::string_view path, std::string_view nodePath,
                                           JsonFieldReader& reader) {
  if (!value.is_object()) {
    reader.Fail(std::string(path), std::string("must be an object, not ") + value.type_name());
    return std::nullopt;
  }
  // The type is read first because it decides which keys are allowed. When missing or not a string
  // it stays empty, matches no branch, and the component is dropped.
  std::string type;
  reader.String(value, "type", path, type, Presence::Required);
  const std::string fields = FieldPath(nodePath, type);
  if (type == "BakingTool") {
    BakingToolFields tool;
    // False only for a non-object, which was ruled out above; an unknown key is reported and the
    // component kept.
    if (!reader.ExpectObject(value, path, {"type", "level"})) return std::nullopt;
    reader.Int32(value, "level", fields, tool.level, Presence::Required);
    return tool;
  }
  if (type == "BoxCoffeeBehavior") {
    BoxFields box;
    if (!reader.ExpectObject(value, path, {"type", "typeBox", "id", "isHiding"})) return std::nullopt;
    reader.Int32(value, "typeBox", fields, box.typeBox, Presence::Required);
    reader.Int32(value, "id", fields, box.id, Presence::Required);
    reader.Bool(value, "isHiding", fields, box.isHiding, Presence::Optional);
    return box;
  }
  if (type == "Tunnel") {
    TunnelFields tunnel;
    if (!reader.ExpectObject(value, path, {"type", "id", "boxes"})) return std::nullopt;
    reader.Int32(value, "id", fields, tunnel.id, Presence::Required);
    tunnel.boxes = ReadBoxList(value, fields, reader);
    return tunnel;
  }
  if (type == "ChainTunnel") {
    ChainTunnelFields chain;
    if (!reader.ExpectObject(value, path, {"type", "id", "boxes", "data"})) return std::nullopt;
    reader.Int32(value, "id", fields, chain.id, Presence::Required);
    chain.boxes = ReadBoxList(value, fields, reader);
    // An explicit null counts as absent, so `chain.data` stays empty without an error here.
    if (const json* data = reader.Member(value, "data", fields, Presence::Optional); data && !data->is_null()) {
      chain.data = ReadChainTunnelData(*data, FieldPath(fields, "data"), reader);
    }
    return chain;
  }
  // An absent or non-string type was already reported by String above.
  if (!type.empty()) reader.Fail(FieldPath(path, "type"), "\"" + type + "\" is no template component");
  return std::nullopt;
}

// `fallbackPath` names the node until its name is known; `depth` counts the
// nodes above it.
LayoutNode ReadNode(const json& value, std::string_view parentPath, std::string_view fallbackPath, size_t depth,
                    JsonFieldReader& reader) {
  LayoutNode node;
  if (!value.is_object()) {
    reader.Fail(std::string(fallbackPath), std::string("a node must be an object, not ") + value.type_name());
    return node;
  }
  // Read ahead of the rest because the path used in their errors contains it: "Layer1" under
  // "Root" gives "Root/Layer1", and a nameless third child goes by "Root.children[2]".
  reader.String(value, "name", fallbackPath, node.name, Presence::Required);
  const std::string path = node.name.empty() ? std::string(fallbackPath) : NodePath(parentPath, node.name);
  reader.ExpectObject(value, path, {"name", "position", "rotation", "scale", "active", "components", "children"});
  reader.Vec3(value, "position", path, node.position, Presence::Optional);
  reader.Vec3(value, "rotation", path, node.rotation, Presence::Optional);
  reader.Vec3(value, "scale", path, node.scale, Presence::Optional);
  reader.Bool(value, "active", path, node.active, Presence::Optional);
  if (const json* components = reader.Array(value, "components", path, Presence::Optional)) {
    for (size_t i = 0; i < components->size(); ++i) {
      // A component that could not be read is left out, unlike a child node below, which is added
      // even when it came back as defaults.
      if (auto component = ReadComponent((*components)[i], IndexPath(FieldPath(path, "components"), i), path, reader)) {
        node.components.push_back(std::move(*component));
      }
    }
  }
  if (const json* children = reader.Array(value, "children", path, Presence::Optional)) {
    // Bounds the recursion. The root has depth 0, so with a limit of 3 nodes may sit at depths 0,
    // 1 and 2; an empty list at the deepest level is still accepted.
    if (depth + 1 >= kMaxLayoutDepth && !children->empty()) {
      reader.Fail(FieldPath(path, "children"),
                  "nodes nest deeper than " + std::to_string(kMaxLayoutDepth) + " levels");
      return node;
    }
    for (size_t i = 0; i < children->size(); ++i) {
      node.children.push_back(
          ReadNode((*children)[i], path, IndexPath(FieldPath(path, "children"), i), depth + 1, reader));
    }
  }
  return node;
}

}  // namespace

LayoutNode ReadLayoutNode(const json& value, JsonFieldReader& reader) { return ReadNode(value, "", "root", 0, reader); }

std::string NodePath(std::string_view parentPath, std::string_view name) {
  if (parentPath.empty()) return std::string(name);
  return std::string(parentPath) + "/" + std::string(name);
}

}  // namespace Qorv::Tazzle
