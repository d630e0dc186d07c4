#pragma once
// The decor catalogue: every furniture item the room offers, in catalogue
// order. Within a category the first item is the free default. Loaded from
// tray_puzzle/decor.json; refused data is logged and the built-in
// catalogue (one free item per category) is used instead.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/global_config.h"
#include "meta/player_record/category_decorate.h"

namespace Qorv::Tazzle {

struct ItemDecor {
  std::string id;
  Loftra::CategoryDecorate category = Loftra::CategoryDecorate::Window;
  std::string icon;
  int32_t levelUnlock = 0;  // the tray level from which it may be bought
  int32_t price = 0;        // in stars
  bool isComingSoon = false;
  bool operator==(const ItemDecor&) const = default;
};

class DecorItemContainer final : public VeltoEngine::Core::GlobalConfig<DecorItemContainer> {
 public:
  std::vector<ItemDecor> items;

  // The items of one category, in catalogue order.
  std::vector<const ItemDecor*> ItemsOf(Loftra::CategoryDecorate category) const;
  const ItemDecor* FirstOf(Loftra::CategoryDecorate category) const;
  const ItemDecor* Find(std::string_view id) const;
};

// Every refusal of the catalogue document; empty when it is accepted.
std::vector<std::string> CheckDecorCatalogue(std::string_view text, std::vector<ItemDecor>* accepted = nullptr);
// One free item per category.
std::vector<ItemDecor> BuiltinDecorCatalogue();
// DIR/tray_puzzle/decor.json, or the built-in catalogue with its refusals logged.
std::vector<ItemDecor> LoadDecorCatalogue(const std::string& levelDataDir);
// Loads the catalogue as the "DecorItemContainer" asset.
std::shared_ptr<DecorItemContainer> InstallDecorCatalogue(std::vector<ItemDecor> items);
// The refusals of DIR/tray_puzzle/decor.json, for the data check.
std::vector<std::string> CheckDecorCatalogueFile(const std::string& levelDataDir);

}  // namespace Qorv::Tazzle
