/*
 * Keeps the loaded assets in one static table that the other calls go through, created on first
 * use so that it exists however early an asset is loaded.
 */
#include "platform/assets/asset_database.h"

namespace plat {

std::map<std::string, std::shared_ptr<Asset>, std::less<>>& AssetDatabase::Table() {
  static std::map<std::string, std::shared_ptr<Asset>, std::less<>> table;
  return table;
}

void AssetDatabase::Load(std::string name, std::shared_ptr<Asset> asset) {
  if (!asset) return;
  asset->SetName(name);
  // Stored before the after-deserialization step, so that step can already find the asset by name.
  Table()[std::move(name)] = asset;
  asset->OnAfterDeserialize();
}

std::shared_ptr<Asset> AssetDatabase::Find(std::string_view name) {
  auto it = Table().find(name);
  return it == Table().end() ? nullptr : it->second;
}

void AssetDatabase::Unload(std::string_view name) {
  auto it = Table().find(name);
  if (it != Table().end()) Table().erase(it);
}

void AssetDatabase::Clear() { Table().clear(); }

}  // namespace plat
