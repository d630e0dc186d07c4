#pragma once
// The game's sound clips by name. An audio folder holds one file per clip,
// "<name>.ogg", and the list "clips.json" of every clip's name and length:
//
//   {"clips": [{"name": "music", "length": 16.0}, ...]}
//
// The list gives the engine each clip's length (so sources end and loop
// headless as they would with sound); a sound backend decodes the files.
// Each clip is also an asset of the AssetDatabase under its name. A
// missing or damaged list logs one line and leaves no clips: every source
// then plays silence, and the game plays on.
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/audio/audio_clip.h"

namespace plat {

class AudioClips {
 public:
  // Replaces the clips with those of `folder`'s list (and registers each as
  // an asset); the count read.
  static size_t Load(const std::filesystem::path& folder);
  // Drops every clip, and its asset (tests).
  static void Clear();

  // The clip named `name`, or nullptr when the list has none (logged once
  // per name; nothing is logged when no list could be read).
  static std::shared_ptr<const AudioClip> Find(std::string_view name);
  // Where the clip's samples are: "<folder>/<name>.ogg" (empty for a clip
  // whose name is not a plain file name).
  static std::filesystem::path FileOf(const AudioClip& clip);
};

}  // namespace plat
