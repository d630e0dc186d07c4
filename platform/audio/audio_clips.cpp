/*
 * Reads a folder's clip list into one process-wide table and answers lookups from it. Load empties
 * the table, parses the JSON, keeps the entries that pass its checks and registers the kept clips
 * as assets; Find and FileOf then work from the same static state without reading the disk. A list
 * that cannot be used leaves the folder set but the table empty and not marked as loaded. The
 * state has no lock, so its calls belong on one thread.
 */
#include "platform/audio/audio_clips.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/assets/asset_database.h"
#include "platform/json/json_parse.h"
#include "platform/log/log.h"
#include "platform/storage/file_io.h"

namespace plat {
namespace {

// No clip of a casual game runs longer than this; a longer length is a typo.
constexpr double kMaxClipSeconds = 3600;

struct ClipState {
  std::filesystem::path folder;
  bool loaded = false;
  // The transparent comparator lets Find search with a string_view without building a string.
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
  std::set<std::string, std::less<>> reported;  // missing names already logged
};

ClipState& State() {
  static ClipState state;
  return state;
}

// Names become file names: letters, digits, '_' and '-' only, so a list
// cannot point outside its folder.
bool IsClipName(std::string_view name) {
  // Explicit ASCII ranges keep the answer independent of the locale. "../a" fails on its first
  // character.
  return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

std::shared_ptr<AudioClip> MakeClip(const std::string& name, double length) {
  auto clip = std::make_shared<AudioClip>(static_cast<float>(length));
  clip->SetName(name);
  return clip;
}

}  // namespace

size_t AudioClips::Load(const std::filesystem::path& folder) {
  // Must come before the folder is stored, since Clear resets that field too.
  Clear();
  ClipState& state = State();
  state.folder = folder;
  const std::filesystem::path list = folder / "clips.json";
  const std::optional<std::string> text = ReadWholeFile(list);
  if (!text) {
    Log::Warning("Audio: cannot read " + list.string() + "; every clip is silent");
    return 0;
  }
  JsonSyntaxError error;
  const std::optional<nlohmann::json> document = ParseJsonText<nlohmann::json>(*text, &error);
  // Points into `document`, which has to outlive the loop over the entries.
  const nlohmann::json* entries = nullptr;
  if (document && document->is_object()) {
    const auto it = document->find("clips");
    if (it != document->end() && it->is_array()) entries = &*it;
  }
  if (!entries) {
    Log::Warning("Audio: " + list.string() + " is not a clip list (" +
                 (document ? std::string("no \"clips\" array") : error.path + ": " + error.message) +
                 "); every clip is silent");
    return 0;
  }
  // Set even for an empty array: a readable list without clips still lets Find report unknown
  // names.
  state.loaded = true;
  size_t skipped = 0;
  for (const nlohmann::json& entry : *entries) {
    // An entry that is not an object gets end() for both fields, so it is skipped like one that
    // lacks them.
    const auto name = entry.is_object() ? entry.find("name") : entry.end();
    const auto length = entry.is_object() ? entry.find("length") : entry.end();
    const bool valid = name != entry.end() && name->is_string() && IsClipName(name->get_ref<const std::string&>()) &&
                       length != entry.end() && length->is_number() && std::isfinite(length->get<double>()) &&
                       length->get<double>() > 0 && length->get<double>() <= kMaxClipSeconds;
    if (!valid) {
      ++skipped;
      continue;
    }
    const std::string& key = name->get_ref<const std::string&>();
    // A repeated name replaces the earlier clip. Assets are registered after the loop, so only the
    // final clip of a name becomes one, and three valid entries with two named "music" return 2.
    state.clips[key] = MakeClip(key, length->get<double>());
  }
  for (const auto& [name, clip] : state.clips) AssetDatabase::Load(name, clip);
  if (skipped > 0)
    Log::Warning("Audio: " + list.string() + ": skipped " + std::to_string(skipped) +
                 " entries without a plain name and a length of 0 to 3600 s");
  return state.clips.size();
}

void AudioClips::Clear() {
  // An asset that has since taken the same name is a different object and stays registered.
  for (const auto& [name, clip] : State().clips)
    if (AssetDatabase::Get<AudioClip>(name) == clip) AssetDatabase::Unload(name);
  State() = ClipState{};
}

std::shared_ptr<const AudioClip> AudioClips::Find(std::string_view name) {
  ClipState& state = State();
  if (const auto it = state.clips.find(name); it != state.clips.end()) return it->second;
  // emplace reports true only on the first insertion, which limits the warning to one per name.
  if (state.loaded && state.reported.emplace(name).second)
    Log::Warning("Audio: no clip named \"" + std::string(name) + "\"; its sources are silent");
  return nullptr;
}

std::filesystem::path AudioClips::FileOf(const AudioClip& clip) {
  // Checked again because a clip can be built outside Load with any name.
  if (!IsClipName(clip.Name())) return {};
  return State().folder / (clip.Name() + ".ogg");
}

}  // namespace plat
