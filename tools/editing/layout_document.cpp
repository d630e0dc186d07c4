/*
 * Opens a layout template as live scene objects, lets a command move them, and writes back the
 * placements that changed. Open reads the file twice, through the checked reader into node_ and
 * again into document_ with its keys in order, then stops play, builds the objects and dresses the
 * boxes. Later calls walk document_, node_ and the live transforms side by side, matching children
 * by index, so the built children must keep their order. The destructor removes the objects and
 * restores the play state.
 */
#include "tools/editing/layout_document.h"

#include <cmath>
#include <map>

#include "board/elements/box_coffee_behavior.h"
#include "board/level_data/level_data_files.h"
#include "board/level_data/level_data_json.h"
#include "board/level_data/level_data_set.h"
#include "board/level_scene/baking_tool.h"
#include "board/level_scene/board_templates.h"
#include "board/level_scene/layout_objects.h"
#include "platform/app/application.h"
#include "platform/log/log.h"
#include "platform/math/quaternion.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_graph.h"
#include "platform/scene/template.h"
#include "platform/storage/file_io.h"
#include "platform/world/world.h"

namespace fs = std::filesystem;

namespace {

// A template path names a .json file below the layouts folder, nothing else.
bool IsTemplatePath(std::string_view entry) {
  const fs::path path(entry);
  // On Windows "C:a.json" is not absolute yet has a root name, so each form of root is tested by
  // itself. "sub/a.json" passes.
  if (entry.empty() || path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
  for (const auto& part : path) {
    // Refused anywhere in the path: "sub/../a.json" fails even though it would stay inside the
    // folder.
    if (part == ".." || part == ".") return false;
  }
  return path.extension() == ".json";
}

// Placements are written to 1e-4 units (and degrees), whole numbers without
// a fraction, so files stay as an author writes them.
nlohmann::ordered_json Rounded(float value) {
  // 1.23456 becomes 12345.6, then 12346, then 1.2346. Working in double lets 0.1f, which is about
  // 0.1000000015 there, come out as 0.1.
  const double rounded = std::round(static_cast<double>(value) * 1e4) / 1e4;
  // The limit keeps huge and infinite values out of the integer cast. A tiny negative such as
  // -0.00001 rounds to minus zero and is written as 0.
  if (rounded == std::trunc(rounded) && std::abs(rounded) < 1e15) return static_cast<int64_t>(rounded);
  return rounded;
}

// Objects of plain values and arrays of plain values or such arrays.
bool IsFlat(const nlohmann::ordered_json& value) {
  for (const auto& element : value) {
    // [[1, 2], [3, 4]] is flat, while {"a": [1, 2]} and [{"a": 1}] are not: only arrays directly
    // inside arrays may nest.
    if (element.is_structured() && !(value.is_array() && element.is_array() && IsFlat(element))) return false;
  }
  return true;
}

// The layout files' own style: a two-space indent, with arrays and objects
// of plain values (positions, components) kept on one line.
void WriteJson(const nlohmann::ordered_json& value, int indent, std::string& out) {
  if (!value.is_structured()) {
    out += value.dump();
    return;
  }
  const bool isObject = value.is_object();
  const char open = isObject ? '{' : '[';
  const char close = isObject ? '}' : ']';
  if (value.empty()) {
    out += open;
    out += close;
    return;
  }
  // Arrays nested in a flat value are flat too, so the recursive calls add no line breaks. {"a":
  // 1, "b": [1, 2]} is not flat and gives each key its own line, but the array in it stays on one.
  const bool flat = IsFlat(value);
  const std::string inner(static_cast<size_t>(indent + 2), ' ');
  out += open;
  bool first = true;
  for (auto it = value.begin(); it != value.end(); ++it) {
    if (!first) out += flat ? ", " : ",";
    if (!flat) out += "\n" + inner;
    first = false;
    if (isObject) out += nlohmann::ordered_json(it.key()).dump() + ": ";
    WriteJson(*it, indent + 2, out);
  }
  if (!flat) out += "\n" + std::string(static_cast<size_t>(indent), ' ');
  out += close;
}

nlohmann::ordered_json VectorJson(plat::Vec3 v) { return nlohmann::ordered_json::array({Rounded(v.x), Rounded(v.y), Rounded(v.z)}); }

// The limit applies to the squared length, so it stands for a distance of 0.00001. Scales are
// compared with it too.
bool Moved(plat::Vec3 a, plat::Vec3 b) { return (a - b).SqrLength() > 1e-10f; }

// For unit quaternions the dot product is the cosine of half the angle between them, so the limit
// is a turn of about 0.16 degrees. The absolute value is needed because q and -q are the same
// rotation. Comparing rotations instead of angles makes 370 and 10 degrees equal.
bool Turned(plat::Vec3 eulerDegrees, plat::Quat rotation) {
  return std::abs(plat::Quat::Dot(plat::Quat::Euler(eulerDegrees), rotation)) < 1.0f - 1e-6f;
}

// Visits every node of the file with its object, child by child; the objects
// the tools add after the file's children are not in the file.
template <typename Visit>
void Walk(nlohmann::ordered_json& value, const Qorv::Tazzle::LayoutNode& node, plat::Transform& object, Visit&& visit) {
  // Must come before the lookup of "children": a visitor may add a key, and ordered_json keeps an
  // object's members in a vector, so the insertion could leave an earlier reference dangling.
  visit(value, node, object);
  if (!value.contains("children")) return;
  nlohmann::ordered_json& children = value["children"];
  // Index i has to mean the same child in the JSON, the node and the scene. The loop ends at the
  // shortest of the three.
  for (size_t i = 0; i < node.children.size() && i < children.size(); ++i) {
    if (static_cast<int>(i) >= object.childCount()) break;
    Walk(children[i], node.children[i], *object.GetChild(static_cast<int>(i)), visit);
  }
}

}  // namespace

std::unique_ptr<LayoutDocument> LayoutDocument::Open(const fs::path& levelDataDir, std::string_view file,
                                                     std::vector<std::string>& errors) {
  if (!IsTemplatePath(file)) {
    errors.push_back("\"" + std::string(file) + "\" must name a .json file inside " +
                     std::string(Qorv::Tazzle::kLayoutFolder) + "/");
    return nullptr;
  }
  const std::string relative = std::string(Qorv::Tazzle::kLayoutFolder) + "/" + std::string(file);
  std::vector<Qorv::Tazzle::DataError> dataErrors;
  auto document = Qorv::Tazzle::ReadJsonDocument(levelDataDir, relative, dataErrors);
  Qorv::Tazzle::LayoutNode node;
  if (document) {
    Qorv::Tazzle::JsonFieldReader reader(relative, dataErrors);
    node = Qorv::Tazzle::ReadLayoutNode(*document, reader);
  }
  for (const auto& error : dataErrors) errors.push_back(error.ToString());
  // Entries the caller left in `errors` stop the opening too, so the list has to come in empty.
  if (!errors.empty()) return nullptr;

  // The constructor is private, so std::make_unique could not call it.
  std::unique_ptr<LayoutDocument> opened(new LayoutDocument());
  opened->path_ = levelDataDir / relative;
  // Read again keeping the keys in file order, so the write-back changes only what moved.
  const auto text = plat::ReadWholeFile(opened->path_);
  if (!text) {
    errors.push_back(relative + ": unreadable");
    return nullptr;
  }
  opened->document_ = nlohmann::ordered_json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (opened->document_.is_discarded()) {
    errors.push_back(relative + ": does not parse");
    return nullptr;
  }
  opened->node_ = std::move(node);
  // Outside play the board's pieces keep still: no cover tests, no looks.
  opened->wasPlaying_ = plat::Application::isPlaying();
  // Comes after the old state is kept for the destructor and before the objects are built, so they
  // are created outside play.
  plat::Application::SetPlaying(false);
  Qorv::Tazzle::RegisterPieceTemplates();
  Qorv::Tazzle::BakingTool* tool = Qorv::Tazzle::BuildLayoutObjects({relative, opened->node_}, nullptr);
  // Leaving here destroys `opened`, and its destructor puts the play state back.
  if (!tool) {
    errors.push_back(relative + ": the root has no BakingTool");
    return nullptr;
  }
  opened->root_ = &tool->gameObject();
  opened->DressBoxes();
  opened->root().SetActive(true);
  return opened;
}

LayoutDocument::~LayoutDocument() {
  // The World may be gone before the document, and then there is nothing to destroy. The
  // references are tested as well, since an opening that failed early never set them.
  if (plat::World::TryCurrent()) {
    if (plat::GameObject* root = root_.Get()) plat::DestroyImmediate(root);
    if (plat::GameObject* pieces = pieces_.Get()) plat::DestroyImmediate(pieces);
  }
  // Comes last, so the objects above are still torn down outside play.
  plat::Application::SetPlaying(wasPlaying_);
}

// Instantiates one piece per box type, measures it, and passes its bounds and slots on to the
// boxes of that type. The pieces stay under the holder until the document closes.
void LayoutDocument::DressBoxes() {
  plat::GameObject* holder = plat::World::Current().CreateGameObject("Pieces");
  holder->SetActive(false);
  pieces_ = holder;
  std::map<int32_t, plat::Ref<Qorv::Tazzle::BoxCoffeeBehavior>> pieceOfType;
  for (Qorv::Tazzle::BoxCoffeeBehavior* box : root().GetComponentsInChildren<Qorv::Tazzle::BoxCoffeeBehavior>(true)) {
    const int32_t type = box->typeBox;
    // A type without a piece is stored as null, so its lookup is not repeated, but each of its
    // boxes still gets the warning below.
    if (!pieceOfType.contains(type)) {
      plat::TemplateRef piece = type >= 0 && type < static_cast<int32_t>(std::size(Qorv::Tazzle::kBoxTemplateNames))
                                    ? plat::TemplateLibrary::Find(Qorv::Tazzle::kBoxTemplateNames[type])
                                    : nullptr;
      plat::GameObject* made = piece ? plat::Instantiate(piece, &holder->transform()) : nullptr;
      pieceOfType[type] = made ? made->GetComponent<Qorv::Tazzle::BoxCoffeeBehavior>() : nullptr;
    }
    Qorv::Tazzle::BoxCoffeeBehavior* piece = pieceOfType[type].Get();
    if (!piece) {
      plat::Log::Warning("layout: " + box->gameObject().name() + " has box type " + std::to_string(type) +
                         ", which no piece has");
      continue;
    }
    // The piece's colliders, measured where the piece stands (at the origin, unturned).
    std::optional<plat::Bounds> bounds;
    // The first collider sets the bounds, so no empty start value pulls in the origin. Spans of
    // -1..1 and 0..3 on one axis merge to -1..3, giving centre 1 and size 4.
    for (plat::Collider* collider : piece->gameObject().GetComponents<plat::Collider>()) {
      const plat::Bounds b = collider->bounds();
      if (!bounds) bounds = b;
      else bounds->Encapsulate(b);
    }
    // A piece without colliders leaves the box without its slots as well.
    if (!bounds) continue;
    auto* collider = box->gameObject().AddComponent<plat::BoxCollider>();
    collider->SetCenter(bounds->center);
    collider->SetSize(bounds->size());
    box->slots = piece->slots;
  }
}

plat::GameObject* LayoutDocument::Find(std::string_view path) const {
  if (path.empty()) return &root();
  plat::Transform* found = root().transform().Find(path);
  return found ? &found->gameObject() : nullptr;
}

nlohmann::ordered_json LayoutDocument::Document() const {
  nlohmann::ordered_json out = document_;
  Walk(out, node_, root().transform(),
       [](nlohmann::ordered_json& value, const Qorv::Tazzle::LayoutNode& node, plat::Transform& object) {
         // Each field is tested by itself, so a moved object keeps the file's rotation and scale.
         // Going from (1, 2, 3) to (1, 2, 3.50004) writes [1, 2, 3.5]. A field the file leaves out
         // is added once it differs from the node's value.
         if (Moved(object.localPosition(), node.position)) value["position"] = VectorJson(object.localPosition());
         if (Turned(node.rotation, object.localRotation())) value["rotation"] = VectorJson(object.localEulerAngles());
         if (Moved(object.localScale(), node.scale)) value["scale"] = VectorJson(object.localScale());
       });
  return out;
}

// Uses the same tests as Document, but an object that both moved and turned counts once. The copy
// is there because Walk needs a mutable document; nothing is written to it.
int LayoutDocument::ChangedObjects() const {
  int changed = 0;
  nlohmann::ordered_json copy = document_;
  Walk(copy, node_, root().transform(),
       [&changed](nlohmann::ordered_json&, const Qorv::Tazzle::LayoutNode& node, plat::Transform& object) {
         if (Moved(object.localPosition(), node.position) || Turned(node.rotation, object.localRotation()) ||
             Moved(object.localScale(), node.scale))
           ++changed;
       });
  return changed;
}

// Neither document_ nor node_ is updated, so the file as opened stays the baseline: ChangedObjects
// gives the same count after a save, and a later save starts from the opened document again.
bool LayoutDocument::Save() {
  std::string text;
  WriteJson(Document(), 0, text);
  return plat::WriteFileAtomically(path_, text + "\n");
}
