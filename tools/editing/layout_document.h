#pragma once
// A layout template opened for an author's command: the template file of the
// level data, the same object tree the game builds from it (made active, and
// the engine outside play while the document is open, so the tools'
// components and physics see it and the board's pieces keep still), each box
// dressed with its piece's collider and cup places, and the write-back of
// what the command moved.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/level_data/layout_node.h"
#include "platform/scene/object.h"

namespace plat {
class GameObject;
class Transform;
}  // namespace plat

class LayoutDocument {
 public:
  // Opens `levelDataDir`/layouts/`file` (a .json path inside the layouts
  // folder) in the current World. Nothing, with the reasons in `errors`, when
  // the path leaves the folder or the file does not read as a template.
  static std::unique_ptr<LayoutDocument> Open(const std::filesystem::path& levelDataDir, std::string_view file,
                                              std::vector<std::string>& errors);

  plat::GameObject& root() const { return *root_.Get(); }
  // The object at `path` below the root ("Layer1/Box3"); the root for "".
  plat::GameObject* Find(std::string_view path) const;

  // Writes every changed placement (position, rotation, scale) back into the
  // file, keeping every other field, by temporary file and rename. False,
  // logged, when the write fails; the old file is then untouched.
  bool Save();
  // The template's document with the current placements written in.
  nlohmann::ordered_json Document() const;
  // Objects whose placement differs from the file.
  int ChangedObjects() const;

  const std::filesystem::path& path() const { return path_; }

  // Play resumes as it was when the document closes.
  ~LayoutDocument();
  LayoutDocument(const LayoutDocument&) = delete;
  LayoutDocument& operator=(const LayoutDocument&) = delete;

 private:
  LayoutDocument() = default;
  void DressBoxes();

  std::filesystem::path path_;
  nlohmann::ordered_json document_;  // as read, keys in file order
  Qorv::Tazzle::LayoutNode node_;
  plat::Ref<plat::GameObject> root_;
  plat::Ref<plat::GameObject> pieces_;  // one inactive piece per box type, lending its places
  bool wasPlaying_ = true;
};
