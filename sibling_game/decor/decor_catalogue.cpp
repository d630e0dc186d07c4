/*
 * Reads the decor catalogue from JSON text, checks it as a whole and publishes the result as a
 * shared asset. The file reader passes its text to CheckDecorCatalogue, which gathers the refusals
 * and hands over the items only when there are none; the loader then falls back to the built-in
 * list, while the data check just returns the refusals. Installing is a separate step that takes
 * whichever list it is given. The container's lookups scan that list in order.
 */
#include "sibling_game/decor/decor_catalogue.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include "platform/assets/asset_database.h"
#include "platform/json/json.h"
#include "platform/log/log.h"

namespace Qorv::Tazzle {

using Loftra::CategoryDecorate;

// The pointers lead into items, so they hold only while the container lives and its list is not
// changed.
std::vector<const ItemDecor*> DecorItemContainer::ItemsOf(CategoryDecorate category) const {
  std::vector<const ItemDecor*> list;
  for (const ItemDecor& item : items)
    if (item.category == category) list.push_back(&item);
  return list;
}

const ItemDecor* DecorItemContainer::FirstOf(CategoryDecorate category) const {
  const auto it = std::find_if(items.begin(), items.end(), [&](const ItemDecor& i) { return i.category == category; });
  return it == items.end() ? nullptr : &*it;
}

const ItemDecor* DecorItemContainer::Find(std::string_view id) const {
  const auto it = std::find_if(items.begin(), items.end(), [&](const ItemDecor& i) { return i.id == id; });
  return it == items.end() ? nullptr : &*it;
}

namespace {

// An absent key counts as 0; a bad value adds a refusal and gives nullopt, so the caller leaves
// the field at its default.
std::optional<int32_t> NonNegativeInt(const plat::Json& item, const char* key, const std::string& where,
                                      std::vector<std::string>& errors) {
  const auto it = item.find(key);
  if (it == item.end()) return 0;
  // The range is tested in the number's own signedness before narrowing: 3000000000 is refused
  // here instead of wrapping to a negative int32, and a huge unsigned value is not read as signed
  // first.
  if (!it->is_number_integer() || (it->is_number_unsigned() && it->get<uint64_t>() > std::numeric_limits<int32_t>::max()) ||
      (!it->is_number_unsigned() && (it->get<int64_t>() < 0 || it->get<int64_t>() > std::numeric_limits<int32_t>::max()))) {
    errors.push_back(where + ": \"" + key + "\" must be a whole number from 0 to 2147483647");
    return std::nullopt;
  }
  return static_cast<int32_t>(it->get<int64_t>());
}

}  // namespace

std::vector<std::string> CheckDecorCatalogue(std::string_view text, std::vector<ItemDecor>* accepted) {
  std::vector<std::string> errors;
  const std::optional<plat::Json> document = plat::ParseJson(text, "decor.json");
  if (!document) return {"decor.json: not JSON"};
  // A document that is not an object takes the end iterator, so one test below covers it, a
  // missing list and a list of the wrong type.
  const auto list = document->is_object() ? document->find("items") : document->end();
  if (list == document->end() || !list->is_array()) return {"decor.json: \"items\" must be a list"};
  std::vector<ItemDecor> items;
  std::set<std::string, std::less<>> ids;
  for (size_t i = 0; i < list->size(); ++i) {
    const plat::Json& entry = (*list)[i];
    const std::string where = "decor.json item " + std::to_string(i);
    if (!entry.is_object()) {
      errors.push_back(where + ": must be an object");
      continue;
    }
    ItemDecor item;
    const auto id = entry.find("id");
    if (id == entry.end() || !id->is_string() || id->get<std::string>().empty()) {
      errors.push_back(where + ": \"id\" must be a text that is not empty");
    } else if (!ids.insert(id->get<std::string>()).second) {
      errors.push_back(where + ": the id \"" + id->get<std::string>() + "\" is repeated");
    } else {
      item.id = id->get<std::string>();
    }
    const auto category = entry.find("category");
    const std::optional<CategoryDecorate> parsed =
        category != entry.end() && category->is_string() ? Loftra::ParseCategoryDecorate(category->get<std::string>())
                                                        : std::nullopt;
    if (!parsed) errors.push_back(where + ": \"category\" must be Window, Chair, Table, Counter or Cabinet");
    else item.category = *parsed;
    // An icon of the wrong type is ignored without a refusal and stays empty.
    if (const auto icon = entry.find("icon"); icon != entry.end() && icon->is_string()) item.icon = icon->get<std::string>();
    if (auto level = NonNegativeInt(entry, "levelUnlock", where, errors)) item.levelUnlock = *level;
    if (auto price = NonNegativeInt(entry, "price", where, errors)) item.price = *price;
    if (const auto soon = entry.find("isComingSoon"); soon != entry.end()) {
      if (soon->is_boolean()) item.isComingSoon = soon->get<bool>();
      else errors.push_back(where + ": \"isComingSoon\" must be true or false");
    }
    // An entry with a bad field is added too, so its category is not also reported as missing
    // below; the refusals already keep the list from being handed over.
    items.push_back(std::move(item));
  }
  // Every category needs an item, because a slot falls back to index 0 of its own list.
  for (CategoryDecorate category : Loftra::kCategoryDecorates)
    if (std::none_of(items.begin(), items.end(), [&](const ItemDecor& i) { return i.category == category; }))
      errors.push_back("decor.json: no item of the category " + std::string(Loftra::CategoryDecorateName(category)));
  // On a refusal the caller's list is left as it was.
  if (errors.empty() && accepted) *accepted = std::move(items);
  return errors;
}

std::vector<ItemDecor> BuiltinDecorCatalogue() {
  std::vector<ItemDecor> items;
  for (CategoryDecorate category : Loftra::kCategoryDecorates) {
    const std::string name(Loftra::CategoryDecorateName(category));
    items.push_back(ItemDecor{.id = name + "_basic", .category = category, .icon = "", .levelUnlock = 0, .price = 0,
                              .isComingSoon = false});
  }
  return items;
}

namespace {

// A file that cannot be opened is reported in the same way as a refused document.
std::vector<std::string> ReadCatalogueFile(const std::string& levelDataDir, std::vector<ItemDecor>* items) {
  const std::filesystem::path path = std::filesystem::path(levelDataDir) / "tray_puzzle" / "decor.json";
  std::ifstream in(path, std::ios::binary);
  if (!in) return {"decor.json: cannot be read from " + path.string()};
  std::ostringstream text;
  text << in.rdbuf();
  return CheckDecorCatalogue(text.str(), items);
}

}  // namespace

std::vector<std::string> CheckDecorCatalogueFile(const std::string& levelDataDir) {
  return ReadCatalogueFile(levelDataDir, nullptr);
}

std::shared_ptr<DecorItemContainer> InstallDecorCatalogue(std::vector<ItemDecor> items) {
  auto container = std::make_shared<DecorItemContainer>();
  container->items = std::move(items);
  plat::AssetDatabase::Load("DecorItemContainer", container);
  return container;
}

std::vector<ItemDecor> LoadDecorCatalogue(const std::string& levelDataDir) {
  std::vector<ItemDecor> items;
  const std::vector<std::string> errors = ReadCatalogueFile(levelDataDir, &items);
  // One refusal discards the whole file: items stays empty and the built-in list is returned in
  // its place.
  if (errors.empty()) return items;
  for (const std::string& error : errors) plat::Log::Error(error);
  plat::Log::Error("decor.json: refused; the built-in catalogue of one free item per category is used");
  return BuiltinDecorCatalogue();
}

}  // namespace Qorv::Tazzle
