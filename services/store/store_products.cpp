/*
 * Turns the products file into a checked list for the shop. LoadStoreProducts reads the text and
 * ParseStoreProducts walks the array, giving each entry to a ProductReader that stops at the first
 * field it cannot accept. A bad entry is logged and left out while the others are kept; only an
 * unreadable file or a wrong outer shape empties the whole list.
 */
#include "services/store/store_products.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <set>

#include "platform/json/json.h"
#include "platform/json/json_parse.h"
#include "platform/log/log.h"
#include "platform/storage/file_io.h"

namespace Qorv::Tazzle {
namespace {

using plat::Json;

// Reads one product; on a bad field returns its name.
class ProductReader {
 public:
  ProductReader(const Json& entry, const BoosterLookup& boosters) : entry_(entry), boosters_(boosters) {}

  // Returns nothing on success. The id is read first so that the caller can name the product in
  // its log when a later field fails; after a failure `out` is partly filled and must be dropped.
  std::optional<std::string> Read(StoreProductData& out) {
    if (!entry_.is_object()) return "(product)";
    if (!Text("id", out.product.id, true) || out.product.id.empty()) return "id";
    if (!Text("description", out.product.des, false)) return "description";
    if (!Text("price", out.product.price, true)) return "price";
    std::string kind;
    if (!Text("kind", kind, true)) return "kind";
    const auto type = plat::sdk::ParseProductType(kind);
    if (!type) return "kind";
    out.product.ProductType = *type;
    if (!Text("placement", out.placement, false)) return "placement";
    if (!Text("tab", out.tab, true)) return "tab";
    const auto rewards = entry_.find("rewards");
    if (rewards == entry_.end() || !rewards->is_array() || rewards->empty()) return "rewards";
    for (size_t i = 0; i < rewards->size(); ++i) {
      ItemIconWithQuantity line;
      if (std::optional<std::string> bad = Line((*rewards)[i], line))
        return "rewards[" + std::to_string(i) + "]." + *bad;
      out.rewards.push_back(std::move(line));
    }
    return std::nullopt;
  }

 private:
  // An absent optional field succeeds and leaves `out` as it was, so its default survives. A field
  // that is present but not a string fails even when it is optional.
  bool Text(std::string_view key, std::string& out, bool required) const {
    const auto it = entry_.find(key);
    if (it == entry_.end()) return !required;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
  }

  // Returns the bad field's name alone; Read adds the position, as in "rewards[1].quantity" for
  // the second line.
  std::optional<std::string> Line(const Json& json, ItemIconWithQuantity& line) const {
    if (!json.is_object()) return "(line)";
    const auto item = json.find("item");
    if (item == json.end() || !item->is_string()) return "item";
    const std::string name = item->get<std::string>();
    // Any other name must be a booster the lookup knows. With an empty lookup each such line is
    // refused, while coin lines still read.
    if (name != "coins") {
      const std::optional<int32_t> booster = boosters_ ? boosters_(name) : std::nullopt;
      if (!booster) return "item";
      line.item.isBooster = true;
      line.item.booster = *booster;
    }
    const auto quantity = json.find("quantity");
    // The range is checked on the JSON number before it is narrowed to 32 bits: 0, 1.5 and
    // 2147483648 are all refused, and 2147483647 is the largest accepted.
    if (quantity == json.end() || !quantity->is_number_integer() || *quantity < 1 ||
        *quantity > std::numeric_limits<int32_t>::max())
      return "quantity";
    line.item.quantity = quantity->get<int32_t>();
    if (const auto text = json.find("text"); text != json.end()) {
      if (!text->is_string()) return "text";
      line.text = text->get<std::string>();
    }
    if (const auto icon = json.find("icon"); icon != json.end()) {
      if (!icon->is_string()) return "icon";
      plat::Sprite sprite;
      // Only the sprite's name is filled in here.
      sprite.name = icon->get<std::string>();
      line.icon = std::make_shared<const plat::Sprite>(std::move(sprite));
    }
    return std::nullopt;
  }

  // Both members are references, so a reader must not outlive the entry or the lookup;
  // ParseStoreProducts uses it as a temporary within one statement.
  const Json& entry_;
  const BoosterLookup& boosters_;
};

}  // namespace

const StoreProductData* StoreProducts::Find(std::string_view id) const {
  const auto it = std::find_if(products.begin(), products.end(),
                               [id](const StoreProductData& p) { return p.product.id == id; });
  return it == products.end() ? nullptr : &*it;
}

// Tabs come in order of first appearance: products in tabs A, B, A give A, B.
std::vector<std::string> StoreProducts::Tabs() const {
  std::vector<std::string> tabs;
  for (const StoreProductData& p : products)
    if (std::find(tabs.begin(), tabs.end(), p.tab) == tabs.end()) tabs.push_back(p.tab);
  return tabs;
}

StoreProducts ParseStoreProducts(std::string_view text, std::string_view source, const BoosterLookup& boosters) {
  StoreProducts result;
  const std::string file(source);
  const std::optional<Json> json = plat::ParseJsonText<Json>(text);
  const auto list = json && json->is_object() ? json->find("products") : Json::const_iterator{};
  // The tests run left to right, so `list` is compared with end() only when it came from find on a
  // real object.
  if (!json || !json->is_object() || list == json->end() || !list->is_array()) {
    plat::Log::Error("store: " + file + " is not an object with a \"products\" array; the shop has no products");
    return result;
  }
  std::set<std::string, std::less<>> ids;
  for (size_t i = 0; i < list->size(); ++i) {
    StoreProductData product;
    std::optional<std::string> bad = ProductReader((*list)[i], boosters).Read(product);
    // An id is claimed only by an entry that read in full, so a broken entry does not block a
    // later good one with the same id. Between two good ones the first wins.
    if (!bad && !ids.insert(product.product.id).second) bad = "id (repeated)";
    if (bad) {
      // An entry with no readable id is named by its zero-based position, so the third one is
      // "#2".
      const std::string name = product.product.id.empty() ? "#" + std::to_string(i) : "\"" + product.product.id + "\"";
      plat::Log::Error("store: " + file + ": product " + name + " left out: field " + *bad + " does not read");
      continue;
    }
    result.products.push_back(std::move(product));
  }
  return result;
}

// An unreadable file gives the same empty list as a malformed one; the log tells them apart.
StoreProducts LoadStoreProducts(const std::filesystem::path& file, const BoosterLookup& boosters) {
  const std::optional<std::string> text = plat::ReadWholeFile(file);
  if (!text) {
    plat::Log::Error("store: " + file.string() + " cannot be read; the shop has no products");
    return {};
  }
  return ParseStoreProducts(*text, file.string(), boosters);
}

}  // namespace Qorv::Tazzle
